/*
 * A modal dialog edits the drawing rules on a copy of the extras settings read fresh from disk.
 * onInit fills the captions, the on/off box, a size, printer and paper box for each rule row, and
 * the DXF copies folder. OK stores the controls back into that copy. runDrawingRulesDialog writes
 * the copy and only then hands it to the caller. Each printer box is watched through
 * PrinterBoxWatch and a timer, so a row's paper list follows its printer once the printer text
 * settles.
 */
#include "drawing/win/drawing_rules_dialog.h"

#include <algorithm>
#include <array>
#include <vector>

#include "collect/file_name_rules.h"
#include "drawing/paper_match.h"
#include "platform/win/wide.h"
#include "printers/win/paper_box.h"
#include "resource.h"
#include "store/fixed_text.h"
#include "store/own_texts.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"

namespace dovevar::win {
namespace {

struct Caption {
  int control;
  OwnText text;
};
// Each control's caption, set in onInit in the messages' language.
constexpr std::array kCaptions = {
    Caption{IDC_DRAWING_RULES_ON, OwnText::kDrawingRulesOnCollect}, Caption{IDC_DRAWING_SIZE_HEADING, OwnText::kDrawingRulesSize},
    Caption{IDC_DRAWING_PRINTER_HEADING, OwnText::kDrawingRulesPrinter},
    Caption{IDC_DRAWING_PAPER_HEADING, OwnText::kDrawingRulesPaper},
    Caption{IDC_DRAWING_COPIES_HEADING, OwnText::kDrawingRulesCopies}, Caption{IDOK, OwnText::kOk},
    Caption{IDCANCEL, OwnText::kCancel},
};

class DrawingRulesDialog : public DialogBase {
 public:
  DrawingRulesDialog(ExtrasSettings& settings, const PrinterTable& printers, const Messages& messages)
      : DialogBase(messages), settings_(settings), printers_(printers) {}

 protected:
  void onInit() override {
    SetWindowTextW(window(), text(OwnText::kDrawingRulesCaption).c_str());
    for (const Caption& caption : kCaptions) SetDlgItemTextW(window(), caption.control, text(caption.text).c_str());
    const DrawingRuleSettings& rules = settings_.drawingRules;
    CheckDlgButton(window(), IDC_DRAWING_RULES_ON, rules.onCollect ? BST_CHECKED : BST_UNCHECKED);
    // An empty first entry lets a row have no size, and it is also chosen when a stored size is
    // not in the list.
    std::vector<std::u16string_view> sizes = {u""};
    for (const PaperSize& size : paperSizes()) sizes.push_back(size.name);
    const std::vector<std::u16string_view> printerNamesShown = printerNames(printers_);
    for (int row = 0; row < kDrawingPaperRuleCount; ++row) {
      const DrawingPaperRule& rule = rules.papers[row];
      HWND sizeBox = item(IDC_DRAWING_SIZE_0 + row);
      fillComboBox(sizeBox, sizes);
      const auto chosen = std::find(sizes.begin(), sizes.end(), std::u16string_view(rule.size));
      SendMessageW(sizeBox, CB_SETCURSEL, chosen == sizes.end() ? 0 : chosen - sizes.begin(), 0);
      HWND printerBox = item(IDC_DRAWING_PRINTER_0 + row);
      fillComboBox(printerBox, printerNamesShown);
      setControlText(printerBox, rule.printer);
      // The paper box is filled for the rule's printer, with the rule's paper chosen.
      showPapers(row, printerForOpening(printers_, rule.printer), rule.paper);
      // Remembers the printer text shown now, so the watch can tell a later change from this one.
      watch_.remember(row, controlText(printerBox));
    }
    setControlText(item(IDC_DRAWING_COPIES), settings_.dxfCopies);
  }

  bool onCommand(int id, int, HWND) override {
    if (id == IDOK) {
      store();
      end(IDOK);
      return true;
    }
    // Printer box ids are taken as consecutive from IDC_DRAWING_PRINTER_0; any id outside those
    // rows goes to the base handling.
    const int row = id - IDC_DRAWING_PRINTER_0;
    if (row < 0 || row >= kDrawingPaperRuleCount) return false;
    // Each change the watch reports starts the timer again under the same id, so the paper list
    // waits until the typing or choosing stops.
    if (watch_.notify(row)) SetTimer(window(), PrinterBoxWatch::kTimerId, PrinterBoxWatch::kTimerMs, nullptr);
    return true;
  }

  void onTimer(UINT_PTR id) override {
    if (id != PrinterBoxWatch::kTimerId) return;
    // The timer fires only once for each change.
    KillTimer(window(), id);
    const int row = watch_.pending();
    if (row < 0) return;
    const PrinterRecord* printer = watch_.settle(controlText(item(IDC_DRAWING_PRINTER_0 + row)), printers_);
    // A printer that has settled gets its paper list refilled, with its first paper chosen.
    if (printer != nullptr) showPapers(row, printer, printer->papers[0]);
  }

 private:
  std::wstring text(OwnText id) const { return toWide(ownText(messages().language(), id)); }

  void showPapers(int row, const PrinterRecord* printer, std::u16string_view paper) {
    showPaperChoices(item(IDC_DRAWING_PAPER_0 + row), printer, paper);
  }

  void store() {
    DrawingRuleSettings& rules = settings_.drawingRules;
    rules.onCollect = IsDlgButtonChecked(window(), IDC_DRAWING_RULES_ON) == BST_CHECKED;
    for (int row = 0; row < kDrawingPaperRuleCount; ++row) {
      DrawingPaperRule& rule = rules.papers[row];
      rule.size = controlText(item(IDC_DRAWING_SIZE_0 + row));
      // The printer and paper names are cut to the limits the settings keep.
      rule.printer = std::u16string(firstCharacters(controlText(item(IDC_DRAWING_PRINTER_0 + row)), kRulePrinterLimit));
      rule.paper = std::u16string(firstCharacters(controlText(item(IDC_DRAWING_PAPER_0 + row)), kRulePaperLimit));
      // A row without a size is no rule; its printer and paper are not kept.
      if (rule.size.empty()) rule = DrawingPaperRule{};
    }
    // The folder is kept just as it was typed.
    settings_.dxfCopies = controlText(item(IDC_DRAWING_COPIES));
  }

  ExtrasSettings& settings_;
  const PrinterTable& printers_;
  PrinterBoxWatch watch_{kDrawingPaperRuleCount};
};

}  // namespace

bool runDrawingRulesDialog(HINSTANCE instance, HWND owner, FileSystem& files, Messages& messages,
                           const std::u16string& settingsFolder, const PrinterTable& printers, ExtrasSettings& settings) {
  // Edits start from what is stored on disk, not from the caller's `settings`.
  ExtrasSettings edited = readExtrasSettings(files, settingsFolder);
  DrawingRulesDialog dialog(edited, printers, messages);
  if (dialog.run(instance, owner, IDD_DRAWING_RULES) != IDOK) return false;
  // A cancel or a failed write returns false and leaves the caller's settings as they were.
  if (!writeExtrasSettings(files, messages, settingsFolder, edited)) return false;
  settings = edited;
  return true;
}

}  // namespace dovevar::win

/*
 * Runs the file-name rules dialog over a FileNameRules held by reference. On init it sets the
 * captions from the labels and shows the rules, with each printer box filling its rule's paper
 * box. Edits to a printer box go through PrinterBoxWatch and a timer before the paper list is
 * refreshed. The rules are written back only when the dialog is closed through its OK button or
 * its close box.
 */
#include "collect/win/file_name_rules_dialog.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "collect/file_name_rules.h"
#include "platform/win/wide.h"
#include "printers/win/paper_box.h"
#include "resource.h"
#include "store/text_ids.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"
#include "ui/win/dialog_texts.h"

namespace dovevar::win {
namespace {

using Caption = ControlCaption;
// Each control is paired with the label id its text takes; setItemTexts applies them all on init.
constexpr std::array kCaptions = {
    Caption{IDC_RULE_PRINTER_RULES_ON, kLabelDPrinterRules},
    Caption{IDC_RULE_PRINTER_SEARCH_HEADING, kLabelDSearchTextHeading},
    Caption{IDC_RULE_PRINTER_HEADING, kLabelDPrinterHeading},
    Caption{IDC_RULE_PAPER_HEADING, kLabelDPrinterRules},
    Caption{IDC_RULE_ORIENTATION_RULES_ON, kLabelDOrientationRules},
    Caption{IDC_RULE_ORIENTATION_SEARCH_HEADING, kLabelDSearchTextHeading},
    Caption{IDC_RULE_ORIENTATION_HEADING, kLabelDOrientationRules},
    Caption{IDC_RULE_PORTRAIT, kLabelDPortrait},
    Caption{IDC_RULE_LANDSCAPE, kLabelDLandscape},
    Caption{IDC_RULE_PLOT_AREA_RULES_ON, kLabelDPlotAreaRules},
    Caption{IDC_RULE_PLOT_AREA_SEARCH_HEADING, kLabelDSearchTextHeading},
    Caption{IDC_RULE_PLOT_AREA_HEADING, kLabelDOrientationRules},
    Caption{IDC_RULE_LAYOUT, kLabelDPlotAreaLayout},
    Caption{IDC_RULE_EXTENTS, kLabelDPlotAreaExtents},
    Caption{IDC_RULE_DISPLAY, kLabelDPlotAreaDisplay},
    Caption{IDC_RULE_APPLY_ON_COLLECT, kLabelDApplyRulesOnCollect},
    Caption{IDC_RULES_OK, kLabelDOk},
};

struct CheckBox {
  int control;
  // A pointer to the RulesDialogValues member the box reads and writes, so show and read share one
  // loop.
  bool RulesDialogValues::*value;
};
constexpr std::array kCheckBoxes = {
    CheckBox{IDC_RULE_PRINTER_RULES_ON, &RulesDialogValues::printerRulesOn},
    CheckBox{IDC_RULE_ORIENTATION_RULES_ON, &RulesDialogValues::orientationRulesOn},
    CheckBox{IDC_RULE_PLOT_AREA_RULES_ON, &RulesDialogValues::plotAreaRulesOn},
    CheckBox{IDC_RULE_APPLY_ON_COLLECT, &RulesDialogValues::applyOnCollect},
};

// The search texts of the orientation and plot-area rules.
struct WordEdit {
  int control;
  // A member pointer as in CheckBox, so show and read fill every word edit with the same loop.
  std::u16string RulesDialogValues::*value;
};
constexpr std::array kWordEdits = {
    WordEdit{IDC_RULE_PORTRAIT_SEARCH, &RulesDialogValues::portrait},
    WordEdit{IDC_RULE_LANDSCAPE_SEARCH, &RulesDialogValues::landscape},
    WordEdit{IDC_RULE_LAYOUT_SEARCH, &RulesDialogValues::layout},
    WordEdit{IDC_RULE_EXTENTS_SEARCH, &RulesDialogValues::extents},
    WordEdit{IDC_RULE_DISPLAY_SEARCH, &RulesDialogValues::display},
};

class FileNameRulesDialog : public DialogBase {
 public:
  FileNameRulesDialog(FileNameRules& rules, const PrinterTable& printers, const Messages& messages)
      : DialogBase(messages), rules_(rules), printers_(printers) {}

 protected:
  void onInit() override {
    setCaption(window(), messages(), kLabelDRulesCaption);
    setItemTexts(window(), messages(), kCaptions);
    show(rulesDialogValues(rules_));
  }

  bool onCommand(int id, int code, HWND) override {
    if (id == IDC_RULES_OK) {
      if (code == BN_CLICKED) storeAndClose();
      return true;
    }
    // The printer boxes' ids are taken as consecutive from IDC_RULE_PRINTER_0, so
    // IDC_RULE_PRINTER_0 + 2 is rule 2; any id outside the four is left to the base class.
    const int rule = id - IDC_RULE_PRINTER_0;
    if (rule < 0 || rule >= kPrinterRuleCount) return false;
    // Every notification from a printer box goes to the watch, whatever its code, and the watch
    // decides whether the timer starts.
    if (watch_.notify(rule)) {
      // Setting the timer again under the same id replaces it.
      SetTimer(window(), PrinterBoxWatch::kTimerId, PrinterBoxWatch::kTimerMs, nullptr);
    }
    return true;
  }

  void onTimer(UINT_PTR id) override {
    if (id != PrinterBoxWatch::kTimerId) return;
    // The timer is killed first, so it fires only once per start.
    KillTimer(window(), id);
    const int rule = watch_.pending();
    if (rule < 0) return;
    // settle compares the box's text now with the remembered one; nullptr leaves the paper box as
    // it is.
    const PrinterRecord* printer = watch_.settle(controlText(item(IDC_RULE_PRINTER_0 + rule)), printers_);
    // A printer reached this way shows its papers with its first paper chosen, instead of the
    // rule's old paper.
    if (printer != nullptr) showPapers(rule, printer, printer->papers[0]);
  }

  // Escape and Enter leave the dialog open; only the close box stores and closes.
  void onCancel() override {}
  bool onClose() override {
    storeAndClose();
    return true;
  }

 private:
  void storeAndClose() {
    // Storing cuts each text to its limit and turns each box into 1 or 0; then the dialog ends
    // with IDOK.
    storeRulesDialog(read(), rules_);
    end(IDOK);
  }

  void showPapers(int rule, const PrinterRecord* printer, std::u16string_view paper) {
    showPaperChoices(item(IDC_RULE_PAPER_0 + rule), printer, paper);
  }

  void show(const RulesDialogValues& values) {
    for (const CheckBox& box : kCheckBoxes) {
      CheckDlgButton(window(), box.control, values.*box.value ? BST_CHECKED : BST_UNCHECKED);
    }
    // The printer names are gathered once and listed in every rule's printer box.
    const std::vector<std::u16string_view> names = printerNames(printers_);
    for (int rule = 0; rule < kPrinterRuleCount; ++rule) {
      setControlText(item(IDC_RULE_SEARCH_0 + rule), values.search[rule]);
      HWND printerBox = item(IDC_RULE_PRINTER_0 + rule);
      fillComboBox(printerBox, names);
      // The stored printer text is set after the list is filled, and it may name a printer that is
      // not in the list.
      setControlText(printerBox, values.printer[rule]);
      // A printer that is not in the table falls back to the table's first for the paper list, and
      // an empty table gives nullptr.
      showPapers(rule, printerForOpening(printers_, values.printer[rule]), values.paper[rule]);
      // The text as shown is remembered as the starting point, so only later edits count as
      // changes.
      watch_.remember(rule, controlText(printerBox));
    }
    for (const WordEdit& edit : kWordEdits) setControlText(item(edit.control), values.*edit.value);
  }

  // Whole texts are read here; the limits apply only in storeRulesDialog.
  RulesDialogValues read() const {
    RulesDialogValues values;
    for (const CheckBox& box : kCheckBoxes) {
      values.*box.value = IsDlgButtonChecked(window(), box.control) == BST_CHECKED;
    }
    for (int rule = 0; rule < kPrinterRuleCount; ++rule) {
      values.search[rule] = controlText(item(IDC_RULE_SEARCH_0 + rule));
      values.printer[rule] = controlText(item(IDC_RULE_PRINTER_0 + rule));
      values.paper[rule] = controlText(item(IDC_RULE_PAPER_0 + rule));
    }
    for (const WordEdit& edit : kWordEdits) values.*edit.value = controlText(item(edit.control));
    return values;
  }

  FileNameRules& rules_;
  const PrinterTable& printers_;
  PrinterBoxWatch watch_;
};

}  // namespace

void runFileNameRulesDialog(HINSTANCE instance, HWND owner, FileNameRules& rules,
                            const PrinterTable& printers, const Messages& messages) {
  // The dialog lives on the stack for the modal run; rules_ changes only through storeAndClose.
  FileNameRulesDialog dialog(rules, printers, messages);
  dialog.run(instance, owner, IDD_FILE_NAME_RULES);
}

}  // namespace dovevar::win

/*
 * Runs the modal search dialog: a combo box offering the search history, with the first used entry
 * shown at the start, and a Go button. The result holds the box's text only when Go ended the
 * dialog; closing it any other way gives no value.
 */
#include "list/win/search_dialog.h"

#include "resource.h"
#include "store/text_ids.h"
#include "ui/win/control_text.h"
#include "ui/win/dialog_base.h"
#include "ui/win/dialog_texts.h"

namespace dovevar::win {
namespace {

class SearchDialog : public DialogBase {
 public:
  SearchDialog(const SearchHistory& history, const Messages& messages)
      : DialogBase(messages), history_(history) {}

  std::optional<std::u16string> text;

 protected:
  void onInit() override {
    setCaption(window(), messages(), kLabelDSearchCaption);
    setItemText(window(), IDC_SEARCH_GO, messages(), kLabelDSearchButton);
    const std::vector<std::u16string_view> used = usedEntries(history_);
    HWND box = item(IDC_SEARCH_TEXT);
    fillComboBox(box, used);
    SendMessageW(box, CB_LIMITTEXT, kSearchTextCapacity - 1, 0);
    // An empty history leaves the box empty.
    if (!used.empty()) setControlText(box, used.front());
  }

  bool onCommand(int id, int, HWND) override {
    if (id != IDC_SEARCH_GO) return false;
    // Whatever the box holds is returned, empty text included.
    text = controlText(item(IDC_SEARCH_TEXT));
    end(IDOK);
    return true;
  }

 private:
  const SearchHistory& history_;
};

}  // namespace

std::optional<std::u16string> runSearchDialog(HINSTANCE instance, HWND owner, const SearchHistory& history,
                                              const Messages& messages) {
  SearchDialog dialog(history, messages);
  dialog.run(instance, owner, IDD_SEARCH);
  return dialog.text;
}

}  // namespace dovevar::win

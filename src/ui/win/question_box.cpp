/*
 * Shows a Yes or No question in a modeless box. QuestionBox fills in the question and the two
 * button texts in onInit. On either button it closes itself and then runs the stored callback, but
 * only for Yes. askWithoutWaiting just builds one box and opens it from IDD_QUESTION.
 */
#include "ui/win/question_box.h"

#include <memory>
#include <utility>

#include "platform/win/wide.h"
#include "resource.h"
#include "store/own_texts.h"
#include "ui/win/modeless_dialog.h"

namespace dovevar::win {
namespace {

class QuestionBox : public ModelessDialog {
 public:
  QuestionBox(int language, std::u16string_view text, std::function<void()> onYes)
      : language_(language), text_(text), onYes_(std::move(onYes)) {}

 protected:
  void onInit() override {
    SetDlgItemTextW(window(), IDC_QUESTION_TEXT, toWide(text_).c_str());
    SetDlgItemTextW(window(), IDYES, toWide(ownText(language_, OwnText::kYes)).c_str());
    SetDlgItemTextW(window(), IDNO, toWide(ownText(language_, OwnText::kNo)).c_str());
    MessageBeep(MB_ICONQUESTION);
  }

  bool onCommand(int id) override {
    if (id != IDYES && id != IDNO) return false;
    // The box goes first: what Yes does may close its owner too.
    std::function<void()> onYes = id == IDYES ? std::move(onYes_) : nullptr;
    // onYes_ is moved into a local first because close destroys the window, and WM_NCDESTROY
    // deletes this object with its members; after close only the local may be used.
    close();
    if (onYes) onYes();
    return true;
  }

  void onPaint(HDC) override {}

 private:
  int language_;
  std::u16string text_;
  std::function<void()> onYes_;
};

}  // namespace

HWND askWithoutWaiting(HINSTANCE instance, HWND owner, int language, std::u16string_view text,
                       std::function<void()> onYes) {
  return ModelessDialog::open(std::make_unique<QuestionBox>(language, text, std::move(onYes)), instance, owner,
                              IDD_QUESTION);
}

}  // namespace dovevar::win

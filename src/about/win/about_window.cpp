/*
 * Shows the about dialog as a modeless window. onInit loads the bitmap resource and fills the
 * caption and four items from the message texts. onPaint copies a fixed 128 by 64 part of the
 * bitmap to x 65 of the client area, and the close button closes the window. The window owns the
 * bitmap and deletes it when it is destroyed.
 */
#include "about/win/about_window.h"

#include "resource.h"
#include "store/text_ids.h"
#include "ui/win/dialog_texts.h"
#include "ui/win/modeless_dialog.h"

namespace dovevar::win {
namespace {

// The part of the picture shown and where it stands in the client area.
constexpr int kPictureWidth = 128, kPictureHeight = 64;
constexpr int kPictureX = 65, kPictureY = 0;

class AboutWindow : public ModelessDialog {
 public:
  AboutWindow(HINSTANCE instance, const Messages& messages)
      : instance_(instance), messages_(messages) {}
  ~AboutWindow() override {
    if (picture_ != nullptr) DeleteObject(picture_);
  }

 protected:
  void onInit() override {
    picture_ = static_cast<HBITMAP>(LoadImageW(instance_, MAKEINTRESOURCEW(IDB_ABOUT_PICTURE),
                                               IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    setCaption(window(), messages_, kLabelDAboutCaption);
    setItemText(window(), IDC_ABOUT_LINE1, messages_, kLabelDAboutLine1);
    setItemText(window(), IDC_ABOUT_LINE2, messages_, kLabelDAboutLine2);
    setItemText(window(), IDC_ABOUT_LINE3, messages_, kLabelDAboutLine3);
    setItemText(window(), IDC_ABOUT_CLOSE, messages_, kLabelDClose);
  }

  bool onCommand(int id) override {
    if (id != IDC_ABOUT_CLOSE) return false;
    close();
    return true;
  }

  void onPaint(HDC dc) override {
    // A failed load leaves the picture null, and the dialog then shows only its texts.
    if (picture_ == nullptr) return;
    HDC source = CreateCompatibleDC(dc);
    HGDIOBJ previous = SelectObject(source, picture_);
    BitBlt(dc, kPictureX, kPictureY, kPictureWidth, kPictureHeight, source, 0, 0, SRCCOPY);
    // The memory DC's first bitmap is put back before DeleteDC, so the picture is unselected and
    // the destructor can delete it.
    SelectObject(source, previous);
    DeleteDC(source);
  }

 private:
  HINSTANCE instance_;
  // Held by reference: the Messages passed to showAboutWindow must outlive the window.
  const Messages& messages_;
  HBITMAP picture_ = nullptr;
};

}  // namespace

void showAboutWindow(HINSTANCE instance, HWND owner, const Messages& messages) {
  ModelessDialog::open(std::make_unique<AboutWindow>(instance, messages), instance, owner, IDD_ABOUT);
}

}  // namespace dovevar::win

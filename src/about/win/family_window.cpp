/*
 * Plays the product-family animation in a modeless dialog. startFamilyAnimation and
 * nextFamilyFrame compute its frames from the window, client and picture sizes. onInit loads the
 * logo and name-plate bitmaps, takes the first frame and starts a timer, and each tick takes the
 * next frame and repaints at once. Each paint draws the frame off screen (white background,
 * stretched pictures, optional in-place rotations, then the text lines) and copies the result to
 * the window.
 */
#include "about/win/family_window.h"

#include "about/family_frames.h"
#include "platform/win/wide.h"
#include "resource.h"
#include "ui/win/modeless_dialog.h"

namespace dovevar::win {
namespace {

constexpr UINT_PTR kAnimationTimer = 1;

HBITMAP loadPicture(HINSTANCE instance, int id) {
  return static_cast<HBITMAP>(
      LoadImageW(instance, MAKEINTRESOURCEW(id), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
}

SIZE pictureSize(HBITMAP picture) {
  BITMAP info = {};
  // A null or unreadable bitmap counts as 0 by 0, and the animation gets that in place of the
  // picture's size.
  if (picture == nullptr || GetObjectW(picture, sizeof(info), &info) == 0) return {0, 0};
  return {info.bmWidth, info.bmHeight};
}

// FamilyRect holds a corner and a size, RECT two corners: x 10 with width 5 gives left 10 and
// right 15.
RECT toRect(const FamilyRect& r) { return {r.x, r.y, r.x + r.width, r.y + r.height}; }

// Copies `turn.area` of the canvas onto itself through the three points. The area is
// copied aside first, since a transfer onto its own source is not defined.
void turnInPlace(HDC canvas, const RotatedCopy& turn) {
  const FamilyRect& area = turn.area;
  HDC aside = CreateCompatibleDC(canvas);
  HBITMAP copy = CreateCompatibleBitmap(canvas, area.width, area.height);
  HGDIOBJ previous = SelectObject(aside, copy);
  BitBlt(aside, 0, 0, area.width, area.height, canvas, area.x, area.y, SRCCOPY);
  const POINT points[3] = {{turn.upperLeft.x, turn.upperLeft.y},
                           {turn.upperRight.x, turn.upperRight.y},
                           {turn.lowerLeft.x, turn.lowerLeft.y}};
  // PlgBlt maps the copied area onto the parallelogram given by three corners; the fourth corner
  // follows from them, and no mask is used.
  PlgBlt(canvas, points, aside, 0, 0, area.width, area.height, nullptr, 0, 0);
  SelectObject(aside, previous);
  DeleteObject(copy);
  DeleteDC(aside);
}

class FamilyWindow : public ModelessDialog {
 public:
  explicit FamilyWindow(HINSTANCE instance) : instance_(instance) {}
  ~FamilyWindow() override {
    if (logo_ != nullptr) DeleteObject(logo_);
    if (plate_ != nullptr) DeleteObject(plate_);
  }

 protected:
  void onInit() override {
    logo_ = loadPicture(instance_, IDB_FAMILY_LOGO);
    plate_ = loadPicture(instance_, IDB_FAMILY_NAME_PLATE);
    RECT outer = {}, client = {};
    GetWindowRect(window(), &outer);
    GetClientRect(window(), &client);
    const SIZE logo = pictureSize(logo_), plate = pictureSize(plate_);
    // The window size comes from the outer rectangle and the client size from the client
    // rectangle, whose left and top are 0.
    animation_ = startFamilyAnimation({outer.right - outer.left, outer.bottom - outer.top,
                                       client.right, client.bottom, logo.cx, logo.cy, plate.cx,
                                       plate.cy});
    // The first frame is ready before the first paint, since painting only reads frame_.
    frame_ = nextFamilyFrame(animation_);
    SetTimer(window(), kAnimationTimer, kFamilyTimerMilliseconds, nullptr);
  }

  // The frame moves on with the clock, not with painting, so a window that is merely
  // uncovered shows the same frame again.
  void onTimer(UINT_PTR id) override {
    if (id != kAnimationTimer) return;
    frame_ = nextFamilyFrame(animation_);
    InvalidateRect(window(), nullptr, TRUE);
    // UpdateWindow sends the paint at once instead of waiting for the queue to empty, so every
    // tick shows its frame.
    UpdateWindow(window());
  }

  bool paintsWholeClient() const override { return true; }

  // Drawn off screen and shown in one transfer, so the window never flickers.
  void onPaint(HDC dc) override {
    RECT client = {};
    GetClientRect(window(), &client);
    HDC canvas = CreateCompatibleDC(dc);
    // The buffer is made compatible with the window's DC, not with the memory DC, which starts
    // with a one-pixel monochrome bitmap and would give a black-and-white buffer.
    HBITMAP buffer = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ previous = SelectObject(canvas, buffer);
    paintFrame(canvas);
    BitBlt(dc, 0, 0, client.right, client.bottom, canvas, 0, 0, SRCCOPY);
    SelectObject(canvas, previous);
    DeleteObject(buffer);
    DeleteDC(canvas);
  }

 private:
  void paintFrame(HDC canvas) {
    const RECT background = toRect(frame_.background);
    FillRect(canvas, &background, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    // COLORONCOLOR drops the rows and columns removed when a picture is shrunk instead of blending
    // them.
    SetStretchBltMode(canvas, COLORONCOLOR);
    HDC pictures = CreateCompatibleDC(canvas);
    HGDIOBJ previous = GetCurrentObject(pictures, OBJ_BITMAP);
    for (const FamilyDrawing& drawing : frame_.drawings) {
      HBITMAP picture = drawing.picture == FamilyPicture::kLogo ? logo_ : plate_;
      // A picture that failed to load is skipped, and its rotation with it.
      if (picture == nullptr) continue;
      SelectObject(pictures, picture);
      const FamilyRect& to = drawing.target;
      const FamilyRect& from = drawing.source;
      StretchBlt(canvas, to.x, to.y, to.width, to.height, pictures, from.x, from.y, from.width,
                 from.height, SRCCOPY);
      if (drawing.turn) turnInPlace(canvas, *drawing.turn);
    }
    SelectObject(pictures, previous);
    DeleteDC(pictures);
    paintLines(canvas);
  }

  // The window's own font: unlike the bare default font it has the Japanese characters
  // of the lines on every system.
  void paintLines(HDC canvas) {
    if (frame_.lines.empty()) return;
    // WM_GETFONT gives null for a window that uses the system font; the canvas then keeps its
    // current font and nothing needs restoring.
    auto* font = reinterpret_cast<HFONT>(SendMessageW(window(), WM_GETFONT, 0, 0));
    HGDIOBJ previous = font != nullptr ? SelectObject(canvas, font) : nullptr;
    SetBkMode(canvas, TRANSPARENT);
    SetTextColor(canvas, RGB(0, 0, 0));
    for (const FamilyTextLine& line : frame_.lines) {
      const std::wstring text = toWide(line.text);
      TextOutW(canvas, line.at.x, line.at.y, text.c_str(), static_cast<int>(text.size()));
    }
    if (previous != nullptr) SelectObject(canvas, previous);
  }

  HINSTANCE instance_;
  HBITMAP logo_ = nullptr;
  HBITMAP plate_ = nullptr;
  FamilyAnimation animation_;
  FamilyFrame frame_;
};

}  // namespace

void showFamilyWindow(HINSTANCE instance, HWND owner) {
  ModelessDialog::open(std::make_unique<FamilyWindow>(instance), instance, owner, IDD_FAMILY);
}

}  // namespace dovevar::win

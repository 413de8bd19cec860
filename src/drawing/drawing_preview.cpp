#include "drawing/drawing_preview.h"

#include <algorithm>

#include "drawing/dwg_preview.h"
#include "drawing/dxf_preview.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {

namespace {

DrawingPreview previewOfState(PreviewState state) {
  DrawingPreview preview;
  preview.state = state;
  return preview;
}

}  // namespace

DrawingPreview readDrawingPreview(FileSystem& files, const std::u16string& path) {
  FileSystem::ReadOutcome outcome;
  const std::unique_ptr<ReadableFile> file = files.openToRead(path, outcome);
  if (file != nullptr) return readDrawingPreview(*file);
  return previewOfState(outcome.result == FileSystem::ReadResult::kMissing ? PreviewState::kNotFound
                                                                            : PreviewState::kUnreadable);
}

DrawingPreview readDrawingPreview(ReadableFile& file) {
  std::string head;
  if (!file.read(0, 6, head)) return previewOfState(PreviewState::kUnreadable);
  if (!dwgFormatName(head).empty()) return readDwgPreview(file);
  return readDxfPreview(file);
}

std::u16string previewLine(int language, const DrawingPreview& preview) {
  switch (preview.state) {
    case PreviewState::kPicture:
      return fillText(ownText(language, OwnText::kPreviewPicture),
                      {preview.format, decimalText(preview.width), decimalText(preview.height)});
    case PreviewState::kNoPicture:
      return fillText(ownText(language, OwnText::kPreviewNone), {preview.format});
    case PreviewState::kDamaged:
      return fillText(ownText(language, OwnText::kPreviewDamaged), {preview.format});
    case PreviewState::kNotFound:
      return std::u16string(ownText(language, OwnText::kPreviewDrawingNotFound));
    case PreviewState::kUnreadable:
      return std::u16string(ownText(language, OwnText::kPreviewUnreadable));
    case PreviewState::kNotADrawing:
      break;
  }
  return std::u16string(ownText(language, OwnText::kPreviewNotADrawing));
}

PictureRect fitPicture(int pictureWidth, int pictureHeight, int areaWidth, int areaHeight) {
  if (pictureWidth <= 0 || pictureHeight <= 0 || areaWidth <= 0 || areaHeight <= 0) return {};
  // The wider of the two proportions sets the scale: compare w/h by cross products.
  const bool widthBound = std::int64_t{pictureWidth} * areaHeight >= std::int64_t{pictureHeight} * areaWidth;
  const int width = widthBound ? areaWidth
                               : static_cast<int>(std::int64_t{pictureWidth} * areaHeight / pictureHeight);
  const int height = widthBound ? static_cast<int>(std::int64_t{pictureHeight} * areaWidth / pictureWidth)
                                : areaHeight;
  return {(areaWidth - width) / 2, (areaHeight - height) / 2, std::max(width, 1), std::max(height, 1)};
}

}  // namespace dovevar

#include "drawing/drawing_facts.h"


#include "platform/file_times.h"
#include "store/own_texts.h"

namespace dovevar {
namespace {

using State = DrawingFacts::State;

std::u16string_view folderOf(std::u16string_view path) {
  const std::size_t slash = path.find_last_of(u"\\/");
  return slash == std::u16string_view::npos ? std::u16string_view() : path.substr(0, slash);
}

// The file opened, or null with the facts saying why not.
std::unique_ptr<ReadableFile> open(FileSystem& files, const std::u16string& path, DrawingFacts& facts) {
  FileSystem::ReadOutcome outcome;
  std::unique_ptr<ReadableFile> file = files.openToRead(path, outcome);
  if (file == nullptr) facts.state = outcome.result == FileSystem::ReadResult::kMissing ? State::kNotFound : State::kUnreadable;
  return file;
}

DrawingFacts readDxfFile(FileSystem& files, const std::u16string& path) {
  DrawingFacts facts;
  const std::unique_ptr<ReadableFile> file = open(files, path, facts);
  if (file == nullptr) return facts;
  std::string bytes;
  if (file->size() > kLargestDxf || !file->read(0, static_cast<std::size_t>(file->size()), bytes)) {
    facts.state = State::kUnreadable;
    return facts;
  }
  return dxfFacts(bytes);
}

bool isDwg(std::string_view head) { return head.size() >= 6 && head.starts_with("AC10"); }

}  // namespace

std::u16string dxfCopyPath(std::u16string_view drawingPath, std::u16string_view copiesFolder) {
  const std::u16string_view folder = folderOf(drawingPath);
  std::u16string_view name = drawingPath.substr(folder.size() + (folder.size() < drawingPath.size() ? 1 : 0));
  const std::size_t dot = name.rfind(u'.');
  if (dot != std::u16string_view::npos) name = name.substr(0, dot);
  std::u16string copy = copiesFolder.empty() ? std::u16string(folder) + u"\\dxf" : std::u16string(copiesFolder);
  if (!copy.ends_with(u'\\')) copy += u'\\';
  return copy + std::u16string(name) + u".dxf";
}

DrawingFacts dxfFacts(std::string_view bytes) {
  DrawingFacts facts;
  const DxfContent content = readDxfContent(bytes);
  if (content.state == DxfContent::State::kNotDxf) return facts;
  facts.state = content.state == DxfContent::State::kRead ? State::kRead : State::kDamaged;
  if (facts.state != State::kRead) return facts;
  const SheetFrame frame = findSheetFrame(content);
  facts.frameKind = frame.kind;
  facts.landscape = frame.width > frame.height;
  if (frame.kind != SheetFrame::Kind::kNone) facts.paper = matchPaper(frame.width, frame.height, scalesInTexts(frame.texts));
  facts.layouts = content.layouts;
  return facts;
}

DrawingFacts readDrawingFacts(FileSystem& files, const std::u16string& drawingPath, std::u16string_view copiesFolder) {
  DrawingFacts facts;
  const std::unique_ptr<ReadableFile> file = open(files, drawingPath, facts);
  if (file == nullptr) return facts;
  std::string head;
  if (!file->read(0, 32, head)) {
    facts.state = State::kUnreadable;
    return facts;
  }
  if (!isDwg(head)) return readDxfFile(files, drawingPath);
  const std::u16string copy = dxfCopyPath(drawingPath, copiesFolder);
  const std::optional<LocalTime> copyTime = fileWriteTime(files, copy);
  const std::optional<LocalTime> drawingTime = fileWriteTime(files, drawingPath);
  if (!copyTime || (drawingTime && secondsOf(*copyTime) < secondsOf(*drawingTime))) {
    facts.state = State::kNoDxfCopy;
    return facts;
  }
  return readDxfFile(files, copy);
}

std::u16string frameLine(int language, const DrawingFacts& facts) {
  switch (facts.state) {
    case State::kRead:
      break;
    case State::kNoDxfCopy:
      return std::u16string(ownText(language, OwnText::kFrameNoDxfCopy));
    case State::kDamaged:
      return std::u16string(ownText(language, OwnText::kFrameUnreadable));
    case State::kNotFound:
    case State::kUnreadable:
    case State::kNotADrawing:
      return {};
  }
  if (facts.paper.paper == nullptr) return std::u16string(ownText(language, OwnText::kFrameNoneFound));
  const OwnText pattern = facts.frameKind == SheetFrame::Kind::kRectangle ? OwnText::kFrameFound : OwnText::kFrameExtents;
  const OwnText orientation = facts.paper.landscape ? OwnText::kLandscape : OwnText::kPortrait;
  return fillText(ownText(language, pattern),
                  {facts.paper.paper->name, ownText(language, orientation), scaleText(facts.paper.scale)});
}

}  // namespace dovevar

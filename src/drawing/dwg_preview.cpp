#include "drawing/dwg_preview.h"

#include <array>
#include <utility>

#include "drawing/picture_file.h"

namespace dovevar {
namespace {

constexpr std::array<std::pair<std::string_view, std::u16string_view>, 8> kFormats = {{
    {"AC1012", u"R13"},
    {"AC1014", u"R14"},
    {"AC1015", u"2000"},
    {"AC1018", u"2004"},
    {"AC1021", u"2007"},
    {"AC1024", u"2010"},
    {"AC1027", u"2013"},
    {"AC1032", u"2018"},
}};

constexpr std::string_view kStartSentinel = "\x1f\x25\x6d\x07\xd4\x36\x28\x28\x9d\x57\xca\x3f\x9d\x44\x10\x2b";
constexpr std::uint64_t kImageAddressAt = 0x0D;
constexpr std::size_t kBlockHeadSize = 16 + 4 + 1;  // sentinel, overall size, entry count
constexpr std::size_t kEntrySize = 9;               // code, offset, size
constexpr char kBmpCode = 2;
constexpr char kPngCode = 6;

bool readExactly(ReadableFile& file, std::uint64_t offset, std::size_t count, std::string& bytes) {
  return file.read(offset, count, bytes) && bytes.size() == count;
}

}  // namespace

std::u16string_view dwgFormatName(std::string_view firstBytes) {
  for (const auto& [version, name] : kFormats) {
    if (firstBytes.starts_with(version)) return name;
  }
  return {};
}

DrawingPreview readDwgPreview(ReadableFile& file) {
  DrawingPreview preview;
  std::string head;
  if (!file.read(0, kImageAddressAt + 4, head) || dwgFormatName(head).empty()) return preview;
  preview.format = dwgFormatName(head);
  preview.state = PreviewState::kDamaged;
  if (head.size() < kImageAddressAt + 4) return preview;  // cut short in its header
  const std::uint64_t address = littleEndian32(head, kImageAddressAt);
  std::string block;
  if (address + kBlockHeadSize > file.size() || !readExactly(file, address, kBlockHeadSize, block) ||
      !block.starts_with(kStartSentinel)) {
    return preview;
  }
  const std::size_t count = static_cast<unsigned char>(block[kBlockHeadSize - 1]);
  std::string entries;
  if (!readExactly(file, address + kBlockHeadSize, count * kEntrySize, entries)) return preview;
  // PNG first: the newer formats carry it in place of the BMP, sometimes beside one.
  std::pair<std::uint64_t, std::uint64_t> chosen{0, 0};
  PictureKind kind = PictureKind::kNone;
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view entry = std::string_view(entries).substr(i * kEntrySize, kEntrySize);
    const bool picture = entry[0] == kPngCode || (entry[0] == kBmpCode && kind != PictureKind::kPng);
    if (!picture) continue;
    chosen = {littleEndian32(entry, 1), littleEndian32(entry, 5)};
    kind = entry[0] == kPngCode ? PictureKind::kPng : PictureKind::kBmp;
  }
  if (kind == PictureKind::kNone) {
    preview.state = PreviewState::kNoPicture;
    return preview;
  }
  const auto [offset, size] = chosen;
  std::string picture;
  if (size == 0 || size > kLargestPicture || offset + size > file.size() ||
      !readExactly(file, offset, static_cast<std::size_t>(size), picture)) {
    return preview;
  }
  takePicture(kind, std::move(picture), preview);
  return preview;
}

}  // namespace dovevar

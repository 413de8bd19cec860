/*
 * Reads the Zone.Identifier stream of a file to find the zone it names, and asks the user before
 * loading a file marked as from the internet.
 */
#include "store/internet_mark.h"

#include "store/ascii_case.h"
#include "store/own_texts.h"
#include "store/text_codec.h"

namespace dovevar {

int internetZoneOf(FileSystem& files, const std::u16string& path) {
  std::string bytes;
  if (files.readFile(path + u":Zone.Identifier", false, bytes) != FileSystem::ReadResult::kRead) return 0;
  // Browsers write it in ANSI; a UTF-16 one is read as well.
  const std::u16string text = bytes.starts_with("\xFF\xFE") ? fromUtf16LeBytes(std::string_view(bytes).substr(2))
                                                             : std::u16string(bytes.begin(), bytes.end());
  const std::u16string folded = foldedAsciiCase(text);
  // Folded, "ZoneId=" matches in any letter case.
  const std::size_t key = folded.find(u"zoneid=");
  if (key == std::u16string::npos) return 0;
  int zone = 0;
  // Reads the digits after the 7 characters of "zoneid=". It stops at the first non-digit or once
  // zone reaches 1000, so "ZoneId=3" gives 3 and no digits give 0.
  for (std::size_t at = key + 7; at < folded.size() && folded[at] >= u'0' && folded[at] <= u'9' && zone < 1000; ++at) {
    zone = zone * 10 + (folded[at] - u'0');
  }
  return zone;
}

bool loadDespiteInternetMark(FileSystem& files, Messages& messages, const std::u16string& path) {
  if (!cameFromTheInternet(files, path)) return true;
  const int language = messages.language();
  // True only for the "Load anyway" answer.
  return messages.ui().question(fillText(ownText(language, OwnText::kInternetFileQuestion), {path}), u"Dovevar",
                                ownText(language, OwnText::kLoadAnyway), ownText(language, OwnText::kCancel)) ==
         UiPort::kYes;
}

}  // namespace dovevar

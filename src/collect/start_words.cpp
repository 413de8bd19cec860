/*
 * Helpers for command-line words: spotting a lone List file, building the single left-out message,
 * and packing words into one NUL-separated string and back again.
 */
#include "collect/start_words.h"

#include "collect/drawing_paths.h"
#include "store/own_texts.h"
#include "store/settings_text.h"

namespace dovevar {

bool isLoneListFile(const std::vector<std::u16string>& paths) {
  return paths.size() == 1 && endsWithIgnoringCase(paths[0], u".lst");
}

std::u16string leftOutMessage(int language, const std::vector<std::u16string>& unknownSwitches,
                              const std::vector<std::u16string>& passedOver) {
  // Unknown switches come before passed-over paths, so they fill the shown lines first.
  std::vector<std::u16string> words = unknownSwitches;
  words.insert(words.end(), passedOver.begin(), passedOver.end());
  if (words.empty()) return {};
  std::u16string lines;
  for (std::size_t i = 0; i < words.size() && i < kLeftOutLines; ++i) {
    if (i > 0) lines += u'\n';
    lines += words[i];
  }
  // Beyond the shown lines, one extra line counts the rest: 18 words show 15 and then "(+3)".
  if (words.size() > kLeftOutLines) lines += u"\n(+" + decimalText(static_cast<int>(words.size() - kLeftOutLines)) + u")";
  return fillText(ownText(language, OwnText::kStartWordsLeftOut), {lines});
}

std::u16string joinedStartWords(const std::vector<std::u16string>& words) {
  std::u16string joined;
  for (const std::u16string& word : words) {
    joined += word;
    // Every word, the last one too, is followed by a NUL, so an empty word comes back as an empty
    // entry.
    joined += u'\0';
  }
  return joined;
}

std::vector<std::u16string> splitStartWords(std::u16string_view joined) {
  std::vector<std::u16string> words;
  // After the final NUL nothing is left and the loop ends without adding an empty last word; text
  // without a final NUL still gives its last word.
  while (!joined.empty()) {
    const std::size_t end = joined.find(u'\0');
    words.emplace_back(joined.substr(0, end));
    if (end == std::u16string_view::npos) break;
    joined.remove_prefix(end + 1);
  }
  return words;
}

}  // namespace dovevar

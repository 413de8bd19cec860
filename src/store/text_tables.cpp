/*
 * Holds the label and message texts for each entry and language and hands them out by number. A
 * lookup whose table, entry or language is out of range gets a shared empty text or empty message,
 * so callers always receive a reference they can read.
 */
#include "store/text_tables.h"

namespace dovevar {
namespace {

const std::u16string kNoText;
const TextTables::Message kNoMessage;

bool isEntry(int number) { return number >= 0 && number < TextTables::kEntries; }

}  // namespace

// Emptied in place: a reader clears the tables for every file it reads.
void TextTables::clear() {
  for (auto& table : labels) {
    for (auto& entry : table) {
      for (std::u16string& text : entry) text.clear();
    }
  }
  for (auto& entry : messages) {
    for (Message& message : entry) {
      message.text.clear();
      message.title.clear();
    }
  }
}

const std::u16string& TextTables::label(int table, int number, int language) const {
  // Only the two label tables are accepted; any other table number falls back to the empty text,
  // as an out-of-range entry or language does.
  if ((table != kLabelsC && table != kLabelsD) || !isEntry(number) || !isUiLanguage(language)) {
    return kNoText;
  }
  return labels[table][number][language];
}

const TextTables::Message& TextTables::message(int number, int language) const {
  if (!isEntry(number) || !isUiLanguage(language)) return kNoMessage;
  return messages[number][language];
}

}  // namespace dovevar

// Letter case the way the program compares file names, sort keys and arguments: only
// the letters A to Z fold, to a to z; every other code unit stands for itself.
#pragma once

#include <string>
#include <string_view>

namespace dovevar {

constexpr char16_t foldAsciiCase(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + (u'a' - u'A')) : c;
}

constexpr bool equalIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (foldAsciiCase(a[i]) != foldAsciiCase(b[i])) return false;
  }
  return true;
}

// The text with its letters A to Z folded: a key for sets and maps of paths.
inline std::u16string foldedAsciiCase(std::u16string_view text) {
  std::u16string folded(text);
  for (char16_t& c : folded) c = foldAsciiCase(c);
  return folded;
}

}  // namespace dovevar

/*
 * Converts text between UTF-8, UTF-16 and little-endian UTF-16 bytes. The UTF-8 decoder takes each
 * sequence's length from its lead byte, checks its continuation bytes, range and shortest form,
 * and puts one U+FFFD in place of each bad sequence; the encoder joins surrogate pairs first. The
 * byte conversions copy memory directly on little-endian hosts and go byte by byte otherwise.
 */
#include "store/text_codec.h"

#include <bit>
#include <cstring>

namespace dovevar {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

void appendUtf16(std::u16string& out, char32_t cp) {
  if (cp < 0x10000) {
    out.push_back(static_cast<char16_t>(cp));
  } else {
    cp -= 0x10000;
    // U+1F600 leaves 0xF600 after the subtraction, which gives the high unit 0xD83D and the low
    // unit 0xDE00.
    out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
    out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
  }
}

void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

bool isSurrogate(char32_t cp) { return cp >= 0xD800 && cp <= 0xDFFF; }

}  // namespace

std::u16string utf8ToUtf16(std::string_view utf8) {
  std::u16string out;
  out.reserve(utf8.size());
  size_t i = 0;
  while (i < utf8.size()) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    int extra = 0;
    char32_t cp = 0;
    // The minimum rejects overlong forms: C0 80 decodes to 0, below 0x80, so it becomes U+FFFD.
    char32_t minimum = 0;
    if (lead < 0x80) {
      out.push_back(lead);
      ++i;
      continue;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1, cp = lead & 0x1F, minimum = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2, cp = lead & 0x0F, minimum = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3, cp = lead & 0x07, minimum = 0x10000;
    } else {
      appendUtf16(out, kReplacement);
      ++i;
      continue;
    }
    size_t j = 1;
    // The loop stops at the first non-continuation byte or at the end, so j counts the lead plus
    // the bytes taken, and the stopping byte is read again as a new lead: E3 81 41 gives U+FFFD,
    // then "A".
    for (; j <= static_cast<size_t>(extra) && i + j < utf8.size(); ++j) {
      const auto next = static_cast<unsigned char>(utf8[i + j]);
      if ((next & 0xC0) != 0x80) break;
      cp = (cp << 6) | (next & 0x3F);
    }
    // Leads F5–F7, or F4 followed by 90 and above, decode beyond 0x10FFFF.
    if (j <= static_cast<size_t>(extra) || cp < minimum || cp > 0x10FFFF || isSurrogate(cp)) {
      // Skip the lead and every continuation byte that belonged to it.
      appendUtf16(out, kReplacement);
      i += j;
      continue;
    }
    appendUtf16(out, cp);
    i += j;
  }
  return out;
}

std::string utf16ToUtf8(std::u16string_view utf16) {
  std::string out;
  out.reserve(utf16.size());
  for (size_t i = 0; i < utf16.size(); ++i) {
    char32_t cp = utf16[i];
    if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < utf16.size() && utf16[i + 1] >= 0xDC00 &&
        utf16[i + 1] <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (utf16[i + 1] - 0xDC00);
      ++i;
    } else if (isSurrogate(cp)) {
      cp = kReplacement;
    }
    appendUtf8(out, cp);
  }
  return out;
}

std::u16string fromUtf16LeBytes(std::string_view bytes) {
  std::u16string out;
  if constexpr (std::endian::native == std::endian::little) {
    // The halving rounds down, so an odd last byte is left out of the copy.
    out.resize(bytes.size() / 2);
    std::memcpy(out.data(), bytes.data(), 2 * out.size());
    return out;
  }
  out.reserve(bytes.size() / 2);
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto lo = static_cast<unsigned char>(bytes[i]);
    const auto hi = static_cast<unsigned char>(bytes[i + 1]);
    out.push_back(static_cast<char16_t>(lo | (hi << 8)));
  }
  return out;
}

std::string toUtf16LeBytes(std::u16string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  appendUtf16Le(out, text);
  return out;
}

void appendUtf16Le(std::string& bytes, std::u16string_view text) {
  if constexpr (std::endian::native == std::endian::little) {
    bytes.append(reinterpret_cast<const char*>(text.data()), 2 * text.size());
  } else {
    for (const char16_t unit : text) {
      bytes += static_cast<char>(unit & 0xFF);
      bytes += static_cast<char>(unit >> 8);
    }
  }
}

void reserveForRows(std::string& bytes, std::size_t rows) {
  // The first row's size plus an eighth is reserved per row: 800 bytes and 1000 rows reserve
  // 900000. Comparing against the quotient keeps perRow * rows from overflowing.
  const std::size_t perRow = bytes.size() + bytes.size() / 8;
  if (rows > 1) bytes.reserve(perRow < kMostReserved / rows ? perRow * rows : kMostReserved);
}

}  // namespace dovevar

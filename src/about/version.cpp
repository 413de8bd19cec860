/*
 * Builds the title-bar and version-dialog texts from the version constants; the minor number
 * always has two digits, so 1 and 3 give "1.03".
 */
#include "about/version.h"

#include <cstdio>

#include "store/text_codec.h"

namespace dovevar {
namespace {

std::u16string number() {
  char text[16];
  std::snprintf(text, sizeof(text), "%d.%02d", kVersionMajor, kVersionMinor);
  return utf8ToUtf16(text);
}

}  // namespace

std::u16string windowTitle() { return u"Dovevar " + number(); }

std::u16string versionText() { return u"Dovevar, Version " + number(); }

}  // namespace dovevar

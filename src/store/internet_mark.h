// The mark Windows gives a file that came from the internet: a browser or a mail program
// writes the stream "Zone.Identifier" beside the file's data, whose "ZoneId=" 3 is the
// Internet and 4 a restricted site. A List file or a Script set export carries commands
// that the CAD application runs, as a macro does; one with that mark is loaded only when
// the user says so, and a night run refuses it.
#pragma once

#include <string>

#include "platform/file_system.h"
#include "store/messages.h"

namespace dovevar {

inline constexpr int kInternetZone = 3;

// The zone the file's mark names; 0 when it has none or the mark cannot be read. The
// stream is read as a file of the name "<path>:Zone.Identifier", as Windows opens it.
int internetZoneOf(FileSystem& files, const std::u16string& path);
inline bool cameFromTheInternet(FileSystem& files, const std::u16string& path) {
  return internetZoneOf(files, path) >= kInternetZone;
}

// True when the file may be loaded: it has no mark of the internet, or the user chose
// "Load anyway" after the question that says what its cells become.
bool loadDespiteInternetMark(FileSystem& files, Messages& messages, const std::u16string& path);

}  // namespace dovevar

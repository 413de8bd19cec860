// Drawings, folders and a List file named on Dovevar's command line, by the window's own
// start or by a later start in the same settings folder, which hands its words to the
// window that is open there.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dovevar {

// A List file alone on the command line is loaded; beside other paths it is no drawing.
bool isLoneListFile(const std::vector<std::u16string>& paths);

// The one message of a start about what it left out: the switches the program does not
// know, then the paths that are no drawing and no folder, one per line, at most
// `kLeftOutLines` of them and a line that counts the rest. Empty when nothing was left out.
inline constexpr std::size_t kLeftOutLines = 15;
std::u16string leftOutMessage(int language, const std::vector<std::u16string>& unknownSwitches,
                              const std::vector<std::u16string>& passedOver);

// The words a later start hands to the open window, and back: a NUL after each word.
std::u16string joinedStartWords(const std::vector<std::u16string>& words);
std::vector<std::u16string> splitStartWords(std::u16string_view joined);

}  // namespace dovevar

// Drawings and folders dropped onto the Drawing list from Explorer or any program.
#pragma once

#include "app/win/app_state.h"
#include "collect/dropped_paths.h"

namespace dovevar::win {

// Posted by the list's drop target once a drop has been taken.
inline constexpr UINT kFilesDroppedMessage = WM_APP + 1;

// A drop is taken while no run goes on and no dialog holds the window.
bool dropAccepted(const AppState& app);

// Adds the paths as a drop adds them, with the file-name rules and the rules from the
// drawing after them, as one undo step; the caller shows the rows.
DropOutcome addAsDropped(AppState& app, const DroppedPaths& paths);

// Adds what was dropped, as the collections add drawings, and tells what was passed over;
// a beep instead when the drop is not accepted now. The drop is one undo step.
void takeDroppedFiles(AppState& app, const DroppedPaths& paths);

}  // namespace dovevar::win

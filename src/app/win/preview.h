// The preview pane beside the Drawing list (drawing/win/preview_pane.h) in the main
// window: shown and hidden by its command in the Configuration menu, its width set by
// dragging the splitter between it and the list; both kept with the window's memory.
#pragma once

#include "app/win/app_state.h"

namespace dovevar::win {

// At start-up: the pane as the last session left it.
void recallPreviewPane(AppState& app);

// The menu command: shows the pane, or hides it.
void togglePreviewPane(AppState& app);

// The menu's check mark as the pane is.
void showPreviewPaneCheck(const AppState& app);

// The drawing of the focused row in the pane; nothing for an empty list or an empty row.
void followFocusedRow(AppState& app);

// The list and the pane in the client area from `top`, `height` high; gives the list's width.
int layOutPreviewPane(AppState& app, int clientWidth, int top, int height);

// The pane's font at the window's DPI, after the DPI changed.
void showPreviewPaneAtDpi(AppState& app);

// The mouse over the splitter: its cursor, and the drag that sets the pane's width. True
// when the message was the splitter's.
bool onSplitterMouse(AppState& app, UINT message, WPARAM wParam, LPARAM lParam);

}  // namespace dovevar::win

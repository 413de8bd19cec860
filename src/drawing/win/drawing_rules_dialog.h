// The dialog of the rules from the drawing: whether every collection applies them, which
// printer and paper each paper size goes to, and where the DXF copies of DWG drawings are.
// OK writes the extras file.
#pragma once

#include <windows.h>

#include <string>

#include "platform/file_system.h"
#include "printers/printer_table.h"
#include "store/extras_settings.h"
#include "store/messages.h"

namespace dovevar::win {

// True when the settings were changed and written.
bool runDrawingRulesDialog(HINSTANCE instance, HWND owner, FileSystem& files, Messages& messages,
                           const std::u16string& settingsFolder, const PrinterTable& printers, ExtrasSettings& settings);

}  // namespace dovevar::win

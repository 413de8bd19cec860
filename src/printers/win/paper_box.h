// A paper box that follows a printer box: its list the printer's papers, its text the
// paper chosen (any text, as typed).
#pragma once

#include <windows.h>

#include <string_view>
#include <vector>

#include "printers/printer_table.h"
#include "ui/win/control_text.h"

namespace dovevar::win {

inline void showPaperChoices(HWND box, const PrinterRecord* printer, std::u16string_view paper) {
  fillComboBox(box, printer != nullptr ? paperChoices(*printer) : std::vector<std::u16string_view>{});
  setControlText(box, paper);
}

}  // namespace dovevar::win

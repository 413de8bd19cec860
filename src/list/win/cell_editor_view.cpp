/*
 * Places an in-place editor, either a text box or a drop-down, over one Drawing list cell, and
 * later ends it. Opening begins a cell-edit undo step that destroyControl ends, so one edit makes
 * one step. A text box commits when it loses focus. A drop-down commits on a timer after a choice,
 * and is cancelled when it loses focus or the list is clicked. A non-null control_ means an editor
 * is open.
 */
#include "list/win/cell_editor_view.h"

#include <commctrl.h>

#include "list/win/value_controls.h"
#include "resource.h"
#include "ui/win/control_text.h"
#include "ui/win/window_dpi.h"

namespace dovevar::win {
namespace {

constexpr int kTextBoxHeight = 16;
constexpr int kDropDownHeight = 80;  // with its list dropped

}  // namespace

void CellEditorView::open(HWND mainWindow, HFONT font, const ScriptSet& current, int column,
                          const ChoiceSources& sources) {
  // An editor that is already open is committed or cancelled first.
  close();
  HWND list = view_.window();
  const int row = list_.nextSelectedRow(-1);
  RECT place = {};
  place.left = LVIR_BOUNDS;
  // LVIR_BOUNDS in left asks for the whole row's rectangle, and the control keeps that rectangle's
  // top and bottom.
  if (row < 0 || SendMessageW(list, LVM_GETITEMRECT, row, reinterpret_cast<LPARAM>(&place)) == FALSE) return;
  // When editor_.open gives nothing, the step is ended at once, having noted no change.
  steps_.begin(list_, StepKind::kCellEdit);
  const std::optional<CellEditor::Opening> opening = editor_.open(list_, current, column, sources);
  if (!opening) {
    steps_.end(list_);
    return;
  }
  view_.hideCellUnderEditor(opening->row, opening->column);
  view_.showRows();

  // Over the cell, in the main window's client area.
  for (int c = 0; c < column; ++c) place.left += static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, c, 0));
  // left starts at the row's edge and has passed the widths of the columns before `column`; right
  // adds this column's width. Both corners are then mapped into the main window.
  place.right = place.left + static_cast<int>(SendMessageW(list, LVM_GETCOLUMNWIDTH, column, 0));
  MapWindowPoints(list, mainWindow, reinterpret_cast<POINT*>(&place), 2);

  const bool textBox = opening->kind == CellEditor::State::kTextBox;
  const ValueControl control{textBox, textBox ? IDC_CELL_TEXT_BOX : IDC_CELL_DROP_DOWN, place.left, place.top,
                             place.right - place.left,
                             scaled(mainWindow, textBox ? kTextBoxHeight : kDropDownHeight)};
  control_ = createValueControl(mainWindow, control, font, opening->choices, opening->text);
  // The editor lies over the list: the list goes below it so that it cannot paint over it.
  SetWindowPos(list, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  SetWindowPos(control_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
  SetFocus(control_);
}

void CellEditorView::destroyControl() {
  HWND control = control_;
  control_ = nullptr;  // destroying it sends a focus loss, which finds nothing open
  // Focus goes back to the list only when the control, or a child of it such as a drop-down's edit
  // box, held it.
  const bool hadFocus = GetFocus() == control || IsChild(control, GetFocus());
  DestroyWindow(control);
  if (hadFocus) SetFocus(view_.window());
  view_.hideCellUnderEditor(-1, -1);
  // The step ends only after the commit or the cancel has changed the list.
  steps_.end(list_);
  view_.showRows();
}

bool CellEditorView::onCommand(HWND mainWindow, int id, int code) {
  if (id == IDC_CELL_TEXT_BOX) {
    if (code == EN_KILLFOCUS && control_ != nullptr && editor_.state() == CellEditor::State::kTextBox) {
      editor_.commitText(list_, controlText(control_));
      destroyControl();
    }
    return true;
  }
  if (id == IDC_CELL_DROP_DOWN) {
    // A selection change only starts the commit timer; onCommitTimer then commits what the box
    // shows at that moment.
    if (code == CBN_SELCHANGE) SetTimer(mainWindow, kCommitTimerId, kCommitDelayMs, nullptr);
    if (code == CBN_KILLFOCUS) onListClick();
    return true;
  }
  return false;
}

void CellEditorView::onCommitTimer(HWND mainWindow, const PrinterTable& printers) {
  KillTimer(mainWindow, kCommitTimerId);
  // A drop-down cancelled before the timer has nothing left to commit.
  if (control_ == nullptr || editor_.state() != CellEditor::State::kDropDown) return;
  editor_.commitDropDown(list_, controlText(control_), printers);
  destroyControl();
}

void CellEditorView::onListClick() {
  if (control_ == nullptr || editor_.state() != CellEditor::State::kDropDown) return;
  editor_.cancel();
  destroyControl();
}

void CellEditorView::close() {
  if (control_ == nullptr) return;
  if (editor_.state() == CellEditor::State::kTextBox) {
    editor_.commitText(list_, controlText(control_));
    destroyControl();
  } else {
    onListClick();
  }
}

}  // namespace dovevar::win

/*
 * Turns an item of the edited Script set into the dialog's texts and back, and carries out the
 * script detail dialog's item and set operations on the Script set table. ScriptDetail keeps
 * rows_, the number of listed items: it starts as, and each refill recomputes it from, the active
 * run length of the edited set, while newItem and deleteItem move it by one. Each operation hands
 * back a ListChange that tells the dialog how to update its item list. A row operation first
 * checks the row against rows_ and otherwise shows the no-item message and changes nothing.
 */
#include "script/script_detail.h"

#include <utility>

#include "store/fixed_text.h"
#include "script/script_set_file.h"
#include "store/settings_text.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

// Each mode group's labels lie one after another in group C: mode m's label is label first+m, for
// as many modes as the array holds.
template <std::size_t Count>
void readLabels(const Messages& messages, int first, std::array<std::u16string, Count>& labels) {
  for (std::size_t mode = 0; mode < Count; ++mode) {
    labels[mode] = messages.label(kLabelsC, first + static_cast<int>(mode));
  }
}

// What an entry field of the dialog keeps of the typed text.
std::u16string dialogText(std::u16string_view typed, std::size_t capacity) {
  return std::u16string(cutAtCharacter(typed, capacity));
}

// Mode and width texts are read as numbers from their first 14 characters.
std::int32_t dialogNumber(std::u16string_view typed) {
  return settingsNumber(cutAtCharacter(typed, ScriptItem::kDialogTextCapacity));
}

// A row counts only inside the listed run 0 to rows-1; -1, nothing selected, fails.
bool isRow(int row, int rows) { return row >= 0 && row < rows; }

}  // namespace

ModeLabels modeLabels(const Messages& messages) {
  ModeLabels labels;
  readLabels(messages, kLabelCFirstOutputMode, labels.output);
  readLabels(messages, kLabelCFirstDisplayMode, labels.display);
  readLabels(messages, kLabelCFirstEditMode, labels.edit);
  return labels;
}

std::array<std::u16string, kItemListColumns> itemListCells(const ScriptItem& item,
                                                           const ModeLabels& labels) {
  std::array<std::u16string, kItemListColumns> cells;
  cells[0] = item.in_use != 0 ? u"ON" : u"OFF";
  cells[1] = item.title;
  cells[2] = modeText(item.output_mode, labels.output);
  cells[3] = modeText(item.display_mode, labels.display);
  cells[4] = modeText(item.edit_mode, labels.edit);
  cells[5] = decimalText(item.width);
  // The select texts fill cells 6 to 10, so the initial value lands in cell 11.
  for (int choice = 0; choice < kSelectTextCount; ++choice) cells[6 + choice] = item.select_text[choice];
  cells[11] = item.initial_value;
  cells[12] = item.command;
  return cells;
}

ItemFields itemFields(const ScriptItem& item, const ModeLabels& labels) {
  ItemFields fields;
  fields.in_use = item.in_use != 0;
  fields.title = item.title;
  fields.output_mode = modeText(item.output_mode, labels.output);
  fields.display_mode = modeText(item.display_mode, labels.display);
  fields.edit_mode = modeText(item.edit_mode, labels.edit);
  fields.width = decimalText(item.width);
  fields.select_text = item.select_text;
  fields.initial_value = item.initial_value;
  fields.command = item.command;
  fields.output_file = item.output_file != 0;
  return fields;
}

ScriptItem itemFromFields(const ItemFields& fields) {
  ScriptItem item;
  item.in_use = fields.in_use ? 1 : 0;
  item.title = dialogText(fields.title, ScriptItem::kDialogTextCapacity);
  // A mode field holds its label, which begins with its mode number, so reading the leading number
  // gives the mode back; typed text with no leading number gives 0.
  item.output_mode = dialogNumber(fields.output_mode);
  item.display_mode = dialogNumber(fields.display_mode);
  item.edit_mode = dialogNumber(fields.edit_mode);
  item.width = dialogNumber(fields.width);
  for (int choice = 0; choice < kSelectTextCount; ++choice) {
    item.select_text[choice] = dialogText(fields.select_text[choice], ScriptItem::kDialogTextCapacity);
  }
  item.initial_value = dialogText(fields.initial_value, ScriptItem::kDialogInitialValueCapacity);
  item.command = dialogText(fields.command, ScriptItem::kDialogTextCapacity);
  item.output_file = fields.output_file ? 1 : 0;
  return item;
}

ScriptDetail::ScriptDetail(ScriptSetTable& table, Messages& messages)
    : table_(table), messages_(messages), rows_(activeRunLength(editedScriptSet(table))) {}

ListChange ScriptDetail::refill(int mark) {
  // Recomputed because paste, clear, import and a set step can change how many items the edited
  // set lists.
  rows_ = activeRunLength(editedScriptSet(table_));
  return {ListChange::kRefill, mark};
}

// A set names one output file, the cell an item writes whole: the mark moves to the item
// stored with it, and an item of another output mode does not keep it.
void ScriptDetail::store(int index, const ItemFields& fields) {
  ScriptItem item = itemFromFields(fields);
  // The mark is dropped for any item that is not whole-cell; when it is kept, every item of the
  // set is unmarked before the new one is placed, so the stored item ends up marked.
  if (item.output_mode != OutputMode::kWholeCell) item.output_file = 0;
  if (item.output_file != 0) {
    for (ScriptItem& other : items()) other.output_file = 0;
  }
  items()[index] = std::move(item);
}

std::optional<ItemFields> ScriptDetail::readItem(int selected, const ModeLabels& labels) {
  if (!isRow(selected, rows_)) {
    messages_.show(kMsgNoItemSelected);
    return std::nullopt;
  }
  return itemFields(items()[selected], labels);
}

ListChange ScriptDetail::newItem(const ItemFields& fields) {
  if (rows_ >= kScriptItemCount) {
    messages_.show(kMsgSetHasFiftyItems);
    return {};
  }
  store(rows_, fields);
  // Stored just past the listed run: with 7 rows the item goes to index 7, row 7 is inserted and
  // rows_ becomes 8.
  return {ListChange::kInsertRow, rows_++};
}

ListChange ScriptDetail::rewriteItem(int selected, const ItemFields& fields) {
  if (!isRow(selected, rows_)) {
    messages_.show(kMsgNoItemSelected);
    return {};
  }
  store(selected, fields);
  return {ListChange::kReplaceRow, selected};
}

// Items below the listed rows stay where they are: only the listed ones close up.
ListChange ScriptDetail::deleteItem(int selected) {
  if (!isRow(selected, rows_)) {
    messages_.show(kMsgNoItemSelected);
    return {};
  }
  ScriptItems& all = items();
  // Example: 5 rows, delete row 1: items 2 to 4 move to 1 to 3, slot 4 becomes an empty item, and
  // rows_ becomes 4.
  for (int i = selected; i + 1 < rows_; ++i) all[i] = std::move(all[i + 1]);
  all[rows_ - 1] = ScriptItem{};
  --rows_;
  return {ListChange::kRemoveRow, selected};
}

ListChange ScriptDetail::moveItem(int selected, int step) {
  if (!isRow(selected, rows_)) {
    messages_.show(kMsgNoItemSelected);
    return {};
  }
  // At either end the step falls back onto the selected row itself, so the swap does nothing; row
  // 0 with step -1 stays row 0, yet the list still refills with the mark on it.
  const int partner = isRow(selected + step, rows_) ? selected + step : selected;
  std::swap(items()[selected], items()[partner]);
  return refill(partner);
}

SetFields ScriptDetail::setFields() const {
  const ScriptSet& set = editedScriptSet(table_);
  return {set.in_use != 0, set.title};
}

void ScriptDetail::storeSetFields(const SetFields& fields) {
  ScriptSet& set = editedScriptSet(table_);
  set.in_use = fields.in_use ? 1 : 0;
  set.title = dialogText(fields.title, ScriptSet::kDialogTitleCapacity);
}

ListChange ScriptDetail::stepSet(const SetFields& fields, int step) {
  // Stored before the step, so that the title typed for this set is kept when the edited set
  // changes.
  storeSetFields(fields);
  if (step < 0) {
    previousEditedSet(table_);
  } else {
    nextEditedSet(table_);
  }
  return refill();
}

void ScriptDetail::copyItems() { copyEditedSetItems(table_); }

bool ScriptDetail::confirmed(int question, int cancelQuestion) {
  // Both answers are needed, and they are asked in this order: the second question is shown only
  // after Yes to the first.
  return messages_.show(question, Messages::kQuestion) == UiPort::kYes &&
         messages_.show(cancelQuestion, Messages::kQuestion) == UiPort::kNo;
}

ListChange ScriptDetail::pasteItems() {
  if (!confirmed(kMsgAskPasteItems, kMsgAskCancelPaste)) return {};
  pasteEditedSetItems(table_);
  return refill();
}

ListChange ScriptDetail::clearSet() {
  if (!confirmed(kMsgAskClearSet, kMsgAskCancelClear)) return {};
  clearScriptSet(editedScriptSet(table_));
  return refill();
}

std::optional<std::u16string> ScriptDetail::importItems(FileSystem& files, const std::u16string& folder,
                                                        std::u16string& lastImportedPath) {
  if (!confirmed(kMsgAskImportItems, kMsgAskCancelImport)) return std::nullopt;
  // A nonzero result means no import; the command has already shown its message.
  if (importScriptSetCommand(files, messages_, folder, table_, lastImportedPath) != 0) return std::nullopt;
  refill();
  // The refill's ListChange is not passed on; the caller gets the title, e.g. "abc" for a file
  // named "abc.dat".
  return importedSetTitle(lastImportedPath);
}

void ScriptDetail::exportItems(FileSystem& files, const std::u16string& folder) {
  if (confirmed(kMsgAskExportItems, kMsgAskCancelExport)) {
    // Export only reads the table, so no ListChange is given; failures are reported by the
    // command.
    exportScriptSetCommand(files, messages_, folder, table_);
  }
}

}  // namespace dovevar

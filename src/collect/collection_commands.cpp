/*
 * Runs the three collection commands against the drawing list, settings, dialogs and messages that
 * DrawingCollection holds by reference. Each command first records the row count. It then asks for
 * a folder: the folder and folder-tree commands go through chooseFolder, and the picker calls
 * folderForChoice directly. It adds rows through the folder scan, the tree walk or the picked-file
 * helpers, and then updates that kind's recent folders. A cancelled choice returns nothing before
 * any row is added; otherwise the recorded row count comes back as the first new row.
 */
#include "collect/collection_commands.h"

#include <string>
#include <utility>

#include "collect/drawing_paths.h"
#include "collect/picked_files.h"
#include "collect/recent_folders.h"
#include "store/own_texts.h"
#include "store/text_ids.h"

namespace dovevar {
namespace {

// Each filter pairs a display text with its pattern; pickDrawings puts the pair of the chosen
// first type ahead of the other.
const std::pair<std::u16string, std::u16string> kDwgFilter{u"DwgFile(*.dwg)", u"*.dwg"};
const std::pair<std::u16string, std::u16string> kDxfFilter{u"DxfFile(*.dxf)", u"*.dxf"};

}  // namespace

ChosenFolder DrawingCollection::chooseFolder(int kind, DrawingType type) {
  // folderForChoice turns the chooser's answer for this kind into use-this-folder, browse or
  // cancel; only kBrowse goes on to the browser, which is handed chosen.folder.
  ChosenFolder chosen = folderForChoice(settings_, kind, dialogs_.chooseFolder(kind));
  if (chosen.next != ChosenFolder::Next::kBrowse) return chosen;
  // The browser's title names the drawing type being collected.
  const int title = type == DrawingType::kDwg ? kLabelCDwgFolderTitle : kLabelCDxfFolderTitle;
  std::u16string folder;
  // A browser that gives no path (or one too long to hold) chose no folder: an empty
  // one would read the current drive's root.
  if (!dialogs_.browseForFolder(messages_.label(kLabelsC, title), chosen.folder, folder) ||
      folder.empty() || !fitsPathBuffer(folder))
    return {};
  chosen.folder = std::move(folder);
  return chosen;
}

std::optional<int> DrawingCollection::collectFolder(const ScriptSet& current, DrawingType type) {
  // The row count before anything is added is returned as the first new row, even when the scan
  // adds nothing.
  const int first = list_.rowCount();
  const ChosenFolder folder = chooseFolder(kFolderCollection, type);
  if (folder.next == ChosenFolder::Next::kCancel) return std::nullopt;
  // scanFolder gives 0 when it added no row, so a folder with no drawings of the type never joins
  // the recent folders.
  if (scanFolder(files_, list_, current, folder.folder, type, first) == 0) {
    messages_.show(kMsgFolderHasNoDrawings);
  } else {
    updateRecentFolders(settings_, kFolderCollection, folder.folder);
  }
  return first;
}

std::optional<int> DrawingCollection::collectFolderTree(const ScriptSet& current, DrawingType type) {
  const int first = list_.rowCount();
  const ChosenFolder root = chooseFolder(kFolderTreeCollection, type);
  if (root.next == ChosenFolder::Next::kCancel) return std::nullopt;
  // Only a folder picked in the browser becomes settings_.file_folder; a recent folder used as it
  // is leaves it unchanged.
  if (root.next == ChosenFolder::Next::kBrowse) settings_.file_folder = root.folder;
  // The walk takes the one type. A cancelled walk has already taken back its rows inside
  // collectFolderTree, so nothing is remembered and nothing is returned.
  if (!dovevar::collectFolderTree(files_, list_, current, root.folder, {type}, first, progress_)) return std::nullopt;
  updateRecentFolders(settings_, kFolderTreeCollection, root.folder);
  return first;
}

std::optional<int> DrawingCollection::pickDrawings(const ScriptSet& current, PickerFirstFilter first) {
  const int firstRow = list_.rowCount();
  // The picker does not use chooseFolder, so no browser is shown here; whatever the answer other
  // than cancel, the folder folderForChoice gives is where the picker opens.
  const ChosenFolder chosen =
      folderForChoice(settings_, kOneFilePicker, dialogs_.chooseFolder(kOneFilePicker));
  if (chosen.next == ChosenFolder::Next::kCancel) return std::nullopt;
  const bool dwgFirst = first == PickerFirstFilter::kDwg;
  DrawingPicker picker;
  picker.title = messages_.label(kLabelsC, kLabelCDrawingPickerTitle);
  // The initial text is the chosen folder joined with the first type's pattern, so the picker
  // opens listing that type.
  picker.initialText = joinPath(chosen.folder, dwgFirst ? u"*.dwg" : u"*.dxf");
  picker.filters = dwgFirst ? std::vector{kDwgFilter, kDxfFilter} : std::vector{kDxfFilter, kDwgFilter};
  std::u16string result;
  std::size_t firstNameOffset = 0;
  const CollectionDialogs::PickResult pick = dialogs_.pickDrawings(picker, result, firstNameOffset);
  // kNotTaken warns the user, then ends like a cancel through the check below.
  if (pick == CollectionDialogs::PickResult::kNotTaken) {
    messages_.ui().messageBox(ownText(messages_.language(), OwnText::kPickNotTaken), u"Dovevar",
                              UiPort::BoxStyle::kExclamation);
  }
  if (pick != CollectionDialogs::PickResult::kPicked) return std::nullopt;
  // When parsePickerResult gives nothing, no row is added and no folder is remembered.
  const std::optional<PickedFiles> picked = parsePickerResult(result, firstNameOffset);
  if (!picked) return std::nullopt;
  // Rows go after the current last row. The remembered folder is the one the picked files came
  // from, which may differ from the folder the picker opened on.
  addPickedFiles(files_, list_, current, *picked, list_.rowCount());
  updateRecentFolders(settings_, kOneFilePicker, picked->folder);
  return firstRow;
}

}  // namespace dovevar

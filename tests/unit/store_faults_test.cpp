// Every store operation against a file system whose calls fail one at a time: the first
// call, then the second, and so on until the operation runs through without a fault.
// Each time the file holds its old bytes or all the new ones, a failure is told as the
// program tells it, and nothing is thrown.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/recording_processes.h"
#include "fakes/scripted_messages.h"
#include "list/list_file.h"
#include "run/batch_runner.h"
#include "run/run_plan.h"
#include "run/run_report.h"
#include "run/run_script.h"
#include "script/script_set_file.h"
#include "store/extras_settings.h"
#include "store/main_settings_file.h"
#include "store/text_ids.h"
#include "unit/run_fixtures.h"

namespace dovevar {
namespace {

// A failureMessage value. With it, sweep skips the check that a failure showed a box, because such
// an operation reports its failure only through its return value.
constexpr int kToldByItsResult = -1;  // the caller of the operation tells the user

// One store operation to sweep. run is called once on a clean world, then again on fresh worlds,
// each with one file system call made to fail. prepare seeds other files before oldBytes is placed
// at each path.
struct StoreOperation {
  const char* name;
  std::vector<std::u16string> paths;          // the files it writes
  std::optional<std::string> oldBytes;        // what they hold before; nothing: absent
  int failureMessage;                         // the box a failure shows
  std::function<bool(FakeFileSystem&, ScriptedMessages&)> run;  // true when done
  std::function<void(FakeFileSystem&)> prepare = [](FakeFileSystem&) {};
};

// Gives nullopt for an absent file, so an absent file and an empty one compare as different.
std::optional<std::string> bytesOf(const FakeFileSystem& files, const std::u16string& path) {
  const auto found = files.files.find(path);
  return found == files.files.end() ? std::nullopt : std::optional<std::string>(found->second);
}

// Counts leftover temporaries by the ".tmp" ending alone, across every file in the fake file
// system.
int temporariesLeft(const FakeFileSystem& files) {
  int left = 0;
  for (const auto& [path, bytes] : files.files) left += path.ends_with(u".tmp") ? 1 : 0;
  return left;
}

// First runs the operation with no fault and records what each path holds. Then it fails call 1,
// call 2 and so on, each on a world built the same way, so each call number points at the same
// file system call as in the clean run.
void sweep(const StoreOperation& operation) {
  const auto world = [&operation](FakeFileSystem& files, ScriptedMessages& shown) {
    shown.numberTexts();
    operation.prepare(files);
    if (operation.oldBytes) {
      for (const std::u16string& path : operation.paths) files.files[path] = *operation.oldBytes;
    }
  };
  std::vector<std::optional<std::string>> written;
  {
    FakeFileSystem files;
    ScriptedMessages shown;
    world(files, shown);
    // The clean run must succeed. Its bytes are the only new content a faulted run may leave
    // behind.
    ASSERT_TRUE(operation.run(files, shown)) << operation.name;
    for (const std::u16string& path : operation.paths) written.push_back(bytesOf(files, path));
  }
  // There is no upper bound. The loop ends at the first call number the operation never reaches,
  // since then no fault is injected.
  for (int call = 1;; ++call) {
    SCOPED_TRACE(std::string(operation.name) + ", failing call " + std::to_string(call));
    FakeFileSystem files;
    ScriptedMessages shown;
    world(files, shown);
    files.failCall = call;
    bool done = false;
    // If run throws, done stays false and the checks below still look at the files.
    EXPECT_NO_THROW(done = operation.run(files, shown));
    for (std::size_t at = 0; at < operation.paths.size(); ++at) {
      const std::optional<std::string> now = bytesOf(files, operation.paths[at]);
      // Each path must hold its old bytes (or stay absent when oldBytes is nullopt) or exactly the
      // clean run's bytes. Anything else is a partial or mixed write.
      EXPECT_TRUE(now == operation.oldBytes || now == written[at]) << "a file cut or mixed";
    }
    // Only a removal that failed leaves its temporary.
    const bool removalFailed = files.faulted != nullptr && std::string(files.faulted) == "remove";
    // Exactly one ".tmp" file is allowed when the failed call was named "remove", and none
    // otherwise.
    EXPECT_EQ(temporariesLeft(files), removalFailed ? 1 : 0);
    // No fault was hit, so the operation made fewer calls than failCall and the sweep is complete.
    // Such a run must succeed.
    if (files.faulted == nullptr) {
      EXPECT_TRUE(done);
      return;
    }
    // A fault the operation got past still counts as done. Operations marked kToldByItsResult show
    // nothing of their own. Both skip the message check.
    if (done || operation.failureMessage == kToldByItsResult) continue;
    ASSERT_FALSE(shown.ui.boxes.empty()) << "a failure nobody was told of";
    // The most recent box shown must carry the message number given for this operation.
    EXPECT_EQ(shown.shownNumbers().back(), operation.failureMessage);
  }
}

// Placed at every settings path before each run, so the old content can be told from any new
// write.
const std::string kOldSettings("\xFF\xFEo\0l\0d\0\r\0\n\0", 12);

// A new table for each call, with set 2 marked as edited and given a title and the first item of
// plottingSet. The writes and the export then have named content.
std::unique_ptr<ScriptSetTable> titledSets() {
  auto table = std::make_unique<ScriptSetTable>();
  table->edited_set = 2;
  table->sets[2].title = u"Plot A3";
  table->sets[2].items[0] = plottingSet()->items[0];
  return table;
}

TEST(StoreFaults, EveryStoreOperationKeepsTheOldFileOrWritesTheNewOneWhole) {
  const std::u16string folder = u"C:\\dv";
  // One row of a plotting set, which the list, the Run script and the run write.
  const auto set = plottingSet();
  DrawingList list;
  list.rebuildColumns(*set);
  list.addDrawingRow(*set, u"a.dwg", u"C:\\p", u"", 0, 0);
  // The run report's old bytes are a header and one record, and its failure is told by the caller.
  // The end-drawing copies start absent, and prepare supplies the end.dwg they are copied from.
  const StoreOperation operations[] = {
      {"main settings", {u"C:\\dv\\Dovevar.ini"}, kOldSettings, kMsgSettingsFileNotOpened,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         Settings settings;
         return writeMainSettings(files, shown.messages, folder, settings);
       }},
      {"script sets", {u"C:\\dv\\sprct_set_e.ini"}, kOldSettings, kMsgSettingsFileNotOpened,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         return writeScriptSets(files, shown.messages, folder, kEnglish, *titledSets());
       }},
      {"script set export", {u"D:\\exchange\\plot.dat"}, kOldSettings, kMsgSettingsFileNotOpened,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         // The file dialog's path and a Yes answer are scripted afresh in each world. The export
         // counts as done when it returns 0.
         shown.ui.chosenPaths = {u"D:\\exchange\\plot.dat"};
         shown.ui.answers = {UiPort::kYes};
         return exportScriptSet(files, shown.messages, folder, *titledSets()) == 0;
       }},
      {"list file and automatic list", {u"C:\\dv\\listview.ini"}, kOldSettings, kMsgSettingsFileNotOpened,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         return writeListFile(files, shown.messages, u"C:\\dv\\listview.ini", list, 3);
       }},
      {"extras settings", {u"C:\\dv\\Dovevar-extras.ini"}, kOldSettings, kMsgSettingsFileNotOpened,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         return writeExtrasSettings(files, shown.messages, folder, {true, 45, 2, {}});
       }},
      {"run report", {u"C:\\dv\\Dovevar-runs.csv"}, "\xEF\xBB\xBF" + std::string(kRunReportHeader) + "1,x\r\n",
       kToldByItsResult,
       [&](FakeFileSystem& files, ScriptedMessages&) {
         RunReport report(files, u"C:\\dv\\Dovevar-runs.csv");
         report.add({});
         // flush's result is read as a bool, true when done.
         return static_cast<bool>(report.flush());
       }},
      {"run script", {u"C:\\dv\\atcprint.scr"}, "old script", kMsgRunScriptNotCreated,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         return writeWholeListScript(files, shown.messages, *set, list, planRun(*set, list, RowChoice::kAll),
                                     u"C:\\dv\\atcprint.scr", u"C:\\dv\\end.dwg") == ScriptOutcome::kWritten;
       }},
      {"end-drawing copies", {u"C:\\dv\\end.1.dwg", u"C:\\dv\\end.2.dwg"}, std::nullopt, kMsgRunScriptNotCreated,
       [&](FakeFileSystem& files, ScriptedMessages& shown) {
         RecordingProcesses processes;
         Settings settings;
         settings.autocad_file = u"C:\\CAD\\cad.exe";
         settings.temp_file = u"C:\\dv\\atcprint.scr";
         settings.end_file_dwg = u"C:\\dv\\end.dwg";
         // Runs row by row with two CAD processes at once. The swept paths are the two numbered
         // copies of end.dwg, and the run counts as done when no box was shown.
         BatchRunner runner(files, processes, *processes.clock, shown.messages, settings);
         runner.setCadAtOnce(2);
         runner.runPerRowByCommand(*set, list, planRun(*set, list, RowChoice::kAll));
         return shown.ui.boxes.empty();
       },
       [](FakeFileSystem& files) { files.files[u"C:\\dv\\end.dwg"] = "end drawing"; }},
  };
  // Each operation is swept on its own, with fresh fakes for every run.
  for (const StoreOperation& operation : operations) sweep(operation);
}

}  // namespace
}  // namespace dovevar

// What the run's suites share: a plotting set, and the lines of a run report as written.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "fakes/fake_file_system.h"
#include "fakes/script_items.h"
#include "run/run_report.h"
#include "script/script_sets.h"

namespace dovevar {

// File 0, Folder 1, No. 2, Date 3, Layout 4, Printer 5, Paper 6, Plot style 7: the shape
// of a plotting set.
inline std::unique_ptr<ScriptSet> plottingSet() {
  auto set = std::make_unique<ScriptSet>();
  set->items[0] = scriptItem(DisplayMode::kFileName, OutputMode::kOpenDrawing, u"open");
  set->items[1] = scriptItem(DisplayMode::kFolder, OutputMode::kNothing);
  set->items[2] = scriptItem(DisplayMode::kValue, OutputMode::kNothing);
  set->items[3] = scriptItem(DisplayMode::kDate, OutputMode::kNothing);
  set->items[4] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  set->items[5] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  set->items[5].edit_mode = EditMode::kPrinter;
  set->items[6] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  set->items[6].edit_mode = EditMode::kPaper;
  set->items[7] = scriptItem(DisplayMode::kValue, OutputMode::kWholeCell);
  set->items[7].edit_mode = EditMode::kPlotStyle;
  set->items[8] = scriptItem(DisplayMode::kNoColumn, OutputMode::kCommand, u"close");
  return set;
}

inline std::vector<std::string> reportLines(const FakeFileSystem& files, const std::u16string& path) {
  std::vector<std::string> lines;
  const std::string& bytes = files.files.at(path);
  EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF" + std::string(kRunReportHeader)));
  for (std::size_t at = 3 + kRunReportHeader.size(); at < bytes.size();) {
    const std::size_t end = bytes.find("\r\n", at);
    lines.push_back(bytes.substr(at, end - at));
    at = end + 2;
  }
  return lines;
}

}  // namespace dovevar

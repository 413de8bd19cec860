/*
 * Turns a scenario's text into steps and runs them. Each line that is neither blank nor a comment
 * is split into words, and every word has its ${NAME}s expanded. Each step keeps its line number,
 * counted from 1, for the report. Parsing stops at the first bad line and reports that line's
 * number with the problem.
 */
#include "scenario.h"

#include "helpers.h"
#include "runner.h"

namespace uidriver {

// Only a path starting with / changes: /tmp/a.txt becomes Z:\tmp\a.txt, and relative or drive
// paths pass unchanged.
std::wstring toWindowsPath(const std::wstring& path) {
  if (path.empty() || path[0] != L'/') return path;
  std::wstring out = L"Z:" + path;
  for (wchar_t& c : out) {
    if (c == L'/') c = L'\\';
  }
  return out;
}

bool parseScenario(const std::wstring& text, const std::map<std::wstring, std::wstring>& variables,
                   std::vector<Step>& steps, std::wstring& error) {
  const Words lines = textLines(text);
  for (size_t i = 0; i < lines.size(); ++i) {
    Step step;
    step.line = static_cast<int>(i + 1);
    // A comment is not read for quotes: its text is the writer's own.
    const size_t first = lines[i].find_first_not_of(L" \t");
    if (first == std::wstring::npos || lines[i][first] == L'#') continue;
    std::wstring problem;
    Words raw;
    if (!splitWords(lines[i], raw, problem)) {
      error = L"line " + std::to_wstring(step.line) + L": " + problem;
      return false;
    }
    if (raw.empty()) continue;
    for (const std::wstring& word : raw) {
      std::wstring expanded;
      if (!expandVariables(word, variables, expanded, problem)) {
        error = L"line " + std::to_wstring(step.line) + L": " + problem;
        return false;
      }
      step.words.push_back(expanded);
    }
    steps.push_back(step);
  }
  return true;
}

bool runScenario(const std::vector<Step>& steps, const std::map<std::wstring, std::wstring>& variables,
                 std::wstring& report) {
  Runner runner(variables);
  return runner.run(steps, report);
}

}  // namespace uidriver

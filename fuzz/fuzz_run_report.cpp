// Any bytes, read as the run report for "Select failed rows", must neither fault nor give
// a drawing twice, and read the same with a byte-order mark before them.
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "run/failed_rows.h"

namespace {

void check(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::vector<std::u16string> failed = dovevar::failedDrawingsOfLastRun(bytes);
  check(std::set<std::u16string>(failed.begin(), failed.end()).size() == failed.size());
  if (!bytes.starts_with("\xEF\xBB\xBF")) check(dovevar::failedDrawingsOfLastRun("\xEF\xBB\xBF" + bytes) == failed);
  return 0;
}

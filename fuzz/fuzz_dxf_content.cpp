// Any bytes, read as a whole DXF file and as the entities, blocks and objects of an ASCII
// and of a binary one, must neither fault nor hang; what is found holds together.
#include <cmath>
#include <cstdlib>
#include <string>

#include "drawing/drawing_facts.h"

namespace {

void readAndCheck(const std::string& bytes) {
  const dovevar::DrawingFacts facts = dovevar::dxfFacts(bytes);
  if (facts.state != dovevar::DrawingFacts::State::kRead && !facts.layouts.empty()) std::abort();
  if (facts.paper.paper != nullptr && facts.paper.scale.model <= 0) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const unsigned char* data, size_t size) {
  const std::string raw(reinterpret_cast<const char*>(data), size);
  readAndCheck(raw);
  for (const char* section : {"BLOCKS", "ENTITIES", "OBJECTS"}) {
    readAndCheck(std::string("  0\r\nSECTION\r\n  2\r\n") + section + "\r\n" + raw);
  }
  readAndCheck(std::string("Dovevar Binary DXF\r\n\x1a\0\0\0SECTION\0\x02\0ENTITIES\0", 40) + raw);
  return 0;
}

// The colour file on any bytes: it loads or is refused with the run-time
// error; a loaded scheme saved and loaded again is the same scheme, and the
// saved file is seven lines of one value each.
#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "screen/colour_scheme.h"

namespace {

bool Same(const ColourScheme& a, const ColourScheme& b) {
  return a.infoText == b.infoText && a.title == b.title && a.text == b.text && a.numbers == b.numbers &&
         a.frame == b.frame && a.menuText == b.menuText && a.background == b.background;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  ScratchFolder scratch;
  ScratchFolder::Write("sset.set", Bytes(data, size));
  ScriptedBackend backend;
  Console console(backend);
  Program program(console);
  try {
    LoadColourScheme(program.screen.colours, "sset.set");
  } catch (const RuntimeError&) {
    return 0;
  }
  const ColourScheme loaded = program.screen.colours;
  SaveColourScheme(loaded, "sset.set");
  const std::vector<std::string> lines = ReadTextFile("sset.set", {kAllLines, 1 << 20}, "sset.set").lines;
  Require(lines.size() == 7, "a saved colour file holds seven lines");
  for (const std::string& line : lines) Require(ConvertField(line).has_value(), "each line one value");
  program.screen.colours = {};
  LoadColourScheme(program.screen.colours, "sset.set");
  Require(Same(program.screen.colours, loaded), "a saved scheme loads as it was");
  return 0;
}

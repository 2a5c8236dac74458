// The archive loader on any file: it loads a file of valid draws (every slot
// in range, the later slots 0, the frequency table counting them) or refuses
// it with the run-time error, and it never changes the file.
#include "archive/draw_files.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime_error.h"
#include "platform/scripted_backend.h"
#include "program.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool saturday = data[0] & 1;
  const std::string_view bytes = Bytes(data + 1, size - 1);
  ScratchFolder scratch;
  ScratchFolder::Write("szahlen.dat", bytes);
  ScriptedBackend backend;
  Console console(backend);
  Program program(console);
  try {
    const int count = CountDrawLines("szahlen.dat");
    LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", saturday);
    Require(count <= kMaxDraws, "at most kMaxDraws draws loaded");
    int counted = 0;
    for (int slot = 1; slot <= kMaxDraws; ++slot) {
      for (int field = 0; field <= kZZ; ++field) {
        const int value = program.archive.at(field, slot);
        if (slot > count) {
          Require(value == 0, "slots after the last draw are 0");
          continue;
        }
        const bool noZZ = field == kZZ && value == 0 && saturday;
        Require(noZZ || (value >= 1 && value <= kNumbers), "a loaded number is 1..49");
        counted += value != 0;
      }
    }
    int total = 0;
    for (int k = 1; k <= kNumbers; ++k) total += program.frequencies.at(k).count;
    Require(total == counted, "the frequency table counts every loaded number");
  } catch (const RuntimeError&) {
  }
  Require(ScratchFolder::Read("szahlen.dat") == bytes, "the archive file stays as it was");
  return 0;
}

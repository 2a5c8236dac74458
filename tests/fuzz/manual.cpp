// The manual viewer on any hilfe.hlp: the first bytes of the input are the
// arrow keys pressed (a low bit 1 is Up, 0 Down), the rest the file. The
// viewer ends with Esc and keeps the frame: no line of the file is written
// beyond the window.
#include "fuzz/fuzz_support.h"
#include "platform/keys.h"
#include "platform/runtime_error.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "shell/manual_viewer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::size_t keyCount = size == 0 ? 0 : std::min<std::size_t>(data[0] % 32, size - 1);
  ScratchFolder scratch;
  ScratchFolder::Write("hilfe.hlp", Bytes(data + 1 + keyCount, size - std::min<std::size_t>(size, 1 + keyCount)));
  ScriptedBackend backend;
  for (std::size_t k = 0; k < keyCount; ++k) backend.Extended(data[1 + k] & 1 ? kScanUp : kScanDown);
  backend.Code(27);
  Console console(backend);
  Program program(console);
  try {
    ShowManual(program);
  } catch (const RuntimeError&) {
    return 0;
  }
  Require(backend.KeysLeft() == 0, "every key was read");
  const ScreenBuffer& screen = console.Screen();
  Require(screen.at(1, 1).ch == 0xC9 && screen.at(80, 24).ch == 0xBC, "the frame stays");
  for (int row = 2; row <= 23; ++row) {
    Require(screen.at(1, row).ch != ' ' && screen.at(80, row).ch != ' ', "the frame's sides stay");
  }
  for (int column = 2; column <= 79; ++column) Require(screen.at(column, 24).ch == 0xCD, "the bottom line stays");
  return 0;
}

// The VEW table reader on any file: the first byte picks the system, the rest
// is its table file. The table is read and checked, then the system numbers
// 1..n of one line are evaluated by it against a few draws; each game counts
// in one class at most.
#include "evaluate/vew_table.h"

#include <array>
#include <span>

#include "evaluate/target_draws.h"
#include "evaluate/vew_evaluation.h"
#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "systems/system_catalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const SystemDefinition& system = kVewSystems[data[0] % kVewSystems.size()];
  const bool saturday = data[0] & 0x80;
  ScratchFolder scratch;
  ScratchFolder::Write("table.vew", Bytes(data + 1, size - 1));
  ScriptedBackend backend;
  Console console(backend);
  Program program(console);
  program.drawDay.day = saturday ? Day::kSaturday : Day::kWednesday;
  TargetDraws targets;
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 7});
  AddTargetDraw(targets, {{2, 4, 6, 8, 10, 12}, 0});
  AddTargetDraw(targets, {{0, 0, 0, 0, 0, 0}, 0});
  try {
    const VewTable table = ReadVewTable(ReadTextFile("table.vew", {kAllLines, 1 << 20}, "table.vew").lines, system.numberCount, system.gameCount);
    for (const int column : FaultyVewColumns(table, system)) {
      Require(column >= 1 && column <= system.gameCount, "a faulty column is one of the system's");
    }
    std::array<int, kMaxVewNumbers> numbers{};
    for (int k = 0; k < system.numberCount; ++k) numbers[static_cast<std::size_t>(k)] = k + 1;
    WinCounts wins;
    const bool finished = EvaluateVewLine(program, table, system.gameCount, wins,
                                          std::span<const int>(numbers.data(), system.numberCount), targets);
    Require(finished, "no key, no stop");
    const GameCount total = wins.six + wins.fivePlusZZ + wins.five + wins.four + wins.threePlusZZ + wins.three;
    Require(total >= 0 && total <= GameCount{system.gameCount} * targets.count, "at most one class per game");
  } catch (const RuntimeError&) {
  }
  return 0;
}

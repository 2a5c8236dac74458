// A VEW 626 file of 1,000 lines against 3,000 archived draws: 390 million
// games, each followed by the Esc check, on the terminal backend as the
// program runs it (keys from a pipe that stays empty, output to /dev/null).
//   EvaluateVewLine: hits by popcount of the drawn rows and a game's column,
//   the keyboard asked every kGamesPerPoll games while no key waits.
//   The reference: the same rule cell by cell, six cells a game, classified
//   one game at a time, with CheckEscape after every game.
//   The reference without the Esc check shows the part of each.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "evaluate/evaluation_flow.h"
#include "evaluate/vew_evaluation.h"
#include "platform/console.h"
#include "platform/terminal_backend.h"
#include "program.h"
#include "screen/menu_key.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kLines = 1000;
constexpr int kDraws = 3000;
const SystemDefinition& kSystem = kVewSystems[5];  // 626: 26 numbers, 130 games

struct Workload {
  VewTable table;
  std::vector<std::vector<int>> lines;
  TargetDraws targets;
};

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
                     std::string(kSystem.tableFile));
    std::vector<std::string> rows;
    for (std::string row; std::getline(in, row);) rows.push_back(row);
    w.table = ReadVewTable(rows, kSystem.numberCount, kSystem.gameCount);
    std::mt19937 random(626);
    std::vector<int> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    for (int i = 0; i < kLines; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      w.lines.emplace_back(numbers.begin(), numbers.begin() + kSystem.numberCount);
    }
    for (int i = 0; i < kDraws; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      SixNumbers draw{};
      std::copy_n(numbers.begin(), 6, draw.begin());
      std::sort(draw.begin(), draw.end());
      AddTargetDraw(w.targets, draw, numbers[6]);
    }
    return w;
  }();
  return workload;
}

// The console of the program on a terminal whose keyboard stays silent.
class SilentTerminal {
 public:
  SilentTerminal() {
    if (pipe(keys_) != 0) keys_[0] = keys_[1] = -1;
    screen_ = open("/dev/null", O_WRONLY);
  }
  ~SilentTerminal() {
    for (int fd : {keys_[0], keys_[1], screen_}) {
      if (fd >= 0) close(fd);
    }
  }
  SilentTerminal(const SilentTerminal&) = delete;
  SilentTerminal& operator=(const SilentTerminal&) = delete;

  bool Open() const { return keys_[0] >= 0 && screen_ >= 0; }
  int Keys() const { return keys_[0]; }
  int Screen() const { return screen_; }

 private:
  int keys_[2] = {-1, -1};
  int screen_ = -1;
};

// The rule as it reads, cell by cell: the row of each drawn number (its last
// position in the line), then for every game the sum of its six cells.
bool EvaluatePerCell(Program& program, const VewTable& table, int gameCount, WinCounts& wins,
                     const std::vector<int>& line, const TargetDraws& targets, bool poll) {
  const auto rowOf = [&line](int value) {
    int row = 0;
    for (std::size_t r = 0; r < line.size(); ++r) {
      if (line[r] == value) row = static_cast<int>(r) + 1;
    }
    return row;
  };
  const bool saturday = program.drawDay.IsSaturday();
  for (int t = 0; t < targets.count; ++t) {
    std::array<std::size_t, 6> rows{};
    for (std::size_t i = 0; i < 6; ++i)
      rows[i] = static_cast<std::size_t>(rowOf(targets.numbers[static_cast<std::size_t>(t)][i]));
    const int zz = targets.zz[static_cast<std::size_t>(t)];
    const auto zzRow = static_cast<std::size_t>(zz == 0 ? 0 : rowOf(zz));
    for (std::size_t k = 1; k <= static_cast<std::size_t>(gameCount); ++k) {
      int hits = 0;
      for (std::size_t row : rows) hits += table.cells[row][k];
      const bool holdsZZ = zzRow != 0 && table.cells[zzRow][k] != 0;
      if (GameCount* counter = WinClass(wins, saturday, hits, holdsZZ)) ++*counter;
      if (poll && CheckEscape(program.screen)) return false;
    }
  }
  return true;
}

// The results of both, compared when both ran.
WinCounts popcountWins, perCellWins;
bool popcountRan = false;

template <typename Evaluate>
void RunFile(benchmark::State& state, WinCounts& result, Evaluate evaluate) {
  const Workload& w = TheWorkload();
  SilentTerminal terminal;
  if (!terminal.Open()) return state.SkipWithError("no pipe");
  TerminalBackend backend(terminal.Keys(), terminal.Screen(), "UTF-8");
  Console console(backend);
  Program program(console);
  program.drawDay.day = Day::kSaturday;
  for (auto _ : state) {
    WinCounts wins;
    for (const std::vector<int>& line : w.lines) {
      if (!evaluate(program, w, wins, line)) return state.SkipWithError("stopped");
    }
    result = wins;
    benchmark::DoNotOptimize(result);
  }
  state.counters["games"] = static_cast<double>(kLines) * kDraws * kSystem.gameCount;
  state.counters["ns_per_game"] =
      benchmark::Counter(static_cast<double>(kLines) * kDraws * kSystem.gameCount,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  state.counters["sixes"] = result.six;
  state.counters["threes"] = result.threePlusZZ + result.three;
}

void BM_EvaluateVewLine(benchmark::State& state) {
  RunFile(state, popcountWins, [](Program& program, const Workload& w, WinCounts& wins, const std::vector<int>& line) {
    return EvaluateVewLine(program, w.table, kSystem.gameCount, wins, line, w.targets);
  });
  popcountRan = true;
}
BENCHMARK(BM_EvaluateVewLine)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PerCellReference(benchmark::State& state) {
  RunFile(state, perCellWins, [](Program& program, const Workload& w, WinCounts& wins, const std::vector<int>& line) {
    return EvaluatePerCell(program, w.table, kSystem.gameCount, wins, line, w.targets, true);
  });
  const auto same = [](const WinCounts& a, const WinCounts& b) {
    return a.six == b.six && a.fivePlusZZ == b.fivePlusZZ && a.five == b.five && a.four == b.four &&
           a.threePlusZZ == b.threePlusZZ && a.three == b.three;
  };
  if (popcountRan && !same(perCellWins, popcountWins)) {
    state.SkipWithError("the two evaluations differ");
  }
}
BENCHMARK(BM_PerCellReference)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PerCellReferenceWithoutEscCheck(benchmark::State& state) {
  WinCounts wins;
  RunFile(state, wins, [](Program& program, const Workload& w, WinCounts& counts, const std::vector<int>& line) {
    return EvaluatePerCell(program, w.table, kSystem.gameCount, counts, line, w.targets, false);
  });
}
BENCHMARK(BM_PerCellReferenceWithoutEscCheck)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

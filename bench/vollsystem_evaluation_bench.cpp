// A Vollsystem 016 file of 100 lines against 3,000 archived Saturday draws
// ("seit es Lotto gibt" over the whole archive): 8008 bets a line, 2.4
// billion bets in all, in one run:
//   BM_Kernel: EvaluateVollsystemTargets for every line, the bit sets of the
//   draws built once, each line's hits against all draws at once, then one
//   table row per situation; on the baseline path, the popcnt path and the
//   fastest path of this processor, which the program takes.
//   BM_PlainRule: the rule itself, EvaluateVollsystemTargetsPlain: for every
//   line and draw the hits counted number by number, then the table's row
//   of that situation added; no keyboard is polled.
//   BM_WholeRun/100: the whole run on the scripted console, from the menu key
//   to the result on screen: the file read, every line evaluated, the
//   results written every 20 ms by the real clock, the Esc poll.
//   BM_WholeRun/1: the same with a file of one line: the fixed cost of a run
//   (menus, file choice, the draws' bit sets).
// The ratios at the end: plain rule / kernel, and what the whole run adds
// beyond its fixed cost (goal at most 5 ms), also against the kernel.
#include "evaluate/target_draws.h"
#include "evaluate/vollsystem_evaluation.h"
#include "evaluate/vollsystem_menu.h"
#include "evaluation_bench.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kLines = 100;
const SystemDefinition& kSystem = kVollsysteme[9];  // 016: 16 numbers, 8008 bets

struct Data {
  std::vector<std::vector<int>> lines;
  std::vector<DrawValues> draws;
  DrawArchive archive;
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(16);
    Data d;
    d.lines = RandomLines(random, kLines, kSystem.numberCount);
    d.draws = RandomDraws(random, kMaxDraws);
    d.archive = ArchiveOf(d.draws);
    return d;
  }();
  return data;
}

const WinClassTable& Table() { return VollsystemWinClassTable(kSystem.numberCount, true); }

// The file as the program counts it: the draws' bit sets built, then every
// line by the kernel.
WinCounts KernelCount(TargetDraws& targets, MachinePath path) {
  BuildTargets(targets, TheData().archive);
  WinCounts wins;
  for (const std::vector<int>& line : TheData().lines)
    EvaluateVollsystemTargets(Table(), true, line, targets, wins, path);
  return wins;
}

void Counters(benchmark::State& state, const WinCounts& wins) {
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
  state.counters["sixes"] = static_cast<double>(wins.six);
}

void BM_Kernel(benchmark::State& state, MachinePath path) { Counters(state, TimeKernel(state, path, KernelCount)); }
BENCHMARK_CAPTURE(BM_Kernel, baseline, MachinePath::kBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, popcnt, MachinePath::kPopcnt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, fastest, FastestMachinePath())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) {
  auto targets = std::make_unique<TargetDraws>();
  BuildTargets(*targets, TheData().archive);
  WinCounts wins;
  for (auto _ : state) {
    wins = WinCounts{};
    for (const std::vector<int>& line : TheData().lines) {
      EvaluateVollsystemTargetsPlain(Table(), true, line, *targets, wins);
    }
    benchmark::DoNotOptimize(wins);
  }
  Counters(state, wins);
  if (!SameWins(KernelCount(*targets, FastestMachinePath()), wins)) state.SkipWithError("kernel and plain rule differ");
}
BENCHMARK(BM_PlainRule)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; i < state.range(0); ++i) lines.push_back(GameLine(TheData().lines[static_cast<std::size_t>(i)]));
  const BenchDirectory directory("VOLL", "BENCH.Z16", lines);
  ScriptedProgram scripted(TheData().draws);
  for (auto _ : state) {
    // Vollsystem 016, "seit es Lotto gibt", the file, Return in both range
    // fields; the run ends at the deletion offer, where the keys have run out.
    scripted.RunKeys("02\r\r\r", [](Program& program) { RunVollsystemMenu(program, " Vollsysteme auswerten "); });
  }
  state.counters["sources"] = std::stod(scripted.console.TextAt(3, 20, 11));
}
BENCHMARK(BM_WholeRun)->Arg(kLines)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter("BM_Kernel/fastest/real_time", "BM_PlainRule/real_time", "BM_WholeRun/100/real_time",
                         "BM_WholeRun/1/real_time");
  return RunWithRatios(argc, argv, reporter);
}

// A VEW 626 file of 1,000 lines against 3,000 archived Saturday draws
// ("seit es Lotto gibt" over the whole archive, 390 million games), in one
// run:
//   BM_Kernel: CountVewLine for every line, the games' sets added bit-sliced
//   over all draws, the bit sets of the draws built once; on the baseline
//   path, the popcnt path and the fastest path of this processor, which the
//   program takes.
//   BM_PlainRule: CountVewLinePlain, the rule cell by cell for every game and
//   draw; no keyboard is polled.
//   BM_WholeRun/1000: the whole run on the scripted console, from the VEW
//   sub-menu to the result on screen: the file read, every line evaluated,
//   the results written every 20 ms by the real clock, the keys taken.
//   BM_WholeRun/1: the same with a file of one line: the fixed cost of a run
//   (table, menus, file choice, the draws' bit sets).
// The ratios at the end: plain rule / kernel, and what the whole run adds
// beyond its fixed cost, against the kernel.
#include "evaluate/target_draws.h"
#include "evaluate/vew_evaluation.h"
#include "evaluation_bench.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kLines = 1000;
const SystemDefinition& kSystem = kVewSystems[5];  // 626: 26 numbers, 130 games

struct Workload {
  VewTable table;
  std::vector<std::vector<int>> lines;
  std::vector<DrawValues> draws;
  DrawArchive archive;
};

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    w.table = ShippedVewTable(kSystem);
    std::mt19937 random(626);
    w.lines = RandomLines(random, kLines, kSystem.numberCount);
    w.draws = RandomDraws(random, kMaxDraws);
    w.archive = ArchiveOf(w.draws);
    return w;
  }();
  return workload;
}

// The file as the program counts it: the draws' bit sets built, then every
// line by the kernel.
WinCounts KernelCount(TargetDraws& targets, MachinePath path) {
  const Workload& w = TheWorkload();
  BuildTargets(targets, w.archive);
  WinCounts wins;
  for (const std::vector<int>& line : w.lines)
    CountVewLine(w.table, kSystem.gameCount, true, line, targets, wins, path);
  return wins;
}

void Counters(benchmark::State& state, const WinCounts& wins) {
  state.counters["ns_per_game"] = TimePer(static_cast<double>(kLines) * kMaxDraws * kSystem.gameCount);
  state.counters["sixes"] = static_cast<double>(wins.six);
}

void BM_Kernel(benchmark::State& state, MachinePath path) { Counters(state, TimeKernel(state, path, KernelCount)); }
BENCHMARK_CAPTURE(BM_Kernel, baseline, MachinePath::kBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, popcnt, MachinePath::kPopcnt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, fastest, FastestMachinePath())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) {
  const Workload& w = TheWorkload();
  auto targets = std::make_unique<TargetDraws>();
  BuildTargets(*targets, w.archive);
  WinCounts wins;
  for (auto _ : state) {
    wins = WinCounts{};
    for (const std::vector<int>& line : w.lines) {
      CountVewLinePlain(w.table, kSystem.gameCount, true, line, *targets, wins);
    }
    benchmark::DoNotOptimize(wins);
  }
  Counters(state, wins);
  if (!SameWins(KernelCount(*targets, FastestMachinePath()), wins)) state.SkipWithError("kernel and plain rule differ");
}
BENCHMARK(BM_PlainRule)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun(benchmark::State& state) {
  const Workload& w = TheWorkload();
  std::vector<std::string> lines;
  for (int i = 0; i < state.range(0); ++i) lines.push_back(GameLine(w.lines[static_cast<std::size_t>(i)]));
  const BenchDirectory directory("VEW", "BENCH.Z26", lines, {std::string(kSystem.tableFile)});
  ScriptedProgram scripted(w.draws);
  for (auto _ : state) {
    // Entry 2, the file, Return in both range fields; the run ends at the
    // deletion offer, where the keys have run out.
    scripted.RunKeys("2\r\r\r", [](Program& program) { RunVewEvaluation(program, kSystem); });
  }
}
BENCHMARK(BM_WholeRun)->Arg(kLines)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter("BM_Kernel/fastest/real_time", "BM_PlainRule/real_time", "BM_WholeRun/1000/real_time",
                         "BM_WholeRun/1/real_time");
  return RunWithRatios(argc, argv, reporter);
}

// A Normal-Lotto file of 10,000 lines against 3,000 archived Saturday draws
// ("seit es Lotto gibt" over the whole archive), in one run:
//   BM_Kernel: ClassifyAgainstTargets for every line, the bit sets of the
//   draws built once; on the baseline path, the popcnt path and the fastest
//   path of this processor, which the program takes.
//   BM_PlainRule: the counting rule itself, ClassifyGame (inline) for every
//   line and draw; no keyboard is polled.
//   BM_WholeRun/10000: the whole run on the scripted console, from the
//   sub-menu to the result on screen: the file read, every line evaluated,
//   the results written every 20 ms by the real clock, the Esc poll.
//   BM_WholeRun/1: the same with a file of one line: the fixed cost of a run
//   (menus, file choice, the draws' bit sets).
// The ratios at the end: plain rule / kernel, and what the whole run adds
// beyond its fixed cost, against the kernel.
#include "evaluate/normal_evaluation.h"
#include "evaluate/target_draws.h"
#include "evaluate/win_counts.h"
#include "evaluation_bench.h"

namespace {

constexpr int kLines = 10000;

struct Data {
  std::vector<SixNumbers> games;
  std::vector<DrawValues> draws;
  DrawArchive archive;
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(2024);
    Data d;
    for (const DrawValues& game : RandomDraws(random, kLines)) d.games.push_back(game.numbers);
    d.draws = RandomDraws(random, kMaxDraws);
    d.archive = ArchiveOf(d.draws);
    return d;
  }();
  return data;
}

// The file as the program counts it: the draws' bit sets built, then every
// line by the kernel.
WinCounts KernelCount(TargetDraws& targets, MachinePath path) {
  BuildTargets(targets, TheData().archive);
  WinCounts wins;
  for (const SixNumbers& game : TheData().games) ClassifyAgainstTargets(wins, true, game, targets, path);
  return wins;
}

void BM_Kernel(benchmark::State& state, MachinePath path) {
  TimeKernel(state, path, KernelCount);
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
}
BENCHMARK_CAPTURE(BM_Kernel, baseline, MachinePath::kBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, popcnt, MachinePath::kPopcnt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, fastest, FastestMachinePath())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) {
  const Data& data = TheData();
  WinCounts wins;
  for (auto _ : state) {
    wins = WinCounts{};
    for (const SixNumbers& game : data.games) {
      for (const DrawValues& draw : data.draws) ClassifyGame(wins, true, game, draw);
    }
    benchmark::DoNotOptimize(wins);
  }
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
  auto targets = std::make_unique<TargetDraws>();
  if (!SameWins(KernelCount(*targets, FastestMachinePath()), wins)) state.SkipWithError("kernel and plain rule differ");
}
BENCHMARK(BM_PlainRule)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; i < state.range(0); ++i) {
    const SixNumbers& game = TheData().games[static_cast<std::size_t>(i)];
    lines.push_back(GameLine({game.begin(), game.end()}));
  }
  const BenchDirectory directory("NORMAL", "BENCH.Z6", lines);
  ScriptedProgram scripted(TheData().draws);
  for (auto _ : state) {
    // Entry 3, the file, Return in both range fields; the run ends at the
    // deletion offer, where the keys have run out.
    scripted.RunKeys("3\r\r\r",
                     [](Program& program) { RunNormalEvaluation(program, " Normal  Lotto auswerten ", "z6 "); });
  }
}
BENCHMARK(BM_WholeRun)->Arg(kLines)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  RatioReporter reporter("BM_Kernel/fastest/real_time", "BM_PlainRule/real_time", "BM_WholeRun/10000/real_time",
                         "BM_WholeRun/1/real_time");
  return RunWithRatios(argc, argv, reporter);
}

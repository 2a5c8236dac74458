// A Normal-Lotto file of 10,000 lines against 3,000 archived Saturday draws
// ("seit es Lotto gibt" over the whole archive), in one run:
//   BM_Kernel: ClassifyAgainstTargets for every line, the bit sets of the
//   draws built once; on the baseline path, the popcnt path and the fastest
//   path of this processor, which the program takes.
//   BM_PlainRule: ClassifyGame, the counting rule itself, for every line and
//   draw; no keyboard is polled.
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
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(2024);
    Data d;
    for (const DrawValues& game : RandomDraws(random, kLines)) d.games.push_back(game.numbers);
    d.draws = RandomDraws(random, kMaxDraws);
    return d;
  }();
  return data;
}

WinCounts kernelWins, plainWins;

void BM_Kernel(benchmark::State& state, MachinePath path) {
  if (!MachineRuns(path)) return state.SkipWithError("the processor lacks this path");
  const Data& data = TheData();
  const DrawArchive archive = ArchiveOf(data.draws);
  auto targets = std::make_unique<TargetDraws>();
  for (auto _ : state) {
    WinCounts wins;
    *targets = TargetDraws{};
    AddArchivedDraws(*targets, archive, {1, kMaxDraws});
    for (const SixNumbers& game : data.games) ClassifyAgainstTargets(wins, true, game, *targets, path);
    benchmark::DoNotOptimize(wins);
    kernelWins = wins;
  }
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
}
BENCHMARK_CAPTURE(BM_Kernel, baseline, MachinePath::kBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, popcnt, MachinePath::kPopcnt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, fastest, FastestMachinePath())->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) {
  const Data& data = TheData();
  for (auto _ : state) {
    WinCounts wins;
    for (const SixNumbers& game : data.games) {
      for (const DrawValues& draw : data.draws) ClassifyGame(wins, true, game, draw.numbers, draw.zz);
    }
    benchmark::DoNotOptimize(wins);
    plainWins = wins;
  }
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
  if (!SameWins(kernelWins, plainWins)) state.SkipWithError("kernel and plain rule differ");
}
BENCHMARK(BM_PlainRule)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; i < state.range(0); ++i) {
    const SixNumbers& game = TheData().games[static_cast<std::size_t>(i)];
    lines.push_back(GameLine({game.begin(), game.end()}));
  }
  const BenchDirectory directory("NORMAL", "BENCH.Z6", lines);
  ScriptedProgram scripted(TheData().draws, "NORMAL", "Normal-Lotto");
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

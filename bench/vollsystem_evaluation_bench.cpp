// A Vollsystem 016 file of 100 lines against 3,000 archived Saturday draws
// ("seit es Lotto gibt" over the whole archive): 8008 bets a line, 2.4
// billion bets in all, in one run:
//   BM_Kernel: EvaluateVollsystemTargets for every line, the bit sets of the
//   draws built once, each line's hits against all draws at once, then one
//   table row per situation; on the baseline path, the popcnt path and the
//   fastest path of this processor, which the program takes.
//   BM_PlainRulePerBet: the plain rule, every one of the 8008 bets of a line
//   classified against every draw with ClassifyGame, no keyboard poll; for
//   its running time one line only, taken for the whole file.
//   BM_WholeRun/100: the whole run on the scripted console, from the menu key
//   to the result on screen: the file read, every line evaluated, the
//   results written every 20 ms by the real clock, the Esc poll.
//   BM_WholeRun/1: the same with a file of one line: the fixed cost of a run
//   (menus, file choice, the draws' bit sets).
// The ratios at the end: plain rule / kernel (goal at least 10,000), and
// what the whole run adds beyond its fixed cost (goal at most 5 ms), also
// against the kernel.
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
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(16);
    std::vector<int> numbers(kNumbers);
    std::iota(numbers.begin(), numbers.end(), 1);
    Data d;
    for (int i = 0; i < kLines; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      d.lines.emplace_back(numbers.begin(), numbers.begin() + kSystem.numberCount);
    }
    d.draws = RandomDraws(random, kMaxDraws);
    return d;
  }();
  return data;
}

std::unique_ptr<TargetDraws> Targets() {
  auto targets = std::make_unique<TargetDraws>();
  for (const DrawValues& draw : TheData().draws) AddTargetDraw(*targets, draw.numbers, draw.zz);
  return targets;
}

void BM_Kernel(benchmark::State& state, MachinePath path) {
  if (!MachineRuns(path)) return state.SkipWithError("the processor lacks this path");
  const WinClassTable& table = VollsystemWinClassTable(kSystem.numberCount, true);
  const DrawArchive archive = ArchiveOf(TheData().draws);
  auto targets = std::make_unique<TargetDraws>();
  for (auto _ : state) {
    WinCounts wins;
    *targets = TargetDraws{};
    AddArchivedDraws(*targets, archive, {1, kMaxDraws});
    for (const std::vector<int>& line : TheData().lines) {
      EvaluateVollsystemTargets(table, true, line, *targets, wins, path);
    }
    benchmark::DoNotOptimize(wins);
    state.counters["sixes"] = static_cast<double>(wins.six);
  }
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kLines) * kMaxDraws);
}
BENCHMARK_CAPTURE(BM_Kernel, baseline, MachinePath::kBaseline)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, popcnt, MachinePath::kPopcnt)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, fastest, FastestMachinePath())->Unit(benchmark::kMillisecond)->UseRealTime();

// The 8008 bets of six of the line's numbers.
std::vector<SixNumbers> BetsOf(const std::vector<int>& line) {
  std::vector<SixNumbers> bets;
  std::vector<bool> chosen(line.size(), false);
  std::fill(chosen.end() - 6, chosen.end(), true);
  do {
    SixNumbers bet{};
    std::size_t at = 0;
    for (std::size_t i = 0; i < line.size(); ++i) {
      if (chosen[i]) bet[at++] = line[i];
    }
    bets.push_back(bet);
  } while (std::next_permutation(chosen.begin(), chosen.end()));
  return bets;
}

void BM_PlainRulePerBet(benchmark::State& state) {
  const std::vector<int>& line = TheData().lines.front();
  WinCounts wins;
  for (auto _ : state) {
    wins = WinCounts{};
    const std::vector<SixNumbers> bets = BetsOf(line);
    for (const DrawValues& draw : TheData().draws) {
      for (const SixNumbers& bet : bets) ClassifyGame(wins, true, bet, draw.numbers, draw.zz);
    }
    benchmark::DoNotOptimize(wins);
  }
  state.counters["ns_per_pair"] = TimePer(kMaxDraws);
  // The same line by the bit sets must count the same.
  WinCounts fast;
  EvaluateVollsystemTargets(VollsystemWinClassTable(kSystem.numberCount, true), true, line, *Targets(), fast);
  if (!SameWins(fast, wins)) state.SkipWithError("the bit sets and the plain rule differ");
}
BENCHMARK(BM_PlainRulePerBet)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_WholeRun(benchmark::State& state) {
  std::vector<std::string> lines;
  for (int i = 0; i < state.range(0); ++i) lines.push_back(GameLine(TheData().lines[static_cast<std::size_t>(i)]));
  const BenchDirectory directory("VOLL", "BENCH.Z16", lines);
  ScriptedProgram scripted(TheData().draws, "VOLL", "");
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
  RatioReporter reporter("BM_Kernel/fastest/real_time", "BM_PlainRulePerBet/iterations:3/real_time",
                         "BM_WholeRun/100/real_time", "BM_WholeRun/1/real_time", 1.0 / kLines);
  return RunWithRatios(argc, argv, reporter);
}

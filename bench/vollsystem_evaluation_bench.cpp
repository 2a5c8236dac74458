// The Vollsystem 016 evaluation of a 100-line file against 3,000 archived
// Saturday draws ("seit es Lotto gibt" over the whole archive): 8008 bets a
// line, 2.4 billion bets in all.
//   BM_BitSets: the evaluation as the program does it, the draws' bit sets
//   formed once per run, each line's hits against all draws at once, then
//   one table row per situation.
//   BM_PlainRulePerBet: the plain rule, every one of the 8008 bets of a line
//   classified against every draw with ClassifyGame, no keyboard poll; for
//   its running time one line only, compared per line-draw pair.
//   BM_WholeRunOnScriptedConsole: the whole run from the menu key to the
//   deletion offer on the scripted console (with the real clock, so the
//   results are written as often as the program writes them).
//   BM_OneLineRunOnScriptedConsole: the same with a one-line file, the fixed
//   cost of a run (reading the draws, forming the sets, the screens).
// The ratios printed at the end: plain rule / bit sets per pair (goal at
// least 10,000), and the whole run less the fixed cost against the bit sets.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "evaluate/target_draws.h"
#include "evaluate/vollsystem_evaluation.h"
#include "evaluate/vollsystem_menu.h"
#include "evaluation_bench.h"
#include "platform/console.h"
#include "program.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kLines = 100;
constexpr int kDraws = kMaxDraws;
const SystemDefinition& kSystem = kVollsysteme[9];  // 016: 16 numbers, 8008 bets

struct Data {
  std::vector<std::vector<int>> lines;
  DrawArchive archive;
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(16);
    std::vector<int> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    Data d;
    for (int i = 0; i < kLines; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      d.lines.emplace_back(numbers.begin(), numbers.begin() + kSystem.numberCount);
    }
    for (int slot = 1; slot <= kDraws; ++slot) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      std::sort(numbers.begin(), numbers.begin() + 6);
      for (int field = 0; field < 7; ++field) {
        d.archive.at(field, slot) = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(field)]);
      }
    }
    return d;
  }();
  return data;
}

std::unique_ptr<TargetDraws> Targets() {
  auto targets = std::make_unique<TargetDraws>();
  AddArchivedDraws(*targets, TheData().archive, {1, kDraws});
  return targets;
}

bool Same(const WinCounts& a, const WinCounts& b) {
  return a.six == b.six && a.fivePlusZZ == b.fivePlusZZ && a.five == b.five && a.four == b.four &&
         a.threePlusZZ == b.threePlusZZ && a.three == b.three;
}

// The line-draw pairs each benchmark counts, for the ratio per pair.
std::map<std::string, double> pairs;

void BM_BitSets(benchmark::State& state) {
  const std::unique_ptr<TargetDraws> targets = Targets();
  const WinClassTable& table = VollsystemWinClassTable(kSystem.numberCount, true);
  auto sets = std::make_unique<DrawNumberSets>();
  for (auto _ : state) {
    WinCounts wins;
    FormDrawNumberSets(*targets, *sets);
    for (const std::vector<int>& line : TheData().lines) {
      EvaluateVollsystemTargets(table, true, line, *targets, *sets, wins);
    }
    benchmark::DoNotOptimize(wins);
    state.counters["sixes"] = static_cast<double>(wins.six);
  }
  pairs["BM_BitSets"] = static_cast<double>(kLines) * kDraws;
  state.counters["ns_per_pair"] =
      benchmark::Counter(static_cast<double>(kLines) * kDraws,
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_BitSets)->Unit(benchmark::kMillisecond);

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
  const std::unique_ptr<TargetDraws> targets = Targets();
  const std::vector<int>& line = TheData().lines.front();
  WinCounts wins;
  for (auto _ : state) {
    wins = WinCounts{};
    const std::vector<SixNumbers> bets = BetsOf(line);
    for (int t = 0; t < targets->count; ++t) {
      const auto slot = static_cast<std::size_t>(t);
      for (const SixNumbers& bet : bets) ClassifyGame(wins, true, bet, targets->numbers[slot], targets->zz[slot]);
    }
    benchmark::DoNotOptimize(wins);
  }
  pairs["BM_PlainRulePerBet"] = kDraws;
  state.counters["ns_per_pair"] =
      benchmark::Counter(kDraws, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The same line by the bit sets must count the same.
  auto sets = std::make_unique<DrawNumberSets>();
  FormDrawNumberSets(*targets, *sets);
  WinCounts fast;
  EvaluateVollsystemTargets(VollsystemWinClassTable(kSystem.numberCount, true), true, line, *targets, *sets, fast);
  if (!Same(fast, wins)) state.SkipWithError("the bit sets and the plain rule differ");
}
BENCHMARK(BM_PlainRulePerBet)->Iterations(3)->Unit(benchmark::kMillisecond);

void RunOnScriptedConsole(benchmark::State& state, int lines) {
  std::vector<std::string> fileLines;
  for (int i = 0; i < lines; ++i) fileLines.push_back(GameLine(TheData().lines[static_cast<std::size_t>(i)]));
  const BenchDirectory directory("VOLL", "BENCH.Z16", fileLines);
  ClockedBackend backend;
  Console console(backend);
  auto program = std::make_unique<Program>(console);
  program->drawDay.day = Day::kSaturday;
  program->gameDirectory = "VOLL\\";
  program->archive = TheData().archive;
  program->drawCount = kDraws;
  for (auto _ : state) {
    // Vollsystem 016, "seit es Lotto gibt", the file, Return in both range
    // fields; the run ends at the deletion offer, where the keys have run out.
    backend.Type("02\r\r\r");
    try {
      RunVollsystemMenu(*program, " Vollsysteme auswerten ");
    } catch (const ScriptEnd&) {
    }
  }
  state.counters["sources"] = std::stod(console.TextAt(3, 20, 11));
}

void BM_WholeRunOnScriptedConsole(benchmark::State& state) { RunOnScriptedConsole(state, kLines); }
BENCHMARK(BM_WholeRunOnScriptedConsole)->Unit(benchmark::kMillisecond);

void BM_OneLineRunOnScriptedConsole(benchmark::State& state) { RunOnScriptedConsole(state, 1); }
BENCHMARK(BM_OneLineRunOnScriptedConsole)->Unit(benchmark::kMillisecond);

// Keeps the mean time of each benchmark to print the ratios after the run.
class PerPairRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.run_name.function_name] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto has = [&](const char* name) { return times_.count(name) != 0; };
    if (has("BM_PlainRulePerBet") && has("BM_BitSets")) {
      const double perPair =
          (times_["BM_PlainRulePerBet"] / pairs["BM_PlainRulePerBet"]) / (times_["BM_BitSets"] / pairs["BM_BitSets"]);
      std::cout << "BM_PlainRulePerBet / BM_BitSets per line-draw pair = " << perPair << " (goal >= 10000)\n";
    }
    if (has("BM_WholeRunOnScriptedConsole") && has("BM_OneLineRunOnScriptedConsole") && has("BM_BitSets")) {
      const double aboveFixed = times_["BM_WholeRunOnScriptedConsole"] - times_["BM_OneLineRunOnScriptedConsole"];
      std::cout << "BM_WholeRunOnScriptedConsole - BM_OneLineRunOnScriptedConsole = " << aboveFixed
                << " ms (goal <= 5 ms; BM_BitSets " << times_["BM_BitSets"] << " ms, ratio "
                << aboveFixed / times_["BM_BitSets"] << ")\n";
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  PerPairRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

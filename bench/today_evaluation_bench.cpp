// The evaluation by today's rules over 5,000 dated draws (both days, money
// counted from 04.05.2013 on, about 1,270 of them), a ticket with Superzahl
// 3, for three files: 10,000 Normal lines, 1,000 VEW 626 lines (130 games
// each) and 100 Vollsystem 016 lines (8008 bets each). In one run:
//   Today/<file>/<path>: the kernel, AddToday...Line for every line, the
//   draws' bit sets and money data built first; on the baseline path, the
//   popcnt path and the fastest path of this processor, which the program
//   takes.
//   TodayPlain/<file>: the plain rule, AddToday...LinePlain (Normal and VEW
//   game by game, Vollsystem by the binomial counts of the line's hits, draw
//   by draw); its result is checked against the kernel's.
//   TodayOnClassicDraws/<file>/<path> and Classic/<file>/<path>: today's
//   kernel and the classic Saturday kernel (ClassifyAgainstTargets,
//   CountVewLine, EvaluateVollsystemTargets) on the same 3,000 draws.
// The ratios at the end: plain rule / kernel, and today's kernel per line
// and draw against the classic one on each path.
#include <iomanip>

#include "archive/dated_archive.h"
#include "evaluate/today_evaluation.h"
#include "evaluate/vew_evaluation.h"
#include "evaluate/vollsystem_evaluation.h"
#include "evaluation_bench.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kDatedDraws = 5000;
const SystemDefinition& kVew = kVewSystems[5];    // 626: 26 numbers, 130 games
const SystemDefinition& kVoll = kVollsysteme[9];  // 016: 16 numbers, 8008 bets

struct File {
  const char* name;
  int lines;
  int numberCount;
};
constexpr File kFiles[] = {{"normal", 10000, 6}, {"vew626", 1000, 26}, {"voll016", 100, 16}};
constexpr const char* kPathNames[] = {"baseline", "popcnt", "fastest"};
const MachinePath kPaths[] = {MachinePath::kBaseline, MachinePath::kPopcnt, FastestMachinePath()};

struct Workload {
  VewTable table;
  std::array<std::vector<std::vector<int>>, 3> lines;
  std::vector<DatedDraw> dated;
  std::vector<DatedDraw> classicDated;  // the draws of the classic archive, dated
  DrawArchive archive;
};

// Cents in kQuotaKeys order: 6+SZ, 6, 5+SZ, 5+ZZ, 5, 4+SZ, 4+ZZ, 4, 3+SZ,
// 3+ZZ, 3, 2+SZ.
constexpr std::int64_t kTypicalQuotas[kQuotaClasses] = {1000000000, 50000000, 1000000, 500000, 300000, 20000,
                                                        5000,       4000,     2000,    1000,   1000,   500};

// Draws on consecutive draw days up to 28.06.2025, the quotas of classes
// 1..8 known from 04.05.2013 on but now and then one unknown or 0.
std::vector<DatedDraw> DatedDraws(std::mt19937& random, const std::vector<DrawValues>& draws) {
  std::vector<DatedDraw> dated(draws.size());
  DrawDate date{2025, 6, 28};
  for (std::size_t i = draws.size(); i-- > 0;) {
    DatedDraw& draw = dated[i];
    draw.date = date;
    draw.draw = draws[i];
    draw.superzahl = static_cast<int>(random() % 10);
    if (CountsMoney(date)) {
      // About what each class pays, half again or less; now and then unknown or 0.
      for (std::size_t c = 0; c < kQuotaClasses; ++c) {
        const std::int64_t typical = kTypicalQuotas[c];
        draw.quotas[c] =
            random() % 50 == 0 ? random() % 2 * kNoQuota : typical / 2 + static_cast<std::int64_t>(random() % typical);
      }
    }
    date = AddDays(date, IsWednesday(date) ? -4 : -3);
  }
  return dated;
}

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    w.table = ShippedVewTable(kVew);
    std::mt19937 random(2013);
    for (std::size_t f = 0; f < 3; ++f) w.lines[f] = RandomLines(random, kFiles[f].lines, kFiles[f].numberCount);
    w.dated = DatedDraws(random, RandomDraws(random, kDatedDraws));
    const std::vector<DrawValues> classic = RandomDraws(random, kMaxDraws);
    w.classicDated = DatedDraws(random, classic);
    w.archive = ArchiveOf(classic);
    return w;
  }();
  return workload;
}

// The file as the program counts it: the targets built, then every line by
// the kernel (plain: by the plain rule).
TodayResult CountToday(TodayTargets& targets, const std::vector<DatedDraw>& draws, std::size_t file, MachinePath path,
                       bool plain) {
  const Workload& w = TheWorkload();
  targets = TodayTargets{};
  targets.ticket.superzahl = 3;
  AddSelectedDraws(targets, draws, {{1900, 1, 1}, {2100, 1, 1}, TodayDays::kBoth});
  TodayResult result = StartTodayResult(targets);
  for (const std::vector<int>& line : w.lines[file]) {
    switch (file) {
      case 0:
        plain ? AddTodayNormalLinePlain(result, targets, line) : AddTodayNormalLine(result, targets, line, path);
        break;
      case 1:
        plain ? AddTodayVewLinePlain(result, targets, w.table, kVew.gameCount, line)
              : AddTodayVewLine(result, targets, w.table, kVew.gameCount, line, path);
        break;
      default:
        plain ? AddTodayVollsystemLinePlain(result, targets, line)
              : AddTodayVollsystemLine(result, targets, line, path);
    }
  }
  return result;
}

WinCounts CountClassic(TargetDraws& targets, std::size_t file, MachinePath path) {
  const Workload& w = TheWorkload();
  BuildTargets(targets, w.archive);
  WinCounts wins;
  for (const std::vector<int>& line : w.lines[file]) {
    switch (file) {
      case 0: {
        SixNumbers game{};
        std::copy_n(line.begin(), 6, game.begin());
        ClassifyAgainstTargets(wins, true, game, targets, path);
        break;
      }
      case 1:
        CountVewLine(w.table, kVew.gameCount, true, line, targets, wins, path);
        break;
      default:
        EvaluateVollsystemTargets(VollsystemWinClassTable(kVoll.numberCount, true), true, line, targets, wins, path);
    }
  }
  return wins;
}

void PerPair(benchmark::State& state, std::size_t file, int draws) {
  state.counters["ns_per_pair"] = TimePer(static_cast<double>(kFiles[file].lines) * draws);
}

void BM_Today(benchmark::State& state, std::size_t file, MachinePath path, bool classicDraws) {
  if (!MachineRuns(path)) state.SkipWithError("the processor lacks this path");
  const std::vector<DatedDraw>& draws = classicDraws ? TheWorkload().classicDated : TheWorkload().dated;
  auto targets = std::make_unique<TodayTargets>();
  TodayResult result;
  for (auto _ : state) {
    result = CountToday(*targets, draws, file, path, false);
    benchmark::DoNotOptimize(result);
  }
  PerPair(state, file, static_cast<int>(draws.size()));
  state.counters["win_eur"] = static_cast<double>(result.winCents) / 100;
}

void BM_TodayPlain(benchmark::State& state, std::size_t file) {
  auto targets = std::make_unique<TodayTargets>();
  TodayResult result;
  for (auto _ : state) {
    result = CountToday(*targets, TheWorkload().dated, file, MachinePath::kBaseline, true);
    benchmark::DoNotOptimize(result);
  }
  PerPair(state, file, kDatedDraws);
  if (CountToday(*targets, TheWorkload().dated, file, FastestMachinePath(), false) != result) {
    state.SkipWithError("kernel and plain rule differ");
  }
}

void BM_Classic(benchmark::State& state, std::size_t file, MachinePath path) {
  if (!MachineRuns(path)) state.SkipWithError("the processor lacks this path");
  auto targets = std::make_unique<TargetDraws>();
  WinCounts wins;
  for (auto _ : state) {
    wins = CountClassic(*targets, file, path);
    benchmark::DoNotOptimize(wins);
  }
  PerPair(state, file, kMaxDraws);
}

std::string Name(const char* what, std::size_t file, std::size_t path) {
  return std::string(what) + "/" + kFiles[file].name + (path < 3 ? std::string("/") + kPathNames[path] : "");
}

// Prints plain rule / kernel per file, and today's kernel against the
// classic one on the same draws per file and path.
class TodayReporter : public TimesReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto time = [&](const std::string& name) { return times_[name + "/real_time"]; };
    std::cout << std::fixed << std::setprecision(2);
    for (std::size_t file = 0; file < 3; ++file) {
      std::cout << Name("TodayPlain", file, 3) << " / " << Name("Today", file, 2) << " = "
                << time(Name("TodayPlain", file, 3)) / time(Name("Today", file, 2)) << "\n";
      for (std::size_t path = 0; path < 3; ++path) {
        std::cout << "  " << Name("TodayOnClassicDraws", file, path) << " / " << Name("Classic", file, path) << " = "
                  << time(Name("TodayOnClassicDraws", file, path)) / time(Name("Classic", file, path)) << "\n";
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  for (std::size_t file = 0; file < 3; ++file) {
    for (std::size_t path = 0; path < 3; ++path) {
      benchmark::RegisterBenchmark(Name("Today", file, path).c_str(), BM_Today, file, kPaths[path], false)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
    benchmark::RegisterBenchmark(Name("TodayPlain", file, 3).c_str(), BM_TodayPlain, file)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
    for (std::size_t path = 0; path < 3; ++path) {
      benchmark::RegisterBenchmark(Name("TodayOnClassicDraws", file, path).c_str(), BM_Today, file, kPaths[path], true)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
      benchmark::RegisterBenchmark(Name("Classic", file, path).c_str(), BM_Classic, file, kPaths[path])
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
    }
  }
  TodayReporter reporter;
  return RunWithRatios(argc, argv, reporter);
}

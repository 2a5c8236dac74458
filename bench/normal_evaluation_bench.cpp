// The Normal-Lotto evaluation of a 10,000-line file against 3,000 archived
// draws ("seit es Lotto gibt" over the whole archive).
//   BM_Reference: a straightforward ClassifyGame (every game number counted
//   against every drawn number) for each line and draw.
//   BM_BitSets: the evaluation as the program does it, draw bit sets built
//   once per run, each game against a draw by AND and popcount.
//   BM_WholeRunOnScriptedConsole: the whole run on the scripted console, the
//   file read, every line classified, the table and counters redrawn and the
//   Esc poll after each line.
// The ratios printed at the end: reference / bit sets (the speed-up) and
// whole run / bit sets (what reading and drawing add).
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "evaluate/normal_evaluation.h"
#include "evaluate/target_draws.h"
#include "evaluate/win_counts.h"
#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "program.h"

namespace {

constexpr int kLines = 10000;
constexpr int kDraws = kMaxDraws;

struct Draw {
  SixNumbers numbers;
  int zz;
};

// Six distinct numbers of 1..49 and, for a draw, a seventh as ZZ.
std::vector<int> Distinct(std::mt19937& random, int count) {
  std::vector<int> all(kNumbers);
  std::iota(all.begin(), all.end(), 1);
  std::shuffle(all.begin(), all.end(), random);
  all.resize(static_cast<std::size_t>(count));
  return all;
}

struct Data {
  std::vector<SixNumbers> games;
  std::vector<Draw> draws;
};

const Data& TheData() {
  static const Data data = [] {
    std::mt19937 random(2024);
    Data d;
    for (int i = 0; i < kLines; ++i) {
      const std::vector<int> n = Distinct(random, 6);
      d.games.push_back({n[0], n[1], n[2], n[3], n[4], n[5]});
    }
    for (int i = 0; i < kDraws; ++i) {
      std::vector<int> n = Distinct(random, 7);
      std::sort(n.begin(), n.begin() + 6);
      d.draws.push_back({{n[0], n[1], n[2], n[3], n[4], n[5]}, n[6]});
    }
    return d;
  }();
  return data;
}

DrawArchive ArchiveOf(const std::vector<Draw>& draws) {
  DrawArchive archive;
  for (int slot = 1; slot <= static_cast<int>(draws.size()); ++slot) {
    const Draw& draw = draws[static_cast<std::size_t>(slot - 1)];
    for (int field = 0; field < 6; ++field) {
      archive.at(field, slot) = static_cast<std::uint8_t>(draw.numbers[static_cast<std::size_t>(field)]);
    }
    archive.at(kZZ, slot) = static_cast<std::uint8_t>(draw.zz);
  }
  return archive;
}

// The counting rule as written: each game number against each drawn number.
void ReferenceClassifyGame(WinCounts& wins, bool saturday, const SixNumbers& game, const SixNumbers& draw, int zz) {
  int hits = 0;
  for (int number : game) {
    int found = 0;
    for (int drawn : draw) found += number == drawn ? 1 : 0;
    if (found == 1) ++hits;
  }
  int zzFound = 0;
  for (int number : game) zzFound += number == zz ? 1 : 0;
  const bool holdsZZ = zz != 0 && zzFound == 1;
  switch (hits) {
    case 6:
      ++wins.six;
      break;
    case 5:
      ++(holdsZZ ? wins.fivePlusZZ : wins.five);
      break;
    case 4:
      ++wins.four;
      break;
    case 3:
      ++(saturday && holdsZZ ? wins.threePlusZZ : wins.three);
      break;
    default:
      break;
  }
}

std::int64_t Total(const WinCounts& w) {
  return std::int64_t{w.six} + w.fivePlusZZ + w.five + w.four + w.threePlusZZ + w.three;
}

void BM_Reference(benchmark::State& state) {
  const Data& data = TheData();
  for (auto _ : state) {
    WinCounts wins;
    for (const SixNumbers& game : data.games) {
      for (const Draw& draw : data.draws) ReferenceClassifyGame(wins, true, game, draw.numbers, draw.zz);
    }
    benchmark::DoNotOptimize(wins);
    state.counters["wins"] = static_cast<double>(Total(wins));
  }
}
BENCHMARK(BM_Reference)->Unit(benchmark::kMillisecond);

void BM_BitSets(benchmark::State& state) {
  const Data& data = TheData();
  const DrawArchive archive = ArchiveOf(data.draws);
  auto targets = std::make_unique<TargetDraws>();
  for (auto _ : state) {
    WinCounts wins;
    *targets = TargetDraws{};
    AddArchivedDraws(*targets, archive, {1, kDraws});
    for (const SixNumbers& game : data.games) ClassifyAgainstTargets(wins, true, game, *targets);
    benchmark::DoNotOptimize(wins);
    state.counters["wins"] = static_cast<double>(Total(wins));
  }
}
BENCHMARK(BM_BitSets)->Unit(benchmark::kMillisecond);

// A working directory of its own with NORMAL\BENCH.Z6.
class BenchDirectory {
 public:
  BenchDirectory() : previous_(std::filesystem::current_path()) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kugelfix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::create_directory(path_ / "NORMAL");
    std::ofstream file(path_ / "NORMAL" / "BENCH.Z6", std::ios::binary);
    for (const SixNumbers& game : TheData().games) {
      char line[32];
      std::snprintf(line, sizeof line, "*%2d%2d%2d%2d%2d%2d*\r\n", game[0], game[1], game[2], game[3], game[4],
                    game[5]);
      file << line;
    }
    std::filesystem::current_path(path_);
  }
  ~BenchDirectory() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  BenchDirectory(const BenchDirectory&) = delete;
  BenchDirectory& operator=(const BenchDirectory&) = delete;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

void BM_WholeRunOnScriptedConsole(benchmark::State& state) {
  const BenchDirectory directory;
  ScriptedBackend backend;
  Console console(backend);
  auto program = std::make_unique<Program>(console);
  program->drawDay.day = Day::kSaturday;
  program->gameDirectory = "NORMAL\\";
  program->systemName = "Normal-Lotto";
  program->archive = ArchiveOf(TheData().draws);
  program->drawCount = kDraws;
  for (auto _ : state) {
    // Entry 3, the file, Return in both range fields; the run ends at the
    // deletion offer, where the keys have run out.
    backend.Type("3\r\r\r");
    try {
      RunNormalEvaluation(*program, " Normal  Lotto auswerten ", "z6 ");
    } catch (const ScriptEnd&) {
    }
    state.counters["presents"] = backend.presents;
  }
}
BENCHMARK(BM_WholeRunOnScriptedConsole)->Unit(benchmark::kMillisecond);

// Keeps the mean time of each benchmark to print the ratios after the run.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    const auto ratio = [&](const char* slow, const char* fast) {
      if (!times_.count(slow) || !times_.count(fast)) return;
      std::cout << slow << " / " << fast << " = " << times_[slow] / times_[fast] << "\n";
    };
    ratio("BM_Reference", "BM_BitSets");
    ratio("BM_WholeRunOnScriptedConsole", "BM_BitSets");
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

// What the evaluation benchmarks share: random draws as an archive, a working
// directory of their own with one game-number file, the scripted console with
// the real clock, and a reporter that prints the ratios of the run (of the
// medians when the run repeats, --benchmark_repetitions).
//   the kernel's speed-up:  plain rule / kernel, for the same work
//   the whole run's cost:   whole run - one-line run, and that against the
//                           kernel, the one-line run being the fixed cost of
//                           a run of this kind
#pragma once

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <memory>
#include <numeric>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "archive/draw_archive.h"
#include "bench_folder.h"
#include "evaluate/target_draws.h"
#include "evaluate/vew_table.h"
#include "evaluate/win_counts.h"
#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "systems/system_catalogue.h"

inline bool SameWins(const WinCounts& a, const WinCounts& b) {
  return a.six == b.six && a.fivePlusZZ == b.fivePlusZZ && a.five == b.five && a.four == b.four &&
         a.threePlusZZ == b.threePlusZZ && a.three == b.three;
}

// The time of one of the units an iteration counts (line-draw pairs,
// games), shown in ns or less.
inline benchmark::Counter TimePer(double units) {
  return benchmark::Counter(units, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// Draws of six distinct numbers of 1..49, sorted, with a seventh as ZZ.
inline std::vector<DrawValues> RandomDraws(std::mt19937& random, int count) {
  std::vector<int> numbers(kNumbers);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::vector<DrawValues> draws;
  for (int i = 0; i < count; ++i) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    DrawValues draw;
    std::copy_n(numbers.begin(), 6, draw.numbers.begin());
    std::sort(draw.numbers.begin(), draw.numbers.end());
    draw.zz = numbers[6];
    draws.push_back(draw);
  }
  return draws;
}

// count lines of numberCount different numbers 1..49 each, at random.
inline std::vector<std::vector<int>> RandomLines(std::mt19937& random, int count, int numberCount) {
  std::vector<int> numbers(kNumbers);
  std::iota(numbers.begin(), numbers.end(), 1);
  std::vector<std::vector<int>> lines;
  for (int i = 0; i < count; ++i) {
    std::shuffle(numbers.begin(), numbers.end(), random);
    lines.emplace_back(numbers.begin(), numbers.begin() + numberCount);
  }
  return lines;
}

inline DrawArchive ArchiveOf(const std::vector<DrawValues>& draws) {
  DrawArchive archive;
  for (int slot = 1; slot <= static_cast<int>(draws.size()); ++slot) {
    for (int field = 0; field <= kZZ; ++field) {
      archive.at(field, slot) = static_cast<std::uint8_t>(draws[static_cast<std::size_t>(slot - 1)].at(field));
    }
  }
  return archive;
}

// The shipped table of a VEW system, read as the program reads it.
inline VewTable ShippedVewTable(const SystemDefinition& system) {
  std::ifstream in(std::filesystem::path(__FILE__).parent_path().parent_path() / "data" /
                   std::string(system.tableFile));
  std::vector<std::string> rows;
  for (std::string row; std::getline(in, row);) rows.push_back(row);
  return ReadVewTable(rows, system.numberCount, system.gameCount);
}

// The bit sets of all archived draws, built again as at the start of a run.
inline void BuildTargets(TargetDraws& targets, const DrawArchive& archive) {
  targets = TargetDraws{};
  AddArchivedDraws(targets, archive, {1, kMaxDraws});
}

// Times count(targets, path), the file counted by the kernel on that path
// with the draws' bit sets built first, and gives its result.
template <typename Count>
WinCounts TimeKernel(benchmark::State& state, MachinePath path, Count count) {
  if (!MachineRuns(path)) state.SkipWithError("the processor lacks this path");
  auto targets = std::make_unique<TargetDraws>();
  WinCounts wins;
  for (auto _ : state) {
    wins = count(*targets, path);
    benchmark::DoNotOptimize(wins);
  }
  return wins;
}

// A game-number line: the first character, then each number in two places.
inline std::string GameLine(const std::vector<int>& numbers) {
  std::string line = "*";
  for (int number : numbers) line += (number < 10 ? " " : "") + std::to_string(number);
  return line + "\r\n";
}

// A temporary working directory with folder\file holding the lines, and the
// shipped data files named; the process works in it while the object lives.
class BenchDirectory {
 public:
  BenchDirectory(const std::string& folder, const std::string& file, const std::vector<std::string>& lines,
                 const std::vector<std::string>& dataFiles = {}) {
    std::filesystem::create_directory(folder_.Path() / folder);
    std::ofstream out(folder_.Path() / folder / file, std::ios::binary);
    for (const std::string& line : lines) out << line;
    const std::filesystem::path data = std::filesystem::path(__FILE__).parent_path().parent_path() / "data";
    for (const std::string& name : dataFiles) std::filesystem::copy_file(data / name, folder_.Path() / name);
  }

 private:
  BenchFolder folder_;
};

// The scripted console with the real clock: the results are written every
// 20 ms as on the terminal.
class ClockedBackend : public ScriptedBackend {
 public:
  std::int64_t MonotonicMs() override {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
  }
};

// The program on the scripted console with the real clock for a whole run:
// Saturday, the draws as its archive (the game-number files in the
// BenchDirectory's folder of the kind).
struct ScriptedProgram {
  explicit ScriptedProgram(const std::vector<DrawValues>& draws) : program(std::make_unique<Program>(console)) {
    program->drawDay.day = Day::kSaturday;
    program->archive = ArchiveOf(draws);
    program->drawCount = static_cast<std::uint16_t>(draws.size());
  }
  // Types the keys, then runs until they have run out.
  template <typename Run>
  void RunKeys(const char* keys, Run run) {
    backend.Type(keys);
    try {
      run(*program);
    } catch (const ScriptEnd&) {
    }
  }

  ClockedBackend backend;
  Console console{backend};
  std::unique_ptr<Program> program;
};

// Keeps the time of each benchmark by its name, the median where it repeats.
class TimesReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    // The repetitions come first, their aggregates after them.
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median") {
        times_[run.run_name.str()] = run.GetAdjustedRealTime();
      }
    }
    ConsoleReporter::ReportRuns(runs);
  }

 protected:
  bool Has(const std::string& name) const { return times_.count(name) != 0; }
  std::map<std::string, double> times_;
};

// Prints the ratios of the kernel, the plain rule and the whole runs at the end.
class RatioReporter : public TimesReporter {
 public:
  RatioReporter(std::string kernel, std::string plain, std::string wholeRun, std::string oneLineRun)
      : kernel_(std::move(kernel)),
        plain_(std::move(plain)),
        whole_(std::move(wholeRun)),
        oneLine_(std::move(oneLineRun)) {}

  void Finalize() override {
    ConsoleReporter::Finalize();
    if (Has(plain_) && Has(kernel_)) {
      std::cout << plain_ << " / " << kernel_ << " = " << times_[plain_] / times_[kernel_] << "\n";
    }
    if (Has(whole_) && Has(oneLine_) && Has(kernel_)) {
      const double aboveFixed = times_[whole_] - times_[oneLine_];
      std::cout << whole_ << " - " << oneLine_ << " = " << aboveFixed << " ms, / " << kernel_ << " = "
                << aboveFixed / times_[kernel_] << "\n";
    }
  }

 private:
  std::string kernel_, plain_, whole_, oneLine_;
};

inline int RunWithRatios(int argc, char** argv, benchmark::BenchmarkReporter& reporter) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

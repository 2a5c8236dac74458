// `kugelfix check` over 5,000 dated draws (both days, 1978 to 2025, money
// from 04.05.2013 on), for three files, in one run:
//   BM_Command/<kind>/<lines>: the whole command as the command line calls
//   it, on files in a temporary data folder: the call's options, the
//   archive read and its draws' bit sets built, the VEW table loaded, the
//   file read line by line, every line evaluated, the JSON object written.
//   <lines> is the file's length, or 1: the fixed cost of a run.
//   BM_AboveFixed/<kind>: what the whole command costs beyond its fixed
//   cost, measured in pairs: each iteration runs the one-line file, the
//   whole file and the one-line file again, and counts the whole run less
//   the mean of the two one-line runs beside it, so that the load of the
//   machine, which drifts by more than a Vollsystem's kernel between
//   benchmarks, falls out (a difference below 0 counts as 0).
//   BM_Kernel/<kind>: what the command evaluates, alone: the lines already
//   read, added one by one (AddToday...Line on the fastest path) against the
//   draws' bit sets, which are built once before the timing.
// Kinds: normal (10,000 Normal-Lotto lines), vew626 (1,000 VEW 626 lines,
// 130 games each), voll016 (100 Vollsystem 016 lines, 8,008 bets each).
// The ratios at the end: whole command less the one-line run against the
// kernel, from BM_Command and from BM_AboveFixed. The command's counts are
// checked against the kernel's.
#include <nlohmann/json.hpp>

#include <chrono>
#include <iomanip>
#include <sstream>

#include "archive/dated_archive.h"
#include "evaluate/today_evaluation.h"
#include "evaluation_bench.h"
#include "shell/command_line.h"
#include "systems/system_catalogue.h"

namespace {

constexpr int kDraws = 5000;
constexpr int kTicketSuperzahl = 7;

enum class Kind { kNormal, kVew626, kVoll016 };

struct KindData {
  std::string folder;
  std::string file;
  std::string system;
  int lines;
  int numberCount;
  int gamesPerLine;
};

KindData DataOf(Kind kind) {
  const SystemDefinition& vew = kVewSystems[5];
  const SystemDefinition& voll = kVollsysteme[9];
  switch (kind) {
    case Kind::kNormal:
      return {"NORMAL", "BENCH.Z6", "normal", 10000, 6, 1};
    case Kind::kVew626:
      return {"VEW", "BENCH.Z26", "vew626", 1000, vew.numberCount, vew.gameCount};
    case Kind::kVoll016:
      break;
  }
  return {"VOLL", "BENCH.Z16", "voll016", 100, voll.numberCount, voll.gameCount};
}

// Draws on Wednesday and Saturday from 04.01.1978, a Superzahl from
// 07.12.1991, quotas for the draws counted with money (now and then 0, now
// and then none).
std::vector<DatedDraw> RandomDatedDraws(std::mt19937& random) {
  std::vector<DatedDraw> draws;
  DrawDate date{1978, 1, 4};
  std::uniform_int_distribution<std::int64_t> quota(0, 100000);
  for (const DrawValues& values : RandomDraws(random, kDraws)) {
    DatedDraw draw;
    draw.date = date;
    draw.draw.numbers = values.numbers;
    if (date >= DrawDate{1991, 12, 7}) draw.superzahl = static_cast<int>(random() % 10);
    if (date >= DrawDate{2013, 5, 4}) {
      for (std::int64_t& q : draw.quotas) q = random() % 8 == 0 ? kNoQuota : quota(random);
    } else {
      draw.draw.zz = values.zz;
    }
    draws.push_back(draw);
    date = AddDays(date, IsWednesday(date) ? 3 : 4);
  }
  return draws;
}

struct Workload {
  std::vector<DatedDraw> draws;
  VewTable table;
  std::map<Kind, std::vector<std::vector<int>>> lines;
};

const Workload& TheWorkload() {
  static const Workload workload = [] {
    Workload w;
    std::mt19937 random(2013);
    w.draws = RandomDatedDraws(random);
    w.table = ShippedVewTable(kVewSystems[5]);
    for (Kind kind : {Kind::kNormal, Kind::kVew626, Kind::kVoll016}) {
      const KindData data = DataOf(kind);
      w.lines[kind] = RandomLines(random, data.lines, data.numberCount);
    }
    return w;
  }();
  return workload;
}

std::unique_ptr<TodayTargets> Targets(const Workload& w) {
  auto targets = std::make_unique<TodayTargets>();
  targets->ticket.superzahl = kTicketSuperzahl;
  for (const DatedDraw& draw : w.draws) AddTodayDraw(*targets, draw);
  return targets;
}

TodayResult KernelCount(Kind kind, const TodayTargets& targets) {
  const Workload& w = TheWorkload();
  const KindData data = DataOf(kind);
  TodayResult result = StartTodayResult(targets);
  for (const std::vector<int>& line : w.lines.at(kind)) {
    switch (kind) {
      case Kind::kNormal:
        AddTodayNormalLine(result, targets, line);
        break;
      case Kind::kVew626:
        AddTodayVewLine(result, targets, w.table, data.gamesPerLine, line);
        break;
      case Kind::kVoll016:
        AddTodayVollsystemLine(result, targets, line);
        break;
    }
  }
  return result;
}

void Counters(benchmark::State& state, Kind kind, long long lines) {
  state.counters["ns_per_game"] = TimePer(static_cast<double>(lines) * kDraws * DataOf(kind).gamesPerLine);
}

void BM_Kernel(benchmark::State& state, Kind kind) {
  const std::unique_ptr<TodayTargets> targets = Targets(TheWorkload());
  for (auto _ : state) {
    TodayResult result = KernelCount(kind, *targets);
    benchmark::DoNotOptimize(result);
  }
  Counters(state, kind, DataOf(kind).lines);
}
BENCHMARK_CAPTURE(BM_Kernel, normal, Kind::kNormal)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, vew626, Kind::kVew626)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Kernel, voll016, Kind::kVoll016)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the command's JSON object and the kernel's result both hold.
bool SameResult(const nlohmann::json& object, const TodayResult& result) {
  for (std::size_t c = 0; c < kTodayClasses; ++c) {
    if (object.at("classes").at(std::string(kTodayClassKeys[c])) != result.classes[c]) return false;
  }
  return object.at("draws") == result.draws && object.at("fields") == result.games &&
         object.at("stake_cents") == result.stakeCents && object.at("win_cents") == result.winCents &&
         object.at("without_quota") == result.withoutQuota;
}

// The data folder of a kind's runs: the whole file, the one-line file
// ONE.<ext> beside it, the VEW 626 table and the dated archive.
class CheckFolder {
 public:
  explicit CheckFolder(Kind kind, int lines)
      : data_(DataOf(kind)),
        directory_(data_.folder, data_.file, Lines(kind, lines), {std::string(kVewSystems[5].tableFile)}) {
    std::ofstream(std::filesystem::path(data_.folder) / OneLineFile(), std::ios::binary) << Lines(kind, 1).front();
    WriteDatedArchive(TheWorkload().draws);
  }

  // Runs the command on the whole file or the one-line file; its JSON object.
  std::string Run(benchmark::State& state, bool whole) {
    const std::vector<std::string> arguments = {"check",
                                                "--json",
                                                "--superzahl",
                                                std::to_string(kTicketSuperzahl),
                                                "--from",
                                                "01.01.1978",
                                                data_.folder + "/" + (whole ? data_.file : OneLineFile())};
    std::ostringstream out;
    std::ostringstream err;
    if (RunCommandLineOption(arguments, {}, "bench", out, err).exitCode != 0) state.SkipWithError(err.str().c_str());
    return out.str();
  }

 private:
  static std::vector<std::string> Lines(Kind kind, int count) {
    std::vector<std::string> lines;
    for (int i = 0; i < count; ++i)
      lines.push_back(GameLine(TheWorkload().lines.at(kind)[static_cast<std::size_t>(i)]));
    return lines;
  }
  std::string OneLineFile() const { return "ONE" + data_.file.substr(data_.file.find('.')); }

  KindData data_;
  BenchDirectory directory_;
};

void BM_Command(benchmark::State& state, Kind kind) {
  const auto lines = static_cast<int>(state.range(0));
  CheckFolder folder(kind, lines);
  std::string object;
  for (auto _ : state) object = folder.Run(state, lines > 1);
  Counters(state, kind, lines);
  if (lines > 1 && !SameResult(nlohmann::json::parse(object), KernelCount(kind, *Targets(TheWorkload())))) {
    state.SkipWithError("command and kernel differ");
  }
}
BENCHMARK_CAPTURE(BM_Command, normal, Kind::kNormal)->Arg(10000)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Command, vew626, Kind::kVew626)->Arg(1000)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_Command, voll016, Kind::kVoll016)->Arg(100)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AboveFixed(benchmark::State& state, Kind kind) {
  using Clock = std::chrono::steady_clock;
  CheckFolder folder(kind, DataOf(kind).lines);
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    folder.Run(state, false);
    const Clock::time_point wholeStart = Clock::now();
    folder.Run(state, true);
    const Clock::time_point wholeEnd = Clock::now();
    folder.Run(state, false);
    const std::chrono::duration<double> whole = wholeEnd - wholeStart;
    const std::chrono::duration<double> oneLine = ((wholeStart - start) + (Clock::now() - wholeEnd)) / 2;
    state.SetIterationTime(std::max(0.0, (whole - oneLine).count()));
  }
  Counters(state, kind, DataOf(kind).lines);
}
BENCHMARK_CAPTURE(BM_AboveFixed, normal, Kind::kNormal)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_AboveFixed, vew626, Kind::kVew626)->Unit(benchmark::kMillisecond)->UseManualTime();
BENCHMARK_CAPTURE(BM_AboveFixed, voll016, Kind::kVoll016)->Unit(benchmark::kMillisecond)->UseManualTime();

// Prints, per kind, the whole command less its fixed cost against the
// kernel: from the separate runs of BM_Command and from the pairs of
// BM_AboveFixed.
class CheckReporter : public TimesReporter {
 public:
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::cout << std::fixed << std::setprecision(2);
    for (Kind kind : {Kind::kNormal, Kind::kVew626, Kind::kVoll016}) {
      const KindData data = DataOf(kind);
      const std::string kernel = "BM_Kernel/" + data.system + "/real_time";
      const std::string whole = "BM_Command/" + data.system + "/" + std::to_string(data.lines) + "/real_time";
      const std::string oneLine = "BM_Command/" + data.system + "/1/real_time";
      const std::string paired = "BM_AboveFixed/" + data.system + "/manual_time";
      if (!Has(kernel)) continue;
      if (Has(whole) && Has(oneLine)) {
        const double aboveFixed = times_[whole] - times_[oneLine];
        std::cout << whole << " - " << oneLine << " = " << aboveFixed << " ms, / " << kernel << " = "
                  << aboveFixed / times_[kernel] << "\n";
      }
      if (Has(paired)) {
        std::cout << paired << " = " << times_[paired] << " ms, / " << kernel << " = "
                  << times_[paired] / times_[kernel] << "\n";
      }
    }
  }
};

}  // namespace

int main(int argc, char** argv) {
  CheckReporter reporter;
  return RunWithRatios(argc, argv, reporter);
}

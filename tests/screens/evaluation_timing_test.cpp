// The time side of an evaluation of every kind (Normal-Lotto, VEW 626,
// Vollsystem 016, "seit es Lotto gibt" over 3000 draws, by Saturday's rules
// and by today's) on the scripted console with a clock of its own: the
// result table and counters line are written again at most every 20 ms and
// stand complete at the end, and an Esc that comes during the run is taken
// within 10 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_date.h"
#include "evaluate/normal_evaluation.h"
#include "evaluate/vew_menu.h"
#include "evaluate/vollsystem_menu.h"
#include "platform/console.h"
#include "platform/keys.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "support/fake_printer.h"
#include "support/temp_directory.h"

namespace {

constexpr char kReturn[] = "\r";
constexpr int kDraws = 3000;

// The scripted console with a running clock. Stepping: every reading of the
// clock is 1 ms later than the one before, and each reading notes the
// "Quellzahlen" count the screen shows. Real: the clock is the steady clock,
// and once the script has run out an Esc comes escAfter later.
class ClockedBackend : public ScriptedBackend {
 public:
  enum class Clock { kStepping, kReal };
  explicit ClockedBackend(Clock clock) : clock_(clock) {}
  const Console* console = nullptr;  // whose screen the readings note

  struct Reading {
    std::int64_t ms;
    std::string sources;
  };
  std::vector<Reading> readings;
  std::chrono::microseconds escAfter{5000};
  std::chrono::microseconds escLatency{-1};

  std::int64_t MonotonicMs() override {
    if (clock_ == Clock::kReal) {
      return std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - start_).count();
    }
    readings.push_back({stepMs_, console->TextAt(3, 20, 11)});
    return stepMs_++;
  }
  bool KeyWaiting() override {
    if (ScriptedBackend::KeyWaiting()) return true;
    if (clock_ != Clock::kReal || escLatency.count() >= 0) return false;
    if (!escDue_) escDue_ = Steady::now() + escAfter;
    return Steady::now() >= *escDue_;
  }
  Key NextKey() override {
    if (ScriptedBackend::KeyWaiting() || !KeyWaiting() || escLatency.count() >= 0) return ScriptedBackend::NextKey();
    escLatency = std::chrono::duration_cast<std::chrono::microseconds>(Steady::now() - *escDue_);
    return PlainKey(kEscKey);
  }

 private:
  using Steady = std::chrono::steady_clock;
  Clock clock_;
  Steady::time_point start_ = Steady::now();
  std::int64_t stepMs_ = 0;
  std::optional<Steady::time_point> escDue_;
};

struct Kind {
  const char* name;
  std::string folder;  // the GameDirectory
  std::string file;    // in it
  int numberCount;
  std::string menuKeys;  // from the kind's menu into "seit es Lotto gibt"
  void (*run)(Program& program);
};

// After the menu keys: the file, and the whole archive. By today's rules
// also no Superzahl, and the range from a date before the first draw on
// both days.
const std::string kClassicKeys = std::string(kReturn) + kReturn + kReturn;
const std::string kTodayKeys = std::string(kReturn) + kReturn + "01.01.1990" + kReturn + kReturn + kReturn;

const Kind kKinds[] = {
    {"Normal-Lotto", "NORMAL", "TIPP.Z6", 6, "3",
     [](Program& p) { RunNormalEvaluation(p, " Normal  Lotto auswerten ", "z6 "); }},
    {"VEW 626", "VEW", "TIPP.Z26", 26, "62",
     [](Program& p) { RunVewMenu(p, " V E W  Systeme auswerten "); }},
    {"Vollsystem 016", "VOLL", "TIPP.Z16", 16, "02",
     [](Program& p) { RunVollsystemMenu(p, " Vollsysteme auswerten "); }},
};

// Every kind by Saturday's rules and by today's.
std::vector<std::pair<const Kind&, bool>> KindsAndRules() {
  std::vector<std::pair<const Kind&, bool>> runs;
  for (const bool today : {false, true}) {
    for (const Kind& kind : kKinds) runs.emplace_back(kind, today);
  }
  return runs;
}

// A count as the counters line shows it, right-aligned in 11 places.
std::string Count(int value) {
  const std::string digits = std::to_string(value);
  return std::string(11 - digits.size(), ' ') + digits;
}

class EvaluationTiming : public ::testing::Test {
 protected:
  // The draws are the archive of Saturday or, by today's rules, the dated
  // archive, a Wednesday or Saturday every three or four days from 1990 on.
  void Prepare(ClockedBackend& backend, Program& program, const Kind& kind, int lines, bool today) {
    program.printer = &printer;
    const Day day = today ? Day::kToday : Day::kSaturday;
    program.drawDay.day = day;
    program.drawDay.caption = FilesOf(day).caption;
    std::mt19937 random(3);
    std::mt19937 superzahl(5);
    std::vector<int> numbers(49);
    std::iota(numbers.begin(), numbers.end(), 1);
    DrawDate date{1990, 1, 3};
    for (int slot = 1; slot <= kDraws; ++slot) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      for (int field = 0; field < 7; ++field) {
        program.archive.at(field, slot) = static_cast<std::uint8_t>(numbers[static_cast<std::size_t>(field)]);
      }
      DatedDraw dated{date, {}, static_cast<int>(superzahl() % 10), kNoQuotas};
      std::copy_n(numbers.begin(), 6, dated.draw.numbers.begin());
      std::sort(dated.draw.numbers.begin(), dated.draw.numbers.end());
      program.datedDraws.push_back(dated);
      date = AddDays(date, IsWednesday(date) ? 3 : 4);
    }
    program.drawCount = kDraws;
    std::filesystem::create_directory(directory.Path() / kind.folder);
    directory.CopyDataFile("tab626.vew");
    std::string bytes;
    for (int i = 0; i < lines; ++i) {
      std::shuffle(numbers.begin(), numbers.end(), random);
      bytes += "*";
      for (int k = 0; k < kind.numberCount; ++k) {
        const int n = numbers[static_cast<std::size_t>(k)];
        bytes += (n < 10 ? " " : "") + std::to_string(n);
      }
      bytes += "*\r\n";
    }
    directory.WriteFile(kind.folder + "/" + kind.file, bytes);
    backend.Type(kind.menuKeys + (today ? kTodayKeys : kClassicKeys));
  }
  static void Run(const Kind& kind, Program& program) {
    try {
      kind.run(program);
    } catch (const ScriptEnd&) {
    }
  }

  TempWorkingDirectory directory;
  FakePrinter printer;
};

TEST_F(EvaluationTiming, ResultsAreWrittenAtMostEvery20MsAndCompleteAtTheEnd) {
  for (const auto& [kind, today] : KindsAndRules()) {
    SCOPED_TRACE(std::string(kind.name) + (today ? ", today's rules" : ""));
    const int lines = 200;
    ClockedBackend backend(ClockedBackend::Clock::kStepping);
    Console timed(backend);
    backend.console = &timed;
    Program program(timed);
    Prepare(backend, program, kind, lines, today);
    Run(kind, program);

    // The count shown changes at most every 20 ms while the file is
    // evaluated, shows some lines on the way and all of them at the end.
    std::vector<ClockedBackend::Reading> changes;
    for (const ClockedBackend::Reading& reading : backend.readings) {
      if (changes.empty() || reading.sources != changes.back().sources) changes.push_back(reading);
    }
    ASSERT_GE(changes.size(), 3u);
    EXPECT_EQ(changes.back().sources, Count(lines));
    for (std::size_t i = 2; i + 1 < changes.size(); ++i) {
      EXPECT_GE(changes[i].ms - changes[i - 1].ms, 20) << "at " << changes[i].sources;
    }
    EXPECT_EQ(timed.TextAt(3, 20, 11), Count(lines));
  }
}

TEST_F(EvaluationTiming, EscIsTakenWithin10Ms) {
  for (const auto& [kind, today] : KindsAndRules()) {
    SCOPED_TRACE(std::string(kind.name) + (today ? ", today's rules" : ""));
    ClockedBackend backend(ClockedBackend::Clock::kReal);
    Console timed(backend);
    Program program(timed);
    // Far more lines than the 5 ms until Esc can evaluate.
    Prepare(backend, program, kind, kind.numberCount == 6 ? 200000 : kind.numberCount == 26 ? 2000 : 50000, today);
    Run(kind, program);
    ASSERT_GE(backend.escLatency.count(), 0) << "the evaluation ended before Esc came";
    EXPECT_LT(backend.escLatency.count(), 10000);
    EXPECT_TRUE(std::filesystem::exists(directory.Path() / kind.folder / kind.file));
  }
}

}  // namespace

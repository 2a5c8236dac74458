// EvaluateVewLine against the games a line stands for: every system, both
// draw days, random lines and draws, each game classified on its own; then
// the exact rule where numbers repeat, a digit other than 1 in the table,
// and the Esc check after every game.
#include "evaluate/vew_evaluation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "support/temp_directory.h"
#include "systems/system_catalogue.h"

namespace {

void ExpectSameWins(const WinCounts& actual, const WinCounts& expected) {
  EXPECT_EQ(actual.six, expected.six);
  EXPECT_EQ(actual.fivePlusZZ, expected.fivePlusZZ);
  EXPECT_EQ(actual.five, expected.five);
  EXPECT_EQ(actual.four, expected.four);
  EXPECT_EQ(actual.threePlusZZ, expected.threePlusZZ);
  EXPECT_EQ(actual.three, expected.three);
}

class VewLine : public ::testing::Test {
 protected:
  void Day(bool saturday) { program.drawDay.day = saturday ? ::Day::kSaturday : ::Day::kWednesday; }

  ScriptedBackend backend;
  Console console{backend};
  Program program{console};
};

// Each game of the line on its own: the system numbers of its column's 1s,
// classified with ClassifyGame against every target.
WinCounts ExpandAndClassify(const VewTable& table, const SystemDefinition& system, bool saturday,
                            const std::vector<int>& line, const TargetDraws& targets) {
  WinCounts wins;
  for (int k = 1; k <= system.gameCount; ++k) {
    SixNumbers game{};
    std::size_t at = 0;
    for (int row = 1; row <= system.numberCount; ++row) {
      if (table.at(row, k) == 1) game.at(at++) = line[static_cast<std::size_t>(row - 1)];
    }
    for (int t = 0; t < targets.count; ++t) {
      ClassifyGame(wins, saturday, game, targets.draws[static_cast<std::size_t>(t)]);
    }
  }
  return wins;
}

// Draws that hit a line from 0 to 6 times, with ZZ among the line's numbers
// or not, and on Saturday sometimes no ZZ at all (0).
void AddRandomDraws(TargetDraws& targets, std::mt19937& random, const std::vector<int>& line, bool saturday,
                    int count) {
  std::vector<int> inLine, outside;
  for (int number = 1; number <= 49; ++number) {
    (std::find(line.begin(), line.end(), number) != line.end() ? inLine : outside).push_back(number);
  }
  for (int d = 0; d < count; ++d) {
    std::shuffle(inLine.begin(), inLine.end(), random);
    std::shuffle(outside.begin(), outside.end(), random);
    const int hits = std::min<int>(static_cast<int>(random() % 7), static_cast<int>(inLine.size()));
    SixNumbers numbers{};
    for (int i = 0; i < 6; ++i) {
      numbers[static_cast<std::size_t>(i)] =
          i < hits ? inLine[static_cast<std::size_t>(i)] : outside[static_cast<std::size_t>(i - hits)];
    }
    std::sort(numbers.begin(), numbers.end());
    int zz = random() % 2 == 0 && static_cast<int>(inLine.size()) > hits ? inLine[static_cast<std::size_t>(hits)]
                                                                         : outside[static_cast<std::size_t>(6 - hits)];
    if (saturday && random() % 8 == 0) zz = 0;
    AddTargetDraw(targets, {numbers, zz});
  }
}

TEST_F(VewLine, CountsWhatItsGamesCountEachClassifiedOnItsOwn) {
  TempWorkingDirectory directory;
  std::mt19937 random(609);
  std::vector<int> numbers(49);
  std::iota(numbers.begin(), numbers.end(), 1);
  for (const SystemDefinition& system : kVewSystems) {
    directory.CopyDataFile(system.tableFile);
    const VewTable table = LoadVewTable(system);
    for (const bool saturday : {true, false}) {
      SCOPED_TRACE(std::string(system.systemName) + (saturday ? " Saturday" : " Wednesday"));
      Day(saturday);
      for (int trial = 0; trial < 150; ++trial) {
        std::shuffle(numbers.begin(), numbers.end(), random);
        std::vector<int> line(numbers.begin(), numbers.begin() + system.numberCount);
        // An unreadable field reads as 0 and never hits.
        if (trial % 10 == 0) line[random() % line.size()] = 0;
        TargetDraws targets;
        AddRandomDraws(targets, random, line, saturday, 1 + trial % 12);

        // Distinct numbers: exactly the games on their own.
        WinCounts wins;
        ASSERT_TRUE(EvaluateVewLine(program, table, system.gameCount, wins, line, targets));
        ExpectSameWins(wins, ExpandAndClassify(table, system, saturday, line, targets));

        // A number standing twice counts at its last position only: as if the
        // earlier copy were a number never drawn.
        std::vector<int> repeated = line;
        const std::size_t first = random() % (line.size() - 1);
        const std::size_t last = first + 1 + random() % (line.size() - 1 - first);
        repeated[first] = repeated[last];
        std::vector<int> lastOnly = repeated;
        lastOnly[first] = 0;
        WinCounts repeatedWins;
        ASSERT_TRUE(EvaluateVewLine(program, table, system.gameCount, repeatedWins, repeated, targets));
        ExpectSameWins(repeatedWins, ExpandAndClassify(table, system, saturday, lastOnly, targets));
        if (HasFailure()) return;
      }
    }
  }
}

std::vector<std::string> Table609(std::string firstLine) {
  return {firstLine,      "111110001110", "110001111110", "101101101101", "101011011011",
          "100110110111", "011010111101", "011101010111", "010111101011"};
}

struct RuleCase {
  std::string name;
  std::vector<std::string> table;
  SixNumbers draw;
  int zz;
  bool saturday;
  WinCounts expected;
};

// Line 1..9 of system 609: number r stands in row r.
const std::vector<RuleCase> kRuleCases = {
    // Drawn 1 and 2 three times each: every copy adds its cell. Games 1..5
    // hold both, 6..11 one of them, all of 6..11 hold ZZ 3.
    {"NumberDrawnThrice", Table609("111111110000"), {1, 1, 1, 2, 2, 2}, 3, true, {5, 0, 0, 0, 6, 0}},
    // A 2 in the table adds 2: game 1 has 2+1+1+1 = 5 hits and holds ZZ 5.
    {"CellTwoWednesday", Table609("211111110000"), {1, 2, 3, 4, 40, 41}, 5, false, {0, 1, 0, 0, 0, 7}},
    {"CellTwoSaturday", Table609("211111110000"), {1, 2, 3, 4, 40, 41}, 5, true, {0, 1, 0, 0, 3, 4}},
    {"CellOneSaturday", Table609("111111110000"), {1, 2, 3, 4, 40, 41}, 5, true, {0, 0, 0, 1, 3, 4}},
};

TEST_F(VewLine, EveryCellCountsWithItsValueForEveryCopyOfADrawnNumber) {
  const std::vector<int> line{1, 2, 3, 4, 5, 6, 7, 8, 9};
  for (const RuleCase& c : kRuleCases) {
    SCOPED_TRACE(c.name);
    Day(c.saturday);
    const VewTable table = ReadVewTable(c.table, 9, 12);
    TargetDraws targets;
    AddTargetDraw(targets, {c.draw, c.zz});
    WinCounts wins;
    EXPECT_TRUE(EvaluateVewLine(program, table, 12, wins, line, targets));
    ExpectSameWins(wins, c.expected);
  }
}

struct EscCase {
  std::string name;
  std::string keys;
  bool completed;
};

const std::vector<EscCase> kEscCases = {
    {"NoKey", "", true},
    {"OtherKeySwallowed", "x", true},
    {"Esc", "\x1B", false},
    // Taken one per game, so three keys are all read within the twelve games.
    {"TwoKeysThenEsc", "xy\x1B", false},
    {"ExtendedKeyThenEsc", std::string("\0H\x1B", 3), false},
};

TEST_F(VewLine, KeysAreTakenAfterEveryGameAndEscStops) {
  Day(true);
  const VewTable table = ReadVewTable(Table609("111111110000"), 9, 12);
  const std::vector<int> line{1, 2, 3, 4, 5, 6, 7, 8, 9};
  TargetDraws targets;
  AddTargetDraw(targets, {{1, 2, 3, 4, 5, 6}, 7});
  for (const EscCase& c : kEscCases) {
    SCOPED_TRACE(c.name);
    backend.Type(c.keys);
    WinCounts wins;
    EXPECT_EQ(EvaluateVewLine(program, table, 12, wins, line, targets), c.completed);
    EXPECT_EQ(backend.KeysLeft(), 0u);
  }
}

}  // namespace

// The VEW table files: reading them cell by cell, the check for faulty
// columns, and the shipped schemes of all nine systems with their guarantees.
#include "evaluate/vew_table.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <bit>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/read_deadline.h"
#include "support/temp_directory.h"
#include "systems/system_catalogue.h"

namespace {

const SystemDefinition& System(std::string_view name) {
  for (const SystemDefinition& system : kVewSystems) {
    if (system.systemName == name) return system;
  }
  throw std::invalid_argument(std::string(name));
}

// "k drawn -> g (m)": whenever k of the system numbers are among the six drawn
// numbers, at least m games have at least g hits.
struct Guarantee {
  int drawn;
  int hits;
  int games;
};

struct ShippedTable {
  std::string_view systemName;
  std::vector<Guarantee> guarantees;
};

const std::vector<ShippedTable> kShippedTables = {
    {"Vew - 609", {{3, 3, 2}, {4, 4, 1}, {5, 4, 4}, {6, 5, 1}}},
    {"Vew - 610", {{3, 3, 5}, {4, 4, 2}, {5, 4, 7}, {6, 5, 1}}},
    {"Vew - 612", {{3, 3, 2}, {4, 3, 5}, {5, 4, 1}, {6, 4, 1}}},
    {"Vew - 616", {{3, 3, 4}, {4, 3, 13}, {5, 4, 1}, {6, 4, 1}}},
    {"Vew - 622", {{3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {6, 3, 1}}},
    {"Vew - 626", {{3, 3, 1}, {4, 3, 1}, {5, 3, 1}, {6, 3, 1}}},
    {"Vew - 710", {{3, 3, 1}, {4, 3, 4}, {5, 4, 2}, {6, 5, 1}}},
    {"Vew - 711", {{3, 3, 8}, {4, 4, 3}, {5, 4, 11}, {6, 5, 1}}},
    {"Vew - 712", {{3, 3, 12}, {4, 4, 4}, {5, 5, 1}, {6, 5, 1}}},
};

// The fewest games with at least `hits` hits over every choice of `drawn`
// of the rows 1..rows (Gosper's walk over the bit sets with `drawn` bits).
int FewestWinningGames(const VewTable& table, int rows, int games, int drawn, int hits) {
  int fewest = games + 1;
  const std::uint32_t end = std::uint32_t{1} << rows;
  for (std::uint32_t subset = (std::uint32_t{1} << drawn) - 1; subset < end;) {
    const std::uint32_t rowBits = subset << 1;  // row r is bit r
    int winning = 0;
    for (int k = 1; k <= games; ++k) {
      winning += std::popcount(rowBits & table.columns[static_cast<std::size_t>(k)][0]) >= hits ? 1 : 0;
    }
    fewest = std::min(fewest, winning);
    const std::uint32_t lowest = subset & -subset;
    const std::uint32_t carried = subset + lowest;
    subset = carried | (((subset ^ carried) >> 2) / lowest);
  }
  return fewest;
}

// The words of each line of text, split at blanks and joined by one blank.
std::set<std::string> LinesInWords(const std::string& text) {
  std::set<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::istringstream words(line);
    std::string joined;
    for (std::string word; words >> word;) joined += (joined.empty() ? "" : " ") + word;
    lines.insert(joined);
  }
  return lines;
}

TEST(ShippedVewTables, EveryColumnIsSixNumbersNoGameTwiceAndTheGuaranteesHold) {
  ASSERT_EQ(kShippedTables.size(), kVewSystems.size());
  TempWorkingDirectory manualDirectory;
  manualDirectory.CopyDataFile("hilfe.hlp");
  const std::set<std::string> manualLines = LinesInWords(manualDirectory.ReadFile("hilfe.hlp"));
  for (const ShippedTable& shipped : kShippedTables) {
    const SystemDefinition& system = System(shipped.systemName);
    SCOPED_TRACE(system.tableFile);
    TempWorkingDirectory directory;
    directory.CopyDataFile(system.tableFile);
    const VewTable table = LoadVewTable(system);

    // The file holds exactly the scheme: numberCount lines of gameCount "0" or "1".
    const std::string bytes = directory.ReadFile(system.tableFile);
    std::string expected;
    for (int row = 1; row <= system.numberCount; ++row) {
      for (int k = 1; k <= system.gameCount; ++k) expected += static_cast<char>('0' + table.at(row, k));
      expected += '\n';
    }
    EXPECT_EQ(bytes, expected);
    EXPECT_EQ(table.planeCount, 1);

    EXPECT_TRUE(FaultyVewColumns(table, system).empty());
    std::set<std::uint32_t> games;
    for (int k = 1; k <= system.gameCount; ++k) {
      int ones = 0;
      for (int row = 1; row <= system.numberCount; ++row) ones += table.at(row, k);
      EXPECT_EQ(ones, 6) << "column " << k;
      games.insert(table.columns[static_cast<std::size_t>(k)][0]);
    }
    EXPECT_EQ(static_cast<int>(games.size()), system.gameCount) << "a game stands twice";

    for (const Guarantee& guarantee : shipped.guarantees) {
      EXPECT_GE(FewestWinningGames(table, system.numberCount, system.gameCount, guarantee.drawn, guarantee.hits),
                guarantee.games)
          << guarantee.drawn << " drawn -> " << guarantee.hits << " (" << guarantee.games << ")";
    }

    // The manual states these guarantees, one line per system: system, numbers,
    // games, then "m x g" for 3, 4, 5 and 6 drawn.
    std::string stated = std::string(shipped.systemName.substr(shipped.systemName.rfind(' ') + 1)) + " " +
                         std::to_string(system.numberCount) + " " + std::to_string(system.gameCount);
    for (const Guarantee& guarantee : shipped.guarantees) {
      stated += " " + std::to_string(guarantee.games) + " x " + std::to_string(guarantee.hits);
    }
    EXPECT_TRUE(manualLines.count(stated)) << "the manual lacks the line \"" << stated << "\"";
  }
}

struct ReadCase {
  std::string name;
  std::vector<std::string> lines;
  std::vector<std::string> cells;  // rows 1..9 of system 609 as digits
  std::vector<int> faulty;
};

const std::vector<std::string> kTable609 = {"111111110000", "111110001110", "110001111110",
                                            "101101101101", "101011011011", "100110110111",
                                            "011010111101", "011101010111", "010111101011"};

std::vector<std::string> Replaced(std::vector<std::string> lines, std::size_t row, std::string line) {
  lines[row] = std::move(line);
  return lines;
}

std::vector<std::string> Zeros(std::vector<std::string> lines, std::size_t row, std::size_t from) {
  lines[row].replace(from, std::string::npos, lines[row].size() - from, '0');
  return lines;
}

const std::vector<ReadCase> kReadCases = {
    {"CorrectTable", kTable609, kTable609, {}},
    {"TextAfterTheColumnsAndFurtherLinesIgnored",
     [] {
       std::vector<std::string> lines = kTable609;
       for (std::string& line : lines) line += "1111 comment";
       lines.push_back("111111111111");
       return lines;
     }(),
     kTable609,
     {}},
    // A short line reads its missing cells as 0: the columns lose a 1.
    {"ShortLine", Replaced(kTable609, 0, "1111111"), Zeros(kTable609, 0, 7), {8}},
    {"MissingLastLine",
     std::vector<std::string>(kTable609.begin(), kTable609.end() - 1),
     Replaced(kTable609, 8, "000000000000"),
     {2, 4, 5, 6, 7, 9, 11, 12}},
    // Other characters count 0; digits count their value, and only a cell of
    // exactly 1 counts as a number of the game.
    {"LetterAndOtherDigit", Replaced(kTable609, 0, "x21111110000"), Replaced(kTable609, 0, "021111110000"), {1, 2}},
    {"SeventhOne", Replaced(kTable609, 0, "111111111000"), Replaced(kTable609, 0, "111111111000"), {9}},
};

TEST(ReadVewTable, CellsAndFaultyColumns) {
  const SystemDefinition& system = System("Vew - 609");
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.name);
    const VewTable table = ReadVewTable(c.lines, system.numberCount, system.gameCount);
    for (int row = 0; row <= kMaxVewNumbers; ++row) {
      for (int k = 1; k <= kMaxVewGames; ++k) {
        const bool inside = row >= 1 && row <= 9 && k <= 12;
        const int expected =
            inside ? c.cells[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)] - '0' : 0;
        ASSERT_EQ(table.at(row, k), expected) << "row " << row << " column " << k;
        // The bit sets hold the same cells.
        int fromBits = 0;
        for (int plane = 0; plane < kVewPlanes; ++plane) {
          fromBits |=
              static_cast<int>((table.columns[static_cast<std::size_t>(k)][static_cast<std::size_t>(plane)] >> row) & 1)
              << plane;
        }
        ASSERT_EQ(fromBits, expected) << "row " << row << " column " << k;
        ASSERT_EQ((table.marked[static_cast<std::size_t>(k)] >> row) & 1, expected != 0 ? 1u : 0u);
      }
    }
    EXPECT_EQ(FaultyVewColumns(table, system), c.faulty);
  }
}

TEST(LoadVewTable, ReadsCrLfLinesAndAMissingFileEndsTheProgram) {
  const SystemDefinition& system = System("Vew - 609");
  TempWorkingDirectory directory;
  try {
    LoadVewTable(system);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }

  std::string bytes;
  for (const std::string& line : kTable609) bytes += line + "\r\n";
  directory.WriteFile("TAB609.VEW", bytes);  // names match whatever their case
  const VewTable table = LoadVewTable(system);
  for (int row = 1; row <= 9; ++row) {
    for (int k = 1; k <= 12; ++k)
      EXPECT_EQ(table.at(row, k), kTable609[static_cast<std::size_t>(row - 1)][static_cast<std::size_t>(k - 1)] - '0');
  }
  EXPECT_TRUE(FaultyVewColumns(table, system).empty());
}

// A pipe in place of the table is refused at once; nine rows that take more
// than nine lines of 255 characters are refused, naming the file; what follows
// the ninth row is never read.
TEST(LoadVewTable, PipesAndOversizedTablesAreRefused) {
  const SystemDefinition& system = System("Vew - 609");
  TempWorkingDirectory directory;
  ASSERT_EQ(mkfifo("TAB609.VEW", 0644), 0);
  {
    const ReadDeadline deadline;
    try {
      LoadVewTable(system);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kAccessDenied);
      EXPECT_NE(error.message.find("tab609.vew"), std::string::npos) << error.message;
    }
  }
  std::filesystem::remove("TAB609.VEW");

  std::string rows;
  for (const std::string& line : kTable609) rows += line + "\r\n";
  directory.WriteFile("tab609.vew", rows + std::string(1 << 20, '1'));
  EXPECT_TRUE(FaultyVewColumns(LoadVewTable(system), system).empty());

  directory.WriteFile("tab609.vew", kTable609[0] + std::string(3000, ' ') + "\r\n");
  try {
    LoadVewTable(system);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("tab609.vew"), std::string::npos) << error.message;
  }
}

}  // namespace

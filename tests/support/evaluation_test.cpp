/*
 * Archive and GameFile prepare a test's input, one in the program's memory, the other as a file in
 * its temporary directory. ExpectTable and ExpectCounters compare screen cells with numbers padded
 * by the same Field that GameFile writes with.
 */
#include "support/evaluation_test.h"

#include <cstdio>

// The width is a minimum: a longer value is not cut, so Field(123, 2) gives "123" and would
// lengthen a GameFile line.
std::string EvaluationTest::Field(long long value, int width) {
  char text[32];
  std::snprintf(text, sizeof text, "%*lld", width, value);
  return text;
}

void EvaluationTest::Set(DrawValues& draw, const Draw& numbers) {
  for (int field = 0; field <= kZZ; ++field) draw.at(field) = numbers[static_cast<std::size_t>(field)];
}

void EvaluationTest::Archive(const std::vector<Draw>& draws) {
  FillArchive(program.archive, draws);
  program.drawCount = static_cast<std::uint16_t>(draws.size());
}

void EvaluationTest::GameFile(const std::string& path, const std::vector<std::vector<int>>& lines) {
  std::string bytes;
  for (const std::vector<int>& line : lines) {
    bytes += "*";
    for (int n : line) bytes += Field(n, 2);
    bytes += "*\r\n";
  }
  directory.WriteFile(path, bytes);
}

void EvaluationTest::ExpectTable(const std::vector<long long>& counts) const {
  // The column follows the draw day, so a test must set the day before it calls this.
  const int column = program.drawDay.IsSaturday() ? 49 : 48;
  for (std::size_t i = 0; i < counts.size(); ++i) {
    const int row = 13 + static_cast<int>(i);
    SCOPED_TRACE(row);
    EXPECT_EQ(TextAt(column, row, 8), Field(counts[i], 8));
    EXPECT_EQ(ColourAt(column, row).fg, program.screen.colours.numbers);
  }
}

void EvaluationTest::ExpectCounters(long long sources, long long games, long long targets) const {
  EXPECT_EQ(TextAt(3, 20, 23), Field(sources, 11) + " Quellzahlen");
  EXPECT_EQ(TextAt(30, 20, 18), "Spiele" + Field(games, 12));
  EXPECT_EQ(TextAt(53, 20, 23), " Zielzahlen " + Field(targets, 11));
  // The first number fills columns 3 to 13, so 14 begins its word; 47 and 75 are the last digits
  // of the other two, 30 + 18 - 1 and 53 + 23 - 1.
  EXPECT_EQ(ColourAt(3, 20).fg, program.screen.colours.numbers);
  EXPECT_EQ(ColourAt(14, 20).fg, program.screen.colours.text);
  EXPECT_EQ(ColourAt(47, 20).fg, program.screen.colours.numbers);
  EXPECT_EQ(ColourAt(75, 20).fg, program.screen.colours.numbers);
}

/*
 * Checks how draw files become the archive and frequency table in memory, and how that table is
 * counted and sorted. The file tests write bytes into a temporary working directory;
 * CountDrawLines then merely counts lines, while LoadDrawArchive checks the fields, fills the
 * slots from 1 on and builds the table in number order. SortFrequencyTable reorders the table by
 * count, so from then on an index means a place and no longer a number, until the next load.
 * Refused input arrives as a RuntimeError whose code and message the tests inspect. Two tests do
 * without files and build their table or archive directly.
 */
#include "archive/draw_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/runtime_error.h"
#include "platform/scripted_backend.h"
#include "program.h"
#include "support/read_deadline.h"
#include "support/temp_directory.h"

namespace {

// The draw 3 11 19 27 30 45, ZZ 8, and two more, as the archive stores them.
constexpr char kLine1[] = "* 31119273045 8*";
// Shares just the 3 with kLine1. Loaded together the two lines give thirteen different numbers,
// with 3 counted twice.
constexpr char kLine2[] = "* 1 2 3 4 5 649*";
// Its last field, the ZZ, is 0, which a Saturday file may hold and which adds nothing to the
// counts.
constexpr char kLine3[] = "*101112131415 0*";

// Adds up all entries whatever their order, so the sum holds for a sorted and an unsorted table
// alike.
int CountSum(const FrequencyTable& table) {
  int sum = 0;
  for (int k = 1; k <= kNumbers; ++k) sum += table.at(k).count;
  return sum;
}

// In an unsorted table entry k belongs to number k. Tests that read at(k).count as the count of
// number k depend on this order.
void ExpectNumberOrder(const FrequencyTable& table) {
  for (int k = 1; k <= kNumbers; ++k) EXPECT_EQ(table.at(k).number, k) << "entry " << k;
}

// The members are built in the order they are declared: console takes backend and program takes
// console, so neither may move up. GoogleTest makes a fresh fixture for each test, so no archive
// or file is carried over from another one.
class DrawFilesTest : public ::testing::Test {
 protected:
  TempWorkingDirectory directory;
  ScriptedBackend backend;
  Console console{backend};
  Program program{console};

  // Gathers one draw into an array so that a single comparison covers it: the six numbers first,
  // then the ZZ in seventh place. Fields count from 0, while draws count from slot 1.
  std::array<int, 7> Slot(int slot) const {
    std::array<int, 7> values{};
    for (int field = 0; field < 7; ++field) values[static_cast<std::size_t>(field)] = program.archive.at(field, slot);
    return values;
  }
};

// A line ends with CR LF or a bare LF, and a last line without an end still counts. Ctrl-Z (0x1A)
// ends the text, so a draw behind it is not counted, and at the very start it leaves 0 lines.
TEST_F(DrawFilesTest, CountsEveryLineByTextFileRules) {
  const struct {
    const char* bytes;
    int count;
  } cases[] = {
      {"", 0},
      {"* 31119273045 8*\r\n", 1},
      {"* 31119273045 8*\r\n* 1 2 3 4 5 649*\r\n", 2},
      {"* 31119273045 8*\r\n* 1 2 3 4 5 649*", 2},
      {"* 31119273045 8*\n* 1 2 3 4 5 649*\n", 2},
      {"* 31119273045 8*\r\n* 1 2 3 4 5 649*\r\n\x1A* 1 2 3 4 5 6 7*\r\n", 2},
      {"\x1A* 1 2 3 4 5 6 7*\r\n", 0},
      {"xyz\r\n\r\n", 2},  // whatever a line holds, it counts
  };
  for (const auto& c : cases) {
    // Written in capitals but asked for in small letters: the file has to be found whichever case
    // its name has on disk.
    directory.WriteFile("SZAHLEN.DAT", c.bytes);
    EXPECT_EQ(CountDrawLines("szahlen.dat"), c.count) << testing::PrintToString(std::string(c.bytes));
  }
}

// 65535 is the largest unsigned 16-bit value. The three lengths lie on it, one above and well
// above; a count that wrapped would give 0 for 65536 lines and 4464 for 70000.
TEST_F(DrawFilesTest, CountOfMoreLinesThanItHoldsStopsAt65535) {
  // The count only shows; a file too long is refused when its day is loaded.
  for (const int lines : {65535, 65536, 70000}) {
    SCOPED_TRACE(lines);
    std::string bytes;
    for (int i = 0; i < lines; ++i) bytes += "x\r\n";
    directory.WriteFile("SZAHLEN.DAT", bytes);
    EXPECT_EQ(CountDrawLines("szahlen.dat"), 65535);
  }
}

// Nothing is written to the directory here, so loading for either day and counting must both fail
// with the same code instead of reporting an empty archive.
TEST_F(DrawFilesTest, MissingFileIsFileNotFound) {
  for (const bool saturday : {true, false}) {
    try {
      LoadDrawArchive(program.archive, program.frequencies, "mzahlen.dat", saturday);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kFileNotFound);
    }
  }
  try {
    CountDrawLines("mzahlen.dat");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

TEST_F(DrawFilesTest, EmptyFileGivesEmptyArchiveAndZeroTableInNumberOrder) {
  directory.WriteFile("szahlen.dat", "* 31119273045 8*\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  // The first load left a draw and seven counts behind. Loading the empty file must clear both, or
  // Slot(1) and the sum would still show the old draw.
  directory.WriteFile("szahlen.dat", "");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  EXPECT_EQ(Slot(1), (std::array<int, 7>{}));
  EXPECT_EQ(CountSum(program.frequencies), 0);
  // With all counts at 0 each comparison is a tie, and ties go by number, so sorting has to leave
  // the table in number order.
  SortFrequencyTable(program.frequencies);
  ExpectNumberOrder(program.frequencies);
}

TEST_F(DrawFilesTest, LineEndsAndCtrlZGiveTheSameRecords) {
  const std::string body = std::string(kLine1) + "\r\n" + kLine2 + "\r\n" + kLine3;
  // The same three draws with no final line end, with one, with Ctrl-Z directly after the last
  // star, with a fourth draw hidden behind Ctrl-Z, and with bare line feeds.
  for (const std::string& bytes : {body, body + "\r\n", body + "\x1A", body + "\r\n\x1A" + kLine2 + "\r\n",
                                   std::string(kLine1) + "\n" + kLine2 + "\n" + kLine3 + "\n"}) {
    directory.WriteFile("SZAHLEN.DAT", bytes);
    ASSERT_EQ(CountDrawLines("szahlen.dat"), 3);
    LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
    // Draws begin at slot 1, so slot 0 stays empty. Slot 4 below must be empty too, which shows
    // that the text after Ctrl-Z was not loaded.
    EXPECT_EQ(Slot(0), (std::array<int, 7>{}));
    EXPECT_EQ(Slot(1), (std::array<int, 7>{3, 11, 19, 27, 30, 45, 8}));
    EXPECT_EQ(Slot(2), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 49}));
    EXPECT_EQ(Slot(3), (std::array<int, 7>{10, 11, 12, 13, 14, 15, 0}));
    EXPECT_EQ(Slot(4), (std::array<int, 7>{}));
  }
}

TEST_F(DrawFilesTest, AnythingAfterTheSeventhFieldIsSkipped) {
  // The first line starts with another character than a star and has text after the ZZ, the second
  // lacks its closing star. Both load as the same draw, because just the seven two-character
  // fields are read.
  directory.WriteFile("szahlen.dat", "# 31119273045 8 extra text\r\n* 31119273045 8\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  EXPECT_EQ(Slot(1), (std::array<int, 7>{3, 11, 19, 27, 30, 45, 8}));
  EXPECT_EQ(Slot(2), Slot(1));
}

// The 0 is kept in the archive as read but is no number to count. The sum is therefore 6, and the
// loop finds one count each for 10 to 15 and none elsewhere.
TEST_F(DrawFilesTest, SaturdayZZZeroIsLoadedAndAddsOnlySixCounts) {
  directory.WriteFile("szahlen.dat", std::string(kLine3) + "\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  EXPECT_EQ(program.archive.at(kZZ, 1), 0);
  EXPECT_EQ(CountSum(program.frequencies), 6);
  for (int k = 1; k <= kNumbers; ++k) {
    EXPECT_EQ(program.frequencies.at(k).count, k >= 10 && k <= 15 ? 1 : 0) << "number " << k;
  }
}

TEST_F(DrawFilesTest, SaturdayCountsSevenNumbersPerDraw) {
  directory.WriteFile("szahlen.dat", std::string(kLine1) + "\r\n" + kLine2 + "\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  // Two draws of seven numbers: twelve numbers counted once and the 3 counted twice make 14.
  EXPECT_EQ(CountSum(program.frequencies), 14);
  ExpectNumberOrder(program.frequencies);
  for (const int number : {1, 2, 4, 5, 6, 8, 11, 19, 27, 30, 45, 49})
    EXPECT_EQ(program.frequencies.at(number).count, 1);
  EXPECT_EQ(program.frequencies.at(3).count, 2);
}

TEST_F(DrawFilesTest, WednesdayCountsFourteenNumbersPerDay) {
  // Draw A and B of two Wednesdays; ZZ always counts.
  directory.WriteFile("MZAHLEN.DAT",
                      "* 1 2 3 4 5 6 7*\r\n* 8 910111213 1*\r\n*444546474849 1*\r\n* 1 2 3 4 5 6 7*\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "mzahlen.dat", false);
  // Four lines of seven numbers make 28. The 1 is in all four, twice as first number and twice as
  // ZZ, so its count of 4 holds only if the ZZ is counted in draw A and draw B alike.
  EXPECT_EQ(CountSum(program.frequencies), 28);
  EXPECT_EQ(program.frequencies.at(1).count, 4);
  EXPECT_EQ(program.frequencies.at(7).count, 2);
  EXPECT_EQ(program.frequencies.at(13).count, 1);
  EXPECT_EQ(program.frequencies.at(14).count, 0);
  EXPECT_EQ(Slot(2), (std::array<int, 7>{8, 9, 10, 11, 12, 13, 1}));
}

TEST_F(DrawFilesTest, SortingPutsHighestFirstAndEqualCountsInNumberOrder) {
  directory.WriteFile("szahlen.dat", std::string(kLine1) + "\r\n" + kLine2 + "\r\n");
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  SortFrequencyTable(program.frequencies);
  // 3 leads with two counts, then the twelve numbers drawn once follow in ascending order. The
  // other 36 numbers fill places 14 to 49, from 7 up to 48.
  const int expected[] = {3, 1, 2, 4, 5, 6, 8, 11, 19, 27, 30, 45, 49};
  for (int place = 1; place <= 13; ++place) {
    EXPECT_EQ(program.frequencies.at(place).number, expected[place - 1]) << "place " << place;
  }
  EXPECT_EQ(program.frequencies.at(1).count, 2);
  EXPECT_EQ(program.frequencies.at(13).count, 1);
  // Then the numbers never drawn, ascending.
  EXPECT_EQ(program.frequencies.at(14).number, 7);
  EXPECT_EQ(program.frequencies.at(49).number, 48);
  EXPECT_EQ(program.frequencies.at(49).count, 0);

  // Sorting an already sorted table must change nothing, as equal counts are placed by number and
  // do not swap.
  const FrequencyTable sorted = program.frequencies;
  SortFrequencyTable(program.frequencies);
  for (int place = 1; place <= kNumbers; ++place)
    EXPECT_EQ(program.frequencies.at(place).number, sorted.at(place).number);

  // Loading rebuilds the table, which brings it back from sorted order to number order.
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  ExpectNumberOrder(program.frequencies);
}

TEST(SortFrequencyTable, ComparesCountsUnsigned) {
  FrequencyTable table;
  // The entry takes its count first and its number second. All counts start equal, so the two
  // changes below alone decide who leaves the number order.
  for (int k = 1; k <= kNumbers; ++k) table.at(k) = {1, static_cast<std::uint8_t>(k)};
  // Read as signed, 40000 would be -25536 and put 49 last. Unsigned it comes first, the 47 numbers
  // with count 1 fill places 2 to 48, and 20 with count 0 takes place 49.
  table.at(49).count = 40000;  // negative as a signed 16-bit value
  table.at(20).count = 0;
  SortFrequencyTable(table);
  EXPECT_EQ(table.at(1).number, 49);
  EXPECT_EQ(table.at(2).number, 1);
  EXPECT_EQ(table.at(48).number, 48);
  EXPECT_EQ(table.at(49).number, 20);
}

TEST(CountFrequencies, CountsTheGivenRangeOfDraws) {
  DrawArchive archive;
  const std::uint8_t draws[3][7] = {{1, 2, 3, 4, 5, 6, 7}, {1, 9, 10, 11, 12, 13, 0}, {1, 2, 3, 4, 5, 6, 49}};
  for (int slot = 1; slot <= 3; ++slot) {
    for (int field = 0; field < 7; ++field) archive.at(field, slot) = draws[slot - 1][field];
  }
  // Both ends of the range belong to it. Draw 2 has a ZZ of 0 and gives six counts, draw 3 gives
  // seven, together 13. The 7 stands in draw 1 alone, so its count must be 0.
  const FrequencyTable middle = CountFrequencies(archive, {2, 3});
  EXPECT_EQ(CountSum(middle), 13);
  EXPECT_EQ(middle.at(1).count, 2);
  EXPECT_EQ(middle.at(7).count, 0);
  EXPECT_EQ(middle.at(49).count, 1);
  ExpectNumberOrder(middle);
  // A range whose end lies before its start is empty: the table holds zeros and no error is
  // raised.
  EXPECT_EQ(CountSum(CountFrequencies(archive, {3, 2})), 0);
}

TEST_F(DrawFilesTest, RefusesBadLinesWithAMessageAndLeavesTheFileAlone) {
  // A field is two characters, right-aligned, without a leading zero and from 1 to 49; a cut-off
  // line shows the empty field where it stops. A ZZ of 0 is refused for Wednesday though Saturday
  // allows it, and an empty line is refused for both days although CountDrawLines counts it.
  const struct {
    bool saturday;
    const char* line;
    const char* shown;  // what the message must name
  } cases[] = {
      {true, "* a1119273045 8*", "Z1 \" a\""},
      {true, "* 01119273045 8*", "Z1 \" 0\""},
      {true, "* 3111927304! 8*", "Z6 \"4!\""},
      {true, "* 31119273050 8*", "Z6 \"50\""},
      {true, "* 311192730-1 8*", "Z6 \"-1\""},
      {true, "* 311192730458 *", "ZZ \"8 \""},
      {true, "* 3111927304550*", "ZZ \"50\""},
      {true, "* 3111927", "Z5 \"\""},
      {false, "* 31119273045 0*", "ZZ \" 0\""},
      {false, "", "leer"},
      {true, "", "leer"},
  };
  for (const auto& c : cases) {
    const std::string bytes = std::string(kLine1) + "\r\n" + c.line + "\r\n" + kLine2 + "\r\n";
    directory.WriteFile("szahlen.dat", bytes);
    try {
      LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", c.saturday);
      ADD_FAILURE() << "no error for " << c.line;
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kRangeError) << c.line;
      EXPECT_NE(error.message.find("szahlen.dat"), std::string::npos) << error.message;
      EXPECT_NE(error.message.find("Zeile 2:"), std::string::npos) << error.message;
      EXPECT_NE(error.message.find(c.shown), std::string::npos) << error.message;
    }
    // The bytes must be the same after the refusal: loading may not repair, shorten or rewrite the
    // user's file.
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), bytes);
  }
}

TEST_F(DrawFilesTest, MessageShowsControlBytesAsGlyphs) {
  // ESC followed by [ opens a terminal control sequence. Both characters fall into the first
  // field, which the message quotes, so the raw byte must not reach the screen and an arrow stands
  // in its place.
  directory.WriteFile("szahlen.dat", "*\x1B[1119273045 8*\r\n");
  try {
    LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.message.find('\x1B'), std::string::npos);
    EXPECT_NE(error.message.find("\"\u2190[\""), std::string::npos) << error.message;
  }
}

TEST_F(DrawFilesTest, HoldsAtMostThreeThousandDraws) {
  std::string bytes;
  for (int i = 0; i < kMaxDraws; ++i) bytes += std::string(kLine2) + "\r\n";
  directory.WriteFile("szahlen.dat", bytes);
  LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
  EXPECT_EQ(Slot(kMaxDraws), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 49}));
  // The same draw 3000 times gives 49 a count of 3000, so the counts must be wider than a byte.
  EXPECT_EQ(program.frequencies.at(49).count, kMaxDraws);

  bytes += std::string(kLine1) + "\r\n";
  directory.WriteFile("szahlen.dat", bytes);
  // Counting goes on past the limit and reports 3001. The limit applies when loading, and that
  // message names the number found and the number allowed.
  EXPECT_EQ(CountDrawLines("szahlen.dat"), kMaxDraws + 1);
  try {
    LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("szahlen.dat"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("3001"), std::string::npos) << error.message;
    EXPECT_NE(error.message.find("3000"), std::string::npos) << error.message;
  }
}

// A pipe in place of the archive is refused at once, counting or loading; an
// archive larger than 3000 lines of 255 characters is refused, naming the file,
// before it is held whole, while lines with text after the draw load.
TEST_F(DrawFilesTest, PipesAndOversizedFilesAreRefused) {
  // Opening a pipe for reading normally waits until someone writes to it, and nobody does here.
  // The deadline object below lives just for the calls on the pipe.
  ASSERT_EQ(mkfifo("SZAHLEN.DAT", 0644), 0);
  {
    const ReadDeadline deadline;
    for (const bool load : {false, true}) {
      SCOPED_TRACE(load ? "load" : "count");
      try {
        if (load) LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
        if (!load) CountDrawLines("szahlen.dat");
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code, kAccessDenied);
        EXPECT_NE(error.message.find("szahlen.dat"), std::string::npos) << error.message;
      }
    }
  }
  // The pipe has to go before the regular file is written, because its name in capitals also
  // answers to szahlen.dat.
  std::filesystem::remove("SZAHLEN.DAT");

  // With 200 characters of text a line has 16 + 200 + 2 = 218 bytes, and 3000 of them make 654000.
  // With 300 it is 318 bytes and 954000 in all, beyond 3000 x 255 = 765000.
  const struct {
    std::size_t textAfterDraw;
    bool loads;
  } cases[] = {{200, true}, {300, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.textAfterDraw);
    std::string bytes;
    for (int i = 0; i < kMaxDraws; ++i) bytes += kLine2 + std::string(c.textAfterDraw, 'x') + "\r\n";
    directory.WriteFile("szahlen.dat", bytes);
    // Both outcomes share this block: c.loads tells whether reaching the end or landing in the
    // handler is the right one.
    try {
      LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
      EXPECT_TRUE(c.loads);
      EXPECT_EQ(Slot(kMaxDraws), (std::array<int, 7>{1, 2, 3, 4, 5, 6, 49}));
    } catch (const RuntimeError& error) {
      EXPECT_FALSE(c.loads) << error.message;
      EXPECT_EQ(error.code, kRangeError);
      EXPECT_NE(error.message.find("Ziehungsdatei szahlen.dat"), std::string::npos) << error.message;
    }
  }
}

TEST_F(DrawFilesTest, ShippedDemoArchivesAreValidDraws) {
  for (const bool saturday : {true, false}) {
    const std::string name = saturday ? "szahlen.dat" : "mzahlen.dat";
    directory.CopyDataFile(name);
    const int count = CountDrawLines(name);
    EXPECT_GT(count, 0);
    if (!saturday) {
      // Wednesday lines come in pairs, so an odd count would mean that a draw A or B is absent.
      EXPECT_EQ(count % 2, 0) << "draw A and B per Wednesday";
    }
    LoadDrawArchive(program.archive, program.frequencies, name, saturday);
    // Seven counts per line come out only if no ZZ is 0, so this also requires a ZZ in each draw
    // of the Saturday file.
    EXPECT_EQ(CountSum(program.frequencies), 7 * count) << name;
    for (int slot = 1; slot <= count; ++slot) {
      const std::array<int, 7> draw = Slot(slot);
      for (int i = 0; i < 7; ++i) {
        for (int j = i + 1; j < 7; ++j) EXPECT_NE(draw[i], draw[j]) << name << " line " << slot;
      }
      // The end at begin() + 6 leaves out the ZZ, which need not fit into the ascending order.
      EXPECT_TRUE(std::is_sorted(draw.begin(), draw.begin() + 6)) << name << " line " << slot;
    }
  }
}

}  // namespace

// The dated archive: the line layout (good and faulty lines), reading a file
// with its messages naming file, line and value, writing it whole, appending
// and the roll of a full archive.
#include "archive/dated_archive.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/temp_directory.h"

namespace {

using ::testing::HasSubstr;

// Indices count prize classes in the order a line lists them: 0 prints as 6+SZ, 1 as 6, 3 as 5+ZZ,
// 10 as 3 and 11 as 2+SZ. A class left out keeps its value from kNoQuotas and so does not appear
// in the line.
Quotas QuotasOf(std::initializer_list<std::pair<int, std::int64_t>> known) {
  Quotas quotas = kNoQuotas;
  for (const auto& [index, cents] : known) quotas[static_cast<std::size_t>(index)] = cents;
  return quotas;
}

// Zusatzzahl 0 and kNoSuperzahl both mean "not known or none" and print as a dash.
const DatedDraw kFirst{{1955, 10, 9}, {{3, 12, 13, 16, 23, 41}, 0}, kNoSuperzahl, kNoQuotas};
const DatedDraw kWithZZ{{1991, 12, 7}, {{2, 14, 19, 31, 39, 45}, 27}, 4, QuotasOf({{10, 1234}})};
// Class 0 has a known quota of 0 cents, which must print as 6+SZ=0. Treating zero as absent would
// lose it on the way through the file.
const DatedDraw kToday{{2013, 5, 4}, {{5, 7, 11, 21, 22, 48}, 0}, 8, QuotasOf({{0, 0}, {1, 55612430}, {11, 500}})};

// Counted from 1, the date fills columns 1 to 10, the weekday 12 and 13, the six numbers two
// columns each from 15 to 31, the Superzahl 33 and the Zusatzzahl 35 and 36, right-aligned. Quotas
// follow from column 38, one blank before each.
const std::string kFirstLine = "09.10.1955 So  3 12 13 16 23 41 -  -";
const std::string kWithZZLine = "07.12.1991 Sa  2 14 19 31 39 45 4 27 3=1234";
const std::string kTodayLine = "04.05.2013 Sa  5  7 11 21 22 48 8  - 6+SZ=0 6=55612430 2+SZ=500";

TEST(DatedLine, FixedColumnsThenTheKnownQuotasInClassOrder) {
  EXPECT_EQ(DatedLine(kFirst), kFirstLine + "\r\n");
  EXPECT_EQ(DatedLine(kWithZZ), kWithZZLine + "\r\n");
  EXPECT_EQ(DatedLine(kToday), kTodayLine + "\r\n");
  DatedDraw every = kToday;
  // The largest amount a line can hold: the faulty lines below show 12 digits being refused.
  for (std::size_t k = 0; k < every.quotas.size(); ++k) every.quotas[k] = 99999999999;  // 11 digits
  const std::string line = DatedLine(every);
  // 255 characters plus CR and LF. A longer line would be written but then refused by
  // ParseDatedLine, so the widest possible draw has to fit.
  EXPECT_LE(line.size(), 257u);
  // ParseDatedLine takes a line without its end, so the two bytes CR LF are cut off first.
  EXPECT_EQ(ParseDatedLine(std::string_view(line).substr(0, line.size() - 2)), every);
}

TEST(ParseDatedLine, ReadsGoodLines) {
  // The last two cases are accepted on reading though DatedLine would not write the second like
  // that: numbers may have a leading zero. Superzahl 0 is a real value, distinct from the dash.
  const struct {
    std::string line;
    DatedDraw draw;
  } cases[] = {
      {kFirstLine, kFirst},
      {kWithZZLine, kWithZZ},
      {kTodayLine, kToday},
      {"06.12.2000 Mi  1  2  3  4  5 49 0 48", {{2000, 12, 6}, {{1, 2, 3, 4, 5, 49}, 48}, 0, kNoQuotas}},
      {"06.12.2000 Mi 01 02 03 04 05 49 9  -", {{2000, 12, 6}, {{1, 2, 3, 4, 5, 49}, 0}, 9, kNoQuotas}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ParseDatedLine(c.line), c.draw);
  }
}

TEST(ParseDatedLine, RefusesFaultyLinesNamingColumnAndValue) {
  // The first fault from the left is the one reported. With the Superzahl moved one column right,
  // column 33 is blank too, yet the message names the separator in column 34, so separators are
  // checked before that value. The last case has 63 + 220 = 283 characters and must fail on its
  // length, not on the empty quota its blanks would give.
  const struct {
    std::string line;
    std::string what;
  } cases[] = {
      {"", "Die Zeile ist leer."},
      {"31.02.2019 Sa  5  7 11 21 22 48 8  -", "Datum \"31.02.2019\""},
      {"4.5.2013   Sa  5  7 11 21 22 48 8  -", "Datum \"4.5.2013  \""},
      {"2013-05-04 Sa  5  7 11 21 22 48 8  -", "Datum \"2013-05-04\""},
      {"04.05.2013 So  5  7 11 21 22 48 8  -", "Wochentag \"So\""},
      {"04.05.2013-Sa  5  7 11 21 22 48 8  -", "Spalte 11: \"-\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8 - ", "Zusatzzahl \"- \""},
      {"04.05.2013 Sa  5  7 11 21 22 48  8 -", "Spalte 34: \"8\""},
      {"04.05.2013 Sa  5  7 11 21 22 50 8  -", "Zahl 6 \"50\" ist keine Zahl von 1 bis 49."},
      {"04.05.2013 Sa  0  7 11 21 22 48 8  -", "Zahl 1 \" 0\""},
      {"04.05.2013 Sa  5  7  7 21 22 48 8  -", "Zahl 3 \" 7\" ist nicht größer als die Zahl davor."},
      {"04.05.2013 Sa  5  7 21 11 22 48 8  -", "Zahl 4 \"11\""},
      {"04.05.2013 Sa  5  7 1x 21 22 48 8  -", "Zahl 3 \"1x\""},
      {"04.05.2013 Sa  5  7 11", "Zahl 4 \"\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 x  -", "Superzahl \"x\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8", "Zusatzzahl \"\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8 50", "Zusatzzahl \"50\" ist keine Zahl von 1 bis 49"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  7", "Zusatzzahl \" 7\" ist schon eine der sechs Zahlen."},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 7=100", "Quote \"7=100\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6+ZZ=100", "Quote \"6+ZZ=100\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6", "Quote \"6\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=1 6+SZ=2", "Quote \"6+SZ=2\" steht doppelt oder nicht in der"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=1 6=2", "Quote \"6=2\" steht doppelt"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=8.70", "Quote \"6=8.70\": der Betrag ist keine Zahl"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=", "Quote \"6=\": der Betrag"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=-5", "Quote \"6=-5\": der Betrag"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=123456789012", "Quote \"6=123456789012\": der Betrag"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=99999999999999999999", "Quote \"6=99999999999999999999\": der"},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - 6=1  5=2", "Quote \"\""},
      {"04.05.2013 Sa  5  7 11 21 22 48 8  - ", "Quote \"\""},
      {kTodayLine + std::string(220, ' '), "Die Zeile ist länger als 255 Zeichen."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    try {
      ParseDatedLine(c.line);
      // Reached only if nothing was thrown. It does not end the test, so the remaining cases still
      // run.
      ADD_FAILURE() << "line accepted";
    } catch (const DatedLineFault& fault) {
      EXPECT_THAT(fault.what, HasSubstr(c.what));
    }
  }
}

// The message of the run-time error 201 that the read or write throws.
template <typename Action>
std::string RangeErrorOf(Action action) {
  // Only RuntimeError is caught here; another exception type leaves the helper and fails the test
  // in GoogleTest.
  try {
    action();
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    return error.message;
  }
  ADD_FAILURE() << "no run-time error";
  // The empty text also fails the caller's HasSubstr check, so a missing error shows up with the
  // expected message.
  return "";
}

// A new file gets the upper-case name, as every file the program creates.
constexpr char kCreatedFile[] = "DZAHLEN.DAT";

TEST(DatedArchive, ReadsBackWhatItWroteAndAMissingFileAsNoDraws) {
  // The archive functions take no path, so the temporary folder must exist before the first call
  // and last until the test ends.
  const TempWorkingDirectory directory;
  EXPECT_TRUE(ReadDatedArchive().empty());
  WriteDatedArchive({kFirst, kWithZZ, kToday});
  EXPECT_EQ(directory.ReadFile(kCreatedFile), kFirstLine + "\r\n" + kWithZZLine + "\r\n" + kTodayLine + "\r\n");
  EXPECT_EQ(ReadDatedArchive(), (std::vector<DatedDraw>{kFirst, kWithZZ, kToday}));
  // Reading also takes bare LF line ends and a last line without one. The byte 0x1A ends the text,
  // so what follows it is not parsed as a line.
  directory.WriteFile(kCreatedFile, kFirstLine + "\n" + kTodayLine + "\x1A" + "garbage");
  EXPECT_EQ(ReadDatedArchive(), (std::vector<DatedDraw>{kFirst, kToday}));
}

TEST(DatedArchive, RefusesAFaultyFileNamingFileLineAndValue) {
  const TempWorkingDirectory directory;
  // The 10001 line feeds are all empty lines, yet the message is about their number: lines are
  // counted before the first is parsed. The size limit is 10000 lines of 257 bytes, so 2570001
  // bytes is one too many.
  const struct {
    const char* name;
    std::string file;
    std::string message;
  } cases[] = {
      {"faulty line", kFirstLine + "\r\n" + kWithZZLine + "\r\n04.05.2013 Sa  5  7 11 21 22 48 8 50\r\n",
       "Ziehungsdatei dzahlen.dat, Zeile 3: Zusatzzahl \"50\""},
      {"control character shown as its glyph", kFirstLine + "\r\n04.05.2013 Sa  5  7 11 21 22 48 \x1B  -\r\n",
       "Zeile 2: Superzahl \"\xE2\x86\x90\""},
      {"date not after the one before", kWithZZLine + "\r\n" + kFirstLine + "\r\n",
       "Ziehungsdatei dzahlen.dat, Zeile 2: Datum \"09.10.1955\" folgt nicht auf das Datum davor (07.12.1991)."},
      {"same date twice", kFirstLine + "\r\n" + kFirstLine + "\r\n", "Zeile 2: Datum \"09.10.1955\""},
      {"empty line", kFirstLine + "\r\n\r\n" + kTodayLine + "\r\n", "Zeile 2: Die Zeile ist leer."},
      {"too many lines", std::string(kMaxDatedDraws + 1, '\n'), "mehr als 10000 Zeilen"},
      {"too large", std::string(kMaxDatedDraws * 257 + 1, 'x'), "Ziehungsdatei dzahlen.dat: Die Datei ist zu groß"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    directory.WriteFile(kDatedArchiveFile, c.file);
    EXPECT_THAT(RangeErrorOf([] { ReadDatedArchive(); }), HasSubstr(c.message));
    // A failed read must leave the faulty file as it was, so that the user can still correct it.
    EXPECT_EQ(directory.ReadFile(kDatedArchiveFile), c.file);
  }
}

TEST(DatedArchive, WritesNothingOfDrawsThatWouldNotReadBack) {
  const TempWorkingDirectory directory;
  // An existing good file makes a partial or premature write visible.
  directory.WriteFile(kDatedArchiveFile, kFirstLine + "\r\n");
  DatedDraw unsorted = kToday;
  // The numbers become 48 7 11 21 22 5, so the fault is found at number 2, as 7 does not exceed
  // 48.
  std::swap(unsorted.draw.numbers[0], unsorted.draw.numbers[5]);
  DatedDraw badSuperzahl = kToday;
  badSuperzahl.superzahl = 10;
  DatedDraw badQuota = kToday;
  badQuota.quotas[3] = -7;
  // A good draw stands before the bad one, so checking while writing would already have
  // overwritten the file. The 10001 equal draws also break the date order, but the count is
  // checked first.
  const struct {
    const char* name;
    std::vector<DatedDraw> draws;
    std::string message;
  } cases[] = {
      {"numbers not ascending", {kFirst, unsorted}, "Ziehung vom 04.05.2013: Zahl 2"},
      {"Superzahl 10", {kFirst, badSuperzahl}, "Ziehung vom 04.05.2013:"},
      {"negative quota", {kFirst, badQuota}, "Ziehung vom 04.05.2013: Quote \"5+ZZ=-7\""},
      {"dates not increasing", {kToday, kFirst}, "Ziehung vom 09.10.1955: Sie folgt nicht auf die vom 04.05.2013."},
      {"too many", std::vector<DatedDraw>(kMaxDatedDraws + 1, kFirst), "10001 Ziehungen, höchstens 10000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_THAT(RangeErrorOf([&] { WriteDatedArchive(c.draws); }), HasSubstr(c.message));
    EXPECT_EQ(directory.ReadFile(kDatedArchiveFile), kFirstLine + "\r\n");
  }
}

TEST(DatedArchive, AppendsAfterTheLastDrawAndRefusesAnEarlierOne) {
  const TempWorkingDirectory directory;
  std::vector<DatedDraw> draws;
  AppendDatedDraw(draws, kFirst);  // no file yet
  DatedDraw typed = kToday;
  // Numbers typed out of order are sorted by AppendDatedDraw before storing, whereas
  // WriteDatedArchive refuses them.
  std::swap(typed.draw.numbers[0], typed.draw.numbers[5]);
  AppendDatedDraw(draws, typed);
  EXPECT_EQ(draws, (std::vector<DatedDraw>{kFirst, kToday}));
  EXPECT_EQ(directory.ReadFile(kCreatedFile), kFirstLine + "\r\n" + kTodayLine + "\r\n");

  EXPECT_THAT(RangeErrorOf([&] { AppendDatedDraw(draws, kWithZZ); }),
              HasSubstr("Ziehung vom 07.12.1991: Sie folgt nicht auf die vom 04.05.2013."));
  // A refused append must change neither the caller's vector nor the file, or the two would drift
  // apart.
  EXPECT_EQ(draws.size(), 2u);
  EXPECT_EQ(ReadDatedArchive(), draws);
}

TEST(DatedArchive, AFullArchiveDropsItsOldestDraw) {
  const TempWorkingDirectory directory;
  std::vector<DatedDraw> draws;
  DatedDraw draw = kFirst;
  for (int k = 0; k < kMaxDatedDraws; ++k) {
    draws.push_back(draw);
    // Steps of 3 and 4 days from a Sunday give Wednesdays and Sundays, strictly increasing as the
    // archive demands. After the loop the date is one step past the last stored draw: 5000 pairs
    // of 7 days, 35000 days after the first.
    draw.date = AddDays(draw.date, k % 2 == 0 ? 3 : 4);
  }
  WriteDatedArchive(draws);
  AppendDatedDraw(draws, draw);
  // Stops the test here on a wrong size, since front() and back() on an empty vector are
  // undefined.
  ASSERT_EQ(draws.size(), static_cast<std::size_t>(kMaxDatedDraws));
  // The first draw is gone, and the second, 3 days later, is now the oldest.
  EXPECT_EQ(draws.front().date, AddDays(kFirst.date, 3));
  EXPECT_EQ(draws.back().date, draw.date);
  EXPECT_EQ(ReadDatedArchive(), draws);
}

}  // namespace

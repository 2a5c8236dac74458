// Today's draw entry on the scripted console: the form, the save questions of
// both draw days, the appended archive lines, the roll of a full archive and
// the evaluation-kind menu.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <initializer_list>
#include <string>
#include <vector>

#include "archive/append_draw.h"
#include "archive/draw_files.h"
#include "evaluate/evaluate_lotto.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "screen/menu.h"
#include "support/file_size_limit.h"
#include "support/screen_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
constexpr char kReturn[] = "\r";
const std::string kTitle = " Lotto auswerten ";

// Z1..Z6 and ZZ in the order they are typed.
using Values = std::array<int, 7>;
DrawValues Draw(const Values& values) {
  DrawValues draw;
  for (int field = 0; field <= kZZ; ++field) draw.at(field) = values[static_cast<std::size_t>(field)];
  return draw;
}
Values Entered(const DrawValues& draw) {
  Values values;
  for (int field = 0; field <= kZZ; ++field) values[static_cast<std::size_t>(field)] = draw.at(field);
  return values;
}

// What a number field gets for a typed number: its digits and Return.
std::string Typed(std::initializer_list<int> numbers) {
  std::string keys;
  for (int n : numbers) keys += std::to_string(n) + kReturn;
  return keys;
}
std::string Typed(const Values& draw) {
  std::string keys;
  for (int n : draw) keys += Typed({n});
  return keys;
}
std::string ReturnTimes(int count) { return std::string(static_cast<std::size_t>(count), '\r'); }
std::string Line(const Values& draw) { return ArchiveLine(Draw(draw)); }

constexpr Values kLatestSaturday{4, 9, 17, 23, 38, 41, 12};
constexpr Values kWednesdayA{2, 5, 10, 20, 30, 40, 6};
constexpr Values kWednesdayB{1, 15, 22, 33, 44, 49, 7};
constexpr Values kToday{3, 11, 19, 27, 30, 45, 8};

class DrawEntry : public ScreenTest {
 protected:
  void SetUp() override {
    program.screen.colours.text = 3;
    program.screen.colours.numbers = 14;
    program.screen.colours.infoText = 2;
  }

  // The day's archive file with the draws, loaded as choosing the day does it.
  void OpenDay(bool saturday, const std::vector<Values>& draws) {
    const char* file = saturday ? "szahlen.dat" : "mzahlen.dat";
    std::string bytes;
    for (const Values& draw : draws) bytes += Line(draw);
    directory.WriteFile(file, bytes);
    UseDrawDay(saturday ? Day::kSaturday : Day::kWednesday);
    const std::uint16_t count = CountDrawLines(file);
    (saturday ? program.saturdayDrawCount : program.wednesdayDrawCount) = count;
    program.drawCount = count;
    LoadDrawArchive(program.archive, program.frequencies, file, saturday);
  }

  // Runs EvaluateLotto from its start with the keys; true when it stopped at
  // the end of the keys (a later Run starts it again).
  bool Run(const std::string& keys) {
    backend.Type(keys);
    next = MenuNext::kLeave;
    return RunUntilScriptEnd([&] { next = EvaluateLotto(program, kTitle); });
  }
  MenuNext next{};  // what the main menu does after EvaluateLotto returned

  bool KindMenuShown() const { return TextAt(23, 10, 34) == "1. Normal Lotto Zahlen auswerten  "; }
  std::string InfoLine(int row) const { return TextAt(2, row, 78); }
  static std::string Centred(std::string_view text) {
    const std::size_t column = 40 - text.size() / 2;
    std::string row(78, ' ');
    row.replace(column - 2, text.size(), text);
    return row;
  }
};

TEST_F(DrawEntry, FormShowsLabelsAndFieldsRowByRowAndOnlyAfterTheFieldAbove) {
  OpenDay(true, {kLatestSaturday});
  EXPECT_TRUE(Run(Typed({5, 6, 7})));
  EXPECT_EQ(TextAt(31, 10, 10), " Zahl 1   ");
  EXPECT_EQ(ColourAt(31, 10), (CellColour{3, 0, false}));
  EXPECT_EQ(TextAt(43, 10, 5), " > 5 ");
  EXPECT_EQ(ColourAt(44, 10), (CellColour{3, 0, false}));   // the marker in the label colour, steady
  EXPECT_EQ(ColourAt(46, 10), (CellColour{14, 0, false}));  // the digits in the number colour
  EXPECT_EQ(TextAt(31, 12, 10), " Zahl 3   ");
  EXPECT_EQ(TextAt(31, 13, 17), " Zahl 4   " + std::string("  => 23"));  // asked, default blinking
  EXPECT_TRUE(ColourAt(43, 13).blink);
  EXPECT_EQ(TextAt(31, 14, 20), std::string(20, ' '));  // Z5 not shown yet
  EXPECT_EQ(InfoLine(22), Centred(" Bitte geben Sie die Samstags Zahlen ein  "));
  EXPECT_EQ(InfoLine(23), Centred("Esc = Ende "));
  EXPECT_EQ(TextAt(32, 5, 17), kTitle);  // centred: 40 - 17 div 2

  OpenDay(true, {kLatestSaturday});
  EXPECT_TRUE(Run(Typed({5, 6, 7, 8, 9, 10})));
  EXPECT_EQ(TextAt(31, 16, 10), " Z.Zahl   ");
}

TEST_F(DrawEntry, DefaultsOrTheSameNumbersInAnotherOrderAskNothing) {
  const struct {
    const char* name;
    std::string keys;
  } cases[] = {
      {"Return in every field", ReturnTimes(7)},
      {"typed in another order", Typed({41, 4, 38, 9, 23, 17, 12})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDay(true, {{1, 2, 3, 4, 5, 6, 7}, kLatestSaturday});
    EXPECT_TRUE(Run(c.keys));
    EXPECT_TRUE(KindMenuShown());
    EXPECT_EQ(Entered(program.todaysDraw.a), kLatestSaturday);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line({1, 2, 3, 4, 5, 6, 7}) + Line(kLatestSaturday));
  }
}

TEST_F(DrawEntry, SaturdayDrawWithoutZZIsOfferedAndAcceptedWithReturn) {
  constexpr Values kWithoutZZ{4, 9, 17, 23, 38, 41, 0};
  OpenDay(true, {kLatestSaturday, kWithoutZZ});
  EXPECT_TRUE(Run(ReturnTimes(6)));
  EXPECT_EQ(TextAt(31, 16, 17), " Z.Zahl     => 0 ");  // the default 0 is shown like any other
  OpenDay(true, {kLatestSaturday, kWithoutZZ});
  EXPECT_TRUE(Run(ReturnTimes(7)));
  EXPECT_TRUE(KindMenuShown());
  EXPECT_EQ(Entered(program.todaysDraw.a), kWithoutZZ);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line(kLatestSaturday) + Line(kWithoutZZ));
}

TEST_F(DrawEntry, RepeatedNumberIsAskedAgainAlsoForZZ) {
  OpenDay(true, {kLatestSaturday});
  // Z3 repeats Z1, then ZZ repeats Z6 and then Z2.
  EXPECT_TRUE(Run("30\r11\r30\r3\r45\r27\r19\r19\r11\r8\r"));
  EXPECT_EQ(Entered(program.todaysDraw.a), kToday);
  EXPECT_EQ(InfoLine(22), Centred(Cp437(" Möchten Sie die Zahlen als Samstags Zahlen speichern ")));
  EXPECT_EQ(InfoLine(23), Centred(" S = Speichern    Taste = Weiter "));
}

TEST_F(DrawEntry, EscInTheFourthFieldStoresZerosAndReturnsWithoutQuestion) {
  OpenDay(true, {kLatestSaturday});
  EXPECT_FALSE(Run(Typed({1, 2, 3}) + kEsc));
  EXPECT_EQ(Entered(program.todaysDraw.a), (Values{1, 2, 3, 0, 0, 0, 0}));
  EXPECT_EQ(next, MenuNext::kStay);
  EXPECT_EQ(TextAt(31, 14, 20), std::string(20, ' '));
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line(kLatestSaturday));
}

TEST_F(DrawEntry, SaturdayAnswersAtTheSaveQuestion) {
  const struct {
    const char* key;
    bool saved, toMenu;
  } cases[] = {{"S", true, true}, {"s", true, true}, {"x", false, true}, {kEsc, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    OpenDay(true, {kLatestSaturday});
    EXPECT_EQ(Run(Typed(kToday) + c.key), c.toMenu);
    EXPECT_EQ(KindMenuShown(), c.toMenu);
    const int count = c.saved ? 2 : 1;
    EXPECT_EQ(program.drawCount, count);
    EXPECT_EQ(program.saturdayDrawCount, count);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line(kLatestSaturday) + (c.saved ? Line(kToday) : ""));
    if (c.toMenu) {
      EXPECT_EQ(TextAt(3, 4, 5), "    " + std::to_string(count));  // the count on row 4
    }
  }
  EXPECT_EQ(next, MenuNext::kStay);  // Esc at the question goes back to the main menu, which stays
}

TEST_F(DrawEntry, SavedDrawIsTheNextDefaultAndPartOfTheArchive) {
  OpenDay(true, {kLatestSaturday});
  EXPECT_FALSE(Run(Typed(kToday) + "S" + kEsc));
  EXPECT_EQ(next, MenuNext::kStay);
  for (int field = 0; field < 7; ++field) EXPECT_EQ(program.archive.at(field, 2), kToday[field]);
  EXPECT_TRUE(Run(ReturnTimes(7)));
  EXPECT_TRUE(KindMenuShown());
  EXPECT_EQ(Entered(program.todaysDraw.a), kToday);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line(kLatestSaturday) + Line(kToday));
}

TEST_F(DrawEntry, WednesdayAsksForABothWithTheirOwnDefaultsAndSavesInOrder) {
  constexpr Values kNewA{3, 4, 5, 6, 7, 8, 9}, kNewB{10, 11, 12, 13, 14, 15, 16};
  const struct {
    std::string keysA, keysB;
    std::string appended;
  } cases[] = {
      {Typed(kNewA) + "S", Typed(kNewB) + "s", Line(kNewA) + Line(kNewB)},
      {Typed(kNewA) + "x", Typed(kNewB) + "S", Line(kNewB)},
      {Typed(kNewA) + "S", ReturnTimes(7), Line(kNewA)},  // B's default is still the old B
      {ReturnTimes(7), Typed(kNewB) + "n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.appended);
    OpenDay(false, {kWednesdayA, kWednesdayB});
    EXPECT_TRUE(Run(c.keysA + c.keysB));
    EXPECT_TRUE(KindMenuShown());
    EXPECT_EQ(directory.ReadFile("mzahlen.dat"), Line(kWednesdayA) + Line(kWednesdayB) + c.appended);
    EXPECT_EQ(program.wednesdayDrawCount, 2 + c.appended.size() / 18);
  }
}

TEST_F(DrawEntry, WednesdayScreensAndQuestions) {
  const std::string entryA = Typed(kToday), answerA = "x", entryB = Typed(kToday);
  const struct {
    std::string keys;
    std::string info22, info23;
    const char* field;  // the first field, from column 43
  } steps[] = {
      {"", " Bitte geben Sie die Mittwochs Zahlen der Ziehung A ein ", " Esc = Ende ", "=> 2 "},
      {entryA, " Möchten Sie die Mittwochs Zahlen der Ziehung A speichern ? ", " S = Speichern    Taste = Weiter ",
       " > 3 "},
      {entryA + answerA, " Bitte geben Sie die Mittwochs Zahlen der Ziehung B ein ", " Esc = Ende ", "=> 1 "},
      {entryA + answerA + entryB, " Möchten Sie die Mittwochs Zahlen der Ziehung B speichern ? ",
       " S = Speichern    Taste = Weiter ", " > 3 "},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.info22);
    OpenDay(false, {kWednesdayA, kWednesdayB});
    EXPECT_TRUE(Run(step.keys));
    EXPECT_EQ(InfoLine(22), Centred(Cp437(Utf8Text(step.info22))));
    EXPECT_EQ(InfoLine(23), Centred(step.info23));
    EXPECT_EQ(TextAt(43, 10, 5), step.field);
  }
  EXPECT_EQ(TextAt(31, 11, 10), " Zahl 2   ");
  OpenDay(false, {kWednesdayA, kWednesdayB});
  EXPECT_TRUE(Run(entryA + answerA));
  EXPECT_EQ(TextAt(31, 11, 10), std::string(10, ' '));  // a fresh screen for B
  OpenDay(false, {kWednesdayA, kWednesdayB});
  EXPECT_FALSE(Run(entryA + answerA + entryB + kEsc));
  EXPECT_EQ(next, MenuNext::kStay);
  EXPECT_EQ(Entered(program.todaysDraw.b), kToday);
  EXPECT_EQ(directory.ReadFile("mzahlen.dat"), Line(kWednesdayA) + Line(kWednesdayB));
}

TEST_F(DrawEntry, WithoutArchivedDrawsEveryNumberMustBeTyped) {
  const struct {
    bool saturday;
    std::vector<Values> draws;
  } cases[] = {{true, {}}, {false, {}}, {false, {kWednesdayB}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.saturday ? "Saturday" : "Wednesday");
    SCOPED_TRACE(c.draws.size());
    OpenDay(c.saturday, c.draws);
    // Return alone is refused; the field stays empty.
    EXPECT_TRUE(Run(ReturnTimes(3)));
    EXPECT_EQ(TextAt(43, 10, 5), "=>   ");
    EXPECT_EQ(TextAt(31, 11, 10), std::string(10, ' '));
    // Esc at once is a cancelled entry, not an accepted default of zeros.
    OpenDay(c.saturday, c.draws);
    EXPECT_FALSE(Run(kEsc));
    EXPECT_EQ(Entered(program.todaysDraw.a), Values{});
    EXPECT_FALSE(KindMenuShown());
  }
  OpenDay(false, {});
  EXPECT_TRUE(Run(Typed(kToday) + "S"));
  EXPECT_EQ(directory.ReadFile("mzahlen.dat"), Line(kToday));
  EXPECT_EQ(program.drawCount, 1);
}

// Since 2013 the Saturday draw has no additional number: its Z.Zahl takes 0,
// typed or as the default, and the draw is saved with ZZ 0; Esc still cancels.
TEST_F(DrawEntry, SaturdayZZ0IsADrawWithoutAdditionalNumber) {
  constexpr Values kWithoutZZ{4, 9, 17, 23, 38, 41, 0};
  constexpr Values kTodayWithoutZZ{3, 11, 19, 27, 30, 45, 0};
  const struct {
    const char* name;
    std::vector<Values> archive;
    std::string keys;
    bool asked;  // the save question comes, and S saves
  } cases[] = {
      {"0 typed for a draw whose ZZ is 12", {kLatestSaturday}, Typed(kTodayWithoutZZ), true},
      {"the default 0 taken after six new numbers", {kWithoutZZ}, Typed({3, 11, 19, 27, 30, 45}) + kReturn, true},
      {"the default 0 of an empty archive", {}, Typed({3, 11, 19, 27, 30, 45}) + kReturn, true},
      {"0 typed after the archived numbers", {kWithoutZZ}, ReturnTimes(6) + Typed({0}), false},
      {"the archived draw typed again", {kWithoutZZ}, Typed(kWithoutZZ), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDay(true, c.archive);
    const std::string before = directory.ReadFile("szahlen.dat");
    const Values entered = c.asked ? kTodayWithoutZZ : kWithoutZZ;
    EXPECT_TRUE(Run(c.keys));
    EXPECT_EQ(Entered(program.todaysDraw.a), entered);
    EXPECT_EQ(KindMenuShown(), !c.asked);
    if (!c.asked) {
      EXPECT_EQ(directory.ReadFile("szahlen.dat"), before);
      continue;
    }
    EXPECT_EQ(TextAt(31, 16, 17), " Z.Zahl      > 0 ");
    EXPECT_EQ(InfoLine(22), Centred(Cp437(" Möchten Sie die Zahlen als Samstags Zahlen speichern ")));
    OpenDay(true, c.archive);
    EXPECT_TRUE(Run(c.keys + "S"));
    EXPECT_TRUE(KindMenuShown());
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), before + "* 31119273045 0*\r\n");
    const int slot = static_cast<int>(c.archive.size()) + 1;
    EXPECT_EQ(program.drawCount, slot);
    EXPECT_EQ(Entered(ArchivedDraw(program.archive, slot)), kTodayWithoutZZ);
  }

  OpenDay(true, {kWithoutZZ});
  EXPECT_FALSE(Run(Typed({3, 11, 19, 27, 30, 45}) + kEsc));  // Esc in the Z.Zahl is no 0
  EXPECT_EQ(next, MenuNext::kStay);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), Line(kWithoutZZ));
}

TEST_F(DrawEntry, WednesdayZZIsOneTo49) {
  OpenDay(false, {kWednesdayA, kWednesdayB});
  EXPECT_TRUE(Run(Typed({3, 11, 19, 27, 30, 45, 0})));
  EXPECT_EQ(TextAt(43, 16, 5), "=>   ");  // 0 is refused, the field waits
  OpenDay(false, {kWednesdayA, kWednesdayB});
  EXPECT_TRUE(Run(Typed({3, 11, 19, 27, 30, 45, 0, 8}) + "S"));
  EXPECT_EQ(Entered(program.todaysDraw.a), kToday);
  EXPECT_EQ(directory.ReadFile("mzahlen.dat"), Line(kWednesdayA) + Line(kWednesdayB) + Line(kToday));
}

// A full archive of 3000 draws takes the new draw in place of the oldest (on
// Wednesday of the oldest A/B pair): in the file, the archive, the frequency
// table and the counts on row 4.
TEST_F(DrawEntry, FullArchiveDropsTheOldestForTheNewDraw) {
  constexpr Values kOldest{1, 2, 5, 6, 7, 10, 13};
  std::vector<Values> saturdays(3000, kLatestSaturday);
  saturdays[0] = kOldest;
  OpenDay(true, saturdays);
  EXPECT_TRUE(Run(Typed(kToday) + "S"));
  EXPECT_EQ(InfoLine(22), Centred(Cp437(" Archiv voll: älteste Ziehung gelöscht, die neue angehängt ")));
  EXPECT_EQ(InfoLine(23), Centred(" Taste = Weiter "));
  OpenDay(true, saturdays);
  EXPECT_TRUE(Run(Typed(kToday) + "S "));
  EXPECT_TRUE(KindMenuShown());
  EXPECT_EQ(TextAt(3, 4, 5), " 3000");
  EXPECT_EQ(program.drawCount, 3000);
  EXPECT_EQ(program.saturdayDrawCount, 3000);
  std::string expected;
  for (int k = 1; k < 3000; ++k) expected += Line(kLatestSaturday);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), expected + Line(kToday));
  EXPECT_EQ(Entered(ArchivedDraw(program.archive, 1)), kLatestSaturday);
  EXPECT_EQ(Entered(ArchivedDraw(program.archive, 3000)), kToday);
  // Counted in number order: the oldest draw's numbers are gone, today's are in.
  EXPECT_EQ(program.frequencies.at(1).count, 0);
  EXPECT_EQ(program.frequencies.at(13).count, 0);
  EXPECT_EQ(program.frequencies.at(4).count, 2999);
  EXPECT_EQ(program.frequencies.at(3).count, 1);
  EXPECT_EQ(program.frequencies.at(3).number, 3);
  EXPECT_TRUE(Run(ReturnTimes(7)));  // the new draw is the next default
  EXPECT_EQ(Entered(program.todaysDraw.a), kToday);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), expected + Line(kToday));

  constexpr Values kNewA{3, 4, 5, 6, 7, 8, 9}, kNewB{10, 11, 12, 13, 14, 15, 16};
  std::vector<Values> wednesdays;
  for (int k = 0; k < 1500; ++k) {
    wednesdays.push_back(k == 0 ? Values{17, 18, 19, 21, 23, 24, 25} : kWednesdayA);
    wednesdays.push_back(k == 0 ? Values{26, 27, 28, 29, 31, 32, 34} : kWednesdayB);
  }
  std::string kept;
  for (int k = 1; k < 1500; ++k) kept += Line(kWednesdayA) + Line(kWednesdayB);
  const struct {
    std::string keys;
    std::string appended;
    int count;
  } cases[] = {
      {Typed(kNewA) + "S " + Typed(kNewB) + "S", Line(kNewA) + Line(kNewB), 3000},  // A rolls, B follows it
      {Typed(kNewA) + "x" + Typed(kNewB) + "S ", Line(kNewB), 2999},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    OpenDay(false, wednesdays);
    EXPECT_TRUE(Run(c.keys));
    EXPECT_TRUE(KindMenuShown());
    EXPECT_EQ(directory.ReadFile("mzahlen.dat"), kept + c.appended);
    EXPECT_EQ(program.drawCount, c.count);
    EXPECT_EQ(program.wednesdayDrawCount, c.count);
    EXPECT_EQ(TextAt(73, 4, 5), " " + std::to_string(c.count));
    EXPECT_EQ(program.frequencies.at(17).count, 0);
    EXPECT_EQ(program.frequencies.at(26).count, 0);
    EXPECT_EQ(program.frequencies.at(2).count, 1499);
  }
  OpenDay(false, wednesdays);
  EXPECT_TRUE(Run(Typed(kNewA) + "S"));
  EXPECT_EQ(InfoLine(22), Centred(Cp437(" Archiv voll: älteste Ziehungen A und B gelöscht, die neue angehängt ")));
}

// The full archive is rewritten whole or not at all: a file that may not be
// written, or a disk that fills up during the rewrite, ends the program with
// the file error and leaves the old file and the archive in memory as they were.
TEST_F(DrawEntry, FailedRewriteOfAFullArchiveLeavesTheOldFile) {
  const std::vector<Values> draws(3000, kLatestSaturday);
  const struct {
    const char* name;
    bool readOnly;
    rlim_t room;
    int code;
  } cases[] = {{"read-only file", true, RLIM_INFINITY, kAccessDenied}, {"disk full", false, 1000, kWriteFault}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenDay(true, draws);
    const std::string before = directory.ReadFile("szahlen.dat");
    if (c.readOnly) std::filesystem::permissions("szahlen.dat", std::filesystem::perms(0444));
    int code = 0;
    {
      const FileSizeLimit limit(c.room);
      try {
        Run(Typed(kToday) + "S");
      } catch (const RuntimeError& error) {
        code = error.code;
      }
    }
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), before);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator("."), std::filesystem::directory_iterator()), 1);
    EXPECT_EQ(program.drawCount, 3000);
    EXPECT_EQ(Entered(ArchivedDraw(program.archive, 3000)), kLatestSaturday);
    std::filesystem::permissions("szahlen.dat", std::filesystem::perms(0644));
  }
}

TEST_F(DrawEntry, KindMenuSetsTheDirectoryOfTheChosenKind) {
  OpenDay(true, {kLatestSaturday});
  EXPECT_TRUE(Run(ReturnTimes(7)));
  EXPECT_EQ(TextAt(23, 13, 34), "2. V E W  Systeme Zahlen auswerten");
  EXPECT_EQ(TextAt(23, 16, 34), "3. Vollsysteme Zahlen auswerten   ");
  EXPECT_EQ(InfoLine(22), Centred(" Bitte eine Auswahl treffen "));
  EXPECT_EQ(InfoLine(23), Centred(" Esc = Ende "));
  EXPECT_EQ(TextAt(32, 5, 17), kTitle);  // centred: 40 - 17 div 2
  // The kind's directory, as its file choice of "heute" (the first system) shows it.
  const struct {
    const char* keys;
    const char* directory;
  } cases[] = {{"11", "NORMAL\\"}, {"211", "VEW\\"}, {"311", "VOLL\\"}};
  directory.CopyDataFile("tab609.vew");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    OpenDay(true, {kLatestSaturday});
    Run(ReturnTimes(7) + c.keys);  // the file choice waits for keys
    const std::string shown = "\\" + std::string(c.directory);
    EXPECT_EQ(TextAt(29, 8, static_cast<int>(shown.size())), shown);
  }
  OpenDay(true, {kLatestSaturday});
  Run(ReturnTimes(7) + "11");
  EXPECT_EQ(TextAt(34, 6, 12), "Normal-Lotto");
}

}  // namespace

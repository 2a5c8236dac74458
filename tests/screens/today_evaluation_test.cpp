// The evaluation by today's rules (`kugelfix heute`, Lotto auswerten) on the
// scripted console at 80 x 24: a small dated archive and game file whose
// classes and money are worked out by hand, the Superzahl of the ticket
// remembered per game file, the range dialogue and its defaults, Esc during
// a run, and today's numbers against the archive.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "evaluate/normal_evaluation.h"
#include "evaluate/vollsystem_menu.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "screen/menu.h"
#include "screen/text.h"
#include "support/evaluation_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
constexpr char kReturn[] = "\r";

// Ticket lines 1 2 3 4 5 6 and 1 2 20 21 22 23 with Superzahl 5 against:
//   07.12.2011 (no money):  line 1: 6 hits, SZ 3   -> class 2
//   04.05.2013 (1,00 EUR):  line 1: 3 hits + SZ    -> class 7, quota 20,00
//                           line 2: 2 hits + SZ    -> class 9, fixed 5,00
//   19.09.2020 (1,00 EUR):  line 2: 5 hits, SZ 0   -> class 4, no quota known
//   23.09.2020 (1,20 EUR):  line 1: 4 hits + SZ    -> class 5, quota 0
//                           line 2: 2 hits + SZ    -> class 9, fixed 6,00
const std::string kArchive =
    "07.12.2011 Mi  1  2  3  4  5  6 3  7\r\n"
    "04.05.2013 Sa  1  2  3 10 11 12 5  - 3+SZ=2000 2+SZ=500\r\n"
    "19.09.2020 Sa  1  2 20 21 22 40 0  -\r\n"
    "23.09.2020 Mi  1  2  3  4 30 31 5  - 4+SZ=0\r\n";
const std::vector<std::vector<int>> kTicket = {{1, 2, 3, 4, 5, 6}, {1, 2, 20, 21, 22, 23}};
constexpr std::int64_t kFee = 25;  // cents per ticket and draw with money

const std::string kLabels[] = {"Kl. 1  6 Richtige + SZ", "Kl. 2  6 Richtige     ", "Kl. 3  5 Richtige + SZ",
                               "Kl. 4  5 Richtige     ", "Kl. 5  4 Richtige + SZ", "Kl. 6  4 Richtige     ",
                               "Kl. 7  3 Richtige + SZ", "Kl. 8  3 Richtige     ", "Kl. 9  2 Richtige + SZ"};

// What the money rows show.
struct Money {
  std::string stake, win;
  long long withoutQuota;
  std::string balance;
};

class TodayEvaluationScreen : public EvaluationTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(directory.Path() / "NORMAL");
    program.screen.colours = {6, 3, 14, 4, 0, 5, 2};
    directory.WriteFile("dzahlen.dat", kArchive);
    program.datedDraws = ReadDatedArchive();
    UseDatedDraws(program);
    UseDrawDay(Day::kToday);
    // Today's draw taken as the archive's last.
    program.todaysDatedDraw = program.datedDraws.back();
    program.todaysDraw.a = program.todaysDatedDraw.draw;
    program.feeCents = kFee;
    GameFile("NORMAL/TIPP.Z6", kTicket);
  }

  bool Run(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { next = RunNormalEvaluation(program, " Normal  Lotto auswerten ", "z6 "); });
  }
  MenuNext next{};

  static std::string ChosenPath(const std::string& path) { return WorkingDirectory() + "\\" + path; }
  std::string Row(int row) const { return TextAt(2, row, 78); }

  // The nine classes from row 10, labels in the text colour, counts in the
  // numbers colour right-aligned in ten places after " => ".
  void ExpectClasses(const std::vector<long long>& counts) const {
    for (std::size_t c = 0; c < 9; ++c) {
      const int row = 10 + static_cast<int>(c);
      SCOPED_TRACE(row);
      EXPECT_EQ(TextAt(4, row, 36), kLabels[c] + " => " + Field(counts[c], 10));
      EXPECT_EQ(ColourAt(4, row).fg, program.screen.colours.text);
      EXPECT_EQ(ColourAt(39, row).fg, program.screen.colours.numbers);
    }
  }
  // Rows 11 to 14 from column 44: label, "=> ", the value right-aligned in
  // 17 places, then the unit.
  void ExpectMoney(const Money& money) const {
    EXPECT_EQ(TextAt(44, 11, 35), "Einsatz    => " + Field17(money.stake) + " EUR");
    EXPECT_EQ(TextAt(44, 12, 35), "Gewinn     => " + Field17(money.win) + " EUR");
    EXPECT_EQ(TextAt(44, 13, 35), "ohne Quote => " + Field(money.withoutQuota, 17) + "    ");
    EXPECT_EQ(TextAt(44, 14, 35), "Bilanz     => " + Field17(money.balance) + " EUR");
    EXPECT_EQ(ColourAt(44, 11).fg, program.screen.colours.text);
    EXPECT_EQ(ColourAt(74, 11).fg, program.screen.colours.numbers);
    EXPECT_EQ(ColourAt(76, 11).fg, program.screen.colours.text);
  }
  static std::string Field17(const std::string& text) { return std::string(17 - text.size(), ' ') + text; }
  void ExpectNote(bool shown) const {
    const std::string note = Cp437("Ziehungen vor dem 04.05.2013 zählen nach heutigen Klassen, ohne Geld");
    if (shown) {
      ExpectCentred(19, note, program.screen.colours.text);
    } else {
      EXPECT_EQ(Row(19), std::string(78, ' '));
    }
  }
  // The screen stays inside the frame of rows 1 to 24; row 25 is unused.
  void ExpectWithin80x24() const {
    for (int row = 6; row <= 20; ++row) {
      EXPECT_EQ(TextAt(1, row, 1), "\xBA") << row;
      EXPECT_EQ(TextAt(80, row, 1), "\xBA") << row;
    }
    EXPECT_EQ(TextAt(1, 24, 1), "\xC8");
    EXPECT_EQ(TextAt(1, 25, 80), std::string(80, ' '));
  }
};

TEST_F(TodayEvaluationScreen, SinceLottoCountsTheNineClassesAndTheMoneyOfARange) {
  // From 01.12.2011, to the last draw and both days as offered.
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + "01.12.2011" + kReturn + kReturn + kReturn));
  ExpectCentred(5, " Normal Lotto Gewinnermittlung seit es Lotto gibt ", program.screen.colours.title);
  ExpectCentred(6, "Normal-Lotto", program.screen.colours.title);
  ExpectCentred(7, ChosenPath("NORMAL\\TIPP.Z6"), program.screen.colours.text);
  EXPECT_EQ(TextAt(4, 8, 33), "Superzahl Ihres Spielscheins  > 5");
  EXPECT_EQ(TextAt(4, 9, 59), "Ziehungen vom  > 01.12.2011 bis  > 23.09.2020 Tage  > beide");
  ExpectClasses({0, 1, 0, 1, 1, 0, 1, 0, 2});
  // Stake: 2 fields x (1,00 + 1,00 + 1,20) + 3 x 0,25 fee = 7,15; winnings
  // 20,00 + 5,00 + 6,00 = 31,00; class 4 (no quota) and class 5 (quota 0)
  // are "ohne Quote".
  ExpectMoney({"7,15", "31,00", 2, "23,85"});
  ExpectNote(true);
  ExpectCounters(2, 2, 4);
  ExpectCentred(22, "Auswertung fertig     Datei " + CutFromLeft(ChosenPath("NORMAL\\TIPP.Z6"), 38) +
                        Cp437(" löschen ? "));
  ExpectWithin80x24();
}

TEST_F(TodayEvaluationScreen, TheRangeDialogueOffersFrom04052013ToTheLastDrawOnBothDays) {
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn));
  EXPECT_EQ(TextAt(4, 9, 27), "Ziehungen vom => 04.05.2013");
  EXPECT_TRUE(ColourAt(18, 9).blink);
  ExpectCentred(22, Cp437(" Ab welchem Datum sollen die Ziehungen zählen ? "));
  ExpectCentred(23, " TT.MM.JJJJ    Esc = Ende ");
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + kReturn));
  EXPECT_EQ(TextAt(32, 9, 17), "bis => 23.09.2020");
  ExpectCentred(22, Cp437(" Bis zu welchem Datum sollen die Ziehungen zählen ? "));
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + kReturn + kReturn));
  EXPECT_EQ(TextAt(50, 9, 13), "Tage => beide");
  ExpectCentred(22, " An welchen Tagen ?    M = Mittwoch    S = Samstag    B = beide ");

  // All three taken as offered: the draws from 04.05.2013, all with money.
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + kReturn + kReturn + kReturn));
  ExpectClasses({0, 0, 0, 1, 1, 0, 1, 0, 2});
  ExpectMoney({"7,15", "31,00", 2, "23,85"});
  ExpectNote(false);
  ExpectCounters(2, 2, 3);

  // Wednesdays only, from 2011: the first and the last draw; money of the last.
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + "01.12.2011" + kReturn + kReturn + "m" + kReturn));
  EXPECT_EQ(TextAt(50, 9, 13), "Tage  > Mi   ");
  ExpectClasses({0, 1, 0, 0, 1, 0, 0, 0, 1});
  ExpectMoney({"2,65", "6,00", 1, "3,35"});  // 2 x 1,20 + 0,25
  ExpectNote(true);
  ExpectCounters(2, 2, 2);

  // Saturdays up to 31.12.2019: the draw of 04.05.2013 alone.
  EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + kReturn + "31.12.2019" + kReturn + "S" + kReturn));
  ExpectClasses({0, 0, 0, 0, 0, 0, 1, 0, 1});
  ExpectMoney({"2,25", "25,00", 0, "22,75"});
  ExpectCounters(2, 2, 1);
}

TEST_F(TodayEvaluationScreen, AWrongDateIsRefusedAndEscInTheDialogueShowsTheChooserAgain) {
  const struct {
    const char* name;
    std::string keys;
    std::string message;
  } cases[] = {
      {"no such day", "31.04.2013\r", " 31.04.2013 ist kein Datum: bitte TT.MM.JJJJ mit Punkten eingeben "},
      {"to before from", "\r01.01.2013\r", " Der 01.01.2013 liegt vor dem 04.05.2013 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Run(std::string("3") + kReturn + "5" + kReturn + c.keys));
    ExpectCentred(22, c.message);
    ExpectCentred(23, " Bitte neu eingeben    Esc = Ende ");
  }
  // Esc in the Superzahl field, in a date or in the days: the chooser again.
  for (const std::string& keys : {std::string(kEsc), std::string("5\r") + kEsc, std::string("5\r\r\r") + kEsc}) {
    EXPECT_TRUE(Run(std::string("3") + kReturn + keys));
    ExpectCentred(22, Cp437(" Bitte wählen Sie mit den Pfeiltasten den Dateinamen aus,unter dem Sie, "));
  }
}

TEST_F(TodayEvaluationScreen, TodayCountsTheLinesAgainstTodaysDrawAsEntered) {
  EXPECT_TRUE(Run(std::string("1") + kReturn + "5" + kReturn));
  ExpectCentred(5, " Normal Lotto Gewinnermittlung heute ", program.screen.colours.title);
  const std::string draw = "Ziehung vom 23.09.2020  1  2  3  4 30 31   Superzahl 5";
  ExpectCentred(9, draw, program.screen.colours.text);
  EXPECT_EQ(ColourAt(40 - static_cast<int>(draw.size()) / 2 + 22, 9).fg, program.screen.colours.numbers);
  ExpectClasses({0, 0, 0, 0, 1, 0, 0, 0, 1});
  ExpectMoney({"2,65", "6,00", 1, "3,35"});
  ExpectNote(false);
  ExpectCounters(2, 2, 1);
  ExpectWithin80x24();

  // A new draw of today: no quota is known yet, class 9 is fixed.
  program.todaysDatedDraw = {{2025, 5, 10}, {{1, 2, 3, 4, 5, 6}, 0}, 5, kNoQuotas};
  EXPECT_TRUE(Run(std::string("1") + kReturn + kReturn));
  ExpectClasses({1, 0, 0, 0, 0, 0, 0, 0, 1});
  ExpectMoney({"2,65", "6,00", 1, "3,35"});

  // A draw before 04.05.2013 counts by today's classes, without money.
  program.todaysDatedDraw = program.datedDraws.front();
  EXPECT_TRUE(Run(std::string("1") + kReturn + kReturn));
  ExpectClasses({0, 1, 0, 0, 0, 0, 0, 0, 0});
  EXPECT_EQ(TextAt(44, 11, 35), std::string(35, ' '));
  ExpectNote(true);
}

TEST_F(TodayEvaluationScreen, TheTicketsSuperzahlIsRememberedPerGameFile) {
  // Nothing remembered: a blank is offered, and Return takes no Superzahl.
  EXPECT_TRUE(Run(std::string("1") + kReturn));
  EXPECT_EQ(TextAt(33, 8, 4), "=>  ");
  EXPECT_TRUE(ColourAt(33, 8).blink);
  ExpectCentred(22, " Bitte geben Sie die Superzahl Ihres Spielscheins ein (0 bis 9) ");
  ExpectCentred(23, " Leertaste = ohne Superzahl    Return = Ok    Esc = Ende ");
  EXPECT_TRUE(Run(std::string("1") + kReturn + kReturn));
  ExpectClasses({0, 0, 0, 0, 0, 1, 0, 0, 0});  // 23.09.2020: 4 hits without SZ
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "SUPERZ.DAT"));

  // A typed digit is remembered and offered the next time (a new file gets
  // its name in capitals).
  EXPECT_TRUE(Run(std::string("1") + kReturn + "5" + kReturn));
  EXPECT_EQ(directory.ReadFile("SUPERZ.DAT"), "5 NORMAL\\TIPP.Z6\r\n");
  EXPECT_TRUE(Run(std::string("1") + kReturn));
  EXPECT_EQ(TextAt(33, 8, 4), "=> 5");
  EXPECT_TRUE(ColourAt(33, 8).blink);
  EXPECT_TRUE(Run(std::string("1") + kReturn + kReturn));
  ExpectClasses({0, 0, 0, 0, 1, 0, 0, 0, 1});

  // Another file has a Superzahl of its own; a typed digit replaces the offer.
  // Empty: no line is evaluated, so no Esc poll takes a key typed at the
  // deletion offer away. Listed last, so chosen at once.
  GameFile("NORMAL/ZWEI.Z6", {});
  EXPECT_TRUE(Run(std::string("1") + kReturn + "3" + kReturn));
  EXPECT_EQ(directory.ReadFile("SUPERZ.DAT"), "5 NORMAL\\TIPP.Z6\r\n3 NORMAL\\ZWEI.Z6\r\n");
  EXPECT_TRUE(Run(std::string("1") + kReturn + "7" + kReturn));
  EXPECT_EQ(directory.ReadFile("SUPERZ.DAT"), "5 NORMAL\\TIPP.Z6\r\n7 NORMAL\\ZWEI.Z6\r\n");
  // A blank typed forgets it, and so does the file's deletion.
  EXPECT_TRUE(Run(std::string("1") + kReturn + " " + kReturn));
  EXPECT_EQ(directory.ReadFile("SUPERZ.DAT"), "5 NORMAL\\TIPP.Z6\r\n");
  EXPECT_TRUE(Run(std::string("1") + kReturn + "7" + kReturn + "L"));
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "NORMAL" / "ZWEI.Z6"));
  EXPECT_EQ(directory.ReadFile("SUPERZ.DAT"), "5 NORMAL\\TIPP.Z6\r\n");

  // Lines not of the layout are passed over.
  directory.WriteFile("SUPERZ.DAT", "x NORMAL\\TIPP.Z6\r\n12 NORMAL\\TIPP.Z6\r\n4 normal\\tipp.z6\r\n");
  EXPECT_TRUE(Run(std::string("1") + kReturn));
  EXPECT_EQ(TextAt(33, 8, 4), "=> 4");
}

TEST_F(TodayEvaluationScreen, EscDuringARunLeavesTheKindWithoutTheDeletionOffer) {
  GameFile("NORMAL/TIPP.Z6", {kTicket[0], kTicket[1], kTicket[0]});
  next = MenuNext::kLeave;
  EXPECT_FALSE(Run(std::string("1") + kReturn + "5" + kReturn + kEsc));  // the sub-menu is left as well
  EXPECT_EQ(next, MenuNext::kStay);
  // Stopped after the first line, its result on the screen.
  ExpectCounters(1, 1, 1);
  ExpectClasses({0, 0, 0, 0, 1, 0, 0, 0, 0});
  ExpectCentred(22, " Ihre Zahlen werden ausgewertet ");
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "NORMAL" / "TIPP.Z6"));
}

TEST_F(TodayEvaluationScreen, TodaysNumbersAgainstTheArchiveByTodaysRules) {
  // 1 2 3 4 30 31 with Superzahl 5 against the draws from 04.05.2013: class 7
  // on 04.05.2013 (20,00), class 1 on 23.09.2020 (no quota known).
  EXPECT_TRUE(Run(std::string("2") + kReturn + kReturn + kReturn));
  ExpectCentred(5, " Heute gezogene Zahlen,mit allen Zahlen vergleichen ", program.screen.colours.title);
  ExpectCentred(7, "Ziehung vom 23.09.2020  1  2  3  4 30 31   Superzahl 5");
  ExpectClasses({1, 0, 0, 0, 0, 0, 1, 0, 0});
  ExpectMoney({"3,95", "20,00", 1, "16,05"});  // 1 field x 3,20 + 3 x 0,25
  ExpectCounters(1, 1, 3);
  ExpectCentred(22, " Auswertung fertig ");
  ExpectCentred(23, " Taste = Ende ");
  EXPECT_TRUE(Run(std::string("2") + kEsc));  // Esc in the dialogue: the sub-menu again
  ExpectCentred(12, "2. Heute gezogene Zahlen,mit allen Zahlen vergleichen");
}

TEST_F(TodayEvaluationScreen, AVollsystemLineCountsAllItsBets) {
  // 1..7 against 23.09.2020 (1 2 3 4 30 31, SZ 5): four hits; the bets that
  // leave out a hit have three (class 7, four bets), those that leave out
  // another number four (class 5, three bets). No quota of either is known.
  std::filesystem::create_directory(directory.Path() / "VOLL");
  GameFile("VOLL/TIPP.Z7", {{1, 2, 3, 4, 5, 6, 7}});
  backend.Type(std::string("11") + kReturn + "5" + kReturn);
  EXPECT_TRUE(RunUntilScriptEnd([&] { RunVollsystemMenu(program, " Vollsysteme auswerten "); }));
  ExpectClasses({0, 0, 0, 0, 3, 0, 4, 0, 0});
  ExpectMoney({"8,65", "0,00", 7, "-8,65"});  // 7 fields x 1,20 + 0,25
  ExpectCounters(1, 7, 1);
}

}  // namespace

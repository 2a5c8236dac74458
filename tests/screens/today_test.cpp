// Today's rules (`kugelfix heute`) on the scripted console: the start into the
// main menu with its status line, the entry of a dated draw (saved, refused,
// accepted as it stands), and the statistics screens over the dated archive.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "evaluate/evaluate_lotto.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "screen/menu.h"
#include "shell/start_up.h"
#include "stats/frequency_count.h"
#include "stats/list_draws.h"
#include "support/screen_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
const std::string kTitle = " Lotto auswerten ";

// The first draw of the game was on a Sunday; it counts as a weekly draw.
const std::string kSunday = "09.10.1955 So 13 17 25 36 40 41 - 14\r\n";
const std::string kWednesday = "30.04.2025 Mi  1  5 17 22 34 40 3  -\r\n";
const std::string kSaturday = "03.05.2025 Sa  2  9 11 23 38 47 7  -\r\n";
const std::string kArchive = kSunday + kWednesday + kSaturday;

// infoText, title, text, numbers, frame, menuText, background, one a line.
constexpr char kColours[] = " 2\r\n 3\r\n 5\r\n 6\r\n 1\r\n 7\r\n 4\r\n";

std::string Centred(std::string_view text) {
  const std::size_t column = 40 - text.size() / 2;
  std::string row(78, ' ');
  row.replace(column - 2, text.size(), text);
  return row;
}

class Today : public ScreenTest {
 protected:
  // The dated archive as `kugelfix heute` reads it at start-up.
  void OpenToday(const std::string& archive) {
    if (!archive.empty()) directory.WriteFile("dzahlen.dat", archive);
    program.datedDraws = ReadDatedArchive();
    UseDatedDraws(program);
    UseDrawDay(Day::kToday);
  }

  // Runs EvaluateLotto with the keys; true when it stopped at the end of the keys.
  bool Run(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { EvaluateLotto(program, kTitle); });
  }

  std::string InfoLine(int row) const { return TextAt(2, row, 78); }
  bool KindMenuShown() const { return TextAt(23, 10, 34) == "1. Normal Lotto Zahlen auswerten  "; }
};

TEST_F(Today, StartsInTheMainMenuWithTheCountsOfTheDatedArchive) {
  directory.WriteFile("dzahlen.dat", kArchive);
  directory.WriteFile("sset.set", kColours);
  // No Saturday or Wednesday archive is needed.
  backend.Type(" ");
  ASSERT_TRUE(RunUntilScriptEnd([&] { RunKugelfix(program, ScreenStart::kToday); }));
  ExpectCentred(5, Cp437(" Hauptmenü "), {3, 4, false});
  ExpectCentred(10, "1. Lotto spielen   (Zahlenermittlung)", {7, 4, false});
  // Left the weekly draws (Saturday and the Sunday of 1955), right the Wednesday draws.
  EXPECT_EQ(TextAt(3, 4, 5), "    2");
  EXPECT_EQ(TextAt(73, 4, 5), "    1");
  EXPECT_EQ(TextAt(33, 4, 14), "Lotto 6 aus 49");
  ExpectCentred(4, "Lotto 6 aus 49", {3, 4, false});
  EXPECT_EQ(program.drawCount, 3);
  // The frequencies count every draw, a Zusatzzahl where it has one.
  EXPECT_EQ(program.frequencies.at(1).number, 17);  // drawn twice, as 40 is: the lower first
  EXPECT_EQ(program.frequencies.at(1).count, 2);
  EXPECT_EQ(program.frequencies.at(3).count, 1);

  // Esc in the main menu ends the program: there is no day menu to go back to.
  backend.Type(std::string(" ") + kEsc);
  EXPECT_FALSE(RunUntilScriptEnd([&] { RunKugelfix(program, ScreenStart::kToday); }));
  EXPECT_EQ(TextAt(32, 1, 17), " Kugelfix Ende ! ");
}

TEST_F(Today, AFaultyArchiveStopsWhileTheStartScreenIsShown) {
  directory.WriteFile("dzahlen.dat", kSunday + "30.04.2025 Mi  1  5 17 22 34 50 3  -\r\n");
  backend.Type(" ");
  try {
    RunKugelfix(program, ScreenStart::kToday);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("dzahlen.dat, Zeile 2"), std::string::npos) << error.message;
  }
  EXPECT_EQ(backend.KeysLeft(), 1u);  // no key was read
}

TEST_F(Today, EntryShowsDateNumbersAndSuperzahlPrefilledWithTheLastDraw) {
  OpenToday(kArchive);
  EXPECT_TRUE(Run(""));
  EXPECT_EQ(TextAt(31, 10, 25), " Datum      => 03.05.2025");
  EXPECT_TRUE(ColourAt(43, 10).blink);
  EXPECT_EQ(InfoLine(22), Centred(" Bitte geben Sie die Ziehung mit ihrem Datum ein "));
  EXPECT_EQ(InfoLine(23), Centred(" Esc = Ende "));
  EXPECT_EQ(TextAt(31, 11, 20), std::string(20, ' '));  // Zahl 1 only after the date

  OpenToday(kArchive);
  EXPECT_TRUE(Run(std::string(7, '\r')));
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(TextAt(31, 10 + k, 10), " Zahl " + std::to_string(k) + "   ");
  }
  EXPECT_EQ(TextAt(31, 16, 17), " Zahl 6      > 47");
  EXPECT_EQ(TextAt(31, 17, 16), " Superzahl  => 7");
}

TEST_F(Today, ADrawAcceptedAsItStandsIsNotSaved) {
  OpenToday(kArchive);
  EXPECT_TRUE(Run(std::string(8, '\r')));
  EXPECT_TRUE(KindMenuShown());
  EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kArchive);
  EXPECT_EQ(program.todaysDatedDraw, program.datedDraws.back());
  EXPECT_EQ(program.todaysDraw.a, (DrawValues{{2, 9, 11, 23, 38, 47}, 0}));

  // A last draw without Superzahl: the Superzahl is typed, and the draw is
  // still the archived one, evaluated with its Zusatzzahl.
  OpenToday(kSunday);
  EXPECT_TRUE(Run(std::string(7, '\r') + "\r5\r"));  // Return alone takes no Superzahl
  EXPECT_TRUE(KindMenuShown());
  EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kSunday);
  EXPECT_EQ(program.todaysDraw.a, (DrawValues{{13, 17, 25, 36, 40, 41}, 14}));
  EXPECT_EQ(program.todaysDatedDraw.date, (DrawDate{1955, 10, 9}));
  EXPECT_EQ(program.todaysDatedDraw.superzahl, 5);
}

TEST_F(Today, ANewDrawIsSavedAtTheEndOfTheDatedArchive) {
  const struct {
    const char* key;
    bool saved, toMenu;
  } cases[] = {{"S", true, true}, {"s", true, true}, {"x", false, true}, {kEsc, false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // The first key typed replaces a prefilled value; the numbers in any order.
    const std::string entry = "10.05.2025\r47\r5\r23\r9\r38\r11\r4\r";
    OpenToday(kArchive);
    EXPECT_TRUE(Run(entry));
    EXPECT_EQ(InfoLine(22), Centred(Cp437(" Möchten Sie die Ziehung vom 10.05.2025 speichern ? ")));
    EXPECT_EQ(InfoLine(23), Centred(" S = Speichern    Taste = Weiter "));
    EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kArchive);

    OpenToday(kArchive);
    EXPECT_EQ(Run(entry + c.key), c.toMenu);
    EXPECT_EQ(KindMenuShown(), c.toMenu);
    EXPECT_EQ(directory.ReadFile("dzahlen.dat"),
              kArchive + (c.saved ? "10.05.2025 Sa  5  9 11 23 38 47 4  -\r\n" : ""));
    EXPECT_EQ(program.todaysDraw.a, (DrawValues{{5, 9, 11, 23, 38, 47}, 0}));
    EXPECT_EQ(program.drawCount, c.saved ? 4 : 3);
    EXPECT_EQ(program.saturdayDrawCount, c.saved ? 3 : 2);
    if (c.toMenu) {
      EXPECT_EQ(TextAt(3, 4, 5), c.saved ? "    3" : "    2");  // the count on row 4
    }
  }
  // Saved, the draw is the next default and part of the archive.
  OpenToday(kArchive);
  EXPECT_TRUE(Run("10.05.2025\r47\r5\r23\r9\r38\r11\r4\rS"));
  EXPECT_EQ(program.archive.at(0, 4), 5);
  EXPECT_EQ(program.archive.at(kZZ, 4), 0);
  EXPECT_TRUE(Run(""));
  EXPECT_EQ(TextAt(31, 10, 25), " Datum      => 10.05.2025");
}

TEST_F(Today, WithoutArchiveEveryFieldIsTypedAndTheFileMade) {
  OpenToday("");
  EXPECT_TRUE(Run("\r\r07.05.2025\r\r1\r2\r3\r4\r5\r6\r\r0\rS"));  // Return alone takes nothing
  EXPECT_TRUE(KindMenuShown());
  // A new file gets its name in capitals.
  EXPECT_EQ(directory.ReadFile("DZAHLEN.DAT"), "07.05.2025 Mi  1  2  3  4  5  6 0  -\r\n");
  EXPECT_EQ(program.wednesdayDrawCount, 1);
}

// A refused field is taken again with the reason on the info lines; once
// every field holds what today's draw may have, it is saved as usual.
TEST_F(Today, AWrongDateOrARepeatedNumberIsRefusedAndTheFieldTakenAgain) {
  const std::string kSaved = "07.05.2025 Mi  2  9 11 23 38 47 7  -\r\n";
  const struct {
    const char* name;
    std::string refused;  // the keys up to the refusal
    std::string message;
    int row;            // the field taken again
    std::string field;  // what it shows from column 31, its default blinking
    std::string rest;   // the keys from there to the save
    std::string saved;
  } cases[] = {
      {"a Thursday", "08.05.2025\r", " Der 08.05.2025 ist ein Do: gezogen wird mittwochs und samstags ", 10,
       " Datum      => 03.05.2025", "07.05.2025\r" + std::string(7, '\r') + "S", kSaved},
      {"a Saturday before the last draw", "26.04.2025\r",
       " Der 26.04.2025 liegt vor der letzten Ziehung vom 03.05.2025 ", 10, " Datum      => 03.05.2025",
       "07.05.2025\r" + std::string(7, '\r') + "S", kSaved},
      {"no such day", "31.04.2025\r", " 31.04.2025 ist kein Datum: bitte TT.MM.JJJJ mit Punkten eingeben ", 10,
       " Datum      => 03.05.2025", "07.05.2025\r" + std::string(7, '\r') + "S", kSaved},
      {"without its dots", "07052025\r", " 07052025 ist kein Datum: bitte TT.MM.JJJJ mit Punkten eingeben ", 10,
       " Datum      => 03.05.2025", "07.05.2025\r" + std::string(7, '\r') + "S", kSaved},
      {"a number twice", "07.05.2025\r2\r2\r", " Die 2 steht schon in dieser Ziehung ", 12, " Zahl 2     => 9",
       std::string(6, '\r') + "S", kSaved},
      {"another draw on the last draw's date", std::string(6, '\r') + "48\r\r",
       " Am 03.05.2025 ist schon gezogen: die neue Ziehung braucht ihr Datum ", 10, " Datum      => 03.05.2025",
       "07.05.2025\rS", "07.05.2025 Mi  2  9 11 23 38 48 7  -\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OpenToday(kArchive);
    EXPECT_TRUE(Run(c.refused));
    EXPECT_EQ(InfoLine(22), Centred(c.message));
    EXPECT_EQ(InfoLine(23), Centred(" Bitte neu eingeben    Esc = Ende "));
    EXPECT_EQ(TextAt(31, c.row, static_cast<int>(c.field.size())), c.field);
    EXPECT_TRUE(ColourAt(43, c.row).blink);
    EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kArchive);

    OpenToday(kArchive);
    EXPECT_TRUE(Run(c.refused + c.rest));
    EXPECT_TRUE(KindMenuShown());
    EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kArchive + c.saved);
  }
}

TEST_F(Today, EscInAFieldReturnsWithoutQuestion) {
  OpenToday(kArchive);
  EXPECT_FALSE(Run(std::string("07.05.2025\r1\r") + kEsc));
  EXPECT_FALSE(Run(kEsc));
  EXPECT_EQ(directory.ReadFile("dzahlen.dat"), kArchive);
}

// The values of a list row after the draw: Z1 in 8, Z2..Z6 in 7, ZZ in 8.
std::string Values(const std::vector<int>& v) {
  char text[80];
  std::snprintf(text, sizeof text, "%8d%7d%7d%7d%7d%7d%8d", v[0], v[1], v[2], v[3], v[4], v[5], v[6]);
  return text;
}

TEST_F(Today, TheListOfDrawsShowsTheirDates) {
  program.screen.colours.text = 3;
  program.screen.colours.background = 1;
  OpenToday(kArchive);
  backend.Type("D\r\r");
  EXPECT_TRUE(RunUntilScriptEnd([&] { ListDraws(program, " Gezogene Zahlen auflisten "); }));
  EXPECT_EQ(TextAt(7, 7, 61), "Datum   Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ");
  EXPECT_EQ(TextAt(2, 9, 66), "09.10.1955    1" + Values({13, 17, 25, 36, 40, 41, 14}));
  EXPECT_EQ(ColourAt(2, 9), (CellColour{1, 3, false}));  // the date in the bar, as its number
  EXPECT_EQ(TextAt(2, 10, 66), "30.04.2025    2" + Values({1, 5, 17, 22, 34, 40, 0}));
  EXPECT_EQ(ColourAt(2, 10).fg, 3);
  EXPECT_EQ(TextAt(2, 11, 66), "03.05.2025    3" + Values({2, 9, 11, 23, 38, 47, 0}));
  EXPECT_EQ(TextAt(2, 12, 76), std::string(76, ' '));

  ASSERT_EQ(printer.titles, std::vector<std::string>{"Ziehungen 1-3"});
  EXPECT_EQ(printer.jobs,
            std::vector<std::string>{
                "\r\n\r\n     Datum   Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ\r\n\r\n"
                "09.10.1955    1" +
                Values({13, 17, 25, 36, 40, 41, 14}) + "\r\n" + "30.04.2025    2" + Values({1, 5, 17, 22, 34, 40, 0}) +
                "\r\n" + "03.05.2025    3" + Values({2, 9, 11, 23, 38, 47, 0}) + "\r\n"});
}

// More draws than a classic day's archive holds, each with its date: the
// archive has room for them, and every screen reaches the newest.
TEST_F(Today, ADatedArchiveHoldsMoreThan3000Draws) {
  constexpr int kDraws = 4500;
  std::string archive;
  std::vector<int> drawn(50, 0);
  std::chrono::sys_days day = std::chrono::year{1980} / 1 / 2;  // a Wednesday
  std::string lastDate;
  for (int k = 1; k <= kDraws; ++k) {
    const std::chrono::year_month_day date{day};
    char line[48];
    std::snprintf(line, sizeof line, "%02u.%02u.%04d %s %2d %2d %2d %2d %2d %2d %d  -\r\n",
                  static_cast<unsigned>(date.day()), static_cast<unsigned>(date.month()), static_cast<int>(date.year()),
                  k % 2 == 1 ? "Mi" : "Sa", k % 44 + 1, k % 44 + 2, k % 44 + 3, k % 44 + 4, k % 44 + 5, k % 44 + 6,
                  k % 10);
    for (int n = k % 44 + 1; n <= k % 44 + 6; ++n) ++drawn[static_cast<std::size_t>(n)];
    archive += line;
    lastDate = std::string(line, 10);
    day += std::chrono::days{k % 2 == 1 ? 3 : 4};
  }
  OpenToday(archive);
  EXPECT_EQ(program.drawCount, kDraws);
  EXPECT_EQ(program.wednesdayDrawCount, kDraws / 2);
  EXPECT_EQ(program.saturdayDrawCount, kDraws / 2);
  // The most drawn number, the lowest of those drawn most often.
  const auto most = std::max_element(drawn.begin(), drawn.end());
  const int mostDrawn = static_cast<int>(most - drawn.begin());
  EXPECT_EQ(program.frequencies.at(mostDrawn).count, *most);  // in number order until sorted

  backend.Type(std::string(1, '\0') + static_cast<char>(79));  // End
  EXPECT_TRUE(RunUntilScriptEnd([&] { ListDraws(program, " Gezogene Zahlen auflisten "); }));
  const int n = kDraws % 44 + 1;
  EXPECT_EQ(TextAt(2, 9, 66),
            lastDate + " " + std::to_string(kDraws) + Values({n, n + 1, n + 2, n + 3, n + 4, n + 5, 0}));

  // The frequency count over the whole archive, as asked with Return twice.
  backend.Type("\r\r");
  EXPECT_TRUE(RunUntilScriptEnd([&] { CountNumbers(program, " Gezogene Zahlen "); }));
  char first[16];
  std::snprintf(first, sizeof first, "%2d=>%3d", mostDrawn, *most);
  EXPECT_EQ(TextAt(4, 12, 7), first);
}

}  // namespace

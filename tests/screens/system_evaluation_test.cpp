// The VEW and Vollsystem evaluation on the scripted console: both system
// menus, the sub-menus with the system's size, the error screens of a faulty
// table, "heute" on Wednesday (two passes) and "seit es Lotto gibt" on
// Saturday, and Esc while evaluating.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "evaluate/vew_menu.h"
#include "evaluate/vollsystem_menu.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "screen/menu.h"
#include "support/evaluation_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
constexpr char kReturn[] = "\r";
constexpr char kVewTitle[] = " V E W  Systeme auswerten ";
constexpr char kVollTitle[] = " Vollsysteme auswerten ";

class SystemEvaluation : public EvaluationTest {
 protected:
  void SetUp() override {
    for (const char* folder : {"VEW", "VOLL"}) std::filesystem::create_directory(directory.Path() / folder);
    program.screen.colours = {6, 3, 14, 4, 0, 5, 2};
    UseDrawDay(Day::kSaturday);
  }

  void Wednesday() { UseDrawDay(Day::kWednesday); }

  bool RunVew(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { next = RunVewMenu(program, kVewTitle); });
  }
  MenuNext next{};  // what the level above does after the menu returned
  bool RunVoll(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { RunVollsystemMenu(program, kVollTitle); });
  }

  static std::string ChosenPath(const std::string& path) { return WorkingDirectory() + "\\" + path; }
};

TEST_F(SystemEvaluation, VewMenuListsTheNineSystems) {
  EXPECT_TRUE(RunVew(""));
  ExpectCentred(5, kVewTitle, program.screen.colours.title);
  const std::vector<std::pair<int, std::string>> entries = {
      {8, "1. V E W  System 609 auswerten"},  {9, "2. V E W  System 610 auswerten"},
      {10, "3. V E W  System 612 auswerten"}, {11, "4. V E W  System 616 auswerten"},
      {12, "5. V E W  System 622 auswerten"}, {13, "6. V E W  System 626 auswerten"},
      {15, "7. V E W  System 710 auswerten"}, {16, "8. V E W  System 711 auswerten"},
      {17, "9. V E W  System 712 auswerten"}};
  for (const auto& [row, text] : entries) ExpectCentred(row, text, program.screen.colours.menuText);
  EXPECT_EQ(TextAt(2, 14, 78), std::string(78, ' '));
  ExpectCentred(22, " Bitte eine Auswahl treffen ", program.screen.colours.infoText);
  ExpectCentred(23, " Esc = Ende ", program.screen.colours.infoText);

  next = MenuNext::kLeave;
  EXPECT_FALSE(RunVew(kEsc));
  EXPECT_EQ(next, MenuNext::kStay);  // Esc leaves one level only
}

TEST_F(SystemEvaluation, VewSubMenuShowsTheSystemsSize) {
  struct SizeCase {
    char key;
    std::string table, heading, name, numbers, games;
  };
  const std::vector<SizeCase> cases = {
      {'1', "tab609.vew", " V E W  System 609 auswerten ", "Vew - 609", "  9", " 12"},
      {'6', "tab626.vew", " V E W  System 626 auswerten ", "Vew - 626", " 26", "130"},
      {'9', "tab712.vew", " V E W  System 712 auswerten ", "Vew - 712", " 12", "132"},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.heading);
    directory.CopyDataFile(c.table);
    EXPECT_TRUE(RunVew(std::string(1, c.key)));
    EXPECT_TRUE(backend.tones.empty());  // a correct table: no error screen
    ExpectCentred(5, c.heading, program.screen.colours.title);
    ExpectCentred(10, "1. Vew Gewinnermittlung heute             ", program.screen.colours.menuText);
    ExpectCentred(14, "2. Vew Gewinnermittlung seit es Lotto gibt", program.screen.colours.menuText);
    EXPECT_EQ(TextAt(3, 20, 16), c.numbers + " Systemzahlen");
    EXPECT_EQ(ColourAt(3, 20).fg, program.screen.colours.numbers);
    EXPECT_EQ(ColourAt(6, 20).fg, program.screen.colours.text);
    EXPECT_EQ(TextAt(61, 20, 17), " Systemspiele " + c.games);
    EXPECT_EQ(ColourAt(61, 20).fg, program.screen.colours.text);
    EXPECT_EQ(ColourAt(75, 20).fg, program.screen.colours.numbers);
    ExpectCentred(22, " Bitte eine Auswahl treffen ", program.screen.colours.infoText);
    ExpectCentred(23, " Esc = Ende ", program.screen.colours.infoText);
    // Esc: back to the system menu.
    EXPECT_TRUE(RunVew(std::string(1, c.key) + kEsc));
    ExpectCentred(5, kVewTitle, program.screen.colours.title);
    // The system's name goes along to its file choice.
    EXPECT_TRUE(RunVew(std::string(1, c.key) + "1"));
    EXPECT_EQ(CentredAt(6, c.name), c.name);
  }
}

TEST_F(SystemEvaluation, EachFaultyTableColumnHasItsErrorScreenInTurn) {
  // Column 3 has a seventh 1, column 11 only five.
  directory.WriteFile("tab609.vew",
                      "111111110000\n111110001110\n111001111100\n101101101101\n101011011011\n"
                      "100110110111\n011010111101\n011101010111\n010111101011\n");
  for (int column : {3, 11}) {
    SCOPED_TRACE(column);
    backend.tones.clear();
    EXPECT_TRUE(RunVew(column == 3 ? "1" : "1x"));
    const std::string number = std::to_string(column);
    ExpectCentred(8, " Fehler in der Tabelle tab609.vew", program.screen.colours.title);
    ExpectCentred(10, "Spalten Nr " + number, program.screen.colours.title);
    ExpectCentred(13, " Vergleichen Sie bitte die Spalte " + number + " aus der Datei tab609.vew",
                  program.screen.colours.text);
    ExpectCentred(14, " mit dem Schema, des entsprechenden V E W Systems, aus dem bei jeder ",
                  program.screen.colours.text);
    ExpectCentred(15, Cp437(" Lotto Annahmestelle erhältlichen System - Heft "), program.screen.colours.text);
    ExpectCentred(22, " Taste = Weiter ", program.screen.colours.infoText);
    ASSERT_EQ(backend.tones.size(), column == 3 ? 1u : 2u);
    EXPECT_EQ(backend.tones.back().hertz, 500);
  }
  // After the last error screen the sub-menu, with the table as it is.
  EXPECT_TRUE(RunVew("1xx"));
  ExpectCentred(5, " V E W  System 609 auswerten ", program.screen.colours.title);
  EXPECT_EQ(backend.beeps, 0);  // each x went to an error screen: the sub-menu would beep at it
}

TEST_F(SystemEvaluation, VewWednesdayTodayEvaluatesTheFileOncePerDraw) {
  Wednesday();
  directory.CopyDataFile("tab609.vew");
  Set(program.todaysDraw.a, {5, 10, 20, 25, 30, 40, 15});
  Set(program.todaysDraw.b, {1, 2, 3, 4, 5, 7, 6});
  // Line 1 wins with draw A only, line 2 with draw B only: each one game
  // with five hits and ZZ, two with five, six with four and three with three.
  GameFile("VEW/TIPP.Z9", {{10, 20, 30, 40, 5, 15, 25, 35, 45}, {1, 2, 3, 4, 5, 6, 7, 8, 9}});
  EXPECT_TRUE(RunVew(std::string("11") + kReturn));

  ExpectCentred(5, " Vew Gewinnermittlung heute ", program.screen.colours.title);
  ExpectCentred(6, "Vew - 609", program.screen.colours.title);
  EXPECT_EQ(TextAt(4, 8, 33), "A =    5  10  20  25  30  40   15");
  EXPECT_EQ(TextAt(44, 8, 33), "B =    1   2   3   4   5   7    6");
  ExpectCentred(10, ChosenPath("VEW\\TIPP.Z9"), program.screen.colours.text);
  ExpectCentred(11, " folgendes gewonnen ", program.screen.colours.text);
  ExpectTable({0, 2, 4, 12, 6});
  // The second pass, against draw B, counts neither lines nor games.
  ExpectCounters(2, 24, 2);
  ExpectCentred(22, "Auswertung fertig     Datei " + ChosenPath("VEW\\TIPP.Z9") + Cp437(" löschen ? "),
                program.screen.colours.infoText);
}

TEST_F(SystemEvaluation, VewSaturdaySinceLottoEvaluatesEveryDrawOfTheRange) {
  directory.CopyDataFile("tab609.vew");
  Archive({{1, 2, 3, 4, 5, 6, 7}, {5, 10, 20, 25, 30, 40, 15}, {1, 2, 3, 4, 5, 7, 6}, {11, 12, 13, 14, 15, 16, 0}});
  GameFile("VEW/TIPP.Z9", {{10, 20, 30, 40, 5, 15, 25, 35, 45}, {1, 2, 3, 4, 5, 6, 7, 8, 9}});
  EXPECT_TRUE(RunVew(std::string("12") + kReturn + "2" + kReturn + kReturn));

  ExpectCentred(5, " Vew Gewinnermittlung seit es Lotto gibt ", program.screen.colours.title);
  EXPECT_EQ(TextAt(4, 8, 19), "Wenn Sie ab Ziehung");
  ExpectCentred(9, ChosenPath("VEW\\TIPP.Z9"), program.screen.colours.text);
  ExpectTable({0, 2, 4, 12, 6, 0});
  ExpectCounters(2, 2 * 12 * 3, 3);
}

TEST_F(SystemEvaluation, EscDuringAnEvaluationGoesBackToTheSystemMenu) {
  directory.CopyDataFile("tab609.vew");
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  Archive({{1, 2, 3, 4, 5, 6, 7}});
  GameFile("VEW/TIPP.Z9", {{1, 2, 3, 4, 5, 6, 7, 8, 9}, {1, 2, 3, 4, 5, 6, 7, 8, 9}});
  GameFile("VOLL/TIPP.Z7", {{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}});
  for (const std::string& run : {std::string("1") + kReturn, std::string("2") + kReturn + kReturn + kReturn}) {
    SCOPED_TRACE(run);
    EXPECT_TRUE(RunVew("1" + run + kEsc));
    ExpectCentred(5, kVewTitle, program.screen.colours.title);
    EXPECT_TRUE(RunVoll("1" + run + kEsc));
    ExpectCentred(5, kVollTitle, program.screen.colours.title);
  }
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "VEW" / "TIPP.Z9"));
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "VOLL" / "TIPP.Z7"));
}

TEST_F(SystemEvaluation, VollsystemMenuListsTheTenSystemsAndZeroChoosesTheTenth) {
  EXPECT_TRUE(RunVoll(""));
  ExpectCentred(5, kVollTitle, program.screen.colours.title);
  for (int i = 0; i < 10; ++i) {
    const std::string key = std::to_string((i + 1) % 10);
    const std::string system = (i < 3 ? "00" : "0") + std::to_string(7 + i);
    ExpectCentred(8 + i, key + ". Vollsystem " + system + " auswerten", program.screen.colours.menuText);
  }

  EXPECT_TRUE(RunVoll("0"));
  ExpectCentred(5, " Vollsystem 016 auswerten ", program.screen.colours.title);
  ExpectCentred(10, "1. Vollsystem Gewinnermittlung heute             ", program.screen.colours.menuText);
  ExpectCentred(14, "2. Vollsystem Gewinnermittlung seit es Lotto gibt", program.screen.colours.menuText);
  EXPECT_EQ(TextAt(3, 20, 16), " 16 Systemzahlen");
  EXPECT_EQ(TextAt(19, 20, 60), std::string(60, ' '));  // no count of games
  ExpectCentred(22, " Bitte eine Auswahl treffen ", program.screen.colours.infoText);
  // The system's name goes along to its file choice.
  EXPECT_TRUE(RunVoll("01"));
  EXPECT_EQ(CentredAt(6, "Vollsystem 016"), "Vollsystem 016");
}

TEST_F(SystemEvaluation, VollsystemWednesdayTodayAddsTheRowsOfBothDraws) {
  Wednesday();
  // Draw A: all six and ZZ among the seven numbers; draw B: four and ZZ.
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  Set(program.todaysDraw.b, {1, 2, 3, 4, 10, 11, 7});
  GameFile("VOLL/TIPP.Z7", {{1, 2, 3, 4, 5, 6, 7}, {20, 21, 22, 23, 24, 25, 26}});
  EXPECT_TRUE(RunVoll(std::string("11") + kReturn));

  ExpectCentred(5, " Vollsystem Gewinnermittlung heute ", program.screen.colours.title);
  ExpectCentred(6, "Vollsystem 007", program.screen.colours.title);
  ExpectCentred(11, " folgendes Gewonnen ", program.screen.colours.text);
  ExpectTable({1, 6, 0, 3, 4});
  ExpectCounters(2, 14, 2);
}

TEST_F(SystemEvaluation, VollsystemSaturdaySinceLotto) {
  Archive({{1, 2, 3, 8, 9, 10, 7}, {1, 2, 3, 4, 8, 9, 0}, {1, 2, 20, 21, 22, 23, 3}});
  GameFile("VOLL/TIPP.Z7", {{1, 2, 3, 4, 5, 6, 7}});
  EXPECT_TRUE(RunVoll(std::string("12") + kReturn + kReturn + kReturn));

  ExpectCentred(5, " Vollsystem Gewinnermittlung seit es Lotto gibt ", program.screen.colours.title);
  // Three hits and ZZ: 3 and 1; four hits without ZZ: 3 and 4; two hits: nothing.
  ExpectTable({0, 0, 0, 3, 3, 5});
  ExpectCounters(1, 21, 3);
}

}  // namespace

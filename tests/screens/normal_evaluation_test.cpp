// The Normal-Lotto evaluation on the scripted console: its sub-menu, the
// "heute" and "seit es Lotto gibt" runs over a file, today's draw against the
// archive, the deletion offer and Esc while evaluating.
#include "evaluate/normal_evaluation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "screen/menu.h"
#include "support/evaluation_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
constexpr char kReturn[] = "\r";
constexpr char kMenuTitle[] = " Normal  Lotto auswerten ";
constexpr char kTodayTitle[] = " Normal Lotto Gewinnermittlung heute ";
constexpr char kSinceTitle[] = " Normal Lotto Gewinnermittlung seit es Lotto gibt ";

class NormalEvaluation : public EvaluationTest {
 protected:
  void SetUp() override {
    std::filesystem::create_directory(directory.Path() / "NORMAL");
    program.screen.colours.text = 3;
    program.screen.colours.numbers = 14;
    program.screen.colours.menuText = 2;
    program.screen.colours.infoText = 6;
    program.screen.colours.title = 5;
    Saturday();
  }

  void Saturday() { UseDrawDay(Day::kSaturday); }
  void Wednesday() { UseDrawDay(Day::kWednesday); }

  bool FileThere(const std::string& name) const { return std::filesystem::exists(directory.Path() / "NORMAL" / name); }
  // The path the chooser gives for a file of NORMAL\.
  static std::string ChosenPath(const std::string& name) { return WorkingDirectory() + "\\NORMAL\\" + name; }

  // Runs the evaluation with the keys; true when it stopped because the keys ran out.
  bool Run(const std::string& keys) {
    backend.Type(keys);
    return RunUntilScriptEnd([&] { next = RunNormalEvaluation(program, kMenuTitle, "z6 "); });
  }
  MenuNext next{};  // what the level above does after the evaluation returned

  // The question with the path, cut from the left to 38 characters so that
  // the line fits inside the frame.
  void ExpectDeletionOffer(const std::string& path) {
    const std::string shown = path.size() <= 38 ? path : "..." + path.substr(path.size() - 35);
    ExpectCentred(22, "Auswertung fertig     Datei " + shown + Cp437(" löschen ? "), program.screen.colours.infoText);
    ExpectCentred(23, Cp437(" L = Löschen      Taste = Weiter      Esc = Ende "), program.screen.colours.infoText);
  }
};

TEST_F(NormalEvaluation, SubMenuShowsItsEntriesAndEscLeaves) {
  EXPECT_TRUE(Run(""));
  ExpectCentred(5, kMenuTitle, program.screen.colours.title);
  ExpectCentred(9, "1. Normal Lotto Gewinnermittlung heute               ", program.screen.colours.menuText);
  ExpectCentred(12, "2. Heute gezogene Zahlen,mit allen Zahlen vergleichen", program.screen.colours.menuText);
  ExpectCentred(15, "3. Normal Lotto Gewinnermittlung seit es Lotto gibt  ", program.screen.colours.menuText);
  ExpectCentred(22, "Bitte eine Auswahl treffen", program.screen.colours.infoText);
  ExpectCentred(23, "Esc = Ende", program.screen.colours.infoText);

  EXPECT_FALSE(Run(kEsc));
  EXPECT_EQ(next, MenuNext::kStay);  // Esc leaves one level only
}

TEST_F(NormalEvaluation, WinTableHasSixRowsOnSaturdayAndFiveOnWednesday) {
  GameFile("NORMAL/LEER.Z6", {});
  const std::vector<std::string> saturday = {"6  Richtige/S.Z.? => ", "5  Richtige+Z.Z.  => ", "5  Richtige       => ",
                                             "4  Richtige       => ", "3  Richtige+Z.Z.  => ", "3  Richtige       => "};
  const std::vector<std::string> wednesday = {"6  Richtige      => ", "5  Richtige+z.Z. => ", "5  Richtige      => ",
                                              "4  Richtige      => ", "3  Richtige      => "};
  for (const bool onSaturday : {true, false}) {
    SCOPED_TRACE(onSaturday ? "Saturday" : "Wednesday");
    onSaturday ? Saturday() : Wednesday();
    // An empty file: the deletion offer follows at once, all counts 0.
    EXPECT_TRUE(Run(std::string("1") + kReturn));
    const std::vector<std::string>& labels = onSaturday ? saturday : wednesday;
    for (std::size_t i = 0; i < labels.size(); ++i) {
      const int row = 13 + static_cast<int>(i);
      EXPECT_EQ(TextAt(28, row, static_cast<int>(labels[i].size())), labels[i]);
      EXPECT_EQ(ColourAt(28, row).fg, program.screen.colours.text);
    }
    ExpectTable(std::vector<long long>(labels.size(), 0));
    if (!onSaturday) {
      EXPECT_EQ(TextAt(28, 18, 30), std::string(30, ' '));
    }
    ExpectDeletionOffer(ChosenPath("LEER.Z6"));
  }
}

TEST_F(NormalEvaluation, SaturdayTodayComparesEachLineOnce) {
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  GameFile("NORMAL/TIPP.Z6", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 7}, {1, 2, 3, 7, 10, 11}, {20, 21, 22, 23, 24, 25}});
  EXPECT_TRUE(Run(std::string("1") + kReturn));

  ExpectCentred(5, kTodayTitle, program.screen.colours.title);
  ExpectCentred(6, "Normal-Lotto", program.screen.colours.title);
  ExpectCentred(7, " Wenn die Zahlen  ", program.screen.colours.text);
  EXPECT_EQ(TextAt(23, 8, 33), " 1    2    3    4    5    6     7");
  EXPECT_EQ(ColourAt(23, 8).fg, program.screen.colours.numbers);
  EXPECT_EQ(TextAt(2, 8, 21), std::string(21, ' '));
  ExpectCentred(9, "gezogen wurden, dann haben Sie mit den Zahlen aus der Datei", program.screen.colours.text);
  ExpectCentred(10, ChosenPath("TIPP.Z6"), program.screen.colours.text);
  ExpectCentred(11, " folgendes gewonnen ", program.screen.colours.text);
  ExpectTable({1, 1, 0, 0, 1, 0});
  ExpectCounters(4, 4, 1);
  ExpectDeletionOffer(ChosenPath("TIPP.Z6"));
}

TEST_F(NormalEvaluation, WednesdayTodayComparesEachLineWithBothDraws) {
  Wednesday();
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  Set(program.todaysDraw.b, {1, 2, 3, 20, 21, 22, 23});
  // Five hits and ZZ in draw A, three hits in draw B.
  GameFile("NORMAL/TIPP.Z6", {{1, 2, 3, 4, 5, 7}});
  EXPECT_TRUE(Run(std::string("1") + kReturn));

  EXPECT_EQ(TextAt(4, 8, 33), "A =    1   2   3   4   5   6    7");
  EXPECT_EQ(TextAt(44, 8, 33), "B =    1   2   3  20  21  22   23");
  EXPECT_EQ(ColourAt(4, 8).fg, program.screen.colours.text);
  EXPECT_EQ(ColourAt(8, 8).fg, program.screen.colours.numbers);
  EXPECT_EQ(ColourAt(44, 8).fg, program.screen.colours.text);
  ExpectTable({0, 1, 0, 0, 1});
  ExpectCounters(1, 1, 2);
}

TEST_F(NormalEvaluation, SinceLottoComparesEachLineWithEveryDrawOfTheRange) {
  std::vector<Draw> draws;
  for (int k = 1; k <= 10; ++k) {
    draws.push_back(k % 2 == 1 ? Draw{1, 2, 3, 4, 5, 6, 7} : Draw{11, 12, 13, 14, 15, 16, 17});
  }
  Archive(draws);
  GameFile("NORMAL/TIPP.Z6",
           {{1, 2, 3, 4, 5, 6}, {11, 12, 13, 14, 15, 16}, {1, 2, 3, 4, 5, 7}, {40, 41, 42, 43, 44, 45}});

  struct RangeCase {
    std::string name, range;
    std::vector<long long> table;
    long long games, targets;
  };
  const std::vector<RangeCase> cases = {
      {"Return in both fields: the whole archive", std::string(kReturn) + kReturn, {10, 5, 0, 0, 0, 0}, 40, 10},
      {"from = to", std::string("3") + kReturn + "3" + kReturn, {1, 1, 0, 0, 0, 0}, 4, 1},
      {"from 2 to 5", std::string("2") + kReturn + "5" + kReturn, {4, 2, 0, 0, 0, 0}, 16, 4},
  };
  for (const RangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Run(std::string("3") + kReturn + c.range));
    ExpectCentred(5, kSinceTitle, program.screen.colours.title);
    EXPECT_EQ(TextAt(4, 8, 19), "Wenn Sie ab Ziehung");
    EXPECT_EQ(TextAt(31, 8, 11), "bis Ziehung");
    EXPECT_EQ(TextAt(50, 8, 29), " mit den Zahlen aus der Datei");
    ExpectCentred(9, ChosenPath("TIPP.Z6"), program.screen.colours.text);
    ExpectCentred(10, Cp437(" gespielt hätten,dann hätten Sie bis heute folgendes gewonnen "),
                  program.screen.colours.text);
    ExpectTable(c.table);
    ExpectCounters(4, c.games, c.targets);
    ExpectDeletionOffer(ChosenPath("TIPP.Z6"));
  }
}

TEST_F(NormalEvaluation, EscInTheChooserOrTheRangeFields) {
  GameFile("NORMAL/TIPP.Z6", {{1, 2, 3, 4, 5, 6}});
  Archive({{1, 2, 3, 4, 5, 6, 7}});
  // Esc in the chooser of "heute": the sub-menu again.
  EXPECT_TRUE(Run(std::string("1") + kEsc));
  ExpectCentred(5, kMenuTitle, program.screen.colours.title);
  // Esc in "ab Ziehung" or "bis Ziehung": the chooser again.
  for (const std::string& range : {std::string(kEsc), std::string(kReturn) + kEsc}) {
    EXPECT_TRUE(Run(std::string("3") + kReturn + range));
    ExpectCentred(5, kSinceTitle, program.screen.colours.title);
    EXPECT_EQ(TextAt(34, 14, 7), "TIPP.Z6");  // the chooser's selection row
    EXPECT_EQ(TextAt(4, 8, 19), std::string(19, ' '));
  }
}

TEST_F(NormalEvaluation, CompareTodayWithTheArchive) {
  std::vector<Draw> draws;
  for (int k = 1; k <= 10; ++k) {
    draws.push_back(k % 2 == 1 ? Draw{1, 2, 3, 4, 5, 6, 7} : Draw{11, 12, 13, 14, 15, 16, 17});
  }
  Archive(draws);
  struct CompareCase {
    std::string name;
    bool saturday;
    std::string range;
    std::vector<long long> table;
    long long sources, games, targets;
  };
  const std::vector<CompareCase> cases = {
      {"Saturday, whole archive", true, std::string(kReturn) + kReturn, {5, 0, 0, 0, 0, 0}, 1, 10, 10},
      {"Wednesday, whole archive", false, std::string(kReturn) + kReturn, {10, 0, 0, 0, 0}, 2, 10, 10},
      {"Saturday, from = to", true, std::string("4") + kReturn + "4" + kReturn, {0, 0, 0, 0, 0, 0}, 1, 1, 1},
      {"Wednesday, from = to", false, std::string("4") + kReturn + "4" + kReturn, {1, 0, 0, 0, 0}, 2, 1, 1},
  };
  // Today's ZZ plays no part: the archived draw's ZZ (7 or 17) is not in today's numbers.
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 17});
  Set(program.todaysDraw.b, {11, 12, 13, 14, 15, 16, 7});
  for (const CompareCase& c : cases) {
    SCOPED_TRACE(c.name);
    c.saturday ? Saturday() : Wednesday();
    EXPECT_TRUE(Run(std::string("2") + c.range));
    ExpectCentred(5, " Heute gezogene Zahlen,mit allen Zahlen vergleichen ", program.screen.colours.title);
    EXPECT_EQ(TextAt(10, 7, 19), "Wenn Sie ab Ziehung");
    EXPECT_EQ(TextAt(37, 7, 11), "bis Ziehung");
    EXPECT_EQ(TextAt(56, 7, 16), " mit den Zahlen ");
    ExpectCentred(9, Cp437("gespielt hätten, dann hätten Sie bis heute"), program.screen.colours.text);
    ExpectCentred(10, " folgendes gewonnen ", program.screen.colours.text);
    ExpectTable(c.table);
    ExpectCounters(c.sources, c.games, c.targets);
    ExpectCentred(22, " Auswertung fertig ", program.screen.colours.infoText);
    ExpectCentred(23, " Taste = Ende ", program.screen.colours.infoText);
    // Any key: back to the sub-menu.
    EXPECT_TRUE(Run("2" + c.range + "x"));
    ExpectCentred(5, kMenuTitle, program.screen.colours.title);
  }
}

TEST_F(NormalEvaluation, CompareTodayAnExtendedKeyEndsItAsOneKey) {
  Archive({{1, 2, 3, 4, 5, 6, 7}});
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  // An arrow key at " Taste = Ende ": the sub-menu waits for a key of its own
  // and has not taken the arrow's second code as a refused choice.
  EXPECT_TRUE(Run(std::string("2") + kReturn + kReturn + std::string("\0H", 2)));
  ExpectCentred(5, kMenuTitle, program.screen.colours.title);
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(NormalEvaluation, CompareTodayEscInARangeFieldGoesBackToTheSubMenu) {
  Archive({{1, 2, 3, 4, 5, 6, 7}});
  for (const std::string& range : {std::string(kEsc), std::string(kReturn) + kEsc}) {
    EXPECT_TRUE(Run("2" + range));
    ExpectCentred(5, kMenuTitle, program.screen.colours.title);
  }
}

TEST_F(NormalEvaluation, DeletionOfferKeys) {
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  struct KeyCase {
    std::string key;
    bool erased;
    const char* titleAfter;  // the chooser again, or the sub-menu
  };
  const std::vector<KeyCase> cases = {
      {"l", true, kTodayTitle}, {"L", true, kTodayTitle}, {"x", false, kTodayTitle}, {kEsc, false, kMenuTitle}};
  for (const KeyCase& c : cases) {
    SCOPED_TRACE("key " + c.key);
    // An empty file: no line is evaluated, so no Esc poll takes the key away.
    GameFile("NORMAL/TIPP.Z6", {});
    EXPECT_TRUE(Run(std::string("1") + kReturn + c.key));
    EXPECT_EQ(FileThere("TIPP.Z6"), !c.erased);
    ExpectCentred(5, c.titleAfter, program.screen.colours.title);
  }
}

TEST_F(NormalEvaluation, EscDuringAnEvaluationLeavesTheKindAndKeepsTheFile) {
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  Archive({{1, 2, 3, 4, 5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}});
  GameFile("NORMAL/TIPP.Z6", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
  for (const std::string& start : {std::string("1") + kReturn, std::string("3") + kReturn + kReturn + kReturn}) {
    next = MenuNext::kLeave;
    EXPECT_FALSE(Run(start + kEsc));   // returns by itself: the sub-menu is left as well
    EXPECT_EQ(next, MenuNext::kStay);  // and only that
    EXPECT_TRUE(FileThere("TIPP.Z6"));
    EXPECT_EQ(TextAt(3, 20, 11), Field(1, 11));  // stopped after the first line
    ExpectCentred(22, " Ihre Zahlen werden ausgewertet ", program.screen.colours.infoText);
  }
}

TEST_F(NormalEvaluation, OtherKeyDuringAnEvaluationIsSwallowed) {
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  GameFile("NORMAL/TIPP.Z6", {{1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}, {1, 2, 3, 4, 5, 6}});
  // The x is read after the first line; the deletion offer then waits for a key of its own.
  EXPECT_TRUE(Run(std::string("1") + kReturn + "x"));
  ExpectCounters(3, 3, 1);
  ExpectTable({3, 0, 0, 0, 0, 0});
  ExpectDeletionOffer(ChosenPath("TIPP.Z6"));
  EXPECT_TRUE(FileThere("TIPP.Z6"));
}

TEST_F(NormalEvaluation, LongPathsAreCutFromTheLeftInsideTheFrame) {
  // A working directory deep enough that the path does not fit a row.
  std::filesystem::path deep = directory.Path();
  for (int i = 0; i < 4; ++i) deep /= "a-rather-long-folder-name-" + std::to_string(i);
  std::filesystem::create_directories(deep / "NORMAL");
  std::filesystem::current_path(deep);
  std::ofstream(deep / "NORMAL" / "TIPP.Z6", std::ios::binary) << "* 1 2 3 4 5 6*\r\n";
  Set(program.todaysDraw.a, {1, 2, 3, 4, 5, 6, 7});
  EXPECT_TRUE(Run(std::string("1") + kReturn));

  // Row 10 holds "..." and the path's end, from column 2 to column 78.
  const std::string path = ChosenPath("TIPP.Z6");
  ASSERT_GT(path.size(), 77u);
  EXPECT_EQ(TextAt(2, 10, 77), "..." + path.substr(path.size() - 74));
  // The deletion question: the path cut so that the whole line fits.
  const std::string question = TextAt(2, 22, 77);
  const std::string end = "\\NORMAL\\TIPP.Z6" + Cp437(" löschen ? ");
  EXPECT_EQ(question.substr(0, 31), "Auswertung fertig     Datei ...");
  EXPECT_EQ(question.substr(77 - end.size()), end);
  EXPECT_EQ(TextAt(1, 22, 1), "\xBA");
  EXPECT_EQ(TextAt(80, 22, 1), "\xBA");
}

}  // namespace

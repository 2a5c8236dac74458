// The number determination on the scripted console: the kind, system and
// method menus, the common screen with its counters, saving and printing, and
// the five methods.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "archive/draw_files.h"
#include "determine/determination_screen.h"
#include "determine/kind_menu.h"
#include "determine/method_menu.h"
#include "determine/most_drawn_numbers.h"
#include "determine/own_numbers.h"
#include "determine/random_numbers.h"
#include "determine/recommended_numbers.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "screen/menu.h"
#include "support/combination_of.h"
#include "support/file_size_limit.h"
#include "support/screen_test.h"

namespace {

// Plays key scripts through the determination menus and screens and checks the text, colours,
// saved files and print jobs they leave. Run types the keys and tells whether the procedure still
// waited for a key (true) or had returned (false); a script without a closing Esc therefore
// freezes the screen for inspection. RunScreen puts a source with fixed combinations under
// DeterminationScreen, so saving, printing and counting are tested apart from the methods that
// find numbers. The later tests run the real methods and then reach them through MethodMenu and
// KindMenu. Files go into the NORMAL, VEW and VOLL folders of the test's directory.
constexpr char kEsc[] = "\x1B";
// Accepts the six presets of a number entry, one Return for each position.
const std::string kSixReturns(6, '\r');

// The numbers as the screen shows them: each right-aligned in 5 columns.
std::string Fields(const std::vector<int>& numbers) {
  std::string text;
  for (int n : numbers) {
    const std::string digits = std::to_string(n);
    // Holds for numbers of at most five digits; a longer one would make the unsigned difference
    // wrap.
    text += std::string(5 - digits.size(), ' ') + digits;
  }
  return text;
}

// Both ends are included; Range(1, 6) gives 1 to 6.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int n = first; n <= last; ++n) numbers.push_back(n);
  return numbers;
}

class Determination : public ScreenTest {
 protected:
  void SetUp() override {
    for (const char* folder : {"NORMAL", "VEW", "VOLL"}) std::filesystem::create_directory(directory.Path() / folder);
    // The seven values differ from each other, so a colour found in a cell tells which member it
    // was drawn with.
    program.screen.colours = {2, 3, 14, 4, 5, 13, 6};  // infoText, text, numbers, frame, background, title, menuText
  }

  // Normal Lotto as the kind menu gives it, with the number count in use.
  static DeterminationKind NormalLotto(int numberCount) { return {"Normal\\", "Normal Lotto", numberCount}; }

  // Runs the procedure with the keys; true when it waited for more keys.
  template <typename Procedure>
  bool Run(const std::string& keys, Procedure&& procedure) {
    backend.Type(keys);
    return RunUntilScriptEnd(procedure);
  }

  // The common screen with a source that hands out the combinations in turn
  // (the answers say how, kNext when they run out); calls counts the requests.
  bool RunScreen(const std::string& keys, const DeterminationMethod& method,
                 std::vector<std::vector<int>> combinations = {{3, 7, 14, 21, 33, 45}},
                 std::vector<Produced> answers = {}) {
    // The number count is taken from the first combination, so the combinations of one script must
    // have equal length. It also decides the file extension: six numbers are saved as .Z6.
    return Run(keys, [&] {
      DeterminationScreen(program, " Test ", NormalLotto(static_cast<int>(combinations[0].size())), method,
                          [&](Program&, DeterminationVisit& visit) {
                            // Once the list is used up its last combination is repeated, so a test
                            // about keys or counters needs only one.
                            const std::size_t i = std::min(calls, combinations.size() - 1);
                            visit.combination = CombinationOf(combinations[i]);
                            const Produced answer = calls < answers.size() ? answers[calls] : Produced::kNext;
                            ++calls;
                            return answer;
                          });
    });
  }

  std::string Row(int row) const { return TextAt(1, row, 80); }
  std::string StatusRow() const { return TextAt(2, 20, 75); }
  std::string Status(int saved, int combination, int printed) const {
    auto aligned = [](int value, int width) {
      const std::string digits = std::to_string(value);
      return std::string(static_cast<std::size_t>(width) - digits.size(), ' ') + digits;
    };
    // The parts add up to the 75 columns StatusRow reads from column 2. "Kombination Nr" starts at
    // column 32 and the last digit of its number stands in column 51. Values wider than their
    // field do not fit this helper; the test of the large counters writes its rows out instead.
    return aligned(saved, 5) + " = Gespeichert" + std::string(11, ' ') + "Kombination Nr" + aligned(combination, 6) +
           std::string(10, ' ') + "Gedruckt =" + aligned(printed, 5);
  }
  // The numbers on rows 9 and 11 from column c, k div 2 of them on row 9.
  void ExpectShown(int column, const std::vector<int>& numbers) {
    // With an odd count the larger half goes to row 11: nine numbers stand as four above five.
    const std::size_t onRow9 = numbers.size() / 2;
    const std::vector<int> first(numbers.begin(), numbers.begin() + static_cast<long>(onRow9));
    const std::vector<int> second(numbers.begin() + static_cast<long>(onRow9), numbers.end());
    EXPECT_EQ(TextAt(column, 9, static_cast<int>(5 * first.size())), Fields(first));
    EXPECT_EQ(TextAt(column, 11, static_cast<int>(5 * second.size())), Fields(second));
  }
  std::string SavedFile(const std::string& name) const { return directory.ReadFile("NORMAL/" + name); }
  bool NormalFolderEmpty() const { return std::filesystem::is_empty(directory.Path() / "NORMAL"); }

  // Counts on across the runs of one test, so it must be set to 0 before a run whose requests are
  // counted or whose combinations start over.
  std::size_t calls = 0;
};

// The text is the default file name. The flag says what Esc does at the message of a printer that
// is not ready: true leaves the screen, false goes back to it.
constexpr DeterminationMethod kLeaving{"Zufallsz", true};   // as the random screen
constexpr DeterminationMethod kWaiting{"Systemat", false};  // as the systematic screen
// Each number takes two columns between the asterisks without a separator, so 3, 7, 14 becomes " 3
// 714".
const std::string kLine = "* 3 714213345*\r\n";
constexpr std::string_view kScreenInfo = " S = Zahlen speichern   D = Drucken   Leertaste = Weitere Zahlen ermitteln ";

TEST_F(Determination, CombinationStandsFromColumnOnRowsNineAndEleven) {
  struct Case {
    int numberCount, column;  // c = 39 - (5 x k) div 4
  };
  // ShowCombination is called here without the screen around it, so the background has to be set
  // by hand.
  console.SetBackground(5);
  // Traced for nine numbers: 45 div 4 is 11 and 39 - 11 gives column 28. For 26 numbers it is 39 -
  // 32 = 7.
  for (const Case& c : {Case{6, 32}, Case{7, 31}, Case{9, 28}, Case{10, 27}, Case{16, 19}, Case{22, 12}, Case{26, 7}}) {
    SCOPED_TRACE(c.numberCount);
    console.ClearScreen();
    // Starting at 20 gives two digits to each number, up to 45 for the widest case.
    ShowCombination(program, CombinationOf(Range(20, 19 + c.numberCount)), 0);
    ExpectShown(c.column, Range(20, 19 + c.numberCount));
    EXPECT_EQ(TextAt(c.column - 1, 9, 1), " ");
    // A field is five columns wide, so column + 4 holds the last digit of the first number on row
    // 11.
    EXPECT_EQ(ColourAt(c.column + 4, 11), (CellColour{14, 5, false}));
  }
}

TEST_F(Determination, ScreenShowsTitlesFirstCombinationAndStatusRow) {
  EXPECT_TRUE(RunScreen("", kLeaving));
  EXPECT_EQ(CentredAt(5, " Test "), " Test ");
  EXPECT_EQ(TextAt(34, 6, 12), "Normal Lotto");
  EXPECT_EQ(ColourAt(34, 6), (CellColour{13, 5, false}));
  ExpectShown(32, {3, 7, 14, 21, 33, 45});
  // The first combination already counts as 1 before a key is pressed.
  EXPECT_EQ(StatusRow(), Status(0, 1, 0));
  EXPECT_EQ(ColourAt(32, 20), (CellColour{3, 5, false}));
  EXPECT_EQ(ColourAt(51, 20), (CellColour{14, 5, false}));
  EXPECT_EQ(CentredAt(22, kScreenInfo), kScreenInfo);
  EXPECT_EQ(TextAt(34, 23, 13), " Esc  = Ende ");
}

// The Return belongs to the name field. The second S has none, so had the screen asked again, the
// script would have ended in the dialogue with one line saved.
TEST_F(Determination, FirstSaveAsksForTheNameThenEverySaveAppends) {
  EXPECT_TRUE(RunScreen("S\rS", kLeaving));
  EXPECT_EQ(SavedFile("ZUFALLSZ.Z6"), kLine + kLine);
  EXPECT_EQ(StatusRow(), Status(2, 1, 0));
  EXPECT_EQ(TextAt(35, 14, 11), "Dateiname !");
  EXPECT_EQ(TextAt(35, 17, 11), "Zufallsz.Z6");
}

TEST_F(Determination, SaveDialogueAsksWithTheInfoLinesAndTheDefaultName) {
  EXPECT_TRUE(RunScreen("S", kLeaving));
  const std::string second = Cp437(" oder übernehmen Sie den voreingestellten Dateinamen mit Return ");
  EXPECT_EQ(CentredAt(22, " Bitte geben Sie einen anderen Dateinamen ein,"),
            " Bitte geben Sie einen anderen Dateinamen ein,");
  EXPECT_EQ(CentredAt(23, second), second);
  EXPECT_EQ(TextAt(37, 14, 8), "Zufallsz");
}

TEST_F(Determination, EscInTheSaveDialogueLeavesWithoutWriting) {
  // kWaiting is used on purpose: its Esc stays on the screen at the printer message, yet in the
  // save dialogue Esc leaves for this method too.
  EXPECT_FALSE(RunScreen(std::string("S") + kEsc, kWaiting));
  EXPECT_TRUE(NormalFolderEmpty());
}

TEST_F(Determination, NextVisitStartsAtZeroAndAsksForTheNameAgain) {
  // The first visit ends with one line saved and one printed, so counters or a file name carried
  // over would show in the second.
  EXPECT_FALSE(RunScreen(std::string("S\rD") + kEsc, kLeaving));
  EXPECT_EQ(SavedFile("ZUFALLSZ.Z6"), kLine);
  calls = 0;
  EXPECT_TRUE(RunScreen("S", kLeaving));
  EXPECT_EQ(StatusRow(), Status(0, 1, 0));
  EXPECT_EQ(TextAt(37, 14, 8), "Zufallsz");  // the name field is open again
}

// "A" appends to a file whatever its end looks like: the line stands on a
// line of its own before any Ctrl-Z, so the evaluation reads it.
TEST_F(Determination, AppendedLineFollowsTheFilesLastLine) {
  const std::string old = "* 1 2 3 4 5 6*";
  // A lone CR at the end is completed to CR LF rather than followed by a second CR, and a closing
  // Ctrl-Z is dropped, since a reader would stop at it and miss the new line.
  const struct {
    const char* name;
    std::string before, after;
  } cases[] = {
      {"last line with CR LF", old + "\r\n", old + "\r\n" + kLine},
      {"last line without line end", old, old + "\r\n" + kLine},
      {"last line ended by a lone CR", old + "\r", old + "\r\n" + kLine},
      {"Ctrl-Z at the end", old + "\r\n\x1A", old + "\r\n" + kLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    directory.WriteFile("NORMAL/ZUFALLSZ.Z6", c.before);
    // The Return takes the default name, and A answers the question about the existing file.
    EXPECT_TRUE(RunScreen("S\rA", kLeaving));
    EXPECT_EQ(SavedFile("ZUFALLSZ.Z6"), c.after);
    // Reading it back by its DOS path in lower case must find the upper-case file and see two
    // separate lines.
    EXPECT_EQ(ReadTextFile("normal\\zufallsz.z6", {kAllLines, 1000}, "zufallsz.z6").lines.size(), 2u);
  }
}

// A full disk at the first line leaves the folder as it was: no new file,
// an overwritten file with its old lines, no temporary file.
TEST_F(Determination, FailedFirstLineLeavesTheFolderAsItWas) {
  const struct {
    const char* name;
    std::string keys, before;
    // The appended case leaves exactly the 16 bytes of the old line, so the old content still fits
    // and the first byte of the new line does not.
    rlim_t room;  // no room for the new line
  } cases[] = {
      {"new file", "S\r", "", 0},
      {"overwritten file", "S\rJ", kLine, 0},
      {"appended file", "S\rA", kLine, kLine.size()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The relative path reaches the same file as directory.WriteFile because the test runs inside
    // its own directory.
    std::filesystem::remove("NORMAL/ZUFALLSZ.Z6");
    if (!c.before.empty()) directory.WriteFile("NORMAL/ZUFALLSZ.Z6", c.before);
    int code = 0;
    {
      // The limit ends with this block, so the checks below and the next case's WriteFile work
      // without it.
      const FileSizeLimit full(c.room);
      try {
        RunScreen(c.keys, kLeaving);
      } catch (const RuntimeError& error) {
        code = error.code;
      }
    }
    EXPECT_EQ(code, kWriteFault);
    EXPECT_EQ(std::filesystem::exists("NORMAL/ZUFALLSZ.Z6"), !c.before.empty());
    EXPECT_EQ(SavedFile("ZUFALLSZ.Z6"), c.before);
    // Where there was no old file the folder must be quite empty, which also shows a temporary
    // file left behind.
    EXPECT_EQ(NormalFolderEmpty(), c.before.empty());
  }
}

// A first save killed at its write (as by kill -9 or a power loss) leaves the
// chooser no empty file: a new file is not there, an overwritten one keeps
// its lines.
TEST_F(Determination, FirstSaveKilledAtItsWriteLeavesNoEmptyFile) {
  const struct {
    const char* name;
    std::string keys, before;
  } cases[] = {
      {"new file", "S\r", ""},
      {"overwritten file", "S\rJ", kLine},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove("NORMAL/ZUFALLSZ.Z6");
    if (!c.before.empty()) directory.WriteFile("NORMAL/ZUFALLSZ.Z6", c.before);
    // The save runs in a child process because the signal ends the whole process; the parent then
    // looks at the files it left.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The first byte written into a file ends the process with SIGXFSZ.
      ::signal(SIGXFSZ, SIG_DFL);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      // Only the soft limit is lowered; the hard limit read before is kept, as setrlimit takes
      // both values together.
      limit.rlim_cur = 0;
      ::setrlimit(RLIMIT_FSIZE, &limit);
      // The child should die in this call. If nothing was written it goes on to _exit(0), which
      // skips the test's teardown, so the parent's directory stays, and the signal check below
      // fails.
      RunScreen(c.keys, kLeaving);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << status;
    const std::vector<std::string> offered =
        c.before.empty() ? std::vector<std::string>{} : std::vector<std::string>{"ZUFALLSZ.Z6"};
    // The check asks what the chooser lists for Z6 and not whether the folder is empty, since a
    // killed process cannot clean up after itself.
    EXPECT_EQ(ListFiles("NORMAL\\", "Z6"), offered);
    EXPECT_EQ(SavedFile("ZUFALLSZ.Z6"), c.before);
  }
}

// Both lines of the visit go into one job, which closes when Esc leaves the screen. A finished job
// stands in printer.jobs, an open one in printer.text. The line number is right-aligned in two
// columns before the bracket, and the title is the system name and the screen title without its
// outer blanks.
TEST_F(Determination, PrintWithReadyPrinter) {
  EXPECT_FALSE(RunScreen(std::string("DD") + kEsc, kLeaving));
  EXPECT_EQ(printer.jobs, (std::vector<std::string>{" 1) 3  7 14 21 33 45\r\n 2) 3  7 14 21 33 45\r\n"}));
  EXPECT_EQ(printer.text, "");  // the job ends when the screen is left
  EXPECT_EQ(printer.titles, std::vector<std::string>{"Normal Lotto: Test"});

  // This visit is left open to read its status row: the printed count starts again at 1 although
  // two lines were printed before.
  EXPECT_TRUE(RunScreen("D", kLeaving));
  EXPECT_EQ(StatusRow(), Status(0, 1, 1));
}

// A visit's job is named after the system and the method, as the screen's
// rows 6 and 5 show them; the next visit is a job of its own.
TEST_F(Determination, PrintJobIsNamedAfterSystemAndMethod) {
  // The keys make two visits from one menu: 1 prints, steps on with the space bar, prints and
  // leaves; 5 takes nine Returns, one for each number of the system, prints and leaves. The menu
  // is waiting at the end, hence true.
  EXPECT_TRUE(Run(std::string("1D D") + kEsc + "5" + std::string(9, '\r') + "D" + kEsc,
                  [&] { MethodMenu(program, " Kind ", {"Normal\\", "Vew - 609", 9}); }));
  ASSERT_EQ(printer.jobs.size(), 2u);
  // Only the line numbers are compared, since the random numbers come from the clock.
  EXPECT_EQ(printer.jobs[0].substr(0, 3), " 1)");
  EXPECT_NE(printer.jobs[0].find("\r\n 2)"), std::string::npos) << "both lines of the visit in its job";
  EXPECT_EQ(printer.titles, (std::vector<std::string>{Cp437(Utf8Text("Vew - 609: Zufällige Zahlen ermitteln")),
                                                      "Vew - 609: Eigene Zahlen eingeben"}));
}

TEST_F(Determination, PrinterNotReadyThenEsc) {
  struct Case {
    const DeterminationMethod* method;
    bool leaves;
  };
  for (const Case& c : {Case{&kLeaving, true}, Case{&kWaiting, false}}) {
    SCOPED_TRACE(c.leaves);
    printer.ready = false;
    calls = 0;
    // Run answers true for a screen that still waits, so the expectation is the flag turned round.
    EXPECT_EQ(RunScreen(std::string("D") + kEsc, *c.method), !c.leaves);
    EXPECT_EQ(printer.text, "");
    // Coming back from the message shows the same combination again; the source is not asked for
    // another.
    EXPECT_EQ(calls, 1u);
    if (!c.leaves) {
      ExpectShown(32, {3, 7, 14, 21, 33, 45});
      EXPECT_EQ(StatusRow(), Status(0, 1, 0));
      EXPECT_EQ(CentredAt(22, kScreenInfo), kScreenInfo);
    }
  }
}

TEST_F(Determination, PrinterSwitchedOnAtTheMessageThenSpacePrintsAndShowsTheNext) {
  // The printer is asked once at D and again after the key at the message, so the second answer
  // lets the line print.
  printer.readyAnswers = {false, true};
  // The one space does two things: it ends the message, which prints combination 1, and then
  // counts as the screen's own key, which brings combination 2.
  EXPECT_TRUE(RunScreen("D ", kWaiting, {{3, 7, 14, 21, 33, 45}, {1, 2, 3, 4, 5, 6}}));
  EXPECT_EQ(printer.text, " 1) 3  7 14 21 33 45\r\n");
  ExpectShown(32, {1, 2, 3, 4, 5, 6});
  EXPECT_EQ(StatusRow(), Status(0, 2, 1));
}

TEST_F(Determination, PrinterStillOffAfterTheKeyPrintsNothing) {
  printer.ready = false;
  EXPECT_TRUE(RunScreen("Dx", kWaiting));
  EXPECT_EQ(printer.text, "");
  // The second question comes after the x; as the answer is still no, the screen returns with
  // nothing printed.
  EXPECT_EQ(printer.readyCalls, 2);
  EXPECT_EQ(StatusRow(), Status(0, 1, 0));
  EXPECT_EQ(CentredAt(22, kScreenInfo), kScreenInfo);
}

TEST_F(Determination, OtherKeysChangeNothing) {
  EXPECT_TRUE(RunScreen("x7\r", kLeaving));
  EXPECT_EQ(calls, 1u);
  EXPECT_EQ(StatusRow(), Status(0, 1, 0));
  EXPECT_TRUE(NormalFolderEmpty());
}

TEST_F(Determination, ExtendedKeysAreOneKeyAndChangeNothing) {
  // Delete's second code is 'S', F10's 'D', Down's 'P': none of them saves or prints.
  for (const std::uint8_t scanCode : {83, 68, 80}) {
    SCOPED_TRACE(static_cast<int>(scanCode));
    calls = 0;
    printer.readyCalls = 0;
    // The extended key is queued before RunScreen adds its empty script, so it is the only key of
    // the run.
    backend.Extended(scanCode);
    EXPECT_TRUE(RunScreen("", kLeaving));
    EXPECT_EQ(calls, 1u);
    EXPECT_EQ(printer.readyCalls, 0);
    EXPECT_EQ(StatusRow(), Status(0, 1, 0));
    EXPECT_EQ(CentredAt(22, kScreenInfo), kScreenInfo);
    EXPECT_TRUE(NormalFolderEmpty());
  }
}

TEST_F(Determination, CountersGoOnPastSixteenBits) {
  // The counts as a long visit has left them; then one save, one print and one more combination.
  const struct {
    std::uint32_t saved, combination, printed;
    const char* row;  // columns 2 .. 78 of row 20
  } cases[] = {
      {65535, 65535, 65535, "65536 = Gespeichert           Kombination Nr 65537          Gedruckt =65536  "},
      {99999, 475018, 99999,  // the last combination of the systematic walk of VEW 626
       "100000 = Gespeichert          Kombination Nr475020          Gedruckt =100000 "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    calls = 0;
    // A run that ends while waiting leaves its job open, so its text would still be there for the
    // next case.
    printer.text.clear();
    const bool waited = Run("S\rD ", [&] {
      DeterminationScreen(program, " Test ", NormalLotto(6), kLeaving, [&](Program&, DeterminationVisit& visit) {
        // The counters are set within the first request only; the screen then adds one for that
        // combination and one more after the space, so 65535 becomes 65537 and 475018 becomes
        // 475020.
        if (calls++ == 0) {
          visit.savedCounter = c.saved;
          visit.combinationCounter = c.combination;
          visit.printedCounter = c.printed;
        }
        visit.combination = CombinationOf({3, 7, 14, 21, 33, 45});
        return Produced::kNext;
      });
    });
    EXPECT_TRUE(waited);
    // Read two columns wider than StatusRow: a sixth printed digit stands in column 77 and a blank
    // must follow. A sixth digit of the saved count takes one of the blanks after it, so
    // "Kombination Nr" keeps its column.
    EXPECT_EQ(TextAt(2, 20, 77), c.row);
    EXPECT_EQ(printer.text.substr(0, printer.text.find(')') + 1), std::to_string(c.printed + 1) + ")");
    // With the file still there, the next case's S and Return would end at the question about the
    // existing file and take D as its answer.
    std::filesystem::remove(directory.Path() / "NORMAL" / "ZUFALLSZ.Z6");
  }
}

TEST_F(Determination, WalkAtItsEndStartsTheScreenAfresh) {
  // The third request answers that the walk starts again.
  EXPECT_TRUE(RunScreen("S\rD  S\r", kWaiting, {{3, 7, 14, 21, 33, 45}, {1, 2, 3, 4, 5, 6}, {3, 7, 14, 21, 33, 45}},
                        {Produced::kNext, Produced::kNext, Produced::kFirstAgain}));
  EXPECT_EQ(StatusRow(), Status(0, 1, 0));
  ExpectShown(32, {3, 7, 14, 21, 33, 45});
  EXPECT_EQ(TextAt(34, 16, 15), "Datei Existiert");  // the save file was forgotten
  EXPECT_EQ(printer.jobs.size(), 1u);
}

TEST_F(Determination, RandomNumbersFromTheClock) {
  backend.time = {12, 34, 56, 78};  // gives 7 15 17 32 34 43
  // The space asks for a second combination while the scripted clock stands still.
  EXPECT_TRUE(Run(" ", [&] { RandomNumbers(program, " Zufall ", NormalLotto(6)); }));
  ExpectShown(32, {7, 15, 17, 32, 34, 43});  // seeded anew: the same again
  EXPECT_EQ(StatusRow(), Status(0, 2, 0));
}

// The frequency table sorted: 32, 38, 26, 25, 49, 40, 43 lead, then the others
// in number order.
void FillFrequencies(FrequencyTable& table) {
  const int leading[] = {32, 38, 26, 25, 49, 40, 43};
  // Place and number are the same here, which the next line relies on; it works only before the
  // table is sorted.
  for (int number = 1; number <= 49; ++number) table.at(number) = {10, static_cast<std::uint8_t>(number)};
  // The counts fall from 100 for 32 to 94 for 43, so these seven have a fixed order; the others
  // tie at 10.
  for (int i = 0; i < 7; ++i) table.at(leading[i]).count = static_cast<std::uint16_t>(100 - i);
}

TEST_F(Determination, MostDrawnNumbersWalkThePlacesOfTheTable) {
  FillFrequencies(program.frequencies);
  // The table is sorted before the call, as this screen walks its places as they stand.
  SortFrequencyTable(program.frequencies);
  EXPECT_TRUE(Run("", [&] { MostDrawnNumbers(program, " Meist ", NormalLotto(6)); }));
  ExpectShown(32, {32, 38, 26, 25, 49, 40});
  EXPECT_TRUE(Run(" S\r", [&] { MostDrawnNumbers(program, " Meist ", NormalLotto(6)); }));
  // One step replaces place 6 (40) by place 7 (43) and keeps the first five.
  ExpectShown(32, {32, 38, 26, 25, 49, 43});
  EXPECT_EQ(SavedFile("MEISTGEZ.Z6"), "*323826254943*\r\n");
}

TEST_F(Determination, MostDrawnNumbersForNineNumbers) {
  FillFrequencies(program.frequencies);
  SortFrequencyTable(program.frequencies);
  EXPECT_TRUE(Run(" ", [&] { MostDrawnNumbers(program, " Meist ", NormalLotto(9)); }));
  // Places 1..5 and 7..10: 32 38 26 25 49, then 43 and the places 8..10 (1, 2, 3).
  ExpectShown(28, {32, 38, 26, 25, 49, 43, 1, 2, 3});
}

// A row for the two entry tests: the keys are typed into the entry, then the line saved and the
// combination count are compared.
struct EntryCase {
  const char* name;
  std::string keys;  // then "S", Return
  std::string line;
  int combinations;
};

TEST_F(Determination, OwnNumbersEntry) {
  // In the third case the 2 typed first makes the preset 2 of position 2 a double, so its Return
  // is refused, the 8 takes that position and four Returns finish. In the last two, the space
  // opens a second entry whose presets are the combination just entered, not 1 to 6.
  const EntryCase cases[] = {
      {"Return six times", kSixReturns, "* 1 2 3 4 5 6*\r\n", 1},
      {"typed first number", "7\r" + std::string(5, '\r'), "* 7 2 3 4 5 6*\r\n", 1},
      {"double refused", "2\r\r8\r" + std::string(4, '\r'), "* 2 8 3 4 5 6*\r\n", 1},
      {"presets after the space bar", "9\r" + std::string(5, '\r') + " " + kSixReturns, "* 9 2 3 4 5 6*\r\n", 2},
      {"typed over a preset after the space bar", kSixReturns + " " + "\r\r\r\r\r" + "49\r", "* 1 2 3 4 549*\r\n", 2},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case saves under the same name and must find no file there, or the Return would be
    // followed by a question.
    std::filesystem::remove(directory.Path() / "NORMAL" / "EIGENEZA.Z6");
    EXPECT_TRUE(Run(c.keys + "S\r", [&] { OwnNumbers(program, " Eigene ", NormalLotto(6)); }));
    EXPECT_EQ(SavedFile("EIGENEZA.Z6"), c.line);
    EXPECT_EQ(StatusRow(), Status(1, c.combinations, 0));
  }
}

TEST_F(Determination, OwnNumbersEntryShowsPresetsMarksAndCounter) {
  EXPECT_TRUE(Run("", [&] { OwnNumbers(program, " Eigene ", NormalLotto(9)); }));
  ExpectShown(28, Range(1, 9));
  // The first field starts at column 28, so its single digit stands in column 32 and that of
  // position 2 in column 37.
  EXPECT_EQ(ColourAt(32, 9), (CellColour{3, 5, true}));  // position 1 blinks in the text colour
  EXPECT_EQ(ColourAt(37, 9), (CellColour{14, 5, false}));
  EXPECT_EQ(TextAt(37, 10, 4), "=> 1");
  // The combination counts only once its last number is entered.
  EXPECT_EQ(TextAt(32, 20, 20), "Kombination Nr     0");
  EXPECT_NE(Row(22).find(Cp437("Bitte geben Sie ihre Zahlen ein oder übernehmen Sie die")), std::string::npos);
  EXPECT_NE(Row(23).find("voreingestellten Zahlen mit Return     Esc  =  Ende"), std::string::npos);

  EXPECT_TRUE(Run("\r\r\r\r", [&] { OwnNumbers(program, " Eigene ", NormalLotto(9)); }));
  EXPECT_EQ(ColourAt(32, 11), (CellColour{3, 5, true}));  // position 5 stands first on row 11
  // Position 4 has gone back to the plain number colour after its Return.
  EXPECT_EQ(ColourAt(47, 9), (CellColour{14, 5, false}));

  EXPECT_TRUE(Run(std::string(9, '\r'), [&] { OwnNumbers(program, " Eigene ", NormalLotto(9)); }));
  EXPECT_EQ(TextAt(32, 20, 20), "Kombination Nr     1");
  // The arrow with the preset is wiped when the entry is complete.
  EXPECT_EQ(TextAt(36, 10, 8), std::string(8, ' '));
  EXPECT_EQ(ColourAt(52, 11), (CellColour{14, 5, false}));
}

TEST_F(Determination, DoubleNumberIsRefusedWithTheSamePreset) {
  EXPECT_TRUE(Run("2\r\r", [&] { OwnNumbers(program, " Eigene ", NormalLotto(6)); }));
  EXPECT_NE(Row(22).find("Eine Zahl kann nicht doppelt eingegeben werden"), std::string::npos);
  EXPECT_NE(Row(23).find("Bitte geben Sie eine andere Zahl ein !     Esc  =  Ende"), std::string::npos);
  // The refused position keeps its preset 2 and goes on blinking; the entry does not start over.
  EXPECT_EQ(TextAt(37, 10, 4), "=> 2");
  EXPECT_EQ(ColourAt(41, 9), (CellColour{3, 5, true}));  // still position 2

  // A new visit repeats the keys and adds the 8: the message gives way to the usual info lines and
  // the blinking moves on one field, from column 41 to 46.
  EXPECT_TRUE(Run("2\r\r8\r", [&] { OwnNumbers(program, " Eigene ", NormalLotto(6)); }));
  ExpectShown(32, {2, 8, 3, 4, 5, 6});
  EXPECT_EQ(ColourAt(46, 9), (CellColour{3, 5, true}));  // position 3 follows
  EXPECT_NE(Row(22).find(Cp437("Bitte geben Sie ihre Zahlen ein")), std::string::npos);
}

TEST_F(Determination, EscDuringTheEntryLeavesWithoutWriting) {
  // Esc is tried at the first position, at the third, and in the second entry after a finished
  // combination.
  for (const std::string& keys : {std::string(kEsc), "\r\r" + std::string(kEsc), kSixReturns + " \r" + kEsc}) {
    EXPECT_FALSE(Run(keys, [&] { OwnNumbers(program, " Eigene ", NormalLotto(6)); }));
  }
  EXPECT_TRUE(NormalFolderEmpty());
  EXPECT_TRUE(Run("", [&] { OwnNumbers(program, " Eigene ", NormalLotto(6)); }));
  // A visit left halfway passes nothing on; the next one offers 1 to 6 again.
  ExpectShown(32, Range(1, 6));
}

// Only the first entry is preset from the frequency table. After 1 is typed over 32, the second
// entry offers 1 38 26 25 49 40, so six Returns save that line. The default file name is the one
// OwnNumbers uses.
TEST_F(Determination, RecommendationOffersTheMostDrawnNumbersOnce) {
  const EntryCase cases[] = {
      {"Return six times", kSixReturns, "*323826254940*\r\n", 1},
      {"second entry offers the last combination", "1\r" + std::string(5, '\r') + " " + kSixReturns,
       "* 13826254940*\r\n", 2},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Filled again for each case because the screen sorts the table in place, and a sorted one
    // would not show that it does.
    FillFrequencies(program.frequencies);  // unsorted: the screen sorts it
    std::filesystem::remove(directory.Path() / "NORMAL" / "EIGENEZA.Z6");
    EXPECT_TRUE(Run(c.keys + "S\r", [&] { RecommendedNumbers(program, " Empfehlung ", NormalLotto(6)); }));
    EXPECT_EQ(SavedFile("EIGENEZA.Z6"), c.line);
    EXPECT_EQ(StatusRow(), Status(1, c.combinations, 0));
  }
  EXPECT_TRUE(Run("", [&] { RecommendedNumbers(program, " Empfehlung ", NormalLotto(6)); }));
  ExpectShown(32, {32, 38, 26, 25, 49, 40});
}

TEST_F(Determination, MethodMenuStartsEachMethodWithItsTitleNameAndEsc) {
  struct Case {
    char key;
    std::string entryKeys;  // what the method needs before "S"
    const char* title;
    const char* defaultName;
    bool escAtPrinterMessageLeaves;
  };
  const Case cases[] = {
      {'1', "", " Zufällige Zahlen ermitteln ", "Zufallsz", true},
      {'2', "", " Systematisch Zahlen ermitteln ", "Systemat", false},
      {'3', "", " Meist gezogene Zahlen ", "Meistgez", false},
      {'4', kSixReturns, " Kugelfix Zahlenempfehlung ", "Eigeneza", true},
      {'5', kSixReturns, " Eigene Zahlen eingeben ", "Eigeneza", true},
  };
  const std::string entries[] = {"1. Zufällige Zahlen ermitteln     ", "2. Systematisch Zahlen ermitteln  ",
                                 "3. Meist gezogene Zahlen ermitteln", "4. Kugelfix Zahlenempfehlung      ",
                                 "5. Eigene Zahlen eingeben         "};
  // Methods 3 and 4 take their numbers from this table.
  FillFrequencies(program.frequencies);
  auto runMenu = [&] { MethodMenu(program, " Normal Lotto Zahlen ermitteln ", NormalLotto(6)); };
  EXPECT_TRUE(Run("", runMenu));
  for (int i = 0; i < 5; ++i) EXPECT_EQ(TextAt(23, 9 + 2 * i, 34), Cp437(Utf8Text(entries[i])));
  EXPECT_EQ(CentredAt(5, " Normal Lotto Zahlen ermitteln "), " Normal Lotto Zahlen ermitteln ");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    const std::string title = Cp437(Utf8Text(c.title));
    // The script stops in the name field, where the default name can still be read.
    EXPECT_TRUE(Run(std::string(1, c.key) + c.entryKeys + "S", runMenu));
    EXPECT_EQ(CentredAt(5, title), title);
    EXPECT_EQ(TextAt(37, 14, 8), c.defaultName);

    printer.ready = false;
    EXPECT_TRUE(Run(std::string(1, c.key) + c.entryKeys + "D" + kEsc, runMenu));
    // Row 5 tells where Esc led: to the menu's title if the method was left, or still the method's
    // own.
    const std::string expectedTitle = c.escAtPrinterMessageLeaves ? " Normal Lotto Zahlen ermitteln " : title;
    EXPECT_EQ(CentredAt(5, expectedTitle), expectedTitle);
    printer.ready = true;
  }
}

TEST_F(Determination, EveryKindAndSystemReachesItsMethodsWithItsNumberCount) {
  struct Case {
    std::string keys;  // kind menu, system menu
    const char* methodTitle;
    const char* systemName;
    int numberCount;
    const char* directory;
  };
  const Case cases[] = {
      {"1", " Normal Lotto Zahlen ermitteln ", "Normal Lotto", 6, "Normal\\"},
      {"21", " V E W  System 609 Zahlen ermitteln ", "Vew - 609", 9, "Vew\\"},
      {"22", " V E W  System 610 Zahlen ermitteln ", "Vew - 610", 10, "Vew\\"},
      {"23", " V E W  System 612 Zahlen ermitteln ", "Vew - 612", 12, "Vew\\"},
      {"24", " V E W  System 616 Zahlen ermitteln ", "Vew - 616", 16, "Vew\\"},
      {"25", " V E W  System 622 Zahlen ermitteln ", "Vew - 622", 22, "Vew\\"},
      {"26", " V E W  System 626 Zahlen ermitteln ", "Vew - 626", 26, "Vew\\"},
      {"27", " V E W  System 710 Zahlen ermitteln ", "Vew - 710", 10, "Vew\\"},
      {"28", " V E W  System 711 Zahlen ermitteln ", "Vew - 711", 11, "Vew\\"},
      {"29", " V E W  System 712 Zahlen ermitteln ", "Vew - 712", 12, "Vew\\"},
      {"31", " Vollsystem 007 Zahlen ermitteln ", "Vollsystem 007", 7, "Voll\\"},
      {"32", " Vollsystem 008 Zahlen ermitteln ", "Vollsystem 008", 8, "Voll\\"},
      {"33", " Vollsystem 009 Zahlen ermitteln ", "Vollsystem 009", 9, "Voll\\"},
      {"34", " Vollsystem 010 Zahlen ermitteln ", "Vollsystem 010", 10, "Voll\\"},
      {"35", " Vollsystem 011 Zahlen ermitteln ", "Vollsystem 011", 11, "Voll\\"},
      {"36", " Vollsystem 012 Zahlen ermitteln ", "Vollsystem 012", 12, "Voll\\"},
      {"37", " Vollsystem 013 Zahlen ermitteln ", "Vollsystem 013", 13, "Voll\\"},
      {"38", " Vollsystem 014 Zahlen ermitteln ", "Vollsystem 014", 14, "Voll\\"},
      {"39", " Vollsystem 015 Zahlen ermitteln ", "Vollsystem 015", 15, "Voll\\"},
      {"30", " Vollsystem 016 Zahlen ermitteln ", "Vollsystem 016", 16, "Voll\\"},
  };
  auto runKindMenu = [&] { KindMenu(program, " Lotto spielen "); };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    // Emptied for each case because systems of equal size share a file name: 610 and 710 both save
    // SYSTEMAT.Z10 in VEW, and a file already there would bring up a question instead of the name.
    for (const char* folder : {"NORMAL", "VEW", "VOLL"}) {
      for (const auto& file : std::filesystem::directory_iterator(directory.Path() / folder)) {
        std::filesystem::remove(file.path());
      }
    }
    EXPECT_TRUE(Run(c.keys, runKindMenu));
    EXPECT_EQ(CentredAt(5, c.methodTitle), c.methodTitle);

    // The systematic screen shows 1..k: the number count in use.
    EXPECT_TRUE(Run(c.keys + "2S\r", runKindMenu));
    EXPECT_EQ(CentredAt(6, c.systemName), c.systemName);
    // The product is taken before the division, as in the column rule above: nine numbers give 45
    // / 4 = 11 and column 28.
    ExpectShown(39 - 5 * c.numberCount / 4, Range(1, c.numberCount));
    const std::string shownName = "Systemat.Z" + std::to_string(c.numberCount);
    // The blank after the name makes sure that no further digit follows the number count.
    EXPECT_EQ(TextAt(35, 17, static_cast<int>(shownName.size()) + 1), shownName + " ");
    // Saved in the kind's directory (a new file gets an upper-case name).
    std::string folder(c.directory, std::strlen(c.directory) - 1);
    for (char& letter : folder) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    EXPECT_TRUE(std::filesystem::exists(directory.Path() / folder / ("SYSTEMAT.Z" + std::to_string(c.numberCount))));
  }
}

TEST_F(Determination, SystemMenusShowTheirEntries) {
  auto runKindMenu = [&] { KindMenu(program, " Lotto spielen "); };
  EXPECT_TRUE(Run("", runKindMenu));
  EXPECT_EQ(TextAt(23, 10, 34), "1. Normal Lotto Zahlen ermitteln  ");
  EXPECT_EQ(TextAt(23, 13, 34), "2. V E W  Systeme Zahlen ermitteln");
  EXPECT_EQ(TextAt(23, 16, 34), "3. Vollsysteme Zahlen ermitteln   ");

  EXPECT_TRUE(Run("2", runKindMenu));
  EXPECT_EQ(CentredAt(5, " V E W  Systeme Zahlen ermitteln "), " V E W  Systeme Zahlen ermitteln ");
  // The empty entry is the blank row between the two groups of systems; it has no key.
  const char* vew[] = {"609", "610", "612", "616", "622", "626", "", "710", "711", "712"};
  for (int i = 0; i < 10; ++i) {
    // Up to the gap the key is the index plus one, after it the index itself, so 626 has key 6 and
    // 710 at index 7 has key 7.
    const std::string entry =
        *vew[i] ? std::to_string(i < 6 ? i + 1 : i) + ". V E W  System " + vew[i] + " Zahlen ermitteln" : "";
    // The whole width of 78 columns is compared, so remains of the menu shown before would be
    // found beside an entry or in the blank row.
    EXPECT_EQ(TextAt(2, 8 + i, 78),
              entry.empty() ? std::string(78, ' ') : std::string(20, ' ') + entry + std::string(21, ' '));
  }

  EXPECT_TRUE(Run("3", runKindMenu));
  EXPECT_EQ(CentredAt(5, " Vollsystem Zahlen ermitteln "), " Vollsystem Zahlen ermitteln ");
  for (int i = 0; i < 10; ++i) {
    // Only the last three characters are used: 7 gives "007", while 10 gives "0010" and so "010".
    const std::string system = i < 9 ? "00" + std::to_string(i + 7) : "016";
    const std::string entry =
        std::to_string((i + 1) % 10) + ". Vollsystem " + system.substr(system.size() - 3) + " Zahlen ermitteln";
    EXPECT_EQ(TextAt(23, 8 + i, 34), entry);
  }
  EXPECT_EQ(TextAt(23, 17, 34), "0. Vollsystem 016 Zahlen ermitteln");
}

TEST_F(Determination, EscLeavesOneLevelAtATime) {
  // kLeave marks that KindMenu has not returned; the scripts in the table end while it waits and
  // leave the value alone.
  MenuNext next = MenuNext::kLeave;
  auto runKindMenu = [&] { next = KindMenu(program, " Lotto spielen "); };
  struct Case {
    std::string keys;
    const char* title;  // on row 5 when the keys are used up
  };
  const Case cases[] = {
      {"1" + std::string(kEsc), " Lotto spielen "},
      {"21" + std::string(kEsc), " V E W  Systeme Zahlen ermitteln "},
      {"30" + std::string(kEsc), " Vollsystem Zahlen ermitteln "},
      {"31" + std::string(kEsc) + kEsc, " Lotto spielen "},
      {"12" + std::string(kEsc), " Normal Lotto Zahlen ermitteln "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_TRUE(Run(c.keys, runKindMenu));
    EXPECT_EQ(CentredAt(5, c.title), c.title);
  }
  // The first Esc leaves the method menu and the second the kind menu itself, so here the
  // procedure returns and sets next.
  EXPECT_FALSE(Run(std::string("1") + kEsc + kEsc, runKindMenu));
  EXPECT_EQ(next, MenuNext::kStay);  // and the main menu stays
}

}  // namespace

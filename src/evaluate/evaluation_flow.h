// What the evaluation kinds (Normal-Lotto, VEW systems, Vollsysteme) share:
// the sub-menu loop, the file choice, the "heute" and "seit es Lotto gibt"
// runs, the evaluation screen with its counters, the Esc poll and the closing
// offer to delete the file. A kind plugs in its texts and the evaluation of
// one line of its files.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "evaluate/target_draws.h"
#include "evaluate/today_evaluation.h"
#include "evaluate/win_counts.h"
#include "platform/cp437.h"
#include "screen/menu.h"

struct Program;
struct VewTable;

// The three counters of the counters line.
struct EvaluationCounters {
  GameCount sources = 0;  // "Quellzahlen": number sets read
  GameCount games = 0;    // "Spiele": games compared
  GameCount targets = 0;  // "Zielzahlen": draws each number set is compared with
};

// The most numbers one line of a game-number file holds.
inline constexpr int kMaxLineNumbers = 26;

// The texts of a kind's evaluation screens.
struct EvaluationTexts {
  Utf8Text todayTitle;       // row 5 of "heute"
  Utf8Text sinceTitle;       // row 5 of "seit es Lotto gibt"
  Utf8Text todayChoiceLine;  // second info line of the file choice, "heute"
  Utf8Text sinceChoiceLine;  // the same, "seit es Lotto gibt"
  Utf8Text todayHeading;     // row 11 of "heute"
  Utf8Text evaluatingLine;   // first info line while evaluating
};

struct EvaluationKind;

// Evaluates one line of a file against the targets into wins; false when the
// user asked to stop at one of the kind's own check points (CheckEscape).
using EvaluateLine = bool (*)(Program& program, const EvaluationKind& kind, WinCounts& wins, std::span<const int> line,
                              const TargetDraws& targets);
// Today's mode: adds one line of a file to the result by today's rules.
using AddTodayLine = void (*)(const EvaluationKind& kind, TodayResult& result, const TodayTargets& targets,
                              std::span<const int> line);

struct EvaluationKind {
  std::string_view gameDirectory;  // where its game-number files are ("VEW\")
  std::string_view systemName;     // row 6 of its file choice and of its comparison
  std::string_view menuTitle;      // row 5 of the sub-menu (CP437)
  std::string_view extension;      // of the game-number files, with its filling blank ("z6 ")
  EvaluationTexts texts;
  int numberCount;            // numbers per line, 1..kMaxLineNumbers
  std::int32_t gamesPerLine;  // games one line stands for against one draw
  // Wednesday "heute": the whole file against draw A, then again against
  // draw B (counting sources and games in the first pass only); otherwise
  // each line against both draws at once.
  bool passPerDraw;
  bool countersFromStart;  // the counters line is shown before the first line
  bool checkEachLine;      // CheckEscape after each line, after all its draws
  EvaluateLine evaluateLine;
  AddTodayLine addTodayLine;
  const VewTable* table = nullptr;  // a VEW system's scheme, which forms the games of a line
};

// The second info line while a file is evaluated.
inline constexpr char kEvaluationWaitLine[] = " Bitte warten      Esc  =  Ende ";

// The result table and the counters line are written again at most this
// often while the lines of a file are evaluated, and once at its end, so
// that the screen never costs more time than the counting.
inline constexpr int kResultRefreshMs = 20;

// What the entries of a kind's sub-menu work on.
struct EvaluationChoice {
  Program& program;
  const EvaluationKind& kind;
};

// The kind's sub-menu until Esc in it or during an evaluation (an entry that
// returns kLeave): drawScreen draws frame, title, info lines and what else
// the kind shows, then the entries follow.
MenuNext RunEvaluationMenu(Program& program, const EvaluationKind& kind,
                           std::span<const MenuEntry<EvaluationChoice>> entries,
                           void (*drawScreen)(Program& program, const EvaluationKind& kind));

// The run of entry "heute" and of entry "seit es Lotto gibt": choose a file,
// evaluate it, offer its deletion, and again, until Esc in the chooser or at
// the deletion offer (kStay) or during an evaluation (kLeave). In today's
// mode by today's rules (today_runs.h).
MenuNext RunToday(EvaluationChoice& choice);
MenuNext RunSinceLotto(EvaluationChoice& choice);

// Evaluates the lines of the file one by one: each line's numbers (the
// kind's numberCount, read by ReadGameLine) go to evaluate, which gives false
// to stop; show writes the results every kResultRefreshMs and once at the
// end, also after a stop. With checkEachLine, CheckEscape follows every line.
// False when stopped. The file is read line by line, keeping what
// ReadGameLine uses: a file of any length is evaluated in the same little
// memory.
bool EvaluateFileLines(Program& program, const EvaluationKind& kind, std::string_view path, bool checkEachLine,
                       const std::function<bool(std::span<const int> line)>& evaluate,
                       const std::function<void()>& show);

// The file choice screen of the kind; the chosen file's full path, or nothing.
std::optional<std::string> ChooseEvaluationFile(Program& program, const EvaluationKind& kind, Utf8Text modeTitle,
                                                Utf8Text secondInfoLine);

// "Wenn Sie ab Ziehung" at (column, row), the two number fields and then the
// tail after the second field; nothing when Esc was pressed in either field.
std::optional<DrawRange> AskEvaluationRange(Program& program, int column, int row, std::string_view tail);

// Today's draw(s) on row 8: on Wednesday "A =" and "B =" with both draws, on
// Saturday the one draw without a label.
void ShowTodaysDraw(Program& program);

// One line of a game-number file: the first character is dropped, then each
// number is a field of two characters (fewer where the line ends early),
// converted after leading blanks; a field that is not a number gives 0. The
// rest of the line is ignored.
void ReadGameLine(std::string_view line, std::span<int> numbers);

// The counters line on row 20.
void ShowEvaluationCounters(Program& program, const EvaluationCounters& counters);

// The closing question: "l" or "L" erases the file at the path; the key's
// code.
char OfferDeletion(Program& program, std::string_view path);

// Adds to a counter; a sum beyond its range ends the program with the range error.
void AddToCounter(GameCount& counter, long long amount);

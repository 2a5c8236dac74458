/*
 * Runs a file of game numbers against one or more draws and keeps the result table and counters on
 * the screen up to date. RunToday and RunSinceLotto each loop over the same steps: choose a file,
 * collect the target draws, start from cleared wins and counters, evaluate, offer deletion.
 * EvaluateFile joins the kind's line evaluation with the counting and hands both to
 * EvaluateFileLines, which does the reading, the timed refresh and the Esc poll. The wins and
 * counters belong to one round of the loop and are passed down by reference, so every refresh
 * shows the current state.
 */
#include "evaluate/evaluation_flow.h"

#include <limits>

#include "evaluate/today_runs.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/game_files.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

// The longest text that, centred, stays within the 78 columns inside the frame.
constexpr int kInnerWidth = 77;

// Evaluates every line of the file against the targets and counts it.
// sinceLotto counts games per target draw; countLines is false in the second
// pass of a Wednesday "heute" run. False when the user pressed Esc.
bool EvaluateFile(Program& program, const EvaluationKind& kind, std::string_view path, const TargetDraws& targets,
                  bool sinceLotto, bool countLines, WinCounts& wins, EvaluationCounters& counters) {
  // Counts before evaluating, so a line during which the user stops is still included in the
  // counters.
  const auto evaluate = [&](std::span<const int> line) {
    if (countLines) {
      AddToCounter(counters.sources, 1);
      // Widened before multiplying, because the product can exceed 32 bits. With 1000 games per
      // line and 3000 target draws a single line adds 3,000,000 games.
      AddToCounter(counters.games,
                   sinceLotto ? static_cast<long long>(kind.gamesPerLine) * targets.count : kind.gamesPerLine);
    }
    return kind.evaluateLine(program, kind, wins, line, targets);
  };
  const auto show = [&] {
    ShowWinTable(program, wins);
    ShowEvaluationCounters(program, counters);
  };
  return EvaluateFileLines(program, kind, path, kind.checkEachLine, evaluate, show);
}

// Without countersFromStart the counters line first appears with the first refresh of
// EvaluateFileLines.
void ShowEvaluationStart(Program& program, const EvaluationKind& kind, const WinCounts& wins,
                         const EvaluationCounters& counters) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437(kind.texts.evaluatingLine), kEvaluationWaitLine);
  ShowWinTable(program, wins);
  if (kind.countersFromStart) ShowEvaluationCounters(program, counters);
}

}  // namespace

MenuNext RunEvaluationMenu(Program& program, const EvaluationKind& kind,
                           std::span<const MenuEntry<EvaluationChoice>> entries,
                           void (*drawScreen)(Program& program, const EvaluationKind& kind)) {
  // Holds only references; it lives until RunMenu returns, so the entries can use it throughout
  // the menu.
  EvaluationChoice choice{program, kind};
  return RunMenu<EvaluationChoice>(program.screen, choice, entries, {.drawScreen = [drawScreen](EvaluationChoice& c) {
                                     drawScreen(c.program, c.kind);
                                   }});
}

MenuNext RunToday(EvaluationChoice& choice) {
  Program& program = choice.program;
  if (program.drawDay.IsToday()) return RunTodayByTodaysRules(choice);
  const EvaluationKind& kind = choice.kind;
  const bool saturday = program.drawDay.IsSaturday();
  // Draw A goes in before draw B, and the passes below take the draws in this order.
  TargetDraws targets;
  AddTargetDraw(targets, program.todaysDraw.a);
  if (!saturday) AddTargetDraw(targets, program.todaysDraw.b);

  for (;;) {
    const std::optional<std::string> path =
        ChooseEvaluationFile(program, kind, kind.texts.todayTitle, kind.texts.todayChoiceLine);
    if (!path) return MenuNext::kStay;
    WinCounts wins;
    ClearWinCounts(wins);
    // Targets is set from the full list, so Wednesday shows 2 even when each pass compares with a
    // single draw.
    EvaluationCounters counters{0, 0, targets.count};

    const int text = program.screen.colours.text;
    CentreText(program.screen, 7, text, " Wenn die Zahlen  ");
    ShowTodaysDraw(program);
    CentreText(program.screen, 9, text, "gezogen wurden, dann haben Sie mit den Zahlen aus der Datei");
    CentreText(program.screen, 10, text, CutFromLeft(*path, kInnerWidth));
    CentreText(program.screen, 11, text, Cp437(kind.texts.todayHeading));
    ShowEvaluationStart(program, kind, wins, counters);

    bool goOn = true;
    // Both passes add to the same wins, while only pass 0 counts lines: a file of 100 lines gives
    // 100 sources, not 200. Esc in the first pass also skips the second, through goOn.
    if (kind.passPerDraw && !saturday) {
      for (int pass = 0; pass < targets.count && goOn; ++pass) {
        TargetDraws one;
        AddTargetDraw(one, targets.draws[static_cast<std::size_t>(pass)]);
        goOn = EvaluateFile(program, kind, *path, one, false, pass == 0, wins, counters);
      }
    } else {
      goOn = EvaluateFile(program, kind, *path, targets, false, true, wins, counters);
    }
    if (!goOn) return MenuNext::kLeave;

    // Any other key, including the one that deletes the file, leads back to the file choice.
    if (OfferDeletion(program, *path) == kEscKey) return MenuNext::kStay;
  }
}

MenuNext RunSinceLotto(EvaluationChoice& choice) {
  Program& program = choice.program;
  if (program.drawDay.IsToday()) return RunSinceLottoByTodaysRules(choice);
  const EvaluationKind& kind = choice.kind;
  for (;;) {
    const std::optional<std::string> path =
        ChooseEvaluationFile(program, kind, kind.texts.sinceTitle, kind.texts.sinceChoiceLine);
    if (!path) return MenuNext::kStay;
    const std::optional<DrawRange> range = AskEvaluationRange(program, 4, 8, " mit den Zahlen aus der Datei");
    // Esc in the range fields goes back to the file choice, not to the menu.
    if (!range) continue;

    // Collected anew in each round, since every file is asked its own range.
    TargetDraws targets;
    AddArchivedDraws(targets, program.archive, *range);
    WinCounts wins;
    ClearWinCounts(wins);
    EvaluationCounters counters{0, 0, targets.count};

    CentreText(program.screen, 9, program.screen.colours.text, CutFromLeft(*path, kInnerWidth));
    CentreText(program.screen, 10, program.screen.colours.text,
               Cp437(" gespielt hätten,dann hätten Sie bis heute folgendes gewonnen "));
    ShowEvaluationStart(program, kind, wins, counters);

    if (!EvaluateFile(program, kind, *path, targets, true, true, wins, counters)) return MenuNext::kLeave;

    if (OfferDeletion(program, *path) == kEscKey) return MenuNext::kStay;
  }
}

// For each line the order is evaluate, refresh when due, then poll Esc, so a stop still passes
// through the final show.
bool EvaluateFileLines(Program& program, const EvaluationKind& kind, std::string_view path, bool checkEachLine,
                       const std::function<bool(std::span<const int> line)>& evaluate,
                       const std::function<void()>& show) {
  std::array<int, kMaxLineNumbers> numbers{};
  // The range check keeps the span within the fixed buffer of kMaxLineNumbers elements.
  const auto numberCount = static_cast<std::size_t>(CheckRange(kind.numberCount, 1, kMaxLineNumbers, "ReadGameLine"));
  const std::span<int> line(numbers.data(), numberCount);
  Console& console = program.screen.console;
  std::int64_t shownMs = console.MonotonicMs();
  TextFileReader file(path, kNoByteLimit);
  std::string text;
  bool stopped = false;
  // One dropped character and two per number are all that is used: 13 characters for six numbers.
  while (!stopped && file.ReadLine(text, 1 + 2 * numberCount)) {
    ReadGameLine(text, line);
    stopped = !evaluate(line);
    // The clock is read after each line, but the screen is written only when 20 ms have passed
    // since the last refresh.
    if (const std::int64_t now = console.MonotonicMs(); now - shownMs >= kResultRefreshMs) {
      show();
      shownMs = now;
    }
    // Once evaluate has stopped the run, the keyboard is not polled again.
    stopped = stopped || (checkEachLine && CheckEscape(program.screen));
  }
  // Brings in the lines counted since the last refresh; for an empty file it shows the cleared
  // results.
  show();
  return !stopped;
}

std::optional<std::string> ChooseEvaluationFile(Program& program, const EvaluationKind& kind, Utf8Text modeTitle,
                                                Utf8Text secondInfoLine) {
  const ColourScheme& colours = program.screen.colours;
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, colours.title, Cp437(modeTitle));
  CentreText(program.screen, 6, colours.title, kind.systemName);
  ShowInfoLines(program.screen, colours.infoText,
                Cp437(" Bitte wählen Sie mit den Pfeiltasten den Dateinamen aus,unter dem Sie, "),
                Cp437(secondInfoLine));
  const GameFileBox box{.left = 27, .top = 7, .colours = BoxColoursOf(colours), .directory = kind.gameDirectory};
  // The extension carries its filling blank into the pattern, so "z6 " gives "*.z6 ".
  return ChooseGameFile(program.screen, box, "*." + std::string(kind.extension));
}

std::optional<DrawRange> AskEvaluationRange(Program& program, int column, int row, std::string_view tail) {
  // All columns are offsets from the first label. With column 4 the fields stand at 23 and 43, and
  // the tail follows at 50.
  const DrawRangeUse use{
      .row = row,
      .firstPrompt = "Bitte geben Sie ein ab welcher Ziehung die Zahlen verglichen werden sollen",
      .firstLabel = "Wenn Sie ab Ziehung",
      .firstLabelColumn = column,
      .firstFieldColumn = column + 19,
      .secondPrompt = "Bitte geben Sie ein bis zu welcher Ziehung die Zahlen verglichen",
      .secondPromptLine2 = "werden sollen    Esc = Ende",
      .secondLabelColumn = column + 27,
      .secondFieldColumn = column + 39,
      .secondLowAbove = 0,
  };
  const std::optional<DrawRange> range = AskDrawRange(program, use);
  if (!range) return std::nullopt;
  WriteAt(program.screen, column + 46, row, program.screen.colours.text, tail);
  return range;
}

void ShowTodaysDraw(Program& program) {
  const ColourScheme& colours = program.screen.colours;
  // The widths of Z1, Z2..Z6 and ZZ.
  const auto numbers = [](const DrawValues& draw, int first, int middle, int last) {
    // Saturday's widths give 2 + 5 * 5 + 6 = 33 characters, from column 23 to 55.
    std::string text = RightAligned(draw.numbers[0], first);
    for (std::size_t i = 1; i < 6; ++i) text += RightAligned(draw.numbers[i], middle);
    return text + RightAligned(draw.zz, last);
  };
  if (program.drawDay.IsSaturday()) {
    WriteAt(program.screen, 23, 8, colours.numbers, numbers(program.todaysDraw.a, 2, 5, 6));
    return;
  }
  WriteAt(program.screen, 4, 8, colours.text, "A =");
  // Each Wednesday draw takes 5 + 5 * 4 + 5 = 30 characters, so A ends at column 36, before the
  // label of B at 44.
  WriteAt(program.screen, 7, 8, colours.numbers, numbers(program.todaysDraw.a, 5, 4, 5));
  WriteAt(program.screen, 44, 8, colours.text, "B =");
  WriteAt(program.screen, 47, 8, colours.numbers, numbers(program.todaysDraw.b, 5, 4, 5));
}

// The fields follow one another without separators: "x 512" read for three numbers gives 5, 12 and
// 0.
void ReadGameLine(std::string_view line, std::span<int> numbers) {
  std::size_t at = 1;
  for (int& number : numbers) {
    // The test for the line's end comes first because substr throws when the start lies beyond it.
    const std::string_view field = at < line.size() ? line.substr(at, 2) : std::string_view{};
    at += 2;
    number = ConvertField(field).value_or(0);
  }
}

void ShowEvaluationCounters(Program& program, const EvaluationCounters& counters) {
  const ColourScheme& colours = program.screen.colours;
  // Widths and columns fit together: 11 characters from column 3 end just before the label at 14.
  WriteNumber(program.screen, 3, 20, colours.numbers, counters.sources, 11);
  WriteAt(program.screen, 14, 20, colours.text, " Quellzahlen");
  WriteAt(program.screen, 30, 20, colours.text, "Spiele");
  WriteNumber(program.screen, 36, 20, colours.numbers, counters.games, 12);
  WriteAt(program.screen, 53, 20, colours.text, " Zielzahlen ");
  WriteNumber(program.screen, 65, 20, colours.numbers, counters.targets, 11);
}

char OfferDeletion(Program& program, std::string_view path) {
  const std::string_view question = "Auswertung fertig     Datei ";
  const std::string answer = Cp437(" löschen ? ");
  // Measured after the conversion to CP437, where the umlaut is one byte, so bytes equal columns.
  // The path gets 77 - 28 - 11 = 38 columns.
  const int pathWidth = kInnerWidth - static_cast<int>(question.size() + answer.size());
  ShowInfoLines(program.screen, program.screen.colours.infoText,
                std::string(question) + CutFromLeft(path, pathWidth) + answer,
                Cp437(" L = Löschen      Taste = Weiter      Esc = Ende "));
  const char key = program.screen.console.ReadKey().code;
  if (key == 'l' || key == 'L') EraseFile(path);
  // The callers compare this key with Esc to decide whether to go on.
  return key;
}

void AddToCounter(GameCount& counter, long long amount) {
  // Compares with the room left instead of adding first, as the sum itself could overflow. A
  // counter 3 below the maximum accepts 3 and throws at 4.
  if (amount > std::numeric_limits<GameCount>::max() - counter) throw RuntimeError{kRangeError, "EvaluationCounters"};
  counter += amount;
}

/*
 * Offers the three evaluations of Normal-Lotto and supplies what the shared flow needs to know
 * about them. RunNormalEvaluation packs texts, sizes and two line callbacks into an EvaluationKind
 * and hands it to RunEvaluationMenu; the callbacks then count each line, by the old win table or
 * by today's rules. The second menu entry is carried out here: it turns the comparison round, with
 * today's numbers as the games and a range of archived draws as the targets.
 */
#include "evaluate/normal_evaluation.h"

#include <algorithm>

#include "evaluate/evaluation_flow.h"
#include "evaluate/today_runs.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

// Each line is one game of six numbers; on Wednesday "heute" it is compared
// with draw A and then draw B before the next line is read.
bool EvaluateNormalLine(Program& program, const EvaluationKind&, WinCounts& wins, std::span<const int> line,
                        const TargetDraws& targets) {
  SixNumbers game{};
  // Six numbers are read whatever the length of the line, so a line has to bring at least six.
  std::copy_n(line.begin(), game.size(), game.begin());
  ClassifyAgainstTargets(wins, program.drawDay.IsSaturday(), game, targets);
  return true;
}

// An adapter to the callback's signature. The kind is not needed, since a line is one game;
// AddTodayNormalLine itself checks that it holds exactly six numbers.
void AddTodayNormalKindLine(const EvaluationKind&, TodayResult& result, const TodayTargets& targets,
                            std::span<const int> line) {
  AddTodayNormalLine(result, targets, line);
}

// Today's draw(s) taken as games against the archived draws of a range: how
// often today's numbers would have won.
MenuNext CompareTodayWithArchive(EvaluationChoice& choice) {
  Program& program = choice.program;
  const ColourScheme& colours = program.screen.colours;
  const bool saturday = program.drawDay.IsSaturday();
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, colours.title, " Heute gezogene Zahlen,mit allen Zahlen vergleichen ");
  CentreText(program.screen, 6, colours.title, choice.kind.systemName);
  // Today's rules take their own way from here, before a range is asked for or a counter is set.
  if (program.drawDay.IsToday()) return CompareTodayByTodaysRules(choice);
  const std::optional<DrawRange> range = AskEvaluationRange(program, 10, 7, " mit den Zahlen ");
  if (!range) return MenuNext::kStay;

  WinCounts wins;
  ClearWinCounts(wins);
  // One of today's draws is compared on Saturday, otherwise two, in step with the loop below. Both
  // ends of the range count: slots 10 to 14 give 5 targets.
  EvaluationCounters counters{saturday ? 1 : 2, 0, range->last - range->first + 1};
  ShowTodaysDraw(program);
  CentreText(program.screen, 9, colours.text, Cp437("gespielt hätten, dann hätten Sie bis heute"));
  CentreText(program.screen, 10, colours.text, " folgendes gewonnen ");
  ShowInfoLines(program.screen, colours.infoText, " Ihre Zahlen werden ausgewertet ",
                " Bitte warten      Esc  =  Ende ");
  // Shown with the cleared counts first, so that the table already stands while the draws are
  // compared; the second call shows the result.
  ShowWinTable(program, wins);

  TargetDraws targets;
  AddArchivedDraws(targets, program.archive, *range);
  for (const DrawValues* today : {&program.todaysDraw.a, &program.todaysDraw.b}) {
    // Only the six numbers go in as the game; today's own ZZ plays no part, the ZZ compared is
    // that of each archived draw.
    ClassifyAgainstTargets(wins, saturday, today->numbers, targets);
    if (saturday) break;
  }

  ShowWinTable(program, wins);
  AddToCounter(counters.games, counters.targets);
  ShowEvaluationCounters(program, counters);
  ShowInfoLines(program.screen, colours.infoText, " Auswertung fertig ", " Taste = Ende ");
  program.screen.console.ReadKey();
  return MenuNext::kStay;
}

// Filled by position, so the order of the strings must follow the fields of EvaluationTexts.
constexpr EvaluationTexts kNormalTexts{
    " Normal Lotto Gewinnermittlung heute ",
    " Normal Lotto Gewinnermittlung seit es Lotto gibt ",
    " Ihre Spielzahlen gespeichert haben.     Return = Ok     Esc = Ende ",
    " ihre Spielzahlen gespeichert haben.     Return = Ok     Esc = Ende ",
    " folgendes gewonnen ",
    " Ihre Zahlen werden ausgewertet ",
};

const MenuEntry<EvaluationChoice> kEntries[] = {
    {'1', 9, "1. Normal Lotto Gewinnermittlung heute               ", RunToday},
    {'2', 12, "2. Heute gezogene Zahlen,mit allen Zahlen vergleichen", CompareTodayWithArchive},
    {'3', 15, "3. Normal Lotto Gewinnermittlung seit es Lotto gibt  ", RunSinceLotto},
};

void DrawNormalMenu(Program& program, const EvaluationKind& kind) {
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, program.screen.colours.title, kind.menuTitle);
  ShowInfoLines(program.screen, program.screen.colours.infoText, "Bitte eine Auswahl treffen", "Esc = Ende");
}

}  // namespace

MenuNext RunNormalEvaluation(Program& program, std::string_view title, std::string_view extension) {
  // Lives on this function's stack, which suffices because the menu runs to its end before the
  // return.
  const EvaluationKind kind{
      .gameDirectory = "NORMAL\\",
      .systemName = "Normal-Lotto",
      .menuTitle = title,
      .extension = extension,
      .texts = kNormalTexts,
      .numberCount = 6,
      .gamesPerLine = 1,
      .passPerDraw = false,
      .countersFromStart = false,
      .checkEachLine = true,
      .evaluateLine = EvaluateNormalLine,
      .addTodayLine = AddTodayNormalKindLine,
  };
  return RunEvaluationMenu(program, kind, kEntries, DrawNormalMenu);
}

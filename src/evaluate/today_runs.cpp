#include "evaluate/today_runs.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "archive/dated_archive.h"
#include "evaluate/evaluation_flow.h"
#include "evaluate/ticket_superzahl.h"
#include "evaluate/today_evaluation.h"
#include "evaluate/today_result_screen.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

// The longest path that, centred, stays within the 78 columns inside the frame.
constexpr int kPathWidth = 77;
constexpr int kPathRow = 7;
constexpr int kSuperzahlRow = 8;
// The range of "seit es Lotto gibt", or the draw of "heute".
constexpr int kDrawsRow = 9;

constexpr std::string_view kDayChoices[] = {"Mi", "Sa", "beide"};
constexpr DrawDays kDays[] = {DrawDays::kWednesday, DrawDays::kWeekly, DrawDays::kBoth};

void Refuse(Program& program, const std::string& why) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, why, " Bitte neu eingeben    Esc = Ende ");
}

// The game file as its folder and name below the data folder: the chooser's
// path ends in the kind's folder and the file's name.
std::string GameFileName(const EvaluationKind& kind, const std::string& path) {
  return std::string(kind.gameDirectory) + path.substr(path.rfind('\\') + 1);
}

// The field "Superzahl Ihres Spielscheins" on its row, offering the digit
// remembered for the game file; what is taken is remembered in its place.
// kNoSuperzahl for a blank; nothing after Esc.
std::optional<int> AskTicketSuperzahl(Program& program, const std::string& gameFile) {
  const ColourScheme& colours = program.screen.colours;
  ShowInfoLines(program.screen, colours.infoText, " Bitte geben Sie die Superzahl Ihres Spielscheins ein (0 bis 9) ",
                " Leertaste = ohne Superzahl    Return = Ok    Esc = Ende ");
  WriteAt(program.screen, 4, kSuperzahlRow, colours.text, "Superzahl Ihres Spielscheins");
  const std::optional<int> digit =
      DigitOrBlankField(program.screen, 33, kSuperzahlRow, FieldColoursOf(colours), RememberedSuperzahl(gameFile));
  if (!digit) return std::nullopt;
  const int superzahl = *digit == kBlankDigit ? kNoSuperzahl : *digit;
  RememberSuperzahl(gameFile, superzahl);
  return superzahl;
}

// A date field of the range until it holds a date, not before earliest
// where there is one; nothing after Esc.
std::optional<DrawDate> AskRangeDate(Program& program, int column, DrawDate offer, std::optional<DrawDate> earliest,
                                     Cp437Text prompt) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, prompt, " TT.MM.JJJJ    Esc = Ende ");
  for (;;) {
    const std::optional<std::string> typed =
        DateField(program.screen, column, kDrawsRow, FieldColoursOf(program.screen.colours), DateText(offer));
    if (!typed) return std::nullopt;
    const std::optional<DrawDate> date = ParseDrawDate(*typed);
    if (!date) {
      Refuse(program, " " + *typed + " ist kein Datum: bitte TT.MM.JJJJ mit Punkten eingeben ");
    } else if (earliest && *date < *earliest) {
      Refuse(program, " Der " + DateText(*date) + " liegt vor dem " + DateText(*earliest) + " ");
    } else {
      return date;
    }
  }
}

// The draws of "seit es Lotto gibt" on their row: from (offered: 04.05.2013),
// to (offered: the last draw's date) and the days (offered: both). Nothing
// after Esc in any of the three.
std::optional<DatedSelection> AskTodaySelection(Program& program) {
  const ColourScheme& colours = program.screen.colours;
  WriteAt(program.screen, 4, kDrawsRow, colours.text, "Ziehungen vom");
  const std::optional<DrawDate> from =
      AskRangeDate(program, 18, kMoneyFrom, std::nullopt, Cp437(" Ab welchem Datum sollen die Ziehungen zählen ? "));
  if (!from) return std::nullopt;
  WriteAt(program.screen, 32, kDrawsRow, colours.text, "bis");
  const DrawDate last = program.datedDraws.empty() ? program.todaysDatedDraw.date : program.datedDraws.back().date;
  const std::optional<DrawDate> to =
      AskRangeDate(program, 36, last, from, Cp437(" Bis zu welchem Datum sollen die Ziehungen zählen ? "));
  if (!to) return std::nullopt;
  WriteAt(program.screen, 50, kDrawsRow, colours.text, "Tage");
  ShowInfoLines(program.screen, colours.infoText, " An welchen Tagen ?    M = Mittwoch    S = Samstag    B = beide ",
                " Return = Ok    Esc = Ende ");
  const std::optional<std::size_t> days =
      ChoiceField(program.screen, 55, kDrawsRow, FieldColoursOf(colours), kDayChoices, 2);
  if (!days) return std::nullopt;
  return DatedSelection{*from, *to, kDays[*days]};
}

// The file chosen, its Superzahl and the draws; then its lines evaluated
// with the result followed on the screen, and the deletion offer. Again
// until Esc in the chooser or at the offer (kStay) or while evaluating
// (kLeave). Esc in a field before the evaluation shows the chooser again.
MenuNext RunFiles(EvaluationChoice& choice, bool sinceLotto) {
  Program& program = choice.program;
  const EvaluationKind& kind = choice.kind;
  const EvaluationTexts& texts = kind.texts;
  for (;;) {
    const std::optional<std::string> path =
        ChooseEvaluationFile(program, kind, sinceLotto ? texts.sinceTitle : texts.todayTitle,
                             sinceLotto ? texts.sinceChoiceLine : texts.todayChoiceLine);
    if (!path) return MenuNext::kStay;
    CentreText(program.screen, kPathRow, program.screen.colours.text, CutFromLeft(*path, kPathWidth));
    const std::string gameFile = GameFileName(kind, *path);
    const std::optional<int> superzahl = AskTicketSuperzahl(program, gameFile);
    if (!superzahl) continue;

    TodayTargets targets;
    targets.ticket = {*superzahl, program.feeCents};
    if (sinceLotto) {
      const std::optional<DatedSelection> selection = AskTodaySelection(program);
      if (!selection) continue;
      AddSelectedDraws(targets, program.datedDraws, *selection);
    } else {
      ShowDatedDraw(program, kDrawsRow, program.todaysDatedDraw);
      AddTodayDraw(targets, program.todaysDatedDraw);
    }
    TodayResult result = StartTodayResult(targets);
    ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437(texts.evaluatingLine), kEvaluationWaitLine);
    const auto show = [&] { ShowTodayResult(program, result, targets); };
    show();
    const auto evaluate = [&](std::span<const int> line) {
      kind.addTodayLine(kind, result, targets, line);
      return true;
    };
    if (!EvaluateFileLines(program, kind, *path, true, evaluate, show)) return MenuNext::kLeave;

    const char key = OfferDeletion(program, *path);
    if (key == 'l' || key == 'L') RememberSuperzahl(gameFile, kNoSuperzahl);
    if (key == kEscKey) return MenuNext::kStay;
  }
}

}  // namespace

MenuNext RunTodayByTodaysRules(EvaluationChoice& choice) { return RunFiles(choice, false); }

MenuNext RunSinceLottoByTodaysRules(EvaluationChoice& choice) { return RunFiles(choice, true); }

MenuNext CompareTodayByTodaysRules(EvaluationChoice& choice) {
  Program& program = choice.program;
  const DatedDraw& today = program.todaysDatedDraw;
  ShowDatedDraw(program, kPathRow, today);
  const std::optional<DatedSelection> selection = AskTodaySelection(program);
  if (!selection) return MenuNext::kStay;

  TodayTargets targets;
  targets.ticket = {today.superzahl, program.feeCents};
  AddSelectedDraws(targets, program.datedDraws, *selection);
  TodayResult result = StartTodayResult(targets);
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Ihre Zahlen werden ausgewertet ",
                kEvaluationWaitLine);
  AddTodayNormalLine(result, targets, today.draw.numbers);
  ShowTodayResult(program, result, targets);
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Auswertung fertig ", " Taste = Ende ");
  program.screen.console.ReadKey();
  return MenuNext::kStay;
}

#include "evaluate/evaluate_lotto.h"

#include <algorithm>

#include "archive/append_draw.h"
#include "evaluate/draw_entry_form.h"
#include "evaluate/evaluation_kind_menu.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu.h"
#include "screen/menu_key.h"
#include "screen/text.h"

namespace {

// The info lines of one draw's entry and its save question.
struct DrawTexts {
  Cp437Text entry;
  Cp437Text entryEnd;
  Utf8Text question;
};

constexpr DrawTexts kSaturday{" Bitte geben Sie die Samstags Zahlen ein  ", "Esc = Ende ",
                              " Möchten Sie die Zahlen als Samstags Zahlen speichern "};
constexpr DrawTexts kWednesdayA{" Bitte geben Sie die Mittwochs Zahlen der Ziehung A ein ", " Esc = Ende ",
                                " Möchten Sie die Mittwochs Zahlen der Ziehung A speichern ? "};
constexpr DrawTexts kWednesdayB{" Bitte geben Sie die Mittwochs Zahlen der Ziehung B ein ", " Esc = Ende ",
                                " Möchten Sie die Mittwochs Zahlen der Ziehung B speichern ? "};

// The draw as the next draw of the day, in memory and in the archive file;
// a full archive keeps it out and says so.
void SaveDraw(Program& program, const DrawValues& draw) {
  if (program.drawCount >= kMaxDraws) {
    ShowInfoLines(program.screen, program.screen.colours.infoText,
                  Cp437(" Das Archiv ist voll (3000 Ziehungen), die Zahlen werden nicht gespeichert "),
                  " Taste = Weiter ");
    ReadKeyCode(program.screen);
    return;
  }
  ++program.drawCount;
  ++(program.drawDay.IsSaturday() ? program.saturdayDrawCount : program.wednesdayDrawCount);
  AppendDraw(program.archive, program.drawCount, program.drawDay.drawFile, draw);
}

// One draw's screen: the entry, and the save question when the draw differs
// from the defaults. False when the user cancelled the entry or pressed Esc at
// the question.
bool EnterDraw(Program& program, std::string_view title, const DrawTexts& texts, const DrawValues& defaults,
               DrawValues& target) {
  const ColourScheme& colours = program.screen.colours;
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, colours.title, title);
  ShowInfoLines(program.screen, colours.infoText, texts.entry, texts.entryEnd);
  DrawEntryForm(program, 31, 10, colours.text, colours.numbers, defaults, target);
  // The archived draw accepted as it stands, also a Saturday one without ZZ. Otherwise a 0 is a
  // cancelled entry, also where the defaults of an empty archive are zeros.
  if (target == defaults && defaults.HoldsSixNumbers()) return true;
  if (!target.HoldsSixNumbers() || target.zz == 0) return false;
  ShowInfoLines(program.screen, colours.infoText, Cp437(texts.question), " S = Speichern    Taste = Weiter ");
  const char key = ReadKeyCode(program.screen);
  if (key == kEscKey) return false;
  if (key == 's' || key == 'S') SaveDraw(program, target);
  return true;
}

}  // namespace

MenuNext EvaluateLotto(Program& program, std::string_view title) {
  TodaysDraw& today = program.todaysDraw;
  if (program.drawDay.IsSaturday()) {
    if (!EnterDraw(program, title, kSaturday, ArchivedDraw(program.archive, program.drawCount), today.a))
      return MenuNext::kStay;
  } else {
    // Both defaults are taken before draw A may be saved: the latest Wednesday's A and B.
    const DrawValues defaultsA = ArchivedDraw(program.archive, program.drawCount - 1);
    const DrawValues defaultsB = ArchivedDraw(program.archive, program.drawCount);
    if (!EnterDraw(program, title, kWednesdayA, defaultsA, today.a)) return MenuNext::kStay;
    if (!EnterDraw(program, title, kWednesdayB, defaultsB, today.b)) return MenuNext::kStay;
  }
  return EvaluationKindMenu(program, title);
}

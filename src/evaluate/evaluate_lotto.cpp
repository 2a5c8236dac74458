#include "evaluate/evaluate_lotto.h"

#include <algorithm>

#include "archive/append_draw.h"
#include "archive/dated_archive.h"
#include "archive/draw_files.h"
#include "evaluate/dated_entry_form.h"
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

constexpr Utf8Text kRolledSaturday{" Archiv voll: älteste Ziehung gelöscht, die neue angehängt "};
constexpr Utf8Text kRolledWednesday{" Archiv voll: älteste Ziehungen A und B gelöscht, die neue angehängt "};

// The draw as the next draw of the day, in memory and in the archive file. A
// full archive makes room first: the oldest draw, on Wednesday the oldest A/B
// pair, is dropped from the archive and the file, and the info lines say so.
// The frequency table is counted anew then, so that it holds no dropped draw.
void SaveDraw(Program& program, const DrawValues& draw) {
  const bool saturday = program.drawDay.IsSaturday();
  std::uint16_t& dayCount = saturday ? program.saturdayDrawCount : program.wednesdayDrawCount;
  if (program.drawCount < kMaxDraws) {
    ++program.drawCount;
    ++dayCount;
    AppendDraw(program.archive, program.drawCount, program.drawDay.Files().archive, draw);
    return;
  }
  const int dropped = saturday ? 1 : 2;
  program.drawCount = static_cast<std::uint16_t>(
      RollDraws(program.archive, program.drawCount, dropped, program.drawDay.Files().archive, draw));
  dayCount = program.drawCount;  // the file now holds exactly these lines
  program.frequencies = CountFrequencies(program.archive, {1, program.drawCount});
  ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437(saturday ? kRolledSaturday : kRolledWednesday),
                " Taste = Weiter ");
  ReadKeyCode(program.screen);
}

// Today's mode: the draw after the last of the dated archive, in memory and
// in the file; into a full archive in place of the oldest, as the info
// lines say. The archive's columns, frequencies and counts follow it.
void SaveDatedDraw(Program& program, const DatedDraw& draw) {
  const bool full = program.datedDraws.size() >= static_cast<std::size_t>(kMaxDatedDraws);
  AppendDatedDraw(program.datedDraws, draw);
  UseDatedDraws(program);
  if (!full) return;
  ShowInfoLines(program.screen, program.screen.colours.infoText, Cp437(kRolledSaturday), " Taste = Weiter ");
  ReadKeyCode(program.screen);
}

// Asks whether the draw is to be saved: "S" saves it, Esc gives false, any
// other key goes on without saving.
template <typename Save>
bool AskToSave(Program& program, Cp437Text question, Save save) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, question, " S = Speichern    Taste = Weiter ");
  const char key = ReadKeyCode(program.screen);
  if (key == kEscKey) return false;
  if (key == 's' || key == 'S') save();
  return true;
}

// Today's mode: the draw with its date, prefilled with the last of the dated
// archive, and the save question when it is another. False when the user
// cancelled the entry or pressed Esc at the question.
bool EnterDatedDraw(Program& program, std::string_view title) {
  const ColourScheme& colours = program.screen.colours;
  DrawScreenFrame(program.screen, Status(program));
  CentreText(program.screen, 5, colours.title, title);
  const DatedDraw* last = program.datedDraws.empty() ? nullptr : &program.datedDraws.back();
  DatedDraw& today = program.todaysDatedDraw;
  if (!DatedEntryForm(program, 31, 10, FieldColoursOf(colours), last, today)) return false;
  program.todaysDraw.a = today.draw;
  if (last && today.date == last->date) return true;  // the archived draw, as the form has taken it
  return AskToSave(program, Cp437(" Möchten Sie die Ziehung vom ") + DateText(today.date) + " speichern ? ",
                   [&] { SaveDatedDraw(program, today); });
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
  if (!DrawEntryForm(program, 31, 10, FieldColoursOf(colours), defaults, target)) return false;
  // The archived draw accepted as it stands, also a Saturday one without ZZ.
  if (target == defaults) return true;
  return AskToSave(program, Cp437(texts.question), [&] { SaveDraw(program, target); });
}

}  // namespace

MenuNext EvaluateLotto(Program& program, std::string_view title) {
  TodaysDraw& today = program.todaysDraw;
  if (program.drawDay.IsToday()) {
    if (!EnterDatedDraw(program, title)) return MenuNext::kStay;
  } else if (program.drawDay.IsSaturday()) {
    const DrawValues defaults = ArchivedDraw(program.archive, program.drawCount);
    if (!EnterDraw(program, title, kSaturday, defaults, today.a)) return MenuNext::kStay;
  } else {
    // Both defaults are taken before draw A may be saved: the latest Wednesday's A and B.
    const DrawValues defaultsA = ArchivedDraw(program.archive, program.drawCount - 1);
    const DrawValues defaultsB = ArchivedDraw(program.archive, program.drawCount);
    if (!EnterDraw(program, title, kWednesdayA, defaultsA, today.a)) return MenuNext::kStay;
    if (!EnterDraw(program, title, kWednesdayB, defaultsB, today.b)) return MenuNext::kStay;
  }
  return EvaluationKindMenu(program, title);
}

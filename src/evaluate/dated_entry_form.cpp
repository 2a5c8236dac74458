/*
 * Reads a dated draw field by field into target, then decides whether it is the last draw again or
 * a new one. The last draw, if there is one, supplies the presets and the earliest date. Numbers
 * are checked for repeats as they are typed, but whether the date fits can be settled only once
 * the whole draw is known, so the date may be asked a second time at the end. After Esc, target
 * may be partly filled and must not be used.
 */
#include "evaluate/dated_entry_form.h"

#include <algorithm>
#include <optional>
#include <string>

#include "archive/append_draw.h"
#include "archive/dated_archive.h"
#include "evaluate/draw_entry_form.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/frame.h"
#include "screen/text.h"

namespace {

void ShowEntryLines(Program& program) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Bitte geben Sie die Ziehung mit ihrem Datum ein ",
                " Esc = Ende ");
}

void Refuse(Program& program, const std::string& why) {
  ShowInfoLines(program.screen, program.screen.colours.infoText, why, " Bitte neu eingeben    Esc = Ende ");
}

// Compares the texts of WeekdayText, so a change to its abbreviations must be made here too.
bool IsDrawDay(DrawDate date) { return WeekdayText(date) == "Mi" || WeekdayText(date) == "Sa"; }

// The date typed, or why today's draw cannot have it.
struct TypedDate {
  // CheckedDate fills either this or fault, and AskDate decides by this one alone.
  std::optional<DrawDate> date;
  std::string fault;
};

TypedDate CheckedDate(const std::string& typed, const DatedDraw* last) {
  const std::optional<DrawDate> date = ParseDrawDate(typed);
  if (!date) return {.date = {}, .fault = " " + typed + " ist kein Datum: bitte TT.MM.JJJJ mit Punkten eingeben "};
  // Stands before the weekday check so that the last draw's own date is accepted on whatever day
  // it falls.
  if (last && *date == last->date) return {.date = date, .fault = ""};
  const std::string shown = DateText(*date);
  if (!IsDrawDay(*date)) {
    return {.date = {},
            .fault = " Der " + shown + " ist ein " + std::string(WeekdayText(*date)) +
                     ": gezogen wird mittwochs und samstags "};
  }
  // Only draw days get this far. If the last draw was on a Saturday, the Wednesday before it is
  // refused here, while the Tuesday after it was already refused for its weekday.
  if (last && *date < last->date) {
    return {.date = {}, .fault = " Der " + shown + " liegt vor der letzten Ziehung vom " + DateText(last->date) + " "};
  }
  return {.date = date, .fault = ""};
}

// The date field until it holds a date today's draw may have; nothing after Esc.
std::optional<DrawDate> AskDate(Program& program, int column, int row, const FieldColours& colours,
                                const DatedDraw* last) {
  WriteAt(program.screen, column, row, colours.marker, " Datum    ");
  // Every round offers the last draw's date again, or an empty field without one, not the text
  // just refused.
  for (;;) {
    const std::optional<std::string> typed =
        DateField(program.screen, column + 12, row, colours, last ? DateText(last->date) : "");
    if (!typed) return std::nullopt;
    const TypedDate checked = CheckedDate(*typed, last);
    if (checked.date) return checked.date;
    Refuse(program, checked.fault);
  }
}

// The archived draw: its date and numbers, and its Superzahl unless it has
// none (then the typed one is today's).
bool SameDraw(const DatedDraw& entered, const DatedDraw& last) {
  // Numbers are compared place by place, so entered must be sorted before the call; the same six
  // in another order would count as a different draw.
  return entered.date == last.date && entered.draw.numbers == last.draw.numbers &&
         (entered.superzahl == last.superzahl || last.superzahl == kNoSuperzahl);
}

}  // namespace

bool DatedEntryForm(Program& program, int column, int row, const FieldColours& colours, const DatedDraw* last,
                    DatedDraw& target) {
  ShowEntryLines(program);
  target = DatedDraw{};
  std::optional<DrawDate> date = AskDate(program, column, row, colours, last);
  if (!date) return false;
  ShowEntryLines(program);
  target.date = *date;
  for (int field = 0; field < 6; ++field) {
    const FormField formField{.column = column,
                              .row = row + 1 + field,
                              .label = kEntryLabels[field],
                              .colours = colours,
                              .width = 2,
                              .low = 1,
                              .high = kNumbers};
    // Marks the end of the numbers already accepted. A typed number is stored first and then
    // searched for before this point: with 7 in Z1, a 7 in Z2 is found and refused, and the next
    // try overwrites it.
    const auto above = target.draw.numbers.begin() + field;
    for (;;) {
      const std::optional<std::int16_t> number =
          FormNumber(program, formField, last ? last->draw.numbers[static_cast<std::size_t>(field)] : kNoPreset);
      if (!number) return false;
      target.draw.numbers[static_cast<std::size_t>(field)] = *number;
      if (std::find(target.draw.numbers.begin(), above, *number) == above) break;
      Refuse(program, " Die " + std::to_string(*number) + " steht schon in dieser Ziehung ");
    }
    ShowEntryLines(program);
  }
  const FormField superzahl{
      .column = column, .row = row + 7, .label = " Superzahl", .colours = colours, .width = 1, .low = 0, .high = 9};
  const bool knownSuperzahl = last && last->superzahl != kNoSuperzahl;
  const std::optional<std::int16_t> digit =
      FormNumber(program, superzahl, knownSuperzahl ? last->superzahl : kNoPreset);
  if (!digit) return false;
  target.superzahl = *digit;
  // Has to follow the last number field, whose repeat check relies on entry order, and precede
  // SameDraw, which relies on sorted numbers.
  SortSixNumbers(target.draw);
  if (last && SameDraw(target, *last)) {
    // Takes date, draw and quotas from the last draw, so re-entering it does not lose its quotas.
    // The typed Superzahl either equals the stored one or fills its gap.
    target = DatedDraw{last->date, last->draw, target.superzahl, last->quotas};
    return true;
  }
  // Another draw than the last needs a date after it.
  while (last && target.date == last->date) {
    Refuse(program, " Am " + DateText(last->date) + " ist schon gezogen: die neue Ziehung braucht ihr Datum ");
    // Only the date is asked again; the numbers stay. AskDate still accepts the last draw's date,
    // which it also offers as the preset, so the loop repeats until a later draw day is typed or
    // Esc is pressed.
    date = AskDate(program, column, row, colours, last);
    if (!date) return false;
    target.date = *date;
  }
  ShowEntryLines(program);
  return true;
}

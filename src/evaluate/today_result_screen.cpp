/*
 * Writes the counts and money of a run at fixed screen positions, and a dated draw centred on one
 * row. ShowTodayResult only reads its result and targets, so a run can call it repeatedly while
 * the result grows. The targets, not the result, decide whether the money rows and the note
 * appear, so the layout stays the same throughout a run.
 */
#include "evaluate/today_result_screen.h"

#include <algorithm>
#include <string>

#include "archive/dated_archive.h"
#include "evaluate/evaluation_flow.h"
#include "platform/cp437.h"
#include "program.h"
#include "screen/text.h"

namespace {

constexpr int kClassColumn = 4;
constexpr int kClassRow = 10;
constexpr int kMoneyColumn = 44;
constexpr int kMoneyRow = 11;
constexpr int kNoteRow = 19;

// "Kl. 1  6 Richtige + SZ" and the marker, as wide for every class.
std::string ClassLabel(int todayClass) {
  std::string label = "Kl. " + std::to_string(todayClass) + "  " +
                      std::string(kTodayClassLabels[static_cast<std::size_t>(todayClass - 1)]);
  // "Kl. 1  " takes 7 characters and the longest class label 15, hence 22; with the 4 of " => "
  // the count starts 26 columns after the label, as ShowTodayResult assumes.
  label.resize(22, ' ');
  return label + " => ";
}

// A row of the money: its label and the value, right-aligned so that the
// last digits of amounts and counts stand in one column, then the unit.
void WriteMoneyRow(Program& program, int row, std::string_view label, const std::string& value, std::string_view unit) {
  const ColourScheme& colours = program.screen.colours;
  std::string text(label);
  text.resize(11, ' ');
  WriteAt(program.screen, kMoneyColumn, row, colours.text, text + "=> ");
  const std::size_t width = 17;
  // The difference is unsigned: without std::min a value longer than 17 characters would wrap it
  // to a huge padding length. "12,40" gets 12 blanks.
  WriteAt(program.screen, kMoneyColumn + 14, row, colours.numbers,
          std::string(width - std::min(width, value.size()), ' ') + value);
  WriteAt(program.screen, kMoneyColumn + 14 + static_cast<int>(width), row, colours.text, unit);
}

}  // namespace

void ShowTodayResult(Program& program, const TodayResult& result, const TodayTargets& targets) {
  const ColourScheme& colours = program.screen.colours;
  for (int c = 1; c <= kTodayClasses; ++c) {
    const int row = kClassRow + c - 1;
    WriteAt(program.screen, kClassColumn, row, colours.text, ClassLabel(c));
    WriteNumber(program.screen, kClassColumn + 26, row, colours.numbers,
                result.classes[static_cast<std::size_t>(c - 1)], 10);
  }
  // Tests the draws, not the stake, so the rows already stand with zero amounts before the first
  // line is added.
  if (targets.moneyDraws > 0) {
    WriteMoneyRow(program, kMoneyRow, "Einsatz", EuroAmount(result.stakeCents), " EUR");
    WriteMoneyRow(program, kMoneyRow + 1, "Gewinn", EuroAmount(result.winCents), " EUR");
    WriteMoneyRow(program, kMoneyRow + 2, "ohne Quote", std::to_string(result.withoutQuota), "");
    WriteMoneyRow(program, kMoneyRow + 3, "Bilanz", EuroAmount(result.winCents - result.stakeCents), " EUR");
  }
  // count includes every draw added, moneyDraws only those from kMoneyFrom on; a surplus means
  // older draws were counted into the classes.
  if (targets.count > targets.moneyDraws) {
    CentreText(program.screen, kNoteRow, colours.text,
               "Ziehungen vor dem " + DateText(kMoneyFrom) + Cp437(" zählen nach heutigen Klassen, ohne Geld"));
  }
  ShowEvaluationCounters(program, {result.lines, result.games, result.draws});
}

void ShowDatedDraw(Program& program, int row, const DatedDraw& draw) {
  const ColourScheme& colours = program.screen.colours;
  const std::string date = "Ziehung vom " + DateText(draw.date);
  std::string numbers;
  for (const int number : draw.draw.numbers) numbers += RightAligned(number, 3);
  const std::string superzahl = draw.superzahl == kNoSuperzahl ? "-" : std::to_string(draw.superzahl);
  constexpr std::string_view kSuperzahl = "   Superzahl ";
  // Centred by the length of the whole text, then written in four pieces to alternate the colours;
  // each piece moves column on by its own length.
  int column = CentreColumn(date + numbers + std::string(kSuperzahl) + superzahl);
  WriteAt(program.screen, column, row, colours.text, date);
  column += static_cast<int>(date.size());
  WriteAt(program.screen, column, row, colours.numbers, numbers);
  column += static_cast<int>(numbers.size());
  WriteAt(program.screen, column, row, colours.text, kSuperzahl);
  WriteAt(program.screen, column + static_cast<int>(kSuperzahl.size()), row, colours.numbers, superzahl);
}

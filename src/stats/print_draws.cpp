/*
 * Writes a range of draws to the printer as one job, with the same row text as the list on screen.
 * The return value tells the caller whether Esc cut the job short.
 */
#include "stats/print_draws.h"

#include "platform/printer.h"
#include "program.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "stats/list_draws.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
// Nr ends at character 15 in both paper headers, matching the label width of 15 that PrintDraws
// passes to DrawLabel.
constexpr char kPaperHeader[] = "     Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";
constexpr char kDatedPaperHeader[] = "     Datum   Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";

// The draws of the day as a print job names them.
std::string DrawsName(const DrawDay& day) {
  if (day.IsToday()) return "Ziehungen ";
  return day.IsSaturday() ? "Samstagsziehungen " : "Mittwochsziehungen ";
}

}  // namespace

bool PrintDraws(Program& program, const DrawRange& range) {
  Printer& printer = *program.printer;
  printer.StartJob(DrawsName(program.drawDay) + std::to_string(range.first) + "-" + std::to_string(range.last));
  const char* header = program.drawDay.IsToday() ? kDatedPaperHeader : kPaperHeader;
  printer.Write(std::string(kLineEnd) + kLineEnd + header + kLineEnd + kLineEnd);
  bool stopped = false;
  for (int draw = range.first; draw <= range.last && !stopped; ++draw) {
    printer.Write(DrawLabel(program, draw, 15) + DrawValuesText(program.archive, draw) + kLineEnd);
    // Read after the line is written, so a range that is not empty prints at least one draw.
    stopped = CheckEscape(program.screen);  // an extended key never counts as Esc
  }
  printer.EndJob();
  return stopped;
}

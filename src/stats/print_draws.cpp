#include "stats/print_draws.h"

#include "platform/printer.h"
#include "program.h"
#include "screen/menu_key.h"
#include "screen/text.h"
#include "stats/list_draws.h"

namespace {

constexpr char kLineEnd[] = "\r\n";
constexpr char kPaperHeader[] = "     Ziehung Nr      Z1     Z2     Z3     Z4     Z5     Z6      ZZ";

}  // namespace

bool PrintDraws(Program& program, const DrawRange& range) {
  Printer& printer = *program.printer;
  printer.StartJob((program.drawDay.IsSaturday() ? "Samstagsziehungen " : "Mittwochsziehungen ") +
                   std::to_string(range.first) + "-" + std::to_string(range.last));
  printer.Write(std::string(kLineEnd) + kLineEnd + kPaperHeader + kLineEnd + kLineEnd);
  bool stopped = false;
  for (int draw = range.first; draw <= range.last && !stopped; ++draw) {
    printer.Write(RightAligned(draw, 15) + DrawValuesText(program.archive, draw) + kLineEnd);
    stopped = CheckEscape(program.screen);  // an extended key never counts as Esc
  }
  printer.EndJob();
  return stopped;
}

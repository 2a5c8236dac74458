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

bool PrintDraws(Program& program, int from, int to) {
  Printer& printer = *program.printer;
  printer.Write(std::string(kLineEnd) + kLineEnd + kPaperHeader + kLineEnd + kLineEnd);
  for (int draw = from; draw <= to; ++draw) {
    printer.Write(RightAligned(draw, 15) + DrawValuesText(program.archive, draw) + kLineEnd);
    if (CheckEscape(program.screen)) return true;  // an extended key never counts as Esc
  }
  return false;
}

#include "screen/printer_check.h"

#include "platform/printer.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/menu_key.h"

bool CheckPrinter(Program& program, std::string_view secondLine, char& key) {
  Printer& printer = *program.printer;
  if (printer.Ready()) return true;
  ShowInfoLines(program, program.colours.title, "Drucker nicht bereit oder kein Papier mehr vorhanden !", secondLine);
  // An extended key is one key press: its second code must not count as a
  // key of the screen (F10's is 'D', Delete's 'S').
  key = program.console.ReadKey().code;
  return key != kEscKey && printer.Ready();
}

#include "screen/printer_check.h"

#include "platform/printer.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/screen.h"

bool CheckPrinter(Screen& screen, Printer& printer, std::string_view secondLine, char& key) {
  if (printer.Ready()) return true;
  ShowInfoLines(screen, screen.colours.title, "Drucker nicht bereit oder kein Papier mehr vorhanden !", secondLine);
  // An extended key is one key press: its second code must not count as a
  // key of the screen (F10's is 'D', Delete's 'S').
  key = screen.console.ReadKey().code;
  return key != kEscKey && printer.Ready();
}

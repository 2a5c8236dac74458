#include "screen/menu.h"

#include "platform/cp437.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/text.h"

void DrawMenuEntries(Program& program, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) CentreText(program, entry.row, program.colours.menuText, Cp437(entry.text));
}

void DrawMenuScreen(Program& program, std::string_view title, std::span<const MenuEntry> entries) {
  DrawScreenFrame(program);
  CentreText(program, 5, program.colours.title, title);
  ShowInfoLines(program, program.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
  DrawMenuEntries(program, entries);
}

void RunChosenEntry(Program& program, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.key == program.lastKey) {
      program.lastKey = ' ';
      entry.action(program);
      return;
    }
  }
}

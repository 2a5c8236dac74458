#include "screen/menu.h"

#include "platform/cp437.h"
#include "screen/frame.h"
#include "screen/screen.h"
#include "screen/text.h"

void DrawMenuEntries(Screen& screen, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) CentreText(screen, entry.row, screen.colours.menuText, Cp437(entry.text));
}

void DrawMenuScreen(Screen& screen, const StatusLine& status, std::string_view title,
                    std::span<const MenuEntry> entries) {
  DrawScreenFrame(screen, status);
  CentreText(screen, 5, screen.colours.title, title);
  ShowInfoLines(screen, screen.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
  DrawMenuEntries(screen, entries);
}

void RunChosenEntry(Program& program, char& lastKey, std::span<const MenuEntry> entries) {
  for (const MenuEntry& entry : entries) {
    if (entry.key == lastKey) {
      lastKey = ' ';
      entry.action(program);
      return;
    }
  }
}

// Menus as tables: one list of entries both draws the menu and runs the
// chosen entry.
#pragma once

#include <span>
#include <string_view>

#include "platform/cp437.h"

struct Program;
struct Screen;
struct StatusLine;

struct MenuEntry {
  char key;
  int row;
  Utf8Text text;  // shown in CP437
  void (*action)(Program&);
};

// The entries centred on their rows in menuText.
void DrawMenuEntries(Screen& screen, std::span<const MenuEntry> entries);
// A standard menu screen: frame, title (CP437) on row 5, the info lines
// " Bitte eine Auswahl treffen " / " Esc = Ende ", then the entries.
void DrawMenuScreen(Screen& screen, const StatusLine& status, std::string_view title,
                    std::span<const MenuEntry> entries);
// Runs the entry whose key is lastKey (the program's), after setting lastKey
// to a blank; nothing when no entry has that key (Esc gives 'e').
void RunChosenEntry(Program& program, char& lastKey, std::span<const MenuEntry> entries);

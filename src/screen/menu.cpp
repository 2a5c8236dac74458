/*
 * Puts up the standard menu screen and, on top of it, one centred line per entry, taking every
 * colour from the screen's scheme.
 */
#include "screen/menu.h"

#include "screen/frame.h"
#include "screen/screen.h"
#include "screen/text.h"

void DrawMenuScreen(Screen& screen, const StatusLine& status, std::string_view title) {
  DrawScreenFrame(screen, status);
  CentreText(screen, 5, screen.colours.title, title);
  ShowInfoLines(screen, screen.colours.infoText, " Bitte eine Auswahl treffen ", " Esc = Ende ");
}

void DrawMenuEntry(Screen& screen, int row, std::string_view text) {
  CentreText(screen, row, screen.colours.menuText, text);
}

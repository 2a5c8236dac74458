// Placing text on the standard screen: centred, at a position, and numbers
// right-aligned in a field. All text is CP437; colours are foreground values
// as the console takes them (16..255 blink, see Console::SetForeground).
#pragma once

#include <string>
#include <string_view>

#include "platform/cp437.h"
#include "platform/number_text.h"

struct Screen;

// The column at which text starts when centred: 40 - (length div 2).
int CentreColumn(Cp437Text text);
// The text unchanged when it has at most width characters, else "..." followed
// by its last width - 3 characters: long paths keep their file name in view.
std::string CutFromLeft(std::string_view text, int width);

// Sets the foreground, goes to the centre column of the row and writes.
void CentreText(Screen& screen, int row, int colour, Cp437Text text);
// Sets the foreground, goes to (column, row) and writes.
void WriteAt(Screen& screen, int column, int row, int colour, Cp437Text text);
// WriteAt of the value right-aligned in width columns.
void WriteNumber(Screen& screen, int column, int row, int colour, long long value, int width);

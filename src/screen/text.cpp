/*
 * Places text by counting characters, one CP437 byte to a column.
 */
#include "screen/text.h"

#include <algorithm>

#include "screen/screen.h"

// Five characters start at 40 - 2 = 38; from 78 characters on, the start is column 1.
int CentreColumn(Cp437Text text) { return std::max(1, 40 - static_cast<int>(text.View().size()) / 2); }

std::string CutFromLeft(std::string_view text, int width) {
  if (static_cast<int>(text.size()) <= width) return std::string(text);
  // With width 10, seven characters follow the dots; a width of 3 or less keeps none, which leaves
  // just the dots.
  const auto kept = static_cast<std::size_t>(std::max(0, width - 3));
  return "..." + std::string(text.substr(text.size() - kept));
}

void CentreText(Screen& screen, int row, int colour, Cp437Text text) {
  screen.console.GoTo(CentreColumn(text), row);
  screen.console.SetForeground(colour);
  screen.console.Write(text.View());
}

void WriteAt(Screen& screen, int column, int row, int colour, Cp437Text text) {
  screen.console.SetForeground(colour);
  screen.console.GoTo(column, row);
  screen.console.Write(text.View());
}

void WriteNumber(Screen& screen, int column, int row, int colour, long long value, int width) {
  WriteAt(screen, column, row, colour, RightAligned(value, width));
}

#include "support/screen_test.h"

std::ostream& operator<<(std::ostream& out, const CellColour& colour) {
  return out << "{fg " << colour.fg << ", bg " << colour.bg << (colour.blink ? ", blinking}" : "}");
}

CellColour ScreenTest::ColourAt(int column, int row) const {
  const Cell& cell = console.At(column, row);
  return {cell.fg, cell.bg, cell.blink};
}

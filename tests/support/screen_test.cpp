/*
 * Reads text and colours back from the console's cells, with one column rule shared by all the
 * centred checks.
 */
#include "support/screen_test.h"

std::ostream& operator<<(std::ostream& out, const CellColour& colour) {
  return out << "{fg " << colour.fg << ", bg " << colour.bg << (colour.blink ? ", blinking}" : "}");
}

CellColour ScreenTest::ColourAt(int column, int row) const {
  const Cell& cell = console.At(column, row);
  return {cell.fg, cell.bg, cell.blink};
}

namespace {

// The division rounds down: texts of 4 and of 5 characters both start at column 38. One byte
// counts as one cell, which holds for CP437 but not for UTF-8.
int CentredColumn(std::string_view text) { return 40 - static_cast<int>(text.size()) / 2; }

}  // namespace

std::string ScreenTest::CentredAt(int row, std::string_view text) const {
  return TextAt(CentredColumn(text), row, static_cast<int>(text.size()));
}

void ScreenTest::ExpectCentred(int row, std::string_view text) const {
  EXPECT_EQ(CentredAt(row, text), text) << "row " << row;
}

// Only the foreground of the first cell is compared; background and blinking need the CellColour
// overload.
void ScreenTest::ExpectCentred(int row, std::string_view text, int foreground) const {
  ExpectCentred(row, text);
  EXPECT_EQ(ColourAt(CentredColumn(text), row).fg, foreground) << "row " << row;
}

void ScreenTest::ExpectCentred(int row, std::string_view text, const CellColour& colour) const {
  ExpectCentred(row, text);
  EXPECT_EQ(ColourAt(CentredColumn(text), row), colour) << "row " << row;
}

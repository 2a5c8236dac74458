/*
 * Finds the smallest and largest number drawn in each position over a range the user enters.
 * ShowNumberRanges redraws the screen for each round, asks for the range, passes it to
 * FindNumberRanges and writes one row per position, until Esc.
 */
#include "stats/number_ranges.h"

#include <algorithm>
#include <string>

#include "platform/cp437.h"
#include "program.h"
#include "screen/draw_range.h"
#include "screen/frame.h"
#include "screen/menu_key.h"
#include "screen/text.h"

NumberRanges FindNumberRanges(const DrawArchive& archive, const DrawRange& range) {
  NumberRanges ranges;
  // Both start at the opposite end of 1..49, so the first draw replaces them; a range without
  // draws returns 49 and 1 unchanged.
  ranges.smallest.fill(kNumbers);
  ranges.largest.fill(1);
  for (int draw = range.first; draw <= range.last; ++draw) {
    for (int field = 0; field <= kZZ; ++field) {
      const std::uint8_t value = archive.at(field, draw);
      ranges.smallest[field] = std::min(ranges.smallest[field], value);
      ranges.largest[field] = std::max(ranges.largest[field], value);
    }
  }
  // With ZZ values 0, 17 and 33 the result is 1 and 33; if each ZZ is 0, both ends are 1.
  if (ranges.smallest[kZZ] == 0) ranges.smallest[kZZ] = 1;
  return ranges;
}

void ShowNumberRanges(Program& program, std::string_view title) {
  const ColourScheme& colours = program.screen.colours;
  do {
    DrawScreenFrame(program.screen, Status(program));
    CentreText(program.screen, 5, colours.title, title);
    const std::optional<DrawRange> range = AskDrawRange(program, kRangesRange);
    CentreText(program.screen, 9, colours.text, "wurden die Zahlen in folgenden Bereichen gezogen");
    if (!range) return;

    const NumberRanges ranges = FindNumberRanges(program.archive, *range);
    for (int field = 0; field <= kZZ; ++field) {
      const int row = 12 + field;
      const char position = field == kZZ ? 'Z' : static_cast<char>('1' + field);
      // The pieces adjoin without gaps: 21 characters from column 10, two digits at 31, 15 blanks
      // from 33, two digits at 48, then the closing text at 50.
      WriteAt(program.screen, 10, row, colours.text, std::string("Kleinste ") + position + " Zahl   =  ");
      WriteNumber(program.screen, 31, row, colours.numbers, ranges.smallest[field], 2);
      WriteAt(program.screen, 33, row, colours.text, std::string(15, ' '));
      WriteNumber(program.screen, 48, row, colours.numbers, ranges.largest[field], 2);
      WriteAt(program.screen, 50, row, colours.text, Cp437("   =   Größte ") + position + " Zahl");
    }
    ShowInfoLines(program.screen, colours.infoText, "Taste = Nochmal Zahlenbereich ermitteln", "Esc = Ende");
    // An extended key is one key: its second code is no field input.
  } while (program.screen.console.ReadKey().code != kEscKey);
}

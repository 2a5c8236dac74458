/*
 * Both ways of saving first sort and check the draw, then work with that sorted copy, so memory
 * and file get the same values. Appending stores into memory before the file; rolling writes the
 * file before it touches memory. Slots count from 1.
 */
#include "archive/append_draw.h"

#include <algorithm>

#include "platform/files.h"
#include "platform/number_text.h"

void SortSixNumbers(DrawValues& draw) { std::sort(draw.numbers.begin(), draw.numbers.end()); }

std::string ArchiveLine(const DrawValues& draw) {
  std::string line = "*";
  for (int number : draw.numbers) line += RightAligned(number, 2);
  return line + RightAligned(draw.zz, 2) + "*\r\n";
}

namespace {

// The draw sorted, every value checked: Z1..Z6 1..49, ZZ 0..49 (0 only on Saturday).
DrawValues Checked(DrawValues draw, const char* place) {
  SortSixNumbers(draw);
  for (int field = 0; field <= kZZ; ++field) CheckRange(draw.at(field), field == kZZ ? 0 : 1, kNumbers, place);
  return draw;
}

void StoreDraw(DrawArchive& archive, int slot, const DrawValues& draw) {
  // The byte is wide enough: both callers pass a draw already held to 0..49 by Checked.
  for (int field = 0; field <= kZZ; ++field) archive.at(field, slot) = static_cast<std::uint8_t>(draw.at(field));
}

}  // namespace

void AppendDraw(DrawArchive& archive, int slot, std::string_view fileName, const DrawValues& draw) {
  const DrawValues sorted = Checked(draw, "AppendDraw");
  StoreDraw(archive, slot, sorted);
  AppendTextLine(fileName, ArchiveLine(sorted));
}

int RollDraws(DrawArchive& archive, int drawCount, int dropped, std::string_view fileName, const DrawValues& draw) {
  CheckRange(dropped, 1, drawCount, "RollDraws");
  const DrawValues sorted = Checked(draw, "RollDraws");
  // With 3000 draws and 2 dropped this is 2999: slots 3..3000 move to 1..2998, the new draw takes
  // 2999, and 3000 is cleared.
  const int newCount = drawCount - dropped + 1;
  // The file first: should its rewrite fail, the archive in memory is still the file's.
  std::string file;
  for (int slot = dropped + 1; slot <= drawCount; ++slot) file += ArchiveLine(ArchivedDraw(archive, slot));
  ReplaceFile(fileName, file + ArchiveLine(sorted));
  for (int field = 0; field <= kZZ; ++field) {
    // Ascending order matters, as each slot must be read before it is overwritten.
    for (int slot = 1; slot < newCount; ++slot) archive.at(field, slot) = archive.at(field, slot + dropped);
    for (int slot = newCount; slot <= drawCount; ++slot) archive.at(field, slot) = 0;
  }
  StoreDraw(archive, newCount, sorted);
  return newCount;
}

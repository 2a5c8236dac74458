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

void AppendDraw(DrawArchive& archive, int slot, std::string_view fileName, DrawValues draw) {
  SortSixNumbers(draw);
  for (int field = 0; field <= kZZ; ++field) {
    const int number = CheckRange(draw.at(field), 1, kNumbers, "AppendDraw");
    archive.at(field, slot) = static_cast<std::uint8_t>(number);
  }
  AppendTextLine(fileName, ArchiveLine(draw));
}

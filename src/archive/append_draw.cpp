#include "archive/append_draw.h"

#include <utility>

#include "platform/files.h"
#include "screen/text.h"

void SortSixNumbers(DrawValues& draw) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (std::size_t i = 0; i + 1 < kZZ; ++i) {
      if (draw.value[i] > draw.value[i + 1]) {
        std::swap(draw.value[i], draw.value[i + 1]);
        swapped = true;
      }
    }
  }
}

std::string ArchiveLine(const DrawValues& draw) {
  std::string line = "*";
  for (std::uint16_t number : draw.value) line += RightAligned(number, 2);
  return line + "*\r\n";
}

void AppendDraw(DrawArchive& archive, int slot, std::string_view fileName, DrawValues draw) {
  SortSixNumbers(draw);
  for (int field = 0; field <= kZZ; ++field) {
    const int number = CheckRange(draw.value[static_cast<std::size_t>(field)], 1, kNumbers, "AppendDraw");
    archive.at(field, slot) = static_cast<std::uint8_t>(number);
  }
  AppendTextLine(fileName, ArchiveLine(draw));
}

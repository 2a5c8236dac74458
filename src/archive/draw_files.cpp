/*
 * Fills a DrawArchive and tallies how often each number was drawn. LoadDrawArchive reads a whole
 * file, and StoreDrawLine checks and stores it line by line; LoadDatedDraws fills the same
 * structure from draws already in memory. Both end in CountFrequencies, whose table is indexed by
 * number. SortFrequencyTable is a separate step, after which an index is a rank and the number
 * must be read from the entry. Slots count from 1, while the vectors they are filled from count
 * from 0.
 */
#include "archive/draw_files.h"

#include <algorithm>
#include <string>
#include <utility>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

constexpr const char* kFieldNames[7] = {"Z1", "Z2", "Z3", "Z4", "Z5", "Z6", "ZZ"};

[[noreturn]] void RefuseLength(const char* place, std::string_view fileName, std::size_t lineCount) {
  throw RuntimeError{kRangeError, place,
                     "Ziehungsdatei " + std::string(fileName) + ": " + std::to_string(lineCount) +
                         " Zeilen, höchstens " + std::to_string(kMaxDraws) + " Ziehungen sind möglich."};
}

[[noreturn]] void RefuseLine(std::string_view fileName, int line, std::string_view what) {
  throw RuntimeError{
      kRangeError, "LoadDrawArchive",
      "Ziehungsdatei " + std::string(fileName) + ", Zeile " + std::to_string(line) + ": " + std::string(what)};
}

// Stores line `slot` of the file into the archive: one character is
// skipped, then seven fields of two characters; the rest is ignored.
void StoreDrawLine(DrawArchive& archive, int slot, std::string_view line, bool saturday, std::string_view fileName) {
  if (line.empty()) RefuseLine(fileName, slot, "Die Zeile ist leer.");
  for (int field = 0; field < 7; ++field) {
    // Z1 starts at character 1, Z2 at 3 and ZZ at 13, so a complete line has at least 15
    // characters.
    const std::size_t start = 1 + 2 * static_cast<std::size_t>(field);
    // substr throws when the start lies beyond the end, so a field missing from a short line is
    // taken as empty text.
    const std::string_view text = start < line.size() ? line.substr(start, 2) : std::string_view();
    const int low = field == kZZ && saturday ? 0 : 1;
    const std::optional<int> value = ConvertField(text);
    if (!value || *value < low || *value > kNumbers) {
      RefuseLine(fileName, slot,
                 std::string(kFieldNames[field]) + " \"" + ShownFileText(text) + "\" ist keine Zahl von " +
                     std::to_string(low) + " bis " + std::to_string(kNumbers) + ".");
    }
    // The range check above has to come first: it makes the value fit the 8-bit slot.
    archive.at(field, slot) = static_cast<std::uint8_t>(*value);
  }
}

}  // namespace

std::string ShownFileText(std::string_view bytes) {
  std::string text;
  // The cast matters where char is signed: a byte from 128 up would otherwise arrive as a negative
  // number.
  for (char c : bytes) text += Cp437ToUtf8(static_cast<std::uint8_t>(c));
  return text;
}

std::uint16_t CountDrawLines(std::string_view fileName) {
  // Only counted: no line is kept, so a file of any size is counted; the
  // count stops at the largest a 16-bit count holds, and the day with such a
  // file is refused when it is loaded.
  TextFileReader reader(fileName, kNoByteLimit);
  std::string line;
  // The limit is tested before each read, so the count stops at 65,535 instead of wrapping to 0.
  std::uint16_t count = 0;
  while (count < 0xFFFF && reader.ReadLine(line, 0)) ++count;
  return count;
}

void LoadDrawArchive(DrawArchive& archive, FrequencyTable& frequencies, std::string_view fileName, bool saturday) {
  // Room for every draw line with some text after it: more is no archive.
  const TextLines text =
      ReadTextFile(fileName, {kAllLines, kMaxDraws * kTextLineBytes}, "Ziehungsdatei " + std::string(fileName));
  // Checked before anything is stored: a file that is too long leaves archive and frequencies as
  // they were. A bad line found later leaves the archive partly filled and the old frequencies in
  // place.
  if (text.lines.size() > static_cast<std::size_t>(kMaxDraws)) {
    RefuseLength("LoadDrawArchive", fileName, text.lines.size());
  }
  archive = DrawArchive{};
  const int drawCount = static_cast<int>(text.lines.size());
  for (int slot = 1; slot <= drawCount; ++slot) {
    StoreDrawLine(archive, slot, text.lines[static_cast<std::size_t>(slot - 1)], saturday, fileName);
  }
  // An empty file gives the range 1..0, which holds no draw, so each count stays 0.
  frequencies = CountFrequencies(archive, {1, drawCount});
}

void LoadDatedDraws(DrawArchive& archive, FrequencyTable& frequencies, const std::vector<DatedDraw>& draws) {
  static_assert(kMaxDatedDraws <= kMaxArchiveDraws);
  archive = DrawArchive{};
  // Must follow the reset above, which puts the default capacity back.
  archive.capacity = kMaxDatedDraws;
  const int drawCount = CheckRange(static_cast<int>(draws.size()), 0, kMaxDatedDraws, "LoadDatedDraws");
  for (int slot = 1; slot <= drawCount; ++slot) {
    const DrawValues& draw = draws[static_cast<std::size_t>(slot - 1)].draw;
    // Only the six numbers and the ZZ are carried over; a draw's Superzahl has no field here.
    for (int field = 0; field <= kZZ; ++field) archive.at(field, slot) = static_cast<std::uint8_t>(draw.at(field));
  }
  frequencies = CountFrequencies(archive, {1, drawCount});
}

FrequencyTable CountFrequencies(const DrawArchive& archive, const DrawRange& range) {
  FrequencyTable table;
  // Each entry carries its own number so that it is still known once the table has been sorted by
  // count.
  for (int k = 1; k <= kNumbers; ++k) table.at(k) = {0, static_cast<std::uint8_t>(k)};
  for (int slot = range.first; slot <= range.last; ++slot) {
    for (int field = 0; field < kZZ; ++field) ++table.at(archive.at(field, slot)).count;
    // The table has no entry for 0, so a draw without a ZZ must be skipped here.
    if (archive.at(kZZ, slot) != 0) ++table.at(archive.at(kZZ, slot)).count;
  }
  return table;
}

void SortFrequencyTable(FrequencyTable& table) {
  bool swapped = true;
  while (swapped) {
    swapped = false;
    for (int i = 1; i < kNumbers; ++i) {
      // The comparison must stay strict: if equal neighbours were swapped too, swapped would be
      // set in each pass and the loop would not end. Counts 3, 5, 5 become 5, 5, 3 in the first
      // pass, and the second pass finds nothing to swap and ends the sort.
      if (table.at(i).count < table.at(i + 1).count) {
        std::swap(table.at(i), table.at(i + 1));
        swapped = true;
      }
    }
  }
}

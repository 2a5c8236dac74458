/*
 * Turns the digits of a table file into a VewTable and reports columns that do not describe a game
 * of six numbers. LoadVewTable reads the file and ReadVewTable fills the cells through SetCell,
 * which keeps the digits, the bit planes and the marked rows in step. CheckVewTable is a separate
 * step for the caller after loading; it shows one screen for each column that FaultyVewColumns
 * returns.
 */
#include "evaluate/vew_table.h"

#include <algorithm>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"
#include "program.h"
#include "screen/frame.h"
#include "screen/text.h"
#include "systems/system_catalogue.h"

namespace {

constexpr bool FitsVewTable(const SystemDefinition& system) {
  return system.numberCount >= 1 && system.numberCount <= kMaxVewNumbers && system.gameCount >= 1 &&
         system.gameCount <= kMaxVewGames;
}
// A system in the catalogue that is too large for the fixed arrays of VewTable stops the build
// instead of failing when it is chosen.
static_assert([] {
  for (const SystemDefinition& system : kVewSystems) {
    if (!FitsVewTable(system)) return false;
  }
  return true;
}());

// The 500 Hz tone of the error screen; a terminal can only ring its bell.
constexpr int kToneHertz = 500;
constexpr int kToneMs = 1000;

void ShowColumnError(Program& program, const SystemDefinition& system, int column) {
  const std::string file(system.tableFile);
  const std::string number = std::to_string(column);
  DrawScreenFrame(program.screen, Status(program));
  program.screen.console.Tone(kToneHertz, kToneMs);
  CentreText(program.screen, 8, program.screen.colours.title, " Fehler in der Tabelle " + file);
  CentreText(program.screen, 10, program.screen.colours.title, "Spalten Nr " + number);
  CentreText(program.screen, 13, program.screen.colours.text,
             " Vergleichen Sie bitte die Spalte " + number + " aus der Datei " + file);
  CentreText(program.screen, 14, program.screen.colours.text,
             " mit dem Schema, des entsprechenden V E W Systems, aus dem bei jeder ");
  // The ä lies outside ASCII and has to be converted to code page 437; the other lines are plain
  // ASCII.
  CentreText(program.screen, 15, program.screen.colours.text,
             Cp437(" Lotto Annahmestelle erhältlichen System - Heft "));
  ShowInfoLines(program.screen, program.screen.colours.infoText, " Taste = Weiter ", " ");
  program.screen.console.ReadKey();
}

// Fills an empty cell (row 1..26, column 1..132) and its bits.
void SetCell(VewTable& table, int row, int column, std::uint8_t value) {
  const auto r = static_cast<std::size_t>(row);
  const auto k = static_cast<std::size_t>(column);
  table.cells[r][k] = value;
  // Row r has bit r, so bit 0 stays clear just as row 0 stays empty; row 26 still fits the 32
  // bits.
  const std::uint32_t bit = std::uint32_t{1} << r;
  if (value != 0) table.marked[k] |= bit;
  // Splits the digit into its binary places: 5 is 0b101, so the row is set in planes 0 and 2 and
  // planeCount becomes at least 3. Bits are only added, so writing a cell a second time would
  // leave old ones behind.
  for (int plane = 0; plane < kVewPlanes; ++plane) {
    if (((value >> plane) & 1) == 0) continue;
    table.columns[k][static_cast<std::size_t>(plane)] |= bit;
    table.planeCount = std::max(table.planeCount, plane + 1);
  }
}

}  // namespace

// Row 0 is allowed, as it stands for a number not in the line, but column 0 is refused because
// games count from 1.
std::uint8_t VewTable::at(int row, int column) const {
  return cells[static_cast<std::size_t>(CheckRange(row, 0, kMaxVewNumbers, "VewTable"))]
              [static_cast<std::size_t>(CheckRange(column, 1, kMaxVewGames, "VewTable"))];
}

VewTable ReadVewTable(const std::vector<std::string>& lines, int numberCount, int gameCount) {
  CheckRange(numberCount, 1, kMaxVewNumbers, "VewTable");
  CheckRange(gameCount, 1, kMaxVewGames, "VewTable");
  VewTable table;
  // The smaller of both limits is taken, so a short file is not read past its end and surplus
  // lines are left out. The same holds for the columns of each line below.
  const int rows = std::min(numberCount, static_cast<int>(lines.size()));
  for (int row = 1; row <= rows; ++row) {
    const std::string& line = lines[static_cast<std::size_t>(row - 1)];
    const int columns = std::min(gameCount, static_cast<int>(line.size()));
    for (int column = 1; column <= columns; ++column) {
      const char ch = line[static_cast<std::size_t>(column - 1)];
      // Other characters are skipped and their cells keep the 0 they started with.
      if (ch >= '0' && ch <= '9') SetCell(table, row, column, static_cast<std::uint8_t>(ch - '0'));
    }
  }
  return table;
}

VewTable LoadVewTable(const SystemDefinition& system) {
  // The row count is checked before the size of the read is worked out from it.
  const auto rows = static_cast<std::size_t>(CheckRange(system.numberCount, 1, kMaxVewNumbers, "VewTable"));
  const TextLines file =
      ReadTextFile(system.tableFile, {rows, rows * kTextLineBytes}, "Tabelle " + std::string(system.tableFile));
  return ReadVewTable(file.lines, system.numberCount, system.gameCount);
}

std::vector<int> FaultyVewColumns(const VewTable& table, const SystemDefinition& system) {
  std::vector<int> faulty;
  for (int column = 1; column <= system.gameCount; ++column) {
    int ones = 0;
    // Only the digit 1 counts, so a column of five 1s and a 2 is reported as faulty.
    for (int row = 1; row <= system.numberCount; ++row) ones += table.at(row, column) == 1 ? 1 : 0;
    if (ones != 6) faulty.push_back(column);
  }
  return faulty;
}

void CheckVewTable(Program& program, const SystemDefinition& system, const VewTable& table) {
  for (int column : FaultyVewColumns(table, system)) ShowColumnError(program, system, column);
}

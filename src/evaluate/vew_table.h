// The scheme of a VEW system as its table file ("tab609.vew") holds it: one
// row per system number of a line, one column per game, a 1 where the number
// belongs to the game. Loaded and checked each time a system is chosen.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct Program;
struct SystemDefinition;

constexpr int kMaxVewNumbers = 26;
constexpr int kMaxVewGames = 132;
// A cell holds the digit read from the file, 0..9: four bits.
constexpr int kVewPlanes = 4;

struct VewTable {
  // Rows 0..26, columns 1..132 (column 0 unused). Row 0 stays 0: it stands for
  // a drawn number that is not among the system numbers.
  std::array<std::array<std::uint8_t, kMaxVewGames + 1>, kMaxVewNumbers + 1> cells{};
  // The same cells by column as bit sets over the rows, for counting hits by
  // popcount: bit r of plane b is bit b of the cell in row r. A table of 0s
  // and 1s fills plane 0 only.
  std::array<std::array<std::uint32_t, kVewPlanes>, kMaxVewGames + 1> columns{};
  // The rows of each column whose cell is not 0 (any plane).
  std::array<std::uint32_t, kMaxVewGames + 1> marked{};
  int planeCount = 0;  // planes 0..planeCount-1 hold all set bits

  std::uint8_t at(int row, int column) const;
};

// The table from the lines of its file: row r from line r, column k from its
// k-th character (a digit counts its value, any other character 0). Missing
// lines and characters read as 0; what lies beyond is ignored.
VewTable ReadVewTable(const std::vector<std::string>& lines, int numberCount, int gameCount);
// Reads the system's table file from the working directory; a missing file
// ends the program with the run-time error.
VewTable LoadVewTable(const SystemDefinition& system);

// The columns 1..gameCount that do not hold exactly six 1s, ascending.
std::vector<int> FaultyVewColumns(const VewTable& table, const SystemDefinition& system);
// One error screen, with the 500 Hz tone, for each faulty column in turn,
// each waiting for a key. Only reports: the table stays as it is.
void CheckVewTable(Program& program, const SystemDefinition& system, const VewTable& table);

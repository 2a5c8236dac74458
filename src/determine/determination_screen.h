// The screen every determination method runs on: it shows one combination at
// a time with its counters, saves it ("S"), prints it ("D"), asks the method
// for the next one (space bar) and is left with Esc.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "determine/combination.h"

struct Program;

// The game kind or system numbers are determined for, as the kind menu chose
// it: the folder its files are saved in, its name (row 6 and the print jobs)
// and how many numbers one of its combinations holds.
struct DeterminationKind {
  std::string_view gameDirectory;  // "Normal\", "Vew\" or "Voll\"
  std::string_view systemName;
  int numberCount;
};

// What differs between the methods on the common screen.
struct DeterminationMethod {
  std::string_view defaultFileName;
  // Esc pressed at the printer message leaves the screen (else: back to waiting).
  bool leaveOnEscAtPrinterMessage;
};

// The state of one visit of the screen.
struct DeterminationVisit {
  int numberCount = 6;
  // 32 bits: the systematic walk of the largest system shows 475,020 combinations.
  std::uint32_t combinationCounter = 0;
  std::uint32_t savedCounter = 0;
  std::uint32_t printedCounter = 0;
  std::string saveFile;  // chosen at the first "S" of the visit
  bool printJobOpen = false;
  Combination combination;
};

// How a method answered the request for a combination.
enum class Produced {
  kNext,        // visit.combination holds the next one
  kFirstAgain,  // the walk was at its end: it starts again, and so does the screen
  kCancelled,   // the user left during the entry
};
using CombinationSource = std::function<Produced(Program&, DeterminationVisit&)>;

// Runs the screen until the user leaves; the source is asked for the first
// combination at once and for another one at each press of the space bar.
void DeterminationScreen(Program& program, std::string_view title, const DeterminationKind& kind,
                         const DeterminationMethod& method, const CombinationSource& source);

// Row 20: saved count, "Kombination Nr" with the combination count, printed
// count. A count wider than its field is shown whole: the combination count
// has room up to column 61, " = Gespeichert" moves along with the saved count.
void ShowStatusRow(Program& program, const DeterminationVisit& visit);
// The numbers from column 39 - (5 x count) div 4, the first count div 2 on
// row 9 and the others on row 11, each right-aligned in 5, in numbers; the
// marked position (0: none) blinks in the text colour.
void ShowCombination(Program& program, const Combination& combination, int markedPosition);
// Appends the combination's line to the game-number file.
void AppendCombination(std::string_view path, const Combination& combination);
// Writes the combination's printed line to the printer.
void PrintCombination(Program& program, std::uint32_t printedCounter, const Combination& combination);

// The dated archive dzahlen.dat: every real draw of both days with its date,
// oldest first, for the mode of today's rules. CP437 text, CR LF, one line a
// draw:
//
//   dd.mm.yyyy Wd N1 N2 N3 N4 N5 N6 S ZZ[ KEY=CENTS ...]
//   04.05.2013 Sa  5  7 11 21 22 48 8  - 6+SZ=0 6=55612430 ... 2+SZ=500
//
// columns 1-10 the date, 12-13 the weekday (Mo Di Mi Do Fr Sa So), then the
// six numbers ascending, each right-aligned in two columns and followed by a
// blank (columns 15-16, 18-19, ... 30-31), column 33 the Superzahl 0..9 or
// "-" (none), columns 35-36 the Zusatzzahl 1..49 right-aligned or " -"
// (none); then, each after one blank, the quotas known for the draw: a class
// key as the public payout file names it without blanks (kQuotaKeys), "=",
// the amount per winning field in euro cents (1 to 11 digits). The keys
// come in the order of kQuotaKeys, each at most once. Dates strictly
// increase. A line holds at most 255 characters.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/draw_archive.h"
#include "archive/draw_date.h"

inline constexpr char kDatedArchiveFile[] = "dzahlen.dat";
inline constexpr int kMaxDatedDraws = 10000;

// The classes a quota can be known for, in the order they are written.
inline constexpr int kQuotaClasses = 12;
inline constexpr std::array<std::string_view, kQuotaClasses> kQuotaKeys = {
    "6+SZ", "6", "5+SZ", "5+ZZ", "5", "4+SZ", "4+ZZ", "4", "3+SZ", "3+ZZ", "3", "2+SZ"};
// Amount per winning field in euro cents, or kNoQuota where none is known.
inline constexpr std::int64_t kNoQuota = -1;
using Quotas = std::array<std::int64_t, kQuotaClasses>;
inline constexpr Quotas kNoQuotas = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

inline constexpr int kNoSuperzahl = -1;

struct DatedDraw {
  DrawDate date;
  DrawValues draw;  // Z1..Z6 ascending; zz 0 where none is known
  int superzahl = kNoSuperzahl;  // 0..9, or kNoSuperzahl
  Quotas quotas = kNoQuotas;

  bool operator==(const DatedDraw&) const = default;
};

// The line of a draw, with its CR LF.
std::string DatedLine(const DatedDraw& draw);

// What is wrong with a line: the column and its value, as a sentence
// ("Zahl 3 \"50\" ist keine Zahl von 1 bis 49.").
struct DatedLineFault {
  std::string what;
};
// One line (without its line end) read back. Throws DatedLineFault for a
// line that is not a draw of the layout above (the weekday must be the
// date's, the Zusatzzahl none of the six numbers).
DatedDraw ParseDatedLine(std::string_view line);

// Reads the whole archive (a missing file: no draws). A faulty line, a date
// not after the one before, more than kMaxDatedDraws lines or a file of more
// than kMaxDatedDraws * 257 bytes throw RuntimeError 201 whose message names
// the file, the line and the value.
std::vector<DatedDraw> ReadDatedArchive(std::string_view fileName = kDatedArchiveFile);

// Writes the archive whole (atomic replace). Draws that would not read back
// as they are (a value out of range, numbers not ascending, dates not
// increasing, more than kMaxDatedDraws) throw RuntimeError 201 with a
// message naming the draw, and nothing is written.
void WriteDatedArchive(const std::vector<DatedDraw>& draws, std::string_view fileName = kDatedArchiveFile);

// Saves a draw (its six numbers sorted) after the last: appended as a line,
// or, into a full archive, the oldest draw dropped and the file rewritten
// whole. A draw not dated after the last, or one WriteDatedArchive would
// refuse, throws RuntimeError 201. draws changes only when the file did.
void AppendDatedDraw(std::vector<DatedDraw>& draws, const DatedDraw& draw,
                     std::string_view fileName = kDatedArchiveFile);

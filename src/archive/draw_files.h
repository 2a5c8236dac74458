// The archive files of the draw days (kDrawDays): counting their lines,
// loading them into the DrawArchive and the FrequencyTable, and the frequency
// count.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_archive.h"
#include "archive/draw_range.h"

// The number of lines of the file, whatever they hold (DOS text rules); more
// than 65,535 count as 65,535. Too many lines are refused only when the
// file's day is loaded, not by the count.
std::uint16_t CountDrawLines(std::string_view fileName);

// Reads the file into archive (slot k = line k, all later slots 0) and counts
// frequencies in number order. A line that is not a valid draw
// (Z1..Z6 in 1..49, ZZ in 1..49, on Saturday also 0) or a file of more than
// kMaxDraws lines stops the program with the range error and a message naming
// the file and the line; the file itself is never changed.
void LoadDrawArchive(DrawArchive& archive, FrequencyTable& frequencies, std::string_view fileName, bool saturday);

// Today's mode: the dated draws into an archive of kMaxDatedDraws slots
// (slot k = draw k, its ZZ 0 where it has none), and their frequencies,
// counted as on Saturday.
void LoadDatedDraws(DrawArchive& archive, FrequencyTable& frequencies, const std::vector<DatedDraw>& draws);

// Entry k := (count 0, number k), then every draw of the range adds one to
// each of its six numbers and to its ZZ unless that is 0. A loaded Wednesday
// ZZ is never 0, so this is the counting rule of both days.
FrequencyTable CountFrequencies(const DrawArchive& archive, const DrawRange& range);

// Bubble sort by count, highest first; equal counts keep their order.
void SortFrequencyTable(FrequencyTable& table);

// A file's text shown in a message: every byte as its CP437 glyph, so that
// no control character reaches the terminal.
std::string ShownFileText(std::string_view bytes);

// Saving a draw: into the next slot of the in-memory archive and as a new
// line of the archive file, or, into a full archive, in place of the oldest.
#pragma once

#include <string>
#include <string_view>

#include "archive/draw_archive.h"

// Sorts Z1..Z6 ascending; ZZ keeps its place.
void SortSixNumbers(DrawValues& draw);

// The archive line of a draw: "*", Z1..Z6 and ZZ right-aligned in two
// characters each, "*", CR LF.
std::string ArchiveLine(const DrawValues& draw);

// Sorts the six numbers, stores the draw in the slot (the draw count, counted
// up by the caller before) and appends its line to the archive file.
void AppendDraw(DrawArchive& archive, int slot, std::string_view fileName, const DrawValues& draw);

// Saving into a full archive: the oldest `dropped` draws (1 on Saturday, the
// A/B pair on Wednesday) leave the archive, the later ones move up, the
// sorted draw follows them, and the file is rewritten whole from the archive
// (all or nothing: an interrupted rewrite leaves the old file). Gives the new
// draw count, drawCount - dropped + 1.
int RollDraws(DrawArchive& archive, int drawCount, int dropped, std::string_view fileName, const DrawValues& draw);

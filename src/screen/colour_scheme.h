// The colour file of a draw day ("sset.set", "mset.set"): seven lines of one
// number each, in the order infoText, title, text, numbers, frame, menuText,
// background.
#pragma once

#include <string_view>

struct ColourScheme;
struct Program;

// Replaces program.colours by the file's values. Only the first four
// characters of a line count; text that is not a whole number, and a missing
// line, give 0. A value outside 0..255 stops the program with the range
// error; a missing file with the file error.
void LoadColourScheme(Program& program, std::string_view fileName);
// Writes the scheme as a new file, whole or not at all: each value
// right-aligned in two characters, CR LF.
void SaveColourScheme(const ColourScheme& colours, std::string_view fileName);

// The colour file of a draw day ("sset.set", "mset.set"): seven lines of one
// number each, in the order infoText, title, text, numbers, frame, menuText,
// background.
#pragma once

#include <cstdint>
#include <string_view>

struct ColourScheme {
  std::uint8_t infoText = 7;
  std::uint8_t text = 7;
  std::uint8_t numbers = 14;
  std::uint8_t frame = 4;
  std::uint8_t background = 0;
  std::uint8_t title = 14;
  std::uint8_t menuText = 7;
};

// Replaces colours by the file's values. Only the first four
// characters of a line count; text that is not a whole number, and a missing
// line, give 0. A value outside 0..255 stops the program with the range
// error; a missing file with the file error.
void LoadColourScheme(ColourScheme& colours, std::string_view fileName);
// Writes the scheme as a new file, whole or not at all: each value
// right-aligned in two characters, CR LF.
void SaveColourScheme(const ColourScheme& colours, std::string_view fileName);

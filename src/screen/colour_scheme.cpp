/*
 * Loads and saves a colour scheme as a text file with one number per line. kFileOrder decides
 * which line holds which colour in both directions, so reordering it changes the file format.
 */
#include "screen/colour_scheme.h"

#include <array>
#include <cstdint>
#include <string>

#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

namespace {

// The colours in the line order of the file.
constexpr std::array<std::uint8_t ColourScheme::*, 7> kFileOrder = {
    &ColourScheme::infoText, &ColourScheme::title,    &ColourScheme::text,      &ColourScheme::numbers,
    &ColourScheme::frame,    &ColourScheme::menuText, &ColourScheme::background};

}  // namespace

void LoadColourScheme(ColourScheme& colours, std::string_view fileName) {
  const TextLines file = ReadTextFile(fileName, {kFileOrder.size(), kFileOrder.size() * kTextLineBytes},
                                      "Farbdatei " + std::string(fileName));
  // Filled separately and copied at the end, so a value out of range throws without leaving
  // colours half changed.
  ColourScheme loaded;
  for (std::size_t line = 0; line < kFileOrder.size(); ++line) {
    const std::string_view text = line < file.lines.size() ? std::string_view(file.lines[line]) : std::string_view();
    // At most four characters of the line are converted, and a missing line is treated as empty
    // text. Where the conversion yields no value, 0 is used, which passes the range check.
    const int value = ConvertField(text.substr(0, 4)).value_or(0);
    if (value < 0 || value > 255) {
      throw RuntimeError{kRangeError, "LoadColourScheme",
                         "Farbdatei " + std::string(fileName) + ", Zeile " + std::to_string(line + 1) + ": Der Wert " +
                             std::to_string(value) + " ist keine Farbe von 0 bis 255."};
    }
    loaded.*kFileOrder[line] = static_cast<std::uint8_t>(value);
  }
  colours = loaded;
}

void SaveColourScheme(const ColourScheme& colours, std::string_view fileName) {
  std::string file;
  for (std::uint8_t ColourScheme::*colour : kFileOrder) file += RightAligned(colours.*colour, 2) + "\r\n";
  ReplaceFile(fileName, file);
}

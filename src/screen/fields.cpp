#include "screen/fields.h"

#include <optional>

#include "screen/menu_key.h"
#include "screen/screen.h"
#include "screen/text.h"

namespace {

// Added to a colour, these make it blink (the console's colour rule).
constexpr int kTextFieldBlink = 64;
constexpr int kMarkerBlink = 128;

bool IsDigit(int key) { return key >= '0' && key <= '9'; }

bool IsNameKey(int key) {
  return IsDigit(key) || (key >= 'a' && key <= 'z') || (key >= 'A' && key <= 'Z') || key == '-' || key == '_' ||
         key == kReturnKey || key == kEscKey || key == kBackspaceKey;
}

// The typed entry of both number fields: "=>" blinking in the marker colour,
// the typed digits steady in the digit colour from column + 3, filled up with
// blanks to the width; Esc returns with the digit colour set. key is the first key when the caller has read it
// already, or none.
std::optional<std::int16_t> EnterNumber(Screen& screen, int column, int row, int width, int markerColour,
                                        int digitColour, std::int16_t low, std::int16_t high, std::optional<char> key) {
  const auto places = static_cast<std::size_t>(width);
  std::string digits;
  for (;;) {
    WriteAt(screen, column, row, markerColour + kMarkerBlink, "=>");
    screen.console.SetForeground(digitColour);  // also what Esc leaves set
    if (key == kEscKey) return std::nullopt;
    if (key && IsDigit(*key)) {
      if (digits.size() < places) digits += *key;
    } else if (key == kBackspaceKey) {
      if (!digits.empty()) digits.pop_back();
    } else if (key == kReturnKey) {
      int value = 0;
      for (char digit : digits) value = value * 10 + (digit - '0');
      if (!digits.empty() && value >= low && value <= high) {
        WriteAt(screen, column, row, markerColour, " >");
        return static_cast<std::int16_t>(value);
      }
      digits.clear();
    }
    WriteAt(screen, column + 3, row, digitColour, digits + std::string(places - digits.size(), ' '));
    key = ReadKeyCode(screen);
  }
}

}  // namespace

char FilterKey(Screen& screen) {
  for (;;) {
    const char key = ReadKeyCode(screen);
    if (IsNameKey(key)) return key;
  }
}

std::optional<std::string> TextField(Screen& screen, int column, int row, int colour, std::string_view defaultText) {
  const std::size_t length = defaultText.size();
  std::string cells(defaultText);
  std::size_t next = length;  // where the next character goes: the default counts as typed
  const auto erase = [&] {
    if (next > 0) --next;  // at the first cell the position stays there
    cells[next] = ' ';
  };

  WriteAt(screen, column, row, colour + kTextFieldBlink, cells);
  const char first = FilterKey(screen);
  if (first == kEscKey) return std::nullopt;
  if (first == kReturnKey) {
    WriteAt(screen, column, row, colour, cells);
    return std::string(defaultText);
  }
  if (first == kBackspaceKey) {
    erase();
  } else {
    cells.assign(length, ' ');
    cells[0] = first;
    next = 1;
  }
  for (;;) {
    WriteAt(screen, column, row, colour, cells);
    const char key = FilterKey(screen);
    if (key == kEscKey) return std::nullopt;
    if (key == kReturnKey) break;
    if (key == kBackspaceKey) {
      erase();
    } else if (next < length) {
      cells[next++] = key;
    }
  }
  // A field emptied back to its first cell counts as cancelled.
  if (cells[0] == ' ') return std::nullopt;
  return cells;
}

std::optional<std::int16_t> NumberField(Screen& screen, int column, int row, int width, int markerColour,
                                        int digitColour, std::int16_t low, std::int16_t high,
                                        std::int16_t defaultValue) {
  const std::string shownDefault = std::to_string(defaultValue);
  WriteAt(screen, column + 3, row, markerColour + kMarkerBlink, std::string(static_cast<std::size_t>(width), ' '));
  WriteAt(screen, column, row, markerColour + kMarkerBlink, "=> " + shownDefault);
  const char key = ReadKeyCode(screen);
  if (key == kReturnKey) {
    WriteAt(screen, column, row, markerColour, " > ");
    WriteAt(screen, column + 3, row, digitColour, shownDefault);
    // A default 0 taken counts as Esc, unless 0 is a value of the field's range.
    if (defaultValue == 0 && low > 0) return std::nullopt;
    return defaultValue;
  }
  return EnterNumber(screen, column, row, width, markerColour, digitColour, low, high, key);
}

std::optional<std::int16_t> SearchNumberField(Screen& screen, int column, int row, int width, int markerColour,
                                              int digitColour, std::int16_t low, std::int16_t high) {
  return EnterNumber(screen, column, row, width, markerColour, digitColour, low, high, std::nullopt);
}

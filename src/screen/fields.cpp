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
std::optional<std::int16_t> EnterNumber(Screen& screen, const NumberFieldUse& field, std::optional<char> key) {
  const auto places = static_cast<std::size_t>(field.width);
  const FieldColours& colours = field.colours;
  std::string digits;
  for (;;) {
    WriteAt(screen, field.column, field.row, colours.marker + kMarkerBlink, "=>");
    screen.console.SetForeground(colours.digits);  // also what Esc leaves set
    if (key == kEscKey) return std::nullopt;
    if (key && IsDigit(*key)) {
      if (digits.size() < places) digits += *key;
    } else if (key == kBackspaceKey) {
      if (!digits.empty()) digits.pop_back();
    } else if (key == kReturnKey) {
      int value = 0;
      for (char digit : digits) value = value * 10 + (digit - '0');
      if (!digits.empty() && value >= field.low && value <= field.high) {
        WriteAt(screen, field.column, field.row, colours.marker, " >");
        return static_cast<std::int16_t>(value);
      }
      digits.clear();
    }
    WriteAt(screen, field.column + 3, field.row, colours.digits, digits + std::string(places - digits.size(), ' '));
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

std::optional<std::int16_t> NumberField(Screen& screen, const NumberFieldUse& field, std::int16_t defaultValue) {
  const std::string shownDefault = std::to_string(defaultValue);
  const FieldColours& colours = field.colours;
  WriteAt(screen, field.column + 3, field.row, colours.marker + kMarkerBlink,
          std::string(static_cast<std::size_t>(field.width), ' '));
  WriteAt(screen, field.column, field.row, colours.marker + kMarkerBlink, "=> " + shownDefault);
  const char key = ReadKeyCode(screen);
  if (key == kReturnKey) {
    WriteAt(screen, field.column, field.row, colours.marker, " > ");
    WriteAt(screen, field.column + 3, field.row, colours.digits, shownDefault);
    // A default 0 taken counts as Esc, unless 0 is a value of the field's range.
    if (defaultValue == 0 && field.low > 0) return std::nullopt;
    return defaultValue;
  }
  return EnterNumber(screen, field, key);
}

std::optional<std::int16_t> SearchNumberField(Screen& screen, const NumberFieldUse& field) {
  return EnterNumber(screen, field, std::nullopt);
}

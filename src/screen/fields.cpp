#include "screen/fields.h"

#include <algorithm>
#include <cctype>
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

// What a typed entry takes: its place, its width, its colours and whether
// dots are typed too (a date).
struct TypedEntry {
  int column;
  int row;
  std::size_t places;
  FieldColours colours;
  bool dots;
};

// The typed entry of the number and date fields: "=>" blinking in the marker
// colour, the typed characters steady in the digit colour from column + 3,
// filled up with blanks to the width. Return gives what was typed when
// accepted takes it, marked " >"; otherwise it is dropped and typing starts
// again. Esc returns with the digit colour set. key is the first key when the
// caller has read it already, or none.
template <typename Accepted>
std::optional<std::string> EnterTyped(Screen& screen, const TypedEntry& entry, std::optional<char> key,
                                      Accepted accepted) {
  const FieldColours& colours = entry.colours;
  std::string typed;
  for (;;) {
    WriteAt(screen, entry.column, entry.row, colours.marker + kMarkerBlink, "=>");
    screen.console.SetForeground(colours.digits);  // also what Esc leaves set
    if (key == kEscKey) return std::nullopt;
    if (key && (IsDigit(*key) || (entry.dots && *key == '.'))) {
      if (typed.size() < entry.places) typed += *key;
    } else if (key == kBackspaceKey) {
      if (!typed.empty()) typed.pop_back();
    } else if (key == kReturnKey) {
      if (accepted(typed)) {
        WriteAt(screen, entry.column, entry.row, colours.marker, " >");
        return typed;
      }
      typed.clear();
    }
    WriteAt(screen, entry.column + 3, entry.row, colours.digits, typed + std::string(entry.places - typed.size(), ' '));
    key = ReadKeyCode(screen);
  }
}

// The typed entry of both number fields: digits, a value within low..high.
std::optional<std::int16_t> EnterNumber(Screen& screen, const NumberFieldUse& field, std::optional<char> key) {
  const auto value = [](const std::string& digits) {
    int number = 0;
    for (char digit : digits) number = number * 10 + (digit - '0');
    return number;
  };
  const TypedEntry entry{field.column, field.row, static_cast<std::size_t>(field.width), field.colours, false};
  const std::optional<std::string> digits = EnterTyped(screen, entry, key, [&](const std::string& typed) {
    return !typed.empty() && value(typed) >= field.low && value(typed) <= field.high;
  });
  if (!digits) return std::nullopt;
  return static_cast<std::int16_t>(value(*digits));
}

// The offer blinks after "=> " in the marker colour, and Return as the first
// key takes it and shows it steady after " > "; any other key starts the
// typed entry with that key.
template <typename Accepted>
std::optional<std::string> OfferThenEnter(Screen& screen, const TypedEntry& entry, std::string_view offer,
                                          Accepted accepted) {
  WriteAt(screen, entry.column, entry.row, entry.colours.marker + kMarkerBlink, "=> " + std::string(offer));
  const char key = ReadKeyCode(screen);
  if (key != kReturnKey) return EnterTyped(screen, entry, key, accepted);
  WriteAt(screen, entry.column, entry.row, entry.colours.marker, " > ");
  WriteAt(screen, entry.column + 3, entry.row, entry.colours.digits, offer);
  return std::string(offer);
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

std::optional<std::string> DateField(Screen& screen, int column, int row, const FieldColours& colours,
                                     std::string_view defaultDate) {
  const TypedEntry entry{column, row, kDateFieldWidth, colours, true};
  const auto typed = [](const std::string& text) { return !text.empty(); };
  if (defaultDate.empty()) return EnterTyped(screen, entry, std::nullopt, typed);
  return OfferThenEnter(screen, entry, defaultDate, typed);
}

std::optional<int> DigitOrBlankField(Screen& screen, int column, int row, const FieldColours& colours, int offer) {
  const TypedEntry entry{column, row, 1, colours, false};
  const bool blank = offer < 0 || offer > 9;
  const std::optional<std::string> taken =
      OfferThenEnter(screen, entry, blank ? " " : std::to_string(offer), [](const std::string&) { return true; });
  if (!taken) return std::nullopt;
  return taken->empty() || !IsDigit((*taken)[0]) ? kBlankDigit : (*taken)[0] - '0';
}

std::optional<std::size_t> ChoiceField(Screen& screen, int column, int row, const FieldColours& colours,
                                       std::span<const std::string_view> choices, std::size_t offer) {
  std::size_t width = 0;
  for (const std::string_view choice : choices) width = std::max(width, choice.size());
  const auto shown = [&](std::size_t choice) {
    return std::string(choices[choice]) + std::string(width - choices[choice].size(), ' ');
  };
  std::size_t chosen = offer;
  WriteAt(screen, column, row, colours.marker + kMarkerBlink, "=> " + shown(chosen));
  for (;;) {
    const char key = ReadKeyCode(screen);
    if (key == kEscKey) return std::nullopt;
    if (key == kReturnKey) break;
    const auto first = [&](std::string_view choice) {
      return !choice.empty() && std::tolower(static_cast<unsigned char>(choice[0])) ==
                                    std::tolower(static_cast<unsigned char>(key));
    };
    if (const auto found = std::find_if(choices.begin(), choices.end(), first); found != choices.end()) {
      chosen = static_cast<std::size_t>(found - choices.begin());
      WriteAt(screen, column, row, colours.marker + kMarkerBlink, "=>");
      WriteAt(screen, column + 3, row, colours.digits, shown(chosen));
    }
  }
  WriteAt(screen, column, row, colours.marker, " > ");
  WriteAt(screen, column + 3, row, colours.digits, shown(chosen));
  return chosen;
}

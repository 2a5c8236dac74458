#include "archive/draw_entry_form.h"

#include <algorithm>

#include "archive/append_draw.h"
#include "program.h"
#include "screen/fields.h"
#include "screen/text.h"

namespace {

constexpr const char* kLabels[] = {" Zahl 1   ", " Zahl 2   ", " Zahl 3   ", " Zahl 4   ",
                                   " Zahl 5   ", " Zahl 6   ", " Z.Zahl   "};

}  // namespace

void DrawEntryForm(Program& program, int column, int row, int labelColour, int numberColour, const DrawValues& defaults,
                   DrawValues& target) {
  auto& values = target.value;
  for (std::size_t field = 0; field < values.size(); ++field) {
    const int fieldRow = row + static_cast<int>(field);
    const auto preset = static_cast<std::int16_t>(defaults.value[field]);
    std::int16_t number = 0;
    do {
      WriteAt(program, column, fieldRow, labelColour, kLabels[field]);
      // NumberField takes its default unchecked on Return but gives nothing for a default 0, as for Esc;
      // only the ZZ 0 of an archived Saturday draw is offered, and taken as that draw. Nothing reads as 0.
      const bool offered = preset != 0 || (field == kZZ && defaults.HoldsSixNumbers());
      number = (offered ? NumberField(program, column + 12, fieldRow, 2, labelColour, numberColour, 1, 49, preset)
                        : SearchNumberField(program, column + 12, fieldRow, 2, labelColour, numberColour, 1, 49))
                   .value_or(0);
    } while (number != 0 && std::find(values.begin(), values.begin() + field, number) != values.begin() + field);
    if (number == 0) {
      std::fill(values.begin() + field, values.end(), 0);
      return;
    }
    values[field] = static_cast<std::uint16_t>(number);
  }
  SortSixNumbers(target);
}

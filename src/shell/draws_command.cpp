/*
 * Lists the draws of the dated archive that match the call, as a table or as JSON. RunDraws sorts
 * out the arguments, builds the selection and reads the archive, in that order, and stops at the
 * first fault before anything goes to standard output. The chosen draws are passed on as pointers
 * into the archive, which RunDraws keeps until the writing is done.
 */
#include "shell/draws_command.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/dated_selection.h"
#include "platform/number_text.h"
#include "shell/dated_call.h"

namespace {

// The key order of the objects is the order they are written in.
using Json = nlohmann::ordered_json;

// Text wider than the column is kept whole. The comparison comes first because the unsigned
// subtraction would wrap round.
std::string PaddedRight(std::string_view text, std::size_t width) {
  return std::string(text) + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
std::string PaddedLeft(std::string_view text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

// A row of the table: date, weekday, the six numbers, Superzahl, Zusatzzahl.
std::string TableRow(std::string_view date, std::string_view day, std::string_view numbers, std::string_view superzahl,
                     std::string_view zusatzzahl) {
  // The numbers take 17 columns: six of two digits and five spaces between them.
  return PaddedRight(date, 10) + "  " + PaddedRight(day, 3) + "  " + PaddedRight(numbers, 17) + "  " +
         PaddedLeft(superzahl, 9) + "  " + PaddedLeft(zusatzzahl, 10) + "\n";
}

void WriteTable(const std::vector<const DatedDraw*>& draws, std::ostream& out) {
  if (draws.empty()) {
    out << "Keine Ziehung in der Auswahl.\n";
    return;
  }
  out << TableRow("Datum", "Tag", "Gewinnzahlen", "Superzahl", "Zusatzzahl");
  for (const DatedDraw* draw : draws) {
    std::string numbers;
    for (int number : draw->draw.numbers) numbers += (numbers.empty() ? "" : " ") + RightAligned(number, 2);
    // The two missing values have different markers: kNoSuperzahl for the Superzahl, 0 for the
    // Zusatzzahl.
    out << TableRow(DateText(draw->date), WeekdayText(draw->date), numbers,
                    draw->superzahl == kNoSuperzahl ? "-" : std::to_string(draw->superzahl),
                    draw->draw.zz == 0 ? "-" : std::to_string(draw->draw.zz));
  }
}

Json DrawObject(const DatedDraw& draw) {
  // Made an object at once, so that a draw without quotas gets {} and not null.
  Json quoten = Json::object();
  for (std::size_t k = 0; k < kQuotaKeys.size(); ++k) {
    // An unknown quota is left out with its key, while a missing Superzahl or Zusatzzahl below
    // stays as null.
    if (draw.quotas[k] != kNoQuota) quoten[std::string(kQuotaKeys[k])] = draw.quotas[k];
  }
  return {
      {"date", DateText(draw.date)},
      {"day", WeekdayText(draw.date)},
      {"numbers", draw.draw.numbers},
      {"superzahl", draw.superzahl == kNoSuperzahl ? Json(nullptr) : Json(draw.superzahl)},
      {"zusatzzahl", draw.draw.zz == 0 ? Json(nullptr) : Json(draw.draw.zz)},
      {"quoten", quoten},
  };
}

// One JSON array, a draw a line.
void WriteJson(const std::vector<const DatedDraw*>& draws, std::ostream& out) {
  out << "[";
  // The separator stands before each draw, so none follows the last; an empty selection gives
  // "[]".
  for (std::size_t k = 0; k < draws.size(); ++k) out << (k == 0 ? "\n" : ",\n") << DrawObject(*draws[k]).dump();
  out << (draws.empty() ? "]\n" : "\n]\n");
}

}  // namespace

CommandOutcome RunDraws(const CommandCall& call) {
  constexpr std::string_view kValueOptions[] = {"--from", "--to", "--days"};
  std::string wrong;
  // No operands are allowed, so a stray file name is a wrong call.
  const std::optional<CallArguments> arguments = ArgumentsOf(call, kValueOptions, 0, wrong);
  if (!arguments) return WrongCall(call, wrong);
  CallFault fault;
  const std::optional<DatedSelection> selection = SelectionOf(*arguments, std::nullopt, fault);
  if (!selection) return Refuse(call, fault);
  const std::optional<std::vector<DatedDraw>> archive = ReadArchiveOfCall(fault);
  if (!archive) return Refuse(call, fault);
  // The pointers hold only while archive is neither changed nor destroyed.
  std::vector<const DatedDraw*> selected;
  for (const DatedDraw& draw : *archive) {
    if (Selected(draw, *selection)) selected.push_back(&draw);
  }
  if (arguments->Has("--json")) {
    WriteJson(selected, call.out);
  } else {
    WriteTable(selected, call.out);
  }
  return 0;
}

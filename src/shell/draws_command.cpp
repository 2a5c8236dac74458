#include "shell/draws_command.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/dated_selection.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"

namespace {

// The key order of the objects is the order they are written in.
using Json = nlohmann::ordered_json;

// The option values as given, before they are checked.
struct DrawsCall {
  std::optional<std::string> from, to, days;
  bool json = false;
};

// The values of --days and the days they take.
constexpr struct {
  std::string_view value;
  DrawDays days;
} kDaysValues[] = {
    {"mi", DrawDays::kWednesday},
    {"sa", DrawDays::kWeekly},
    {"mi,sa", DrawDays::kBoth},
    {"sa,mi", DrawDays::kBoth},
};

// The options of the call, each at most once, each of --from, --to and --days
// with a value; a wrong call says what is wrong.
std::optional<DrawsCall> DrawsCallOf(const CommandCall& call, std::string& wrong) {
  DrawsCall options;
  const std::vector<std::string>& arguments = call.arguments;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    std::optional<std::string>* value = argument == "--from" ? &options.from
                                        : argument == "--to" ? &options.to
                                        : argument == "--days" ? &options.days
                                                               : nullptr;
    const bool repeated = value != nullptr ? value->has_value() : argument == "--json" && options.json;
    if (repeated) {
      wrong = "Option " + argument + " steht zweimal";
    } else if (argument == "--json") {
      options.json = true;
      continue;
    } else if (value == nullptr) {
      wrong = "überzähliges Argument " + TerminalLine(argument);
    } else if (k + 1 == arguments.size() || arguments[k + 1].starts_with("--")) {
      wrong = "Option " + argument + " ohne Wert";
    } else {
      *value = arguments[++k];
      continue;
    }
    return std::nullopt;
  }
  return options;
}

// "--from \"x\" ist kein Datum ..." for a value that is no date.
std::optional<DrawDate> DateOf(const std::optional<std::string>& value, std::string_view option, std::string& fault) {
  if (!value) return std::nullopt;
  const std::optional<DrawDate> date = ParseDrawDate(*value);
  if (!date) fault = std::string(option) + " \"" + TerminalLine(*value) + "\" ist kein Datum TT.MM.JJJJ.";
  return date;
}

std::string PaddedRight(std::string_view text, std::size_t width) {
  return std::string(text) + std::string(width > text.size() ? width - text.size() : 0, ' ');
}
std::string PaddedLeft(std::string_view text, std::size_t width) {
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + std::string(text);
}

// A row of the table: date, weekday, the six numbers, Superzahl, Zusatzzahl.
std::string TableRow(std::string_view date, std::string_view day, std::string_view numbers, std::string_view superzahl,
                     std::string_view zusatzzahl) {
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
    out << TableRow(DateText(draw->date), WeekdayText(draw->date), numbers,
                    draw->superzahl == kNoSuperzahl ? "-" : std::to_string(draw->superzahl),
                    draw->draw.zz == 0 ? "-" : std::to_string(draw->draw.zz));
  }
}

Json DrawObject(const DatedDraw& draw) {
  Json quoten = Json::object();
  for (std::size_t k = 0; k < kQuotaKeys.size(); ++k) {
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
  for (std::size_t k = 0; k < draws.size(); ++k) out << (k == 0 ? "\n" : ",\n") << DrawObject(*draws[k]).dump();
  out << (draws.empty() ? "]\n" : "\n]\n");
}

}  // namespace

CommandOutcome RunDraws(const CommandCall& call) {
  std::string wrong;
  const std::optional<DrawsCall> options = DrawsCallOf(call, wrong);
  if (!options) return WrongCall(call, wrong);
  DatedSelection selection;
  if (options->days) {
    const auto known = std::find_if(std::begin(kDaysValues), std::end(kDaysValues),
                                    [&](const auto& entry) { return entry.value == *options->days; });
    if (known == std::end(kDaysValues)) {
      return WrongCall(call, "--days nimmt mi, sa oder mi,sa, nicht \"" + TerminalLine(*options->days) + "\"");
    }
    selection.days = known->days;
  }
  std::string fault;
  selection.from = DateOf(options->from, "--from", fault);
  if (fault.empty()) selection.to = DateOf(options->to, "--to", fault);
  if (fault.empty() && selection.from && selection.to && *selection.from > *selection.to) {
    fault = "--from " + DateText(*selection.from) + " liegt nach --to " + DateText(*selection.to) + ".";
  }
  if (fault.empty() && !FileExists(kDatedArchiveFile)) {
    fault = std::string("Das Archiv ") + kDatedArchiveFile +
            " gibt es in diesem Datenordner nicht; \"kugelfix import DATEI\" legt es aus der Ziehungshistorie an.";
  }
  std::vector<DatedDraw> archive;
  if (fault.empty()) {
    try {
      archive = ReadDatedArchive();
    } catch (const RuntimeError& error) {
      fault = !error.message.empty() ? TerminalLine(error.message)
                                     : std::string("Ziehungsdatei ") + kDatedArchiveFile +
                                           " lässt sich nicht lesen (Runtime error " + std::to_string(error.code) +
                                           " at " + error.place + ").";
    }
  }
  if (!fault.empty()) {
    call.err << call.name << ": " << fault << "\n";
    return 1;
  }
  std::vector<const DatedDraw*> selected;
  for (const DatedDraw& draw : archive) {
    if (Selected(draw, selection)) selected.push_back(&draw);
  }
  if (options->json) {
    WriteJson(selected, call.out);
  } else {
    WriteTable(selected, call.out);
  }
  return 0;
}

/*
 * Turns the options of a call into a selection of dated draws and reads the archive it applies to.
 * Both functions give nothing on failure and put the exit code and the message into the caller's
 * CallFault, which the caller passes to Refuse. SelectionOf also reads fault.exitCode to see
 * whether a step failed, so the fault must come in with exit code 0.
 */
#include "shell/dated_call.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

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

// "--from \"x\" ist kein Datum ..." for a value that is no date.
std::optional<DrawDate> DateOf(const std::optional<std::string>& value, std::string_view option, CallFault& fault) {
  // An option that was not given leaves the fault untouched; only the fault tells this result from
  // that of a faulty date.
  if (!value) return std::nullopt;
  const std::optional<DrawDate> date = ParseDrawDate(*value);
  if (!date)
    fault = {kInputFault, std::string(option) + " \"" + TerminalLine(*value) + "\" ist kein Datum TT.MM.JJJJ."};
  return date;
}

}  // namespace

std::optional<DatedSelection> SelectionOf(const CallArguments& arguments, std::optional<DrawDate> defaultFrom,
                                          CallFault& fault) {
  DatedSelection selection;
  if (const std::optional<std::string> days = arguments.ValueOf("--days")) {
    const auto known = std::find_if(std::begin(kDaysValues), std::end(kDaysValues),
                                    [&](const auto& entry) { return entry.value == *days; });
    // The value must match an entry as a whole, so "mi, sa" with a space is refused.
    if (known == std::end(kDaysValues)) {
      fault = {kWrongCall, "--days nimmt mi, sa oder mi,sa, nicht \"" + TerminalLine(*days) + "\""};
      return std::nullopt;
    }
    selection.days = known->days;
  }
  const std::optional<std::string> from = arguments.ValueOf("--from");
  // A given --from replaces the default even when it is faulty; the fault then ends the call
  // below.
  selection.from = from ? DateOf(from, "--from", fault) : defaultFrom;
  // Skipped after a faulty --from, so that the first fault is the one reported.
  if (fault.exitCode == 0) selection.to = DateOf(arguments.ValueOf("--to"), "--to", fault);
  // Equal dates pass and select a single day; an end left open is not compared.
  if (fault.exitCode == 0 && selection.from && selection.to && *selection.from > *selection.to) {
    fault = {kInputFault,
             from ? "--from " + DateText(*selection.from) + " liegt nach --to " + DateText(*selection.to) + "."
                  : "--to " + DateText(*selection.to) + " liegt vor dem " + DateText(*selection.from) +
                        ", dem Beginn ohne --from."};
  }
  if (fault.exitCode != 0) return std::nullopt;
  return selection;
}

std::optional<std::vector<DatedDraw>> ReadArchiveOfCall(CallFault& fault) {
  // Checked before reading, so that a missing archive gets the hint to import rather than a read
  // error.
  if (!FileExists(kDatedArchiveFile)) {
    fault = {kInputFault, std::string("Das Archiv ") + kDatedArchiveFile +
                              " gibt es in diesem Datenordner nicht; \"kugelfix import DATEI\" legt es aus der "
                              "Ziehungshistorie an."};
    return std::nullopt;
  }
  try {
    return ReadDatedArchive();
  } catch (const RuntimeError& error) {
    fault = {kInputFault, !error.message.empty() ? TerminalLine(error.message)
                                                 : std::string("Ziehungsdatei ") + kDatedArchiveFile +
                                                       " lässt sich nicht lesen (" + RuntimeErrorText(error) + ")."};
    return std::nullopt;
  }
}

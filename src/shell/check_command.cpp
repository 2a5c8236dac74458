#include "shell/check_command.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/dated_selection.h"
#include "evaluate/evaluation_flow.h"
#include "evaluate/today_evaluation.h"
#include "evaluate/today_rules.h"
#include "evaluate/vew_table.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/number_text.h"
#include "platform/runtime_error.h"
#include "shell/dated_call.h"
#include "systems/system_catalogue.h"

namespace {

// The key order of the object is the order it is written in.
using Json = nlohmann::ordered_json;

enum class TicketKind { kNormal, kVew, kVollsystem };

// A system a ticket is played in: its name for --system, where its
// game-number files are kept, what one line holds.
struct TicketSystem {
  std::string name;  // "normal", "vew609", "voll016"
  TicketKind kind;
  std::string_view folder;      // below the data folder, as the evaluation keeps its files
  std::string_view systemName;  // "Vew - 609"
  std::string extension;        // of its files, in upper case: "Z6", "Z26"
  int numberCount;
  int gamesPerLine;
  const SystemDefinition* definition;  // the catalogue's entry; none for Normal-Lotto
};

// "z6 " as a file's extension is written: "Z6".
std::string ExtensionOf(std::string_view catalogued) { return Cp437Upper(catalogued.substr(0, catalogued.find(' '))); }

// Normal-Lotto, the VEW systems and the Vollsysteme in catalogue order, each
// named by the three digits its system name ends in.
const std::vector<TicketSystem>& TicketSystems() {
  static const std::vector<TicketSystem> systems = [] {
    std::vector<TicketSystem> all{{"normal", TicketKind::kNormal, "NORMAL", "Normal-Lotto", "Z6", 6, 1, nullptr}};
    const auto add = [&](const SystemDefinition& system, TicketKind kind, std::string_view prefix,
                         std::string_view folder) {
      const std::string_view name = system.systemName;
      all.push_back({std::string(prefix) + std::string(name.substr(name.size() - 3)), kind, folder, name,
                     ExtensionOf(system.extension), system.numberCount, system.gameCount, &system});
    };
    for (const SystemDefinition& system : kVewSystems) add(system, TicketKind::kVew, "vew", "VEW");
    for (const SystemDefinition& system : kVollsysteme) add(system, TicketKind::kVollsystem, "voll", "VOLL");
    return all;
  }();
  return systems;
}

std::string SystemNames(const std::vector<const TicketSystem*>& systems) {
  std::string names;
  for (std::size_t k = 0; k < systems.size(); ++k) {
    names += (k == 0 ? "" : k + 1 == systems.size() ? " oder " : ", ") + systems[k]->name;
  }
  return names;
}

const TicketSystem* SystemNamed(std::string_view name, CallFault& fault) {
  std::vector<const TicketSystem*> all;
  for (const TicketSystem& system : TicketSystems()) {
    if (system.name == name) return &system;
    all.push_back(&system);
  }
  fault = {kWrongCall, "--system nimmt " + SystemNames(all) + ", nicht \"" + TerminalLine(name) + "\""};
  return nullptr;
}

// The system of the file's extension, and of its folder where that is one
// of the evaluation's (NORMAL, VEW, VOLL, in any case): the one system that
// fits, or a fault that asks for --system.
const TicketSystem* SystemOfFile(const std::string& file, CallFault& fault) {
  const std::filesystem::path path(file);
  const std::string extension = Cp437Upper(path.extension().string().substr(path.has_extension() ? 1 : 0));
  const std::string folder = Cp437Upper(path.parent_path().filename().string());
  const bool knownFolder = folder == "NORMAL" || folder == "VEW" || folder == "VOLL";
  std::vector<const TicketSystem*> fitting;
  for (const TicketSystem& system : TicketSystems()) {
    if (system.extension == extension && (!knownFolder || system.folder == folder)) fitting.push_back(&system);
  }
  if (fitting.size() == 1) return fitting.front();
  const std::string shown = TerminalLine(file);
  fault = {kWrongCall, fitting.empty() ? "Aus Ordner und Endung von " + shown +
                                             " folgt kein System; --system nennt es (normal, vew609 ... vew712, "
                                             "voll007 ... voll016)"
                                       : shown + " kann " + SystemNames(fitting) + " sein; --system nennt das System"};
  return nullptr;
}

// What the call asks, its values checked.
struct CheckCall {
  std::string file;
  const TicketSystem* system = nullptr;
  DatedSelection selection;
  TodayTicket ticket;
  bool json = false;
};

// The most a fee per ticket and draw may be: 9,999.99 EUR.
constexpr std::size_t kFeeDigits = 6;

// The call's options and FILE: first what makes a wrong call, then the
// values.
std::optional<CheckCall> CheckCallOf(const CommandCall& call, CallFault& fault) {
  constexpr std::string_view kValueOptions[] = {"--system", "--superzahl", "--from", "--to", "--days", "--fee"};
  const std::optional<CallArguments> arguments = ArgumentsOf(call, kValueOptions, 1, fault.what);
  if (!arguments || arguments->operands.empty()) {
    fault = {kWrongCall, arguments ? "keine Spieldatei angegeben" : fault.what};
    return std::nullopt;
  }
  CheckCall check;
  check.file = arguments->operands.front();
  check.json = arguments->Has("--json");
  const std::optional<std::string> system = arguments->ValueOf("--system");
  check.system = system ? SystemNamed(*system, fault) : SystemOfFile(check.file, fault);
  if (check.system == nullptr) return std::nullopt;
  const std::optional<DatedSelection> selection = SelectionOf(*arguments, kMoneyFrom, fault);
  if (!selection) return std::nullopt;
  check.selection = *selection;
  if (const std::optional<std::string> superzahl = arguments->ValueOf("--superzahl")) {
    const std::optional<int> digit = Digits(*superzahl, 1);
    if (!digit) {
      fault = {kInputFault, "--superzahl \"" + TerminalLine(*superzahl) + "\" ist keine Ziffer von 0 bis 9."};
      return std::nullopt;
    }
    check.ticket.superzahl = *digit;
  }
  if (const std::optional<std::string> fee = arguments->ValueOf("--fee")) {
    const std::optional<int> cents = Digits(*fee, kFeeDigits);
    if (!cents) {
      fault = {kInputFault, "--fee \"" + TerminalLine(*fee) + "\" ist kein Betrag in Cent (0 bis 999999)."};
      return std::nullopt;
    }
    check.ticket.feeCents = *cents;
  }
  return check;
}

// What a run-time error tells: its explanation, else its code and place.
std::string Told(const RuntimeError& error) {
  return error.message.empty() ? RuntimeErrorText(error) : TerminalLine(error.message);
}

// The system's table from the data folder, its faulty columns said on err
// (the evaluation goes on with the table as it is, as on the screen).
std::optional<VewTable> TableOf(const CommandCall& call, const SystemDefinition& system, CallFault& fault) {
  const std::string file(system.tableFile);
  VewTable table;
  try {
    table = LoadVewTable(system);
  } catch (const RuntimeError& error) {
    fault = {kInputFault, error.code == kFileNotFound
                              ? "Die Tabelle " + file + " des Systems gibt es in diesem Datenordner nicht."
                              : "Die Tabelle " + file + " lässt sich nicht lesen (" + Told(error) + ")."};
    return std::nullopt;
  }
  std::string columns;
  for (const int column : FaultyVewColumns(table, system))
    columns += (columns.empty() ? "" : ", ") + std::to_string(column);
  if (!columns.empty()) {
    call.err << call.name << ": Tabelle " << file
             << (columns.find(',') == std::string::npos ? ": Spalte " : ": Spalten ") << columns
             << " ohne genau sechs Einsen; ausgewertet wird mit der Tabelle, wie sie ist.\n";
  }
  return table;
}

// Every line of the file, read as the classic evaluation reads it (each
// number a field of two characters after the first, an unreadable field 0,
// every line counted), added to the result by the ticket's system.
void AddFile(TextFileReader& file, const TicketSystem& system, const VewTable& table, const TodayTargets& targets,
             TodayResult& result) {
  std::array<int, kMaxLineNumbers> numbers{};
  const std::span<int> line(numbers.data(), static_cast<std::size_t>(system.numberCount));
  std::string text;
  while (file.ReadLine(text, 1 + 2 * line.size())) {
    ReadGameLine(text, line);
    switch (system.kind) {
      case TicketKind::kNormal:
        AddTodayNormalLine(result, targets, line);
        break;
      case TicketKind::kVew:
        AddTodayVewLine(result, targets, table, system.gamesPerLine, line);
        break;
      case TicketKind::kVollsystem:
        AddTodayVollsystemLine(result, targets, line);
        break;
    }
  }
}

// Cents as "-1.234,56 EUR".
std::string Euro(std::int64_t cents) { return EuroAmount(cents) + " EUR"; }

// A row of the table: the label (UTF-8), then the value right-aligned to
// column 38.
std::string Row(std::string_view label, std::string_view value) {
  std::size_t width = 0;
  for (const char c : label) width += (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? 0 : 1;
  const std::size_t padding = 38 - std::min<std::size_t>(37, width + value.size());
  return std::string(label) + std::string(padding, ' ') + std::string(value) + "\n";
}

std::string_view DaysText(DrawDays days) {
  switch (days) {
    case DrawDays::kWednesday:
      return "nur Mi";
    case DrawDays::kWeekly:
      return "nur Sa";
    case DrawDays::kBoth:
      break;
  }
  return "Mi und Sa";
}

void WriteTable(const CheckCall& check, const TodayTargets& targets, const std::vector<DatedDraw>& archive,
                const TodayResult& result, std::ostream& out) {
  const DatedSelection& selection = check.selection;
  const std::string to = selection.to      ? DateText(*selection.to)
                         : archive.empty() ? std::string("zur letzten Ziehung")
                                           : DateText(archive.back().date);
  out << "Spieldatei  " << TerminalLine(check.file) << " (" << check.system->systemName << ")\n"
      << "Superzahl   "
      << (check.ticket.superzahl == kNoSuperzahl ? std::string("keine") : std::to_string(check.ticket.superzahl))
      << "\n"
      << "Zeitraum    " << DateText(*selection.from) << " bis " << to << ", " << DaysText(selection.days) << "\n\n";
  out << Row("Ziehungen", Grouped(result.draws)) << Row("Zeilen", Grouped(result.lines))
      << Row("Felder", Grouped(result.games));
  for (std::size_t c = 0; c < kTodayClasses; ++c) {
    out << Row("Kl. " + std::to_string(c + 1) + "  " + std::string(kTodayClassLabels[c]), Grouped(result.classes[c]));
  }
  if (check.ticket.feeCents != 0) out << Row("Gebühr je Ziehung", Euro(check.ticket.feeCents));
  out << Row("Einsatz", Euro(result.stakeCents)) << Row("Gewinn", Euro(result.winCents))
      << Row("ohne Quote", Grouped(result.withoutQuota)) << Row("Bilanz", Euro(result.winCents - result.stakeCents));
  if (targets.moneyDraws < targets.count) {
    out << "\nDie Ziehungen vor dem " << DateText(kMoneyFrom) << " sind nach den heutigen Klassen gezählt;\n"
        << "Einsatz und Gewinn zählen erst ab dem " << DateText(kMoneyFrom) << ".\n";
  }
}

void WriteJson(const TodayResult& result, std::ostream& out) {
  Json classes = Json::object();
  for (std::size_t c = 0; c < kTodayClasses; ++c) classes[std::string(kTodayClassKeys[c])] = result.classes[c];
  const Json object = {
      {"draws", result.draws},        {"fields", result.games},
      {"classes", classes},           {"stake_cents", result.stakeCents},
      {"win_cents", result.winCents}, {"without_quota", result.withoutQuota},
  };
  out << object.dump() << "\n";
}

// The evaluation of a checked call: the file opened, the table, the draws,
// the file's lines.
int Check(const CommandCall& call, const CheckCall& check) {
  TextFileReader file(TextFileReader::HostPath{check.file}, kNoByteLimit);
  if (file.OpenError() != 0) {
    return InputFault(call, "Spieldatei " + TerminalLine(check.file) + ": " + HostFileFault(file.OpenError()));
  }
  CallFault fault;
  VewTable table;
  if (check.system->kind == TicketKind::kVew) {
    std::optional<VewTable> loaded = TableOf(call, *check.system->definition, fault);
    if (!loaded) return Refuse(call, fault);
    table = *loaded;
  }
  const std::optional<std::vector<DatedDraw>> archive = ReadArchiveOfCall(fault);
  if (!archive) return Refuse(call, fault);
  auto targets = std::make_unique<TodayTargets>();
  targets->ticket = check.ticket;
  for (const DatedDraw& draw : *archive) {
    if (Selected(draw, check.selection)) AddTodayDraw(*targets, draw);
  }
  TodayResult result = StartTodayResult(*targets);
  AddFile(file, *check.system, table, *targets, result);
  if (check.json) {
    WriteJson(result, call.out);
  } else {
    WriteTable(check, *targets, *archive, result, call.out);
  }
  return 0;
}

}  // namespace

CommandOutcome RunCheck(const CommandCall& call) {
  CallFault fault;
  const std::optional<CheckCall> check = CheckCallOf(call, fault);
  if (!check) return Refuse(call, fault);
  try {
    return Check(call, *check);
  } catch (const RuntimeError& error) {
    return InputFault(call,
                      "Spieldatei " + TerminalLine(check->file) + " lässt sich nicht auswerten (" + Told(error) + ").");
  }
}

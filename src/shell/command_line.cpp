#include "shell/command_line.h"

#include <algorithm>
#include <span>
#include <string_view>

#include "platform/cp437.h"
#include "shell/check_command.h"
#include "shell/draws_command.h"
#include "shell/help_command.h"
#include "shell/import_command.h"
#include "shell/init_command.h"

namespace {

// One command: how it is called and what it does, as --help shows them, the
// options it takes and what runs it.
struct Command {
  std::string_view name;       // the first argument that calls it
  std::string_view shortName;  // the short form of the name, or ""
  std::string_view usage;      // lines after the first, each after a "\n", continue it
  std::string_view what;
  std::span<const std::string_view> options;
  CommandOutcome (*run)(const CommandCall& call);
};

// The program itself takes no option; its other arguments are its own (the
// access strings of the credits).
CommandOutcome StartScreenProgram(const CommandCall&) { return ScreenStart::kDayMenu; }

// Today's rules take no argument of their own.
CommandOutcome StartToday(const CommandCall& call) {
  if (!call.arguments.empty()) return WrongCall(call);
  return ScreenStart::kToday;
}

// The screen program first: it is called by every call whose first argument
// names no other command, and refuses every option.
constexpr Command kCommands[] = {
    {"", "", "kugelfix", "startet Kugelfix im aktuellen Datenordner", {}, StartScreenProgram},
    {"--init", "", "kugelfix --init [ORDNER]", "legt einen Datenordner an (sonst: hier)", {}, RunInit},
    {"import", "", "kugelfix import [--replace] [--dry-run] DATEI...", "übernimmt Ziehungen aus DATEI... (JSON, CSV)",
     kImportOptions, RunImport},
    {"draws", "", "kugelfix draws [--from DATUM] [--to DATUM] [--days mi|sa|mi,sa] [--json]",
     "listet die Ziehungen (DATUM: TT.MM.JJJJ)", kDrawsOptions, RunDraws},
    {"heute", "", "kugelfix heute", "startet Kugelfix nach heutigen Regeln", {}, StartToday},
    {"check", "",
     "kugelfix check [--system S] [--superzahl D] [--from DATUM] [--to DATUM]\n"
     "      [--days mi|sa|mi,sa] [--fee CENT] [--json] DATEI",
     "wertet DATEI nach heutigen Regeln aus", kCheckOptions, RunCheck},
    {"--help", "-h", "kugelfix --help, -h", "zeigt diese Hilfe", {}, RunHelp},
    {"--version", "-V", "kugelfix --version, -V", "zeigt die Version", {}, RunVersion},
};

constexpr char kUsageEnd[] =
    "Drucker: KUGELFIX_PRINTER=cups, cups:WARTESCHLANGE, device:GERÄT, file:DATEI\n"
    "Gebühr je Schein und Ziehung (kugelfix heute): KUGELFIX_GEBUEHR=CENT\n"
    "Mehr in \"man kugelfix\" und in der Bedienungsanleitung (Punkt 3 der Vorauswahl).\n";

// The usage: a line per command (a long one continued on more), "Aufruf:"
// before the first, what it does in one column; where the usage reaches into
// that column, on a line of its own.
std::string Usage() {
  constexpr std::size_t kWhatColumn = 33;
  constexpr std::string_view kIndent = "        ";
  std::string usage;
  for (const Command& command : kCommands) {
    std::string line = usage.empty() ? "Aufruf: " : std::string(kIndent);
    for (const char c : command.usage) line += c == '\n' ? "\n" + std::string(kIndent) : std::string(1, c);
    if (const std::size_t end = line.rfind('\n'); end != std::string::npos) {
      usage += line.substr(0, end + 1);
      line.erase(0, end + 1);
    }
    if (line.size() >= kWhatColumn) {
      usage += line + "\n";
      line.clear();
    }
    line.resize(kWhatColumn, ' ');
    usage += line + std::string(command.what) + "\n";
  }
  return usage + kUsageEnd;
}

bool Takes(std::span<const std::string_view> options, std::string_view option) {
  return std::find(options.begin(), options.end(), option) != options.end();
}

// An option of any command, or a command's name that is one.
bool KnownOption(std::string_view option) {
  return std::any_of(std::begin(kCommands), std::end(kCommands), [&](const Command& command) {
    return option == command.name || option == command.shortName || Takes(command.options, option);
  });
}

// The command whose name is first; the screen program for any other.
const Command& CalledBy(std::string_view first) {
  if (first.empty()) return kCommands[0];
  for (const Command& command : kCommands) {
    if (first == command.name || first == command.shortName) return command;
  }
  return kCommands[0];
}

// An option the command does not take: named as unknown, or as out of place
// when it belongs to another command.
int RefuseOption(const CommandCall& call, const std::string& option) {
  const std::string shown = TerminalLine(option);
  return WrongCall(call,
                   KnownOption(option) ? "Option " + shown + " gehört nicht hierher" : "unbekannte Option " + shown);
}

}  // namespace

CommandOutcome RunCommandLineOption(const std::vector<std::string>& arguments,
                                    const std::vector<std::filesystem::path>& shippedData, const char* version,
                                    std::ostream& out, std::ostream& err) {
  const Command& command = CalledBy(arguments.empty() ? "" : arguments[0]);
  const std::string usage = Usage();
  const CommandCall call{
      .name = command.name.empty() ? "kugelfix" : "kugelfix " + std::string(command.name),
      .arguments = {arguments.begin() + (command.name.empty() ? 0 : 1), arguments.end()},
      .shippedData = shippedData,
      .version = version,
      .usage = usage,
      .out = out,
      .err = err,
  };
  for (const std::string& argument : call.arguments) {
    if (IsOption(argument) && !Takes(command.options, argument)) return RefuseOption(call, argument);
  }
  return command.run(call);
}

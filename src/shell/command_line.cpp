#include "shell/command_line.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <string_view>
#include <system_error>

#include "archive/draw_day_files.h"
#include "archive/history_import.h"
#include "platform/cp437.h"
#include "platform/folder_lock.h"
#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace {

constexpr char kUsage[] =
    "Aufruf: kugelfix                 startet Kugelfix im aktuellen Datenordner\n"
    "        kugelfix --init [ORDNER] legt einen Datenordner an (sonst: hier)\n"
    "        kugelfix import [--replace] [--dry-run] DATEI\n"
    "                                 übernimmt Ziehungen aus DATEI (JSON, CSV)\n"
    "        kugelfix --help, -h      zeigt diese Hilfe\n"
    "        kugelfix --version, -V   zeigt die Version\n"
    "Drucker: KUGELFIX_PRINTER=cups, cups:WARTESCHLANGE, device:GERÄT, file:DATEI\n"
    "Mehr in \"man kugelfix\" und in der Bedienungsanleitung (Punkt 3 der Vorauswahl).\n";

// Every option the command line knows, in any command.
constexpr std::string_view kOptions[] = {"--help", "-h", "--version", "-V", "--init", "--replace", "--dry-run"};

// A name for the messages: no byte of it may become a control sequence.
std::string Shown(const fs::path& path) { return TerminalLine(path.string()); }

bool SameName(const std::string& a, const std::string& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

// The entry of the folder with the name regardless of case, or nothing.
std::optional<fs::path> FindEntry(const fs::path& folder, const std::string& name) {
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (SameName(entry.path().filename().string(), name)) return entry.path();
  }
  return std::nullopt;
}

void CopyFileBytes(const fs::path& from, const fs::path& to) {
  std::ifstream in(from, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.good() && !in.eof()) throw fs::filesystem_error("lesen", from, std::make_error_code(std::errc::io_error));
  // Created as any new file of the user, with the umask's permissions.
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw fs::filesystem_error("schreiben", to, std::make_error_code(std::errc::io_error));
}

struct CopyCount {
  int copied = 0;
  int kept = 0;
};

// Copies what the target folder lacks of the source folder, folders included.
void CopyMissing(const fs::path& source, const fs::path& target, CopyCount& count) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) entries.push_back(entry.path());
  std::sort(entries.begin(), entries.end());
  for (const fs::path& from : entries) {
    const std::string name = from.filename().string();
    const std::optional<fs::path> existing = FindEntry(target, name);
    if (fs::is_directory(from)) {
      const fs::path to = existing.value_or(target / name);
      if (!existing) fs::create_directory(to);
      CopyMissing(from, to, count);
    } else if (existing) {
      ++count.kept;
    } else {
      CopyFileBytes(from, target / name);
      ++count.copied;
    }
  }
}

// An argument that begins with "-" is an option ("-" alone is a name).
bool IsOption(const std::string& argument) { return argument.size() > 1 && argument[0] == '-'; }

// The first of the arguments from `first` on that is an option the command
// does not take, or nothing.
const std::string* StrayOption(const std::vector<std::string>& arguments, std::size_t first,
                               std::initializer_list<std::string_view> taken) {
  for (std::size_t i = first; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (IsOption(argument) && std::find(taken.begin(), taken.end(), argument) == taken.end()) return &argument;
  }
  return nullptr;
}

// A wrong call: what is wrong, then the usage; nothing is done.
int WrongCall(std::string_view command, std::string_view what, std::ostream& err) {
  err << command << ": " << what << "\n" << kUsage;
  return kWrongCall;
}

// An option the command does not take: named as unknown, or as out of place
// when it belongs to another command.
int RefuseOption(std::string_view command, const std::string& option, std::ostream& err) {
  const bool known = std::find(std::begin(kOptions), std::end(kOptions), option) != std::end(kOptions);
  return WrongCall(
      command, known ? "Option " + Shown(option) + " gehört nicht hierher" : "unbekannte Option " + Shown(option), err);
}

// `import [--replace] [--dry-run] FILE`, the options in any order before or
// after the file; nothing for any other use.
std::optional<ImportOptions> ImportOptionsOf(const std::vector<std::string>& arguments) {
  ImportOptions options;
  bool haveFile = false;
  for (std::size_t i = 1; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    if (argument == "--replace") {
      options.replace = true;
    } else if (argument == "--dry-run") {
      options.dryRun = true;
    } else if (haveFile || argument.empty()) {
      return std::nullopt;
    } else {
      options.file = argument;
      haveFile = true;
    }
  }
  if (!haveFile) return std::nullopt;
  return options;
}

}  // namespace

int InitDataFolder(const fs::path& folder, const fs::path& shippedData, std::ostream& out, std::ostream& err) {
  try {
    if (fs::exists(folder) && !fs::is_directory(folder)) {
      err << "kugelfix --init: " << Shown(folder) << " ist kein Ordner.\n";
      return 1;
    }
    for (const DrawDayFiles& day : kDrawDays) {
      if (const std::optional<fs::path> existing = FindEntry(folder, day.archive)) {
        err << "kugelfix --init: In " << Shown(folder) << " gibt es schon das Archiv " << Shown(existing->filename())
            << "; Kugelfix überschreibt es nicht.\n";
        return 1;
      }
    }
    fs::create_directories(folder);
    CopyCount count;
    CopyMissing(shippedData, folder, count);
    out << "Datenordner " << Shown(folder) << " angelegt: " << count.copied << " Dateien kopiert";
    if (count.kept > 0) out << ", " << count.kept << " vorhandene behalten";
    out << ".\nStarten Sie Kugelfix darin: cd " << Shown(folder) << " && kugelfix\n";
    return 0;
  } catch (const fs::filesystem_error& error) {
    err << "kugelfix --init: " << Shown(error.path1()) << ": " << error.code().message() << "\n";
    return 1;
  }
}

std::optional<int> RunCommandLineOption(const std::vector<std::string>& arguments,
                                        const std::vector<fs::path>& shippedData, const char* version,
                                        std::ostream& out, std::ostream& err) {
  if (!arguments.empty() && arguments[0] == "import") {
    if (const std::string* stray = StrayOption(arguments, 1, {"--replace", "--dry-run"})) {
      return RefuseOption("kugelfix import", *stray, err);
    }
    if (const std::optional<ImportOptions> options = ImportOptionsOf(arguments)) {
      if (options->dryRun) return ImportHistory(*options, out, err);
      // Held from reading the archives to the last write: a Kugelfix on the
      // folder would write over the import, a second import collide with it.
      const DataFolderLock folderLock;
      if (folderLock.HeldElsewhere()) {
        err << "kugelfix import: " << kFolderInUse << " Nichts geschrieben.\n";
        return 1;
      }
      return ImportHistory(*options, out, err);
    }
    return WrongCall("kugelfix import", "falscher Aufruf", err);
  }
  // The program itself takes no option; its other arguments are its own (the
  // access strings of the credits).
  if (arguments.empty() || !IsOption(arguments[0])) {
    if (const std::string* stray = StrayOption(arguments, 0, {})) return RefuseOption("kugelfix", *stray, err);
    return std::nullopt;
  }
  const std::string option = arguments[0] == "-h" ? "--help" : arguments[0] == "-V" ? "--version" : arguments[0];
  if (option != "--help" && option != "--version" && option != "--init") {
    return RefuseOption("kugelfix", arguments[0], err);
  }
  const std::string command = "kugelfix " + option;
  if (const std::string* stray = StrayOption(arguments, 1, {})) return RefuseOption(command, *stray, err);
  if (arguments.size() > (option == "--init" ? 2 : 1)) return WrongCall(command, "falscher Aufruf", err);
  if (option == "--help") {
    out << kUsage;
    return 0;
  }
  if (option == "--version") {
    out << "kugelfix " << version << "\n";
    return 0;
  }
  for (const fs::path& folder : shippedData) {
    std::error_code error;
    if (fs::is_regular_file(folder / kDrawDays[0].archive, error)) {
      return InitDataFolder(arguments.size() == 2 ? fs::path(arguments[1]) : fs::path("."), folder, out, err);
    }
  }
  err << "kugelfix --init: Die mitgelieferten Daten fehlen (gesucht in";
  for (const fs::path& folder : shippedData) err << " " << Shown(folder);
  err << ").\n";
  return 1;
}

RuntimeError WithDataFolderHint(RuntimeError error) {
  for (const DrawDayFiles& day : kDrawDays) {
    if (error.message.empty() && error.missingFile == day.archive) {
      // One line under the screen, shorter than its 80 columns.
      error.message = std::string("Hier fehlt ") + day.archive + "; einen Datenordner legt \"kugelfix --init\" an.";
    }
  }
  return error;
}

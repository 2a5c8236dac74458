#include "shell/import_command.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/draw_day_files.h"
#include "archive/draw_history.h"
#include "archive/history_import.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/runtime_error.h"

namespace {

// `[--replace] [--dry-run] FILE`, the options in any order before or after
// the file; nothing for any other use.
std::optional<ImportOptions> ImportOptionsOf(const std::vector<std::string>& arguments) {
  ImportOptions options;
  bool haveFile = false;
  for (const std::string& argument : arguments) {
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

// The real histories are under 2.1 MB: a file far larger is none.
constexpr std::uint64_t kMaxInputBytes = 64 << 20;

std::string ReadInput(const std::string& file) {
  std::string bytes;
  const int error = ReadHostFile(file, kMaxInputBytes, bytes);
  if (error == 0) return bytes;
  RefuseHistory(file, error == EFBIG ? "Die Datei ist größer als " + std::to_string(kMaxInputBytes >> 20) +
                                           " MiB; so groß ist keine Ziehungsdatei."
                                     : HostFileFault(error));
}

// The run-time error as a message tells it.
std::string ErrorText(const RuntimeError& error) {
  return "Runtime error " + std::to_string(error.code) + " at " + error.place;
}

// The archive as it stands: its bytes, and its draws or why it cannot be
// loaded, which refuses it or has it replaced.
void LoadArchive(ArchivePlan& plan) {
  if (plan.missing) return;
  plan.oldBytes = ReadFileBytes(plan.file);
  try {
    plan.draws = ReadArchiveDraws(plan.file, plan.saturday);
  } catch (const RuntimeError& error) {
    plan.loadFault = error.message.empty() ? ErrorText(error) : error.message;
  }
}

// A count with its noun: "1 Ziehung", "2 Ziehungen".
std::string Counted(long long count, const char* one, const char* many) {
  return std::to_string(count) + " " + (count == 1 ? one : many);
}
std::string Draws(long long count) { return Counted(count, "Ziehung", "Ziehungen"); }

std::string Range(const std::vector<const HistoryDraw*>& draws, std::size_t first) {
  return DateText(draws[first]->date) + " bis " + DateText(draws.back()->date);
}

// The summary says what was done, or in a dry run what would be done: then
// "würde" or "würden" stands before the verb of `count` draws.
std::string Would(bool dryRun, long long count) { return !dryRun ? "" : count == 1 ? " würde" : " würden"; }

void Summarise(const ArchivePlan& plan, bool dryRun, std::ostream& out) {
  const ArchiveMerge& merge = plan.merge;
  const std::string name = plan.file;
  if (plan.history.empty()) {
    if (!plan.missing) {
      out << name << ": nichts zu übernehmen, das Archiv bleibt, wie es ist.\n";
    } else {
      out << name
          << (dryRun ? ": nichts zu übernehmen; die Datei fehlt und würde leer angelegt"
                     : ": nichts zu übernehmen; die Datei fehlte und wird leer angelegt")
          << ", denn Kugelfix braucht beide Archive.\n";
    }
    return;
  }
  const std::size_t first = plan.history.size() - static_cast<std::size_t>(merge.appended);
  if (merge.replaced) {
    out << name << (dryRun ? ": würde neu geschrieben mit " : ": neu geschrieben mit ") << Draws(merge.appended)
        << " vom " << Range(plan.history, first)
        << (dryRun ? "; die alte Datei würde als " + std::string(plan.backup) + " behalten.\n"
                   : "; die alte Datei ist jetzt " + std::string(plan.backup) + ".\n");
  } else if (merge.appended == 0) {
    out << name << ": 0 Ziehungen" << Would(dryRun, 0) << " angehängt, das Archiv ist auf dem Stand der Datei ("
        << Draws(merge.draws.size()) << ").\n";
  } else {
    out << name << ": " << Draws(merge.appended) << Would(dryRun, merge.appended) << " angehängt vom "
        << Range(plan.history, first) << (dryRun ? "; dann " : "; jetzt ") << Draws(merge.draws.size()) << ".\n";
  }
  if (merge.leftOut > 0) {
    out << name << (merge.leftOut == 1 ? ": die älteste Ziehung" : ": die ältesten " + Draws(merge.leftOut))
        << Would(dryRun, merge.leftOut) << " weggelassen (höchstens " << kMaxDraws << " je Ziehungstag).\n";
  }
}

// What the history holds and what the import does with it (in a dry run:
// what it would do).
std::string Summary(const ImportOptions& options, const DrawHistory& history, const SortedHistory& sorted,
                    const std::array<ArchivePlan, 2>& plans) {
  std::ostringstream summary;
  summary << TerminalLine(options.file) << ": "
          << Draws(static_cast<long long>(history.draws.size()) + history.repeated) << " gelesen (" << history.form
          << "), " << DateText(history.draws.front().date) << " bis " << DateText(history.draws.back().date) << ".\n";
  for (const ArchivePlan& plan : plans) Summarise(plan, options.dryRun, summary);
  if (sorted.singleWednesday > 0) {
    summary << "Übersprungen: " << Counted(sorted.singleWednesday, "Mittwochsziehung", "Mittwochsziehungen")
            << ", eine je Mittwoch ohne Zusatzzahl; " << FilesOf(Day::kWednesday).archive
            << " führt je Mittwoch die Ziehungen "
               "A und B mit Zusatzzahl.\n";
  }
  if (sorted.withoutZZ > 0) {
    summary << "Übersprungen: " << Counted(sorted.withoutZZ, "Mittwochsziehung", "Mittwochsziehungen")
            << " A und B ohne Zusatzzahl; " << FilesOf(Day::kWednesday).archive
            << " führt sie nur mit Zusatzzahl.\n";
  }
  if (sorted.withoutPartner > 0) {
    summary << "Übersprungen: " << Counted(sorted.withoutPartner, "Mittwochsziehung", "Mittwochsziehungen")
            << " A oder B ohne die andere Ziehung des Tages.\n";
  }
  if (history.repeated > 0) {
    summary << "Übersprungen: "
            << (history.repeated == 1
                    ? "1 Datensatz, der den Datensatz davor wiederholt.\n"
                    : std::to_string(history.repeated) + " Datensätze, die den Datensatz davor wiederholen.\n");
  }
  return summary.str();
}

int Run(const ImportOptions& options, std::ostream& out, WriteProgress& progress) {
  const DrawHistory history = ReadDrawHistory(options.file, ReadInput(options.file));
  if (history.draws.empty()) RefuseHistory(options.file, "Die Datei enthält keine Ziehung.");
  const SortedHistory sorted = SortByArchive(history.draws);
  std::array<ArchivePlan, 2> plans = ArchivePlans(sorted);
  for (ArchivePlan& plan : plans) {
    if (plan.history.empty()) continue;
    LoadArchive(plan);
    PlanMerge(plan, options.file, options.replace);
  }
  const std::string summary = Summary(options, history, sorted, plans);
  if (options.dryRun) {
    out << summary << "Probelauf (--dry-run): nichts geschrieben.\n";
    return 0;
  }
  WriteFiles(FileWrites(plans), progress);
  out << summary;
  return 0;
}

// A fault of the import in one line: what was refused, or the file operation
// that failed and, in the writing, what is written.
std::string FaultMessage(const RuntimeError& error, const WriteProgress& progress) {
  if (progress.archive == nullptr) {
    return (error.message.empty() ? error.place : error.message) + " (Runtime error " + std::to_string(error.code) +
           ")";
  }
  return std::string(progress.archive) + " konnte nicht geschrieben werden (" + ErrorText(error) +
         "); die Datei ist, wie sie war." +
         (progress.written.empty() ? "" : " Schon geschrieben: " + progress.written + ".");
}

}  // namespace

CommandOutcome RunImport(const CommandCall& call) {
  const std::optional<ImportOptions> options = ImportOptionsOf(call.arguments);
  if (!options) return WrongCall(call);
  if (options->dryRun) return ImportHistory(*options, call.out, call.err);
  // Held from reading the archives to the last write: a Kugelfix on the
  // folder would write over the import, a second import collide with it.
  const DataFolderLock folderLock;
  if (folderLock.HeldElsewhere()) {
    call.err << "kugelfix import: " << kFolderInUse << " Nichts geschrieben.\n";
    return 1;
  }
  return ImportHistory(*options, call.out, call.err);
}

int ImportHistory(const ImportOptions& options, std::ostream& out, std::ostream& err) {
  WriteProgress progress;
  std::string fault;
  try {
    return Run(options, out, progress);
  } catch (const HistoryError& refusal) {
    fault = refusal.message;
  } catch (const RuntimeError& error) {
    fault = FaultMessage(error, progress);
  }
  err << "kugelfix import: " << TerminalLine(fault) << "\n";
  return 1;
}

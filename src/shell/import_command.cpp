/*
 * Merges draw history files into the two archives of the draw days and the dated archive, or in a
 * dry run only tells what would change. RunImport reads the arguments and holds the folder lock
 * for a real run, and ImportHistory turns a thrown fault into one line on err. Run does the work
 * between them: it reads all inputs, loads the archives, plans the merges, composes the summary
 * and writes last, so a refused input leaves the archives as they were. WriteProgress lives
 * outside Run, so that after a failed write the message can still name the archives concerned.
 */
#include "shell/import_command.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "archive/combined_history.h"
#include "archive/dated_archive.h"
#include "archive/draw_day_files.h"
#include "archive/draw_history.h"
#include "archive/history_import.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/runtime_error.h"

namespace {

// `[--replace] [--dry-run] FILE...`, the options in any order before,
// between or after the files; nothing for any other use.
std::optional<ImportOptions> ImportOptionsOf(const std::vector<std::string>& arguments) {
  ImportOptions options;
  for (const std::string& argument : arguments) {
    if (argument == "--replace") {
      options.replace = true;
    } else if (argument == "--dry-run") {
      options.dryRun = true;
    } else if (argument.empty()) {
      // One empty argument refuses the whole call, even beside valid files.
      return std::nullopt;
    } else {
      // Everything else is a file name, "-" included; RunCommandLineOption has already refused
      // options that are not in kImportOptions.
      options.files.push_back(argument);
    }
  }
  if (options.files.empty()) return std::nullopt;
  return options;
}

// The real histories are under 2.1 MB: a file far larger is none.
constexpr std::uint64_t kMaxInputBytes = 64 << 20;

// Gives the bytes of the whole file; on an error it relies on RefuseHistory not returning, as no
// value follows that call.
std::string ReadInput(const std::string& file) {
  std::string bytes;
  const int error = ReadHostFile(file, kMaxInputBytes, bytes);
  if (error == 0) return bytes;
  // The limit is 64 << 20 = 67108864 bytes, and shifting it back by 20 gives the 64 MiB of the
  // message. EFBIG is told here because HostFileFault is not given the limit.
  RefuseHistory(file, error == EFBIG ? "Die Datei ist größer als " + std::to_string(kMaxInputBytes >> 20) +
                                           " MiB; so groß ist keine Ziehungsdatei."
                                     : HostFileFault(error));
}

// The archive as it stands: its bytes, and its draws or why it cannot be
// loaded, which refuses it or has it replaced.
void LoadArchive(ArchivePlan& plan) {
  // plan.missing must be set before the call; LoadDatedArchive finds it out for itself.
  if (plan.missing) return;
  // Read outside the try: an error thrown here ends the import, while one thrown in taking the
  // draws from the file is only kept in loadFault for the planning.
  plan.oldBytes = ReadFileBytes(plan.file);
  try {
    plan.draws = ReadArchiveDraws(plan.file, plan.saturday);
  } catch (const RuntimeError& error) {
    plan.loadFault = error.message.empty() ? RuntimeErrorText(error) : error.message;
  }
}

// Must run before the histories are combined, as they are compared with these draws. If the
// archive cannot be loaded, plan.draws keeps its initial value and loadFault holds the reason.
void LoadDatedArchive(DatedPlan& plan) {
  plan.missing = !FileExists(plan.file);
  if (plan.missing) return;
  plan.oldBytes = ReadFileBytes(plan.file);
  try {
    plan.draws = ReadDatedArchive(plan.file);
  } catch (const RuntimeError& error) {
    plan.loadFault = error.message.empty() ? RuntimeErrorText(error) : error.message;
  }
}

// A count with its noun: "1 Ziehung", "2 Ziehungen".
std::string Counted(long long count, const char* one, const char* many) {
  // Zero takes the plural: "0 Ziehungen".
  return std::to_string(count) + " " + (count == 1 ? one : many);
}
std::string Draws(long long count) { return Counted(count, "Ziehung", "Ziehungen"); }

// The dates from draws[first] to the last draw. The list must be in date order and first must lie
// inside it, so callers need at least one draw to tell of.
std::string Range(const std::vector<const HistoryDraw*>& draws, std::size_t first) {
  return DateText(draws[first]->date) + " bis " + DateText(draws.back()->date);
}
std::string Range(const std::vector<DatedDraw>& draws, std::size_t first) {
  return DateText(draws[first].date) + " bis " + DateText(draws.back().date);
}

// The summary says what was done, or in a dry run what would be done: then
// "würde" or "würden" stands before the verb of `count` draws.
std::string Would(bool dryRun, long long count) { return !dryRun ? "" : count == 1 ? " würde" : " würden"; }

// The end of a line on an archive written anew or filled in: its backup.
std::string Kept(bool dryRun, const char* backup) {
  return dryRun ? "; die alte Datei würde als " + std::string(backup) + " behalten.\n"
                : "; die alte Datei ist jetzt " + std::string(backup) + ".\n";
}

// A single draw is named without its number; 3 give "die ältesten 3 Ziehungen weggelassen", in a
// dry run with "würden" before the verb.
void SayLeftOut(const std::string& name, int leftOut, bool dryRun, const std::string& most, std::ostream& out) {
  if (leftOut == 0) return;
  out << name << (leftOut == 1 ? ": die älteste Ziehung" : ": die ältesten " + Draws(leftOut)) << Would(dryRun, leftOut)
      << " weggelassen (höchstens " << most << ").\n";
}

void Summarise(const ArchivePlan& plan, bool dryRun, std::ostream& out) {
  const ArchiveMerge& merge = plan.merge;
  const std::string name = plan.file;
  // Run neither loads nor merges an archive without new draws, so merge holds no result here. All
  // there is to tell is whether the file stays or is created empty.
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
  // The appended draws are the last of the history: of 100 draws with 3 appended, first is 97, the
  // index of the 98th.
  const std::size_t first = plan.history.size() - static_cast<std::size_t>(merge.appended);
  // Tested before the appended count, because a replaced archive counts its draws as appended too.
  if (merge.replaced) {
    out << name << (dryRun ? ": würde neu geschrieben mit " : ": neu geschrieben mit ") << Draws(merge.appended)
        << " vom " << Range(plan.history, first) << Kept(dryRun, plan.backup);
  } else if (merge.appended == 0) {
    // Here the count in brackets is that of the archive after the merge, not that of the file.
    out << name << ": 0 Ziehungen" << Would(dryRun, 0) << " angehängt, das Archiv "
        << (merge.ahead ? "reicht weiter als die Datei (" : "ist auf dem Stand der Datei (") << Draws(merge.draws.size())
        << ").\n";
  } else {
    out << name << ": " << Draws(merge.appended) << Would(dryRun, merge.appended) << " angehängt vom "
        << Range(plan.history, first) << (dryRun ? "; dann " : "; jetzt ") << Draws(merge.draws.size()) << ".\n";
  }
  // Stands apart from the branches above, since a merge that appends nothing may still fill in
  // missing Zusatzzahlen.
  if (merge.filled > 0) {
    out << name << (dryRun ? ": zu ergänzen: " : ": ergänzt: ") << "Zusatzzahl bei " << Draws(merge.filled)
        << Kept(dryRun, plan.backup);
  }
  SayLeftOut(name, merge.leftOut, dryRun, std::to_string(kMaxDraws) + " je Ziehungstag", out);
}

// What the import does to the dated archive.
void SummariseDated(const DatedPlan& plan, bool dryRun, std::ostream& out) {
  const DatedMerge& merge = plan.merge;
  const std::string name = plan.file;
  if (plan.history.empty()) {
    // Unlike the archives of the draw days, a missing dated archive is not created empty, so
    // nothing is said of it.
    if (!plan.missing) out << name << ": nichts zu übernehmen, das Archiv bleibt, wie es ist.\n";
    return;
  }
  // Counted back from the merged draws, not from the history as in Summarise: with 500 merged and
  // 4 appended, first is 496.
  const std::size_t first = merge.draws.size() - static_cast<std::size_t>(merge.appended);
  if (merge.replaced) {
    out << name << (dryRun ? ": würde neu geschrieben mit " : ": neu geschrieben mit ") << Draws(merge.draws.size())
        << " vom " << Range(merge.draws, 0) << Kept(dryRun, plan.backup);
  } else if (!Changes(plan)) {
    out << name << ": 0 Ziehungen" << Would(dryRun, 0) << " angehängt, das Archiv ist auf dem Stand der Dateien ("
        << Draws(merge.draws.size()) << ").\n";
  } else {
    // One import can append, insert and fill in at once, so each kind of change has its own test
    // and line.
    if (merge.appended > 0) {
      out << name << ": " << Draws(merge.appended) << Would(dryRun, merge.appended) << " angehängt vom "
          << Range(merge.draws, first) << (dryRun ? "; dann " : "; jetzt ") << Draws(merge.draws.size()) << ".\n";
    }
    if (merge.inserted > 0) {
      out << name << ": " << Draws(merge.inserted) << Would(dryRun, merge.inserted)
          << " vor der letzten des Archivs eingefügt.\n";
    }
    std::string filled;
    // The three counts must have the same type, as the braced list allows only one type of pair.
    // Counts of 2, 0 and 1 give "Zusatzzahl bei 2 Ziehungen, Quoten bei 1 Ziehung".
    for (const auto& [count, what] : {std::pair{merge.filledZZ, "Zusatzzahl"},
                                      std::pair{merge.filledSuperzahl, "Superzahl"},
                                      std::pair{merge.filledQuotas, "Quoten"}}) {
      if (count > 0) filled += (filled.empty() ? "" : ", ") + std::string(what) + " bei " + Draws(count);
    }
    if (!filled.empty()) out << name << (dryRun ? ": zu ergänzen: " : ": ergänzt: ") << filled << ".\n";
  }
  SayLeftOut(name, merge.leftOut, dryRun, std::to_string(kMaxDatedDraws), out);
}

// What a file held, and what became of its draws beside the dated draws.
void SummariseFile(const HistoryFile& file, const FileTally& tally, std::ostream& out) {
  const DrawHistory& history = file.history;
  const std::string name = TerminalLine(file.name);
  // Repeated records and 7 aus 38 draws are counted apart from history.draws and are added back
  // for the number read: 100 kept, 2 repeated and 5 of the other game give 107.
  out << name << ": " << Draws(static_cast<long long>(history.draws.size()) + history.repeated + history.sevenOutOf38)
      << " gelesen (" << history.form << ")";
  if (!history.draws.empty()) {
    // Searches for both ends, so the order of the draws in the file does not matter. The check
    // above is needed because a file with nothing but 7 aus 38 draws has none to point to.
    const auto [oldest, newest] = std::minmax_element(
        history.draws.begin(), history.draws.end(),
        [](const HistoryDraw& a, const HistoryDraw& b) { return a.date < b.date; });
    out << ", " << DateText(oldest->date) << " bis " << DateText(newest->date);
  }
  out << ".\n";
  // From here on a line appears only when its count is above zero, and several may apply to the
  // same file.
  if (tally.matched > 0) {
    out << name << ": " << Draws(tally.matched)
        << " mit denselben Zahlen wie in einer anderen Datei oder in " << kDatedArchiveFile << ".\n";
  }
  if (tally.dayEarly > 0) {
    out << name << ": " << Draws(tally.dayEarly) << " einen Tag früher datiert; "
        << (tally.dayEarly == 1 ? "sie gilt" : "sie gelten") << " als Ziehung des Tages danach.\n";
  }
  if (tally.zzUntold > 0) {
    out << name << ": Bei " << Draws(tally.zzUntold)
        << " bis 01.05.2013 geben die Werte die Zusatzzahl nicht an; sie bleibt offen.\n";
  }
  if (history.sevenOutOf38 > 0) {
    out << name << ": Übersprungen: " << Draws(history.sevenOutOf38) << " 7 aus 38, ein anderes Spiel.\n";
  }
  if (tally.abWednesday > 0) {
    out << name << ": Nicht in " << kDatedArchiveFile << ": "
        << Counted(tally.abWednesday, "Mittwochsziehung", "Mittwochsziehungen") << " vor dem "
        << DateText(kFirstSingleWednesday) << " ohne Angabe, ob Ziehung A oder B.\n";
  }
  if (tally.pairs > 0) {
    out << name << ": Nicht in " << kDatedArchiveFile << ": "
        << Counted(tally.pairs, "Mittwochsziehung", "Mittwochsziehungen") << " A und B; "
        << kDatedArchiveFile << " führt eine Ziehung je Tag.\n";
  }
  if (history.repeated > 0) {
    out << name << ": Übersprungen: "
        << (history.repeated == 1
                ? "1 Datensatz, der den Datensatz davor wiederholt.\n"
                : std::to_string(history.repeated) + " Datensätze, die den Datensatz davor wiederholen.\n");
  }
}

// What the history files hold and what the import does with them (in a dry
// run: what it would do).
std::string Summary(const ImportOptions& options, const std::vector<HistoryFile>& files,
                    const CombinedHistory& combined, const SortedHistory& sorted,
                    const std::array<ArchivePlan, 2>& plans, const DatedPlan& dated) {
  std::ostringstream summary;
  // The tallies are matched to the files by position, so both lists must have the same order and
  // length.
  for (std::size_t k = 0; k < files.size(); ++k) SummariseFile(files[k], combined.tallies[k], summary);
  for (const ArchivePlan& plan : plans) Summarise(plan, options.dryRun, summary);
  SummariseDated(dated, options.dryRun, summary);
  // The counts of sorted cover all files together, so these lines name no input file.
  if (sorted.singleWednesday > 0) {
    summary << "Übersprungen: " << Counted(sorted.singleWednesday, "Mittwochsziehung", "Mittwochsziehungen")
            << ", eine je Mittwoch; " << FilesOf(Day::kWednesday).archive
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
  return summary.str();
}

// The files' names as messages give them: "a.json und b.json".
std::string Names(const std::vector<std::string>& files) {
  std::string names;
  for (std::size_t k = 0; k < files.size(); ++k) {
    // The first name is tested first, so a single file gets no separator; three give "a.json,
    // b.json und c.json".
    names += (k == 0 ? "" : k + 1 == files.size() ? " und " : ", ") + files[k];
  }
  return names;
}

int Run(const ImportOptions& options, std::ostream& out, WriteProgress& progress) {
  std::vector<HistoryFile> files;
  for (const std::string& file : options.files) {
    // All files are read before an archive is touched: one faulty file refuses the whole import.
    DrawHistory history = ReadDrawHistory(file, ReadInput(file));
    // A file with only 7 aus 38 draws is let through; it adds nothing, but its summary says what
    // was skipped.
    if (history.draws.empty() && history.sevenOutOf38 == 0) RefuseHistory(file, "Die Datei enthält keine Ziehung.");
    files.push_back({file, std::move(history)});
  }
  DatedPlan dated;
  LoadDatedArchive(dated);
  const CombinedHistory combined = CombineHistories(files, dated.draws);
  const SortedHistory sorted = SortByArchive(combined.classic);
  std::array<ArchivePlan, 2> plans = ArchivePlans(sorted);
  for (ArchivePlan& plan : plans) {
    // A plan without new draws stays in plans unmerged, because FileWrites and the summary still
    // have to deal with a missing archive.
    if (plan.history.empty()) continue;
    LoadArchive(plan);
    // Needs the draws or the loadFault that LoadArchive has just set.
    PlanMerge(plan, Names(options.files), options.replace);
  }
  if (!combined.dated.empty()) PlanDatedMerge(dated, combined, options.replace);
  // Composed from the plans before the two ways part, so a dry run and a real run report the same
  // figures.
  const std::string summary = Summary(options, files, combined, sorted, plans, dated);
  if (options.dryRun) {
    out << summary << "Probelauf (--dry-run): nichts geschrieben.\n";
    return 0;
  }
  WriteFiles(FileWrites(plans, dated), progress);
  // Printed only after WriteFiles has returned, so a failed write leaves no report of success on
  // out.
  out << summary;
  return 0;
}

// A fault of the import in one line: what was refused, or the file operation
// that failed and, in the writing, what is written.
std::string FaultMessage(const RuntimeError& error, const WriteProgress& progress) {
  // No archive is named until the writing has begun, so the error comes from reading or planning.
  // An error without a message is told by its place.
  if (progress.archive == nullptr) {
    return (error.message.empty() ? error.place : error.message) + " (Runtime error " + std::to_string(error.code) +
           ")";
  }
  // Archives written before the failing one keep their new contents, so they are listed for the
  // user.
  return std::string(progress.archive) + " konnte nicht geschrieben werden (" + RuntimeErrorText(error) +
         "); die Datei ist, wie sie war." +
         (progress.written.empty() ? "" : " Schon geschrieben: " + progress.written + ".");
}

}  // namespace

CommandOutcome RunImport(const CommandCall& call) {
  const std::optional<ImportOptions> options = ImportOptionsOf(call.arguments);
  if (!options) return WrongCall(call);
  // A dry run writes nothing and so goes without the lock; it also works while the folder is in
  // use.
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

// Takes no lock itself: a caller that is not on a dry run must hold the folder lock throughout.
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
  // The fault may contain file names as they were typed, so it goes through TerminalLine before it
  // is shown.
  err << "kugelfix import: " << TerminalLine(fault) << "\n";
  return 1;
}

#include "archive/history_import.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <ostream>
#include <sstream>
#include <vector>

#include "archive/append_draw.h"
#include "archive/archive_merge.h"
#include "archive/draw_day_files.h"
#include "archive/draw_files.h"
#include "archive/draw_history.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

// A refusal or failure of this command, said in one line on standard error.
struct ImportFault {
  std::string message;
};

// The history split by archive: the weekly series (Sunday, holiday and
// Saturday draws) and the Wednesday A/B pairs; and what fits neither.
struct SortedHistory {
  std::vector<const HistoryDraw*> weekly;
  std::vector<const HistoryDraw*> wednesday;  // A, B, A, B, ...
  int singleWednesday = 0;                    // no A/B mark: one draw that Wednesday
  int withoutZZ = 0;                          // A/B without the Zusatzzahl
  int withoutPartner = 0;                     // A without B or B without A
};

SortedHistory SortByArchive(const std::vector<HistoryDraw>& draws) {
  SortedHistory sorted;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const HistoryDraw& draw = draws[i];
    if (!IsWednesday(draw.date)) {
      sorted.weekly.push_back(&draw);
    } else if (draw.mark == 0) {
      ++sorted.singleWednesday;
    } else if (draw.mark == 'A' && i + 1 < draws.size() && draws[i + 1].date == draw.date) {
      // Date order puts B right after A (read so by ReadDrawHistory).
      const HistoryDraw& b = draws[++i];
      if (draw.draw.zz == 0 || b.draw.zz == 0) {
        sorted.withoutZZ += 2;
      } else {
        sorted.wednesday.push_back(&draw);
        sorted.wednesday.push_back(&b);
      }
    } else {
      ++sorted.withoutPartner;
    }
  }
  return sorted;
}

// The real histories are under 2.1 MB: a file far larger is none.
constexpr std::uint64_t kMaxInputBytes = 64 << 20;

std::string ReadInput(const std::string& file) {
  std::string bytes;
  const int error = ReadHostFile(file, kMaxInputBytes, bytes);
  if (error == 0) return bytes;
  const std::string reason = error == ENOENT   ? "Die Datei gibt es nicht."
                             : error == EACCES ? "Zugriff verweigert."
                             : error == EISDIR ? "Das ist ein Ordner, keine Datei."
                             : error == ENODEV ? "Das ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät."
                             : error == EFBIG  ? "Die Datei ist größer als " + std::to_string(kMaxInputBytes >> 20) +
                                                    " MiB; so groß ist keine Ziehungsdatei."
                                              : std::string("Sie lässt sich nicht lesen: ") + std::strerror(error);
  throw ImportFault{file + ": " + reason};
}

// One archive file and what the import does to it.
struct ArchivePlan {
  const char* file;
  const char* backup;
  bool saturday;
  std::vector<const HistoryDraw*> history;
  std::string oldBytes;  // the file as it was, for the backup
  ArchiveMerge merge;
  bool missing = false;  // the program starts only with both archives: a missing one is made, empty if need be
};

// The archive's draws, or nothing when it cannot be loaded as an archive.
std::vector<DrawValues> LoadedDraws(const ArchivePlan& plan, std::string& fault) {
  std::vector<DrawValues> draws;
  if (plan.missing) return draws;
  try {
    DrawArchive archive;
    FrequencyTable frequencies;
    const int count = CountDrawLines(plan.file);
    LoadDrawArchive(archive, frequencies, plan.file, plan.saturday);
    for (int slot = 1; slot <= count; ++slot) draws.push_back(ArchivedDraw(archive, slot));
  } catch (const RuntimeError& error) {
    fault =
        error.message.empty() ? "Runtime error " + std::to_string(error.code) + " at " + error.place : error.message;
  }
  return draws;
}

void Plan(ArchivePlan& plan, const ImportOptions& options) {
  if (!plan.missing) plan.oldBytes = ReadFileBytes(plan.file);
  std::string fault;
  const std::vector<DrawValues> archive = LoadedDraws(plan, fault);
  if (!fault.empty() && !options.replace) {
    throw ImportFault{std::string(plan.file) + " ist kein lesbares Archiv: " + fault + " Mit --replace wird " +
                      plan.file + " neu geschrieben und die alte Datei als " + plan.backup + " behalten."};
  }
  std::vector<DrawValues> history;
  for (const HistoryDraw* draw : plan.history) history.push_back(draw->draw);
  // An archive that is not one keeps nothing worth merging: it is replaced.
  plan.merge =
      MergeIntoArchive(fault.empty() ? archive : std::vector<DrawValues>{}, history, options.replace, !plan.saturday);
  if (!fault.empty()) plan.merge.replaced = true;
  if (!plan.merge.tailFound && !plan.merge.replaced) {
    throw ImportFault{std::string(plan.file) + ": Die letzten Ziehungen des Archivs stehen nicht in " + options.file +
                      "; das Archiv passt nicht zu dieser Datei. Mit --replace wird " + plan.file +
                      " neu geschrieben und die alte Datei als " + plan.backup + " behalten."};
  }
  if (plan.oldBytes.empty()) plan.merge.replaced = false;  // nothing to keep
}

bool Changes(const ArchivePlan& plan) {
  return plan.missing || plan.merge.appended > 0 || plan.merge.leftOut > 0 || plan.merge.replaced;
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

// One file the import writes: an archive or the backup of one.
struct FileWrite {
  const char* archive;  // named in a fault
  const char* file;
  std::string bytes;
  AtLink atLink;  // a backup is a file of its own: a link at its name is replaced, never written through
};

// The files to write, in an order that leaves a folder the program starts in
// wherever a cut falls, for it needs both archives: a missing Wednesday
// archive first, else the Saturday one first (where both are missing, the
// folder without the Saturday archive is one still to be set up, as before).
// A backup comes just before its archive.
std::vector<FileWrite> FileWrites(const ArchivePlan (&plans)[2]) {
  std::vector<FileWrite> writes;
  const bool wednesdayFirst = plans[1].missing;
  for (const ArchivePlan* plan : {&plans[wednesdayFirst ? 1 : 0], &plans[wednesdayFirst ? 0 : 1]}) {
    if (!Changes(*plan)) continue;
    if (plan->merge.replaced) writes.push_back({plan->file, plan->backup, plan->oldBytes, AtLink::kReplace});
    std::string bytes;
    for (const DrawValues& draw : plan->merge.draws) bytes += ArchiveLine(draw);
    writes.push_back({plan->file, plan->file, bytes, AtLink::kFollow});
  }
  return writes;
}

// Writes the files in their order. Whatever would refuse one is asked of all
// before the first is written, so that a refusal leaves every file, the old
// backups too, as it was; a failure after that names what is written.
void WriteFiles(const std::vector<FileWrite>& writes) {
  std::uint64_t total = 0;
  for (const FileWrite& write : writes) total += write.bytes.size();
  std::string written;
  const auto fault = [&](const FileWrite& write, const RuntimeError& error) {
    return ImportFault{std::string(write.archive) + " konnte nicht geschrieben werden (Runtime error " +
                       std::to_string(error.code) + " at " + error.place + "); die Datei ist, wie sie war." +
                       (written.empty() ? "" : " Schon geschrieben: " + written + ".")};
  };
  for (const FileWrite& write : writes) {
    try {
      CheckReplace(write.file, total, write.atLink);
    } catch (const RuntimeError& error) {
      throw fault(write, error);
    }
  }
  for (const FileWrite& write : writes) {
    try {
      ReplaceFile(write.file, write.bytes, write.atLink);
    } catch (const RuntimeError& error) {
      throw fault(write, error);
    }
    written += (written.empty() ? "" : ", ") + std::string(write.file);
  }
}

int Run(const ImportOptions& options, std::ostream& out) {
  const std::string content = ReadInput(options.file);
  DrawHistory history;
  try {
    history = ReadDrawHistory(options.file, content);
  } catch (const HistoryError& error) {
    throw ImportFault{error.message};
  }
  if (history.draws.empty()) throw ImportFault{options.file + ": Die Datei enthält keine Ziehung."};
  const SortedHistory sorted = SortByArchive(history.draws);
  // A new file gets an upper-case name, so the backup is named as it will stand on disk.
  const char* const wednesdayArchive = FilesOf(Day::kWednesday).archive;
  ArchivePlan plans[] = {{FilesOf(Day::kSaturday).archive, "SZAHLEN.BAK", true, sorted.weekly, {}, {}},
                         {wednesdayArchive, "MZAHLEN.BAK", false, sorted.wednesday, {}, {}}};
  for (ArchivePlan& plan : plans) {
    plan.missing = !FileExists(plan.file);
    if (!plan.history.empty()) Plan(plan, options);
  }

  std::ostringstream summary;
  summary << TerminalLine(options.file) << ": "
          << Draws(static_cast<long long>(history.draws.size()) + history.repeated) << " gelesen (" << history.form
          << "), " << DateText(history.draws.front().date) << " bis " << DateText(history.draws.back().date) << ".\n";
  for (const ArchivePlan& plan : plans) Summarise(plan, options.dryRun, summary);
  if (sorted.singleWednesday > 0) {
    summary << "Übersprungen: " << Counted(sorted.singleWednesday, "Mittwochsziehung", "Mittwochsziehungen")
            << ", eine je Mittwoch ohne Zusatzzahl; " << wednesdayArchive
            << " führt je Mittwoch die Ziehungen A und B mit Zusatzzahl.\n";
  }
  if (sorted.withoutZZ > 0) {
    summary << "Übersprungen: " << Counted(sorted.withoutZZ, "Mittwochsziehung", "Mittwochsziehungen")
            << " A und B ohne Zusatzzahl; " << wednesdayArchive << " führt sie nur mit Zusatzzahl.\n";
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
  if (options.dryRun) {
    out << summary.str() << "Probelauf (--dry-run): nichts geschrieben.\n";
    return 0;
  }
  WriteFiles(FileWrites(plans));
  out << summary.str();
  return 0;
}

}  // namespace

int ImportHistory(const ImportOptions& options, std::ostream& out, std::ostream& err) {
  try {
    return Run(options, out);
  } catch (const ImportFault& fault) {
    err << "kugelfix import: " << TerminalLine(fault.message) << "\n";
  } catch (const RuntimeError& error) {
    err << "kugelfix import: " << TerminalLine(error.message.empty() ? error.place : error.message)
        << " (Runtime error " << error.code << ")\n";
  }
  return 1;
}

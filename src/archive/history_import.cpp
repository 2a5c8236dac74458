#include "archive/history_import.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <vector>

#include "archive/append_draw.h"
#include "archive/archive_merge.h"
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

ImportFault Unreadable(const std::string& file) {
  const int error = errno;
  const std::string reason = error == ENOENT   ? "Die Datei gibt es nicht."
                             : error == EACCES ? "Zugriff verweigert."
                                               : std::string("Sie lässt sich nicht lesen: ") + std::strerror(error);
  return ImportFault{file + ": " + reason};
}

std::string ReadInput(const std::string& file) {
  std::error_code error;
  if (std::filesystem::is_directory(file, error)) throw ImportFault{file + ": Das ist ein Ordner, keine Datei."};
  std::ifstream in(file, std::ios::binary);
  if (!in) throw Unreadable(file);
  try {
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  } catch (const std::exception&) {
    throw Unreadable(file);
  }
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

void Summarise(const ArchivePlan& plan, std::ostream& out) {
  const ArchiveMerge& merge = plan.merge;
  const std::string name = plan.file;
  if (plan.history.empty()) {
    out << name
        << (plan.missing ? ": nichts zu übernehmen; die Datei fehlte und wird leer angelegt, denn Kugelfix braucht "
                           "beide Archive.\n"
                         : ": nichts zu übernehmen, das Archiv bleibt, wie es ist.\n");
    return;
  }
  const std::size_t first = plan.history.size() - static_cast<std::size_t>(merge.appended);
  if (merge.replaced) {
    out << name << ": neu geschrieben mit " << Draws(merge.appended) << " vom " << Range(plan.history, first)
        << "; die alte Datei ist jetzt " << plan.backup << ".\n";
  } else if (merge.appended == 0) {
    out << name << ": 0 Ziehungen angehängt, das Archiv ist auf dem Stand der Datei (" << Draws(merge.draws.size())
        << ").\n";
  } else {
    out << name << ": " << Draws(merge.appended) << " angehängt vom " << Range(plan.history, first) << "; jetzt "
        << Draws(merge.draws.size()) << ".\n";
  }
  if (merge.leftOut > 0) {
    out << name << (merge.leftOut == 1 ? ": die älteste Ziehung" : ": die ältesten " + Draws(merge.leftOut))
        << " weggelassen (höchstens " << kMaxDraws << " je Ziehungstag).\n";
  }
}

void Write(const ArchivePlan& plan) {
  if (!Changes(plan)) return;
  if (plan.merge.replaced) ReplaceFile(plan.backup, plan.oldBytes);
  std::string bytes;
  for (const DrawValues& draw : plan.merge.draws) bytes += ArchiveLine(draw);
  ReplaceFile(plan.file, bytes);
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
  ArchivePlan plans[] = {{"szahlen.dat", "SZAHLEN.BAK", true, sorted.weekly, {}, {}},
                         {"mzahlen.dat", "MZAHLEN.BAK", false, sorted.wednesday, {}, {}}};
  for (ArchivePlan& plan : plans) {
    plan.missing = !FileExists(plan.file);
    if (!plan.history.empty()) Plan(plan, options);
  }

  std::ostringstream summary;
  summary << TerminalLine(options.file) << ": "
          << Draws(static_cast<long long>(history.draws.size()) + history.repeated) << " gelesen (" << history.form
          << "), " << DateText(history.draws.front().date) << " bis " << DateText(history.draws.back().date) << ".\n";
  for (const ArchivePlan& plan : plans) Summarise(plan, summary);
  if (sorted.singleWednesday > 0) {
    summary << "Übersprungen: " << Counted(sorted.singleWednesday, "Mittwochsziehung", "Mittwochsziehungen")
            << ", eine je Mittwoch ohne Zusatzzahl; mzahlen.dat führt je Mittwoch die Ziehungen "
               "A und B mit Zusatzzahl.\n";
  }
  if (sorted.withoutZZ > 0) {
    summary << "Übersprungen: " << Counted(sorted.withoutZZ, "Mittwochsziehung", "Mittwochsziehungen")
            << " A und B ohne Zusatzzahl; mzahlen.dat führt sie nur mit Zusatzzahl.\n";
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
  std::string written;  // the archives already replaced, for a failure after them
  for (const ArchivePlan& plan : plans) {
    try {
      Write(plan);
    } catch (const RuntimeError& error) {
      throw ImportFault{std::string(plan.file) + " konnte nicht geschrieben werden (Runtime error " +
                        std::to_string(error.code) + " at " + error.place + "); die Datei ist, wie sie war." +
                        (written.empty() ? "" : " Schon geschrieben: " + written + ".")};
    }
    if (Changes(plan)) written += (written.empty() ? "" : ", ") + std::string(plan.file);
  }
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

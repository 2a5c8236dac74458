/*
 * Merges an imported draw history into the archive files in two stages, planning and writing.
 * SortByArchive divides the draws between the weekly and the Wednesday archive, and ArchivePlans
 * makes one plan for each. PlanMerge and PlanDatedMerge then need the plan's draws, oldBytes and
 * loadFault already set; they work out the merge or throw a HistoryError when the history does not
 * fit. FileWrites turns the finished plans into an ordered list, and only WriteFiles changes
 * files. The sorted lists hold pointers to the caller's HistoryDraws, so that vector must outlive
 * the plans and stay unchanged.
 */
#include "archive/history_import.h"

#include <cstdint>

#include "archive/append_draw.h"
#include "archive/draw_day_files.h"
#include "archive/draw_files.h"

namespace {

std::string ReplaceHint(const char* file, const char* backup) {
  return std::string(" Mit --replace wird ") + file + " neu geschrieben und die alte Datei als " + backup +
         " behalten.";
}

}  // namespace

// Relies on date order with draw A directly before draw B. Wednesday draws enter the list only as
// whole pairs; those left out are counted by reason, so that the caller can tell what was not
// taken.
SortedHistory SortByArchive(const std::vector<HistoryDraw>& draws) {
  SortedHistory sorted;
  for (std::size_t i = 0; i < draws.size(); ++i) {
    const HistoryDraw& draw = draws[i];
    if (!IsWednesday(draw.date)) {
      sorted.weekly.push_back(&draw);
    } else if (draw.mark == 0) {
      // A Wednesday draw without a mark belongs to neither file and is only counted.
      ++sorted.singleWednesday;
    } else if (draw.mark == 'A' && i + 1 < draws.size() && draws[i + 1].date == draw.date) {
      // Date order puts B right after A (read so by ReadDrawHistory).
      const HistoryDraw& b = draws[++i];
      // The Wednesday archive accepts no ZZ 0, so one missing ZZ drops both draws of the day;
      // storing one alone would break the A, B alternation.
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

// Index 0 is Saturday and index 1 Wednesday; FileWrites depends on this order.
std::array<ArchivePlan, 2> ArchivePlans(const SortedHistory& sorted) {
  // A new file gets an upper-case name, so the backup is named as it will stand on disk.
  std::array<ArchivePlan, 2> plans = {
      {{.file = FilesOf(Day::kSaturday).archive, .backup = "SZAHLEN.BAK", .saturday = true, .history = sorted.weekly},
       {.file = FilesOf(Day::kWednesday).archive, .backup = "MZAHLEN.BAK", .saturday = false, .history = sorted.wednesday}}};
  for (ArchivePlan& plan : plans) plan.missing = !FileExists(plan.file);
  return plans;
}

// LoadDrawArchive throws for a bad line or too many lines, so the loop below runs only for a file
// that is wholly valid. The frequencies are a by-product and are dropped.
std::vector<DrawValues> ReadArchiveDraws(const char* file, bool saturday) {
  DrawArchive archive;
  FrequencyTable frequencies;
  const int count = CountDrawLines(file);
  LoadDrawArchive(archive, frequencies, file, saturday);
  std::vector<DrawValues> draws;
  for (int slot = 1; slot <= count; ++slot) draws.push_back(ArchivedDraw(archive, slot));
  return draws;
}

void PlanMerge(ArchivePlan& plan, const std::string& historyFile, bool replace) {
  const bool loaded = plan.loadFault.empty();
  if (!loaded && !replace) {
    throw HistoryError{std::string(plan.file) + " ist kein lesbares Archiv: " + plan.loadFault +
                       ReplaceHint(plan.file, plan.backup)};
  }
  std::vector<DrawValues> history;
  for (const HistoryDraw* draw : plan.history) history.push_back(draw->draw);
  // An archive that is not one keeps nothing worth merging: it is replaced.
  plan.merge = MergeIntoArchive(loaded ? plan.draws : std::vector<DrawValues>{}, history, replace, !plan.saturday);
  // An unreadable archive gets this far only with replace set; marking it replaced skips the two
  // refusals below and has its old bytes backed up.
  if (!loaded) plan.merge.replaced = true;
  if (!plan.merge.tailFound && !plan.merge.replaced) {
    throw HistoryError{std::string(plan.file) + ": Die letzten Ziehungen des Archivs stehen nicht in " + historyFile +
                       "; das Archiv passt nicht zu dieser Datei." + ReplaceHint(plan.file, plan.backup)};
  }
  if (plan.merge.differing && !plan.merge.replaced) {
    const DrawDifference& at = *plan.merge.differing;
    const HistoryDraw& other = *plan.history[at.history];
    // The index counts from 0 and lines from 1: a difference at index 11 is reported as Zeile 12.
    throw HistoryError{std::string(plan.file) + ", Zeile " + std::to_string(at.archive + 1) + ": Die Ziehung (" +
                       DrawText(plan.draws[at.archive]) + ") ist in " + historyFile + " die vom " +
                       DateText(other.date) + " mit anderen Zahlen (" + DrawText(other.draw) +
                       "); die Zusatzzahlen der Datei kommen nur in ein Archiv, das ihr sonst gleicht." +
                       ReplaceHint(plan.file, plan.backup)};
  }
  // Cleared only after the checks above, which still read the flag; with no old bytes there is no
  // backup to write.
  if (plan.oldBytes.empty()) plan.merge.replaced = false;  // nothing to keep
}

void PlanDatedMerge(DatedPlan& plan, const CombinedHistory& history, bool replace) {
  const bool loaded = plan.loadFault.empty();
  if (!loaded && !replace) {
    throw HistoryError{std::string(plan.file) + " ist kein lesbares Archiv: " + plan.loadFault +
                       ReplaceHint(plan.file, plan.backup)};
  }
  // The origin list runs parallel to the dated draws, so an index into plan.history also finds the
  // file the draw came from.
  plan.history = history.dated;
  plan.merge = MergeDatedDraws(loaded ? plan.draws : std::vector<DatedDraw>{}, plan.history, replace);
  if (!loaded) plan.merge.replaced = true;
  if (plan.merge.differing && !plan.merge.replaced) {
    const auto [archived, imported] = *plan.merge.differing;
    throw HistoryError{std::string(plan.file) + ": Die Ziehung vom " + DateText(plan.draws[archived].date) + " (" +
                       DrawText(plan.draws[archived].draw, plan.draws[archived].superzahl) + ") steht in " + history.origin[imported] +
                       " mit anderen Zahlen (" + DrawText(plan.history[imported].draw, plan.history[imported].superzahl) +
                       "); ist sie von Hand eingegeben, stimmt eine von beiden nicht." +
                       ReplaceHint(plan.file, plan.backup)};
  }
  if (plan.oldBytes.empty()) plan.merge.replaced = false;  // nothing to keep
}

// A missing file counts as a change even when no draw is added, so it is still created.
bool Changes(const ArchivePlan& plan) {
  return plan.missing || plan.merge.appended > 0 || plan.merge.leftOut > 0 || plan.merge.replaced ||
         plan.merge.filled > 0;
}

bool Changes(const DatedPlan& plan) {
  const DatedMerge& merge = plan.merge;
  return merge.appended > 0 || merge.inserted > 0 || merge.leftOut > 0 || merge.replaced || merge.filledZZ > 0 ||
         merge.filledSuperzahl > 0 || merge.filledQuotas > 0;
}

std::vector<FileWrite> FileWrites(const std::array<ArchivePlan, 2>& plans, const DatedPlan& dated) {
  std::vector<FileWrite> writes;
  const bool wednesdayFirst = plans[1].missing;
  for (const ArchivePlan* plan : {&plans[wednesdayFirst ? 1 : 0], &plans[wednesdayFirst ? 0 : 1]}) {
    if (!Changes(*plan)) continue;
    // The backup entry must stand before the archive's own, because the writes are carried out in
    // list order and the old content has to be kept before it is overwritten. A merge that only
    // appends gets no backup.
    if (plan->merge.replaced || plan->merge.filled > 0) {
      writes.push_back({plan->file, plan->backup, plan->oldBytes, AtLink::kReplace});
    }
    std::string bytes;
    // The file is written anew from all merged draws, even if only one was appended.
    for (const DrawValues& draw : plan->merge.draws) bytes += ArchiveLine(draw);
    writes.push_back({plan->file, plan->file, bytes, AtLink::kFollow});
  }
  if (Changes(dated)) {
    // Unlike the two archives above, the dated one is backed up only when replaced, not when
    // values are filled in.
    if (dated.merge.replaced) writes.push_back({dated.file, dated.backup, dated.oldBytes, AtLink::kReplace});
    std::string bytes;
    for (const DatedDraw& draw : dated.merge.draws) bytes += DatedLine(draw);
    writes.push_back({dated.file, dated.file, bytes, AtLink::kFollow});
  }
  return writes;
}

void WriteFiles(const std::vector<FileWrite>& writes, WriteProgress& progress) {
  std::uint64_t total = 0;
  for (const FileWrite& write : writes) total += write.bytes.size();
  // Every target is checked before the first one is written, so a refusal here leaves all files as
  // they were. Each check is given the size of all writes together: 100 and 2000 bytes are checked
  // as 2100.
  for (const FileWrite& write : writes) {
    progress.archive = write.archive;
    CheckReplace(write.file, total, write.atLink);
  }
  for (const FileWrite& write : writes) {
    // Set before the call, so that if it throws, progress still names the archive being worked on.
    progress.archive = write.archive;
    ReplaceFile(write.file, write.bytes, write.atLink);
    // Added only after ReplaceFile has returned, so the list names finished files, backups
    // included.
    progress.written += (progress.written.empty() ? "" : ", ") + std::string(write.file);
  }
  // Null tells the caller that no archive is in work any more.
  progress.archive = nullptr;
}

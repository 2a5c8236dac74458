// What an import of draw history does to the archives of the working
// directory: the history split by archive, each archive's merge planned, the
// files written in an order that leaves a folder the program starts in. A
// refusal throws HistoryError with its message, a failed file operation
// RuntimeError; telling them is the command's.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "archive/archive_merge.h"
#include "archive/combined_history.h"
#include "archive/dated_merge.h"
#include "archive/draw_history.h"
#include "platform/files.h"

// The history split by archive: the weekly series (Sunday, holiday and
// Saturday draws) and the Wednesday A/B pairs; and what fits neither.
struct SortedHistory {
  std::vector<const HistoryDraw*> weekly;
  std::vector<const HistoryDraw*> wednesday;  // A, B, A, B, ...
  int singleWednesday = 0;                    // no A/B mark: one draw that Wednesday
  int withoutZZ = 0;                          // A/B without the Zusatzzahl
  int withoutPartner = 0;                     // A without B or B without A
};

// The draws are in date order, as ReadDrawHistory gives them.
SortedHistory SortByArchive(const std::vector<HistoryDraw>& draws);

// One archive file and what the import does to it.
struct ArchivePlan {
  const char* file;
  const char* backup;
  bool saturday;
  std::vector<const HistoryDraw*> history;
  // The program starts only with both archives: a missing one is made, empty if need be.
  bool missing = false;
  std::string oldBytes = {};           // the file as it was, for the backup
  std::vector<DrawValues> draws = {};  // the file's draws as the program loads them
  std::string loadFault = {};          // why the file cannot be loaded as an archive; "" when it can
  ArchiveMerge merge = {};
};

// szahlen.dat with the weekly draws and mzahlen.dat with the Wednesday
// pairs, each told whether it is missing.
std::array<ArchivePlan, 2> ArchivePlans(const SortedHistory& sorted);

// The draws of an archive file as the program loads them; a file that is no
// archive stops it with the range error, as loading its day would.
std::vector<DrawValues> ReadArchiveDraws(const char* file, bool saturday);

// Merges the plan's history into its loaded draws. An archive that cannot be
// loaded, whose last draws are not in the history, or that differs from the
// history otherwise than by a ZZ 0 the history fills, is refused (named
// after historyFile) unless replace is set; then it is written anew.
void PlanMerge(ArchivePlan& plan, const std::string& historyFile, bool replace);

// The dated archive and what the import does to it.
struct DatedPlan {
  const char* file = kDatedArchiveFile;
  const char* backup = "DZAHLEN.BAK";
  bool missing = false;
  std::string oldBytes = {};           // the file as it was, for the backup
  std::vector<DatedDraw> draws = {};   // the file's draws
  std::string loadFault = {};          // why the file cannot be read; "" when it can
  std::vector<DatedDraw> history = {};  // the dated draws of the import
  DatedMerge merge = {};
};

// The history's dated draws merged into the loaded ones. An archive that
// cannot be read, or that holds a draw of the history with other numbers (a
// draw typed in by hand, say), is refused naming both unless replace is set;
// then it is written anew from the history.
void PlanDatedMerge(DatedPlan& plan, const CombinedHistory& history, bool replace);

// Whether the import writes the plan's archive.
bool Changes(const ArchivePlan& plan);
bool Changes(const DatedPlan& plan);

// One file the import writes: an archive or the backup of one.
struct FileWrite {
  const char* archive;  // named in a fault
  const char* file;
  std::string bytes;
  AtLink atLink;  // a backup is a file of its own: a link at its name is replaced, never written through
};

// The files to write, in an order that leaves a folder the program starts in
// wherever a cut falls, for it needs both archives: a missing mzahlen.dat
// first, else szahlen.dat first (where both are missing, the folder without
// szahlen.dat is one still to be set up, as before); the dated archive, which
// the classic start does not need, last. A backup comes just before its
// archive.
std::vector<FileWrite> FileWrites(const std::array<ArchivePlan, 2>& plans, const DatedPlan& dated);

// How far writing has come, for the message of a fault.
struct WriteProgress {
  const char* archive = nullptr;  // the archive whose file was checked or written when it failed
  std::string written;            // the files written before it: "SZAHLEN.BAK, szahlen.dat"
};

// Writes the files in their order. Whatever would refuse one is asked of all
// before the first is written, so that a refusal leaves every file, the old
// backups too, as it was; a failure after that leaves in progress what is
// written.
void WriteFiles(const std::vector<FileWrite>& writes, WriteProgress& progress);

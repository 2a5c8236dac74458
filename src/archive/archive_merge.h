// Where imported draws go in an archive that has no dates: after the run of
// the history that equals the archive's last draws.
#pragma once

#include <vector>

#include "archive/draw_archive.h"

// How many of the archive's last draws must stand as a run in the history
// (all of them in a shorter archive).
constexpr int kTailDraws = 3;

struct ArchiveMerge {
  bool tailFound = false;         // false: refused unless replaced
  bool replaced = false;          // written anew from the history
  std::vector<DrawValues> draws;  // the archive's new content, oldest first
  int appended = 0;               // the last `appended` draws of the history are new in it
  int leftOut = 0;                // the oldest draws left out to keep kMaxDraws
};

// Draws are the same when their six numbers are; ZZ only counts where both
// have one (the history often has none).
bool SameDraw(const DrawValues& a, const DrawValues& b);

// The archive's content after the import of history. An empty archive takes
// the whole history; otherwise the draws after the last run of the history
// that equals the archive's last kTailDraws draws are appended; without such
// a run the history replaces the archive when replace is set. Past kMaxDraws
// the oldest draws go; with pairs (Wednesday: A and B) whole pairs.
ArchiveMerge MergeIntoArchive(const std::vector<DrawValues>& archive, const std::vector<DrawValues>& history,
                              bool replace, bool pairs);

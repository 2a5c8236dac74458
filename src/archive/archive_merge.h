// Where imported draws go in an archive that has no dates: after the run of
// the history that equals the archive's last draws.
#pragma once

#include <optional>
#include <vector>

#include "archive/draw_archive.h"

// How many of the archive's last draws must stand as a run in the history
// (all of them in a shorter archive).
constexpr int kTailDraws = 3;

// An archive draw and the history draw in its place that differ otherwise
// than by a ZZ 0 of the archive: indexes into both.
struct DrawDifference {
  std::size_t archive;
  std::size_t history;
};

struct ArchiveMerge {
  bool tailFound = false;         // false: refused unless replaced
  bool replaced = false;          // written anew from the history
  std::vector<DrawValues> draws;  // the archive's new content, oldest first
  int appended = 0;               // the last `appended` draws of the history are new in it
  int leftOut = 0;                // the oldest draws left out to keep kMaxDraws
  bool ahead = false;             // the history ends within the archive: nothing to append
  int filled = 0;                 // archive draws that got the history's ZZ in place of their 0
  std::optional<DrawDifference> differing;  // the ZZ to fill is refused for it unless replaced
};

// Draws are the same when their six numbers are; ZZ only counts where both
// have one (the history often has none).
bool SameDraw(const DrawValues& a, const DrawValues& b);

// The archive's content after the import of history. An empty archive takes
// the whole history; otherwise the draws after the last run of the history
// that equals the archive's last kTailDraws draws are appended. An archive
// that holds the history's last kTailDraws draws as a run is ahead of it and
// takes nothing. Without either run the history replaces the archive when
// replace is set. The draws of archive and history before the run stand one
// for one: where one has ZZ 0 and the history a ZZ, the ZZ is filled in when
// every draw equals its history draw but for such a ZZ; where one differs
// otherwise, the fill is refused (differing) unless replace is set, which
// replaces the archive.
// Past kMaxDraws the oldest draws go; with pairs (Wednesday: A and B) whole
// pairs.
ArchiveMerge MergeIntoArchive(const std::vector<DrawValues>& archive, const std::vector<DrawValues>& history,
                              bool replace, bool pairs);

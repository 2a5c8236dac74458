// Where imported dated draws go in the dated archive: by their dates, a draw
// it has completed with what the history knows and it does not.
#pragma once

#include <optional>
#include <vector>

#include "archive/dated_archive.h"

struct DatedMerge {
  std::vector<DatedDraw> draws;  // the archive's new content, oldest first
  bool replaced = false;         // written anew from the history
  int appended = 0;              // the last `appended` draws are new, after the archive's last
  int inserted = 0;              // draws new in it before the archive's last
  int filledZZ = 0;              // draws that got their Zusatzzahl
  int filledSuperzahl = 0;       // draws that got their Superzahl
  int filledQuotas = 0;          // draws that got one or more quotas
  int leftOut = 0;               // the oldest draws left out to keep kMaxDatedDraws
  // The first draw of the archive that the history holds on its date with
  // other numbers, or another known Superzahl or Zusatzzahl: refused unless
  // replaced; indexes into the archive and the history.
  std::optional<std::pair<std::size_t, std::size_t>> differing;
};

// The dated archive after the import of history (both in date order): the
// draws of new dates go in, those of the archive's dates complete it
// (Zusatzzahl, Superzahl, quotas it does not know; a known quota stays). A
// draw that differs is refused (differing) unless replace is set; then the
// history replaces the archive. Past kMaxDatedDraws the oldest draws go.
DatedMerge MergeDatedDraws(const std::vector<DatedDraw>& archive, const std::vector<DatedDraw>& history,
                           bool replace);

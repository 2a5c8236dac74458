/*
 * Merges two date-ordered lists of draws in one pass, like the merge step of a merge sort. Draws
 * of different dates are copied over and counted; on a shared date the archive's draw is kept and
 * its gaps are filled from the history. The first contradiction ends the pass, and the result is
 * then either that refusal or the history alone.
 */
#include "archive/dated_merge.h"

#include <algorithm>

namespace {

// An unknown value contradicts nothing: with none 0, the pair 0 and 7 agrees, 5 and 7 differ.
bool Differ(int a, int b, int none) { return a != none && b != none && a != b; }

// Completes kept with what draw knows and it does not; counts what it got.
void Complete(DatedDraw& kept, const DatedDraw& draw, DatedMerge& merge) {
  if (kept.draw.zz == 0 && draw.draw.zz != 0) {
    kept.draw.zz = draw.draw.zz;
    ++merge.filledZZ;
  }
  if (kept.superzahl == kNoSuperzahl && draw.superzahl != kNoSuperzahl) {
    kept.superzahl = draw.superzahl;
    ++merge.filledSuperzahl;
  }
  bool quota = false;
  for (std::size_t k = 0; k < kQuotaClasses; ++k) {
    if (kept.quotas[k] == kNoQuota && draw.quotas[k] != kNoQuota) {
      kept.quotas[k] = draw.quotas[k];
      quota = true;
    }
  }
  // Counts the draw once, however many classes it got.
  if (quota) ++merge.filledQuotas;
}

}  // namespace

DatedMerge MergeDatedDraws(const std::vector<DatedDraw>& archive, const std::vector<DatedDraw>& history,
                           bool replace) {
  DatedMerge merge;
  std::size_t a = 0, h = 0;
  while (a < archive.size() || h < history.size()) {
    if (h == history.size() || (a < archive.size() && archive[a].date < history[h].date)) {
      merge.draws.push_back(archive[a++]);
      continue;
    }
    if (a == archive.size() || history[h].date < archive[a].date) {
      // Later than the archive's last date means appended, otherwise inserted into a gap or before
      // the first.
      ++(archive.empty() || archive.back().date < history[h].date ? merge.appended : merge.inserted);
      merge.draws.push_back(history[h++]);
      continue;
    }
    const DatedDraw& kept = archive[a];
    const DatedDraw& draw = history[h];
    if (kept.draw.numbers != draw.draw.numbers || Differ(kept.draw.zz, draw.draw.zz, 0) ||
        Differ(kept.superzahl, draw.superzahl, kNoSuperzahl)) {
      // draws and the counts stop partway here, so a caller must look at differing before using
      // them.
      merge.differing = std::pair{a, h};
      break;
    }
    merge.draws.push_back(kept);
    Complete(merge.draws.back(), draw, merge);
    ++a;
    ++h;
  }
  if (merge.differing) {
    if (!replace) return merge;
    merge = {.draws = history,
             .replaced = true,
             .appended = static_cast<int>(history.size()),
             .differing = merge.differing};
  }
  if (merge.draws.size() > static_cast<std::size_t>(kMaxDatedDraws)) {
    merge.leftOut = static_cast<int>(merge.draws.size()) - kMaxDatedDraws;
    merge.draws.erase(merge.draws.begin(), merge.draws.begin() + merge.leftOut);
    // Dropping starts at the old end, so new draws at the back go last. With 10003 draws, all
    // appended, leftOut is 3 and appended falls to 10000.
    merge.appended = std::min(merge.appended, static_cast<int>(merge.draws.size()));
  }
  return merge;
}

#include "archive/archive_merge.h"

#include <algorithm>
#include <optional>

bool SameDraw(const DrawValues& a, const DrawValues& b) {
  return a.numbers == b.numbers && (a.zz == 0 || b.zz == 0 || a.zz == b.zz);
}

namespace {

// The index in history just after the last run equal to the archive's tail.
std::optional<std::size_t> EndOfTail(const std::vector<DrawValues>& archive, const std::vector<DrawValues>& history) {
  const std::size_t tail = std::min<std::size_t>(archive.size(), kTailDraws);
  const auto tailStart = archive.end() - static_cast<long>(tail);
  for (std::size_t end = history.size(); end >= tail && end > 0; --end) {
    if (std::equal(tailStart, archive.end(), history.begin() + static_cast<long>(end - tail), SameDraw)) return end;
  }
  return std::nullopt;
}

// Fills the ZZ 0 of the archive's draws from their history draws (draw k
// of the archive stands as draw k + offset in the history, where there is
// one) when all of them equal their history draws but for such a ZZ; gives
// the first that does not where there is a ZZ to fill.
std::optional<DrawDifference> FillZusatzzahlen(ArchiveMerge& merge, const std::vector<DrawValues>& history,
                                               long offset) {
  std::vector<DrawValues>& draws = merge.draws;
  const auto size = static_cast<long>(draws.size());
  const long first = std::max(0L, -offset);
  const long last = std::min(size, static_cast<long>(history.size()) - offset);  // past the last
  std::optional<DrawDifference> differing;
  int fillable = 0;
  for (long k = first; k < last; ++k) {
    const DrawValues& other = history[static_cast<std::size_t>(k + offset)];
    const DrawValues& draw = draws[static_cast<std::size_t>(k)];
    if (!SameDraw(draw, other)) {
      if (!differing) differing = DrawDifference{static_cast<std::size_t>(k), static_cast<std::size_t>(k + offset)};
    } else if (draw.zz == 0 && other.zz != 0) {
      ++fillable;
    }
  }
  if (fillable == 0 || differing) return fillable == 0 ? std::nullopt : differing;
  for (long k = first; k < last; ++k) {
    int& zz = draws[static_cast<std::size_t>(k)].zz;
    if (zz == 0) zz = history[static_cast<std::size_t>(k + offset)].zz;
  }
  merge.filled = fillable;
  return std::nullopt;
}

}  // namespace

ArchiveMerge MergeIntoArchive(const std::vector<DrawValues>& archive, const std::vector<DrawValues>& history,
                              bool replace, bool pairs) {
  ArchiveMerge merge;
  std::size_t from = 0;  // the first draw of the history taken
  if (archive.empty()) {
    merge.tailFound = true;
  } else if (const std::optional<std::size_t> end = EndOfTail(archive, history)) {
    merge.tailFound = true;
    merge.draws = archive;
    from = *end;
    merge.differing = FillZusatzzahlen(merge, history, static_cast<long>(*end) - static_cast<long>(archive.size()));
  } else if (const std::optional<std::size_t> past = EndOfTail(history, archive)) {
    // An older history: nothing to append.
    merge.tailFound = true;
    merge.ahead = true;
    merge.draws = archive;
    from = history.size();
    merge.differing = FillZusatzzahlen(merge, history, static_cast<long>(history.size()) - static_cast<long>(*past));
  } else if (replace) {
    merge.replaced = true;
  } else {
    return merge;
  }
  if (merge.differing && !replace) return merge;
  if (merge.differing) {
    // Written anew from the history, as without a run.
    const std::optional<DrawDifference> differing = merge.differing;
    merge = ArchiveMerge{};
    merge.replaced = true;
    merge.differing = differing;
    from = 0;
  }
  merge.draws.insert(merge.draws.end(), history.begin() + static_cast<long>(from), history.end());
  merge.appended = static_cast<int>(history.size() - from);
  if (merge.draws.size() > static_cast<std::size_t>(kMaxDraws)) {
    merge.leftOut = static_cast<int>(merge.draws.size()) - kMaxDraws;
    if (pairs && merge.leftOut % 2 != 0) ++merge.leftOut;
    merge.draws.erase(merge.draws.begin(), merge.draws.begin() + merge.leftOut);
    merge.appended = std::min(merge.appended, static_cast<int>(merge.draws.size()));
  }
  return merge;
}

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
  } else if (replace) {
    merge.replaced = true;
  } else {
    return merge;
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

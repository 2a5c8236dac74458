/*
 * Scans a range draw by draw and notes those whose first kZZ fields hold the number, each draw
 * once at most.
 */
#include "stats/hit_list.h"

HitList FindHits(const DrawArchive& archive, int number, const DrawRange& range) {
  HitList list;
  for (int draw = range.first; draw <= range.last; ++draw) {
    bool hit = false;
    for (int field = 0; field < kZZ; ++field) hit = hit || archive.at(field, draw) == number;
    if (!hit) continue;
    // Tested only when a further hit turns up, so exactly kMaxHits hits do not count as truncated.
    if (list.hits == kMaxHits) {
      list.truncated = true;
      break;
    }
    list.draw[static_cast<std::size_t>(list.hits++)] = static_cast<std::uint16_t>(draw);
  }
  return list;
}

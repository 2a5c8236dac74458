#include "archive/combined_history.h"

#include <algorithm>
#include <map>
#include <utility>

namespace {

constexpr DrawDate kFirstSuperzahl = {1991, 12, 7};
constexpr DrawDate kLastZusatzzahl = {2013, 5, 1};
// The first year with Wednesday draws, 7 aus 38 until 1986.
constexpr int kFirstWednesdayYear = 1982;

bool CanBeZZ(int value, const DrawValues& draw) {
  return value >= 1 && value <= kNumbers &&
         std::find(draw.numbers.begin(), draw.numbers.end(), value) == draw.numbers.end();
}
bool CanBeSuperzahl(int value) { return value >= 0 && value <= 9; }

std::string Values(const std::vector<int>& bonus) {
  std::string text;
  for (int value : bonus) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return "[" + text + "]";
}

// No weekly or Wednesday draw falls on a Friday, nor on a Tuesday since
// there are Wednesday draws: a payout record there is dated a day early.
bool DatedADayEarly(DrawDate date) {
  const std::string_view day = WeekdayText(date);
  return day == "Fr" || (day == "Di" && date.year >= kFirstWednesdayYear);
}

struct Entry {
  DatedDraw draw;
  std::string origin;
  bool fromPayouts;
};

// The draws of the files by date, each new one made one with the one there.
class Combination {
 public:
  const Entry* At(DrawDate date) const {
    const auto found = byDate_.find(date);
    return found == byDate_.end() ? nullptr : &found->second;
  }

  // Takes draw as read at place; where the date has one, its unknown values
  // are filled from draw. Other numbers, or another Zusatzzahl, contradict.
  void Take(const DatedDraw& draw, const std::string& place, bool fromPayouts) {
    const auto [at, added] = byDate_.try_emplace(draw.date, Entry{draw, place, fromPayouts});
    if (added) return;
    DatedDraw& kept = at->second.draw;
    if (kept.draw.numbers != draw.draw.numbers || (kept.draw.zz != 0 && draw.draw.zz != 0 && kept.draw.zz != draw.draw.zz)) {
      RefuseHistory(place, "Die Ziehung vom " + DateText(draw.date) + " (" + DrawText(draw.draw, draw.superzahl) +
                               ") steht in " + at->second.origin + " mit anderen Zahlen (" +
                               DrawText(kept.draw, kept.superzahl) + ").");
    }
    if (kept.draw.zz == 0) kept.draw.zz = draw.draw.zz;
    if (kept.superzahl == kNoSuperzahl) kept.superzahl = draw.superzahl;
    for (std::size_t k = 0; k < kQuotaClasses; ++k) {
      if (kept.quotas[k] == kNoQuota) kept.quotas[k] = draw.quotas[k];
    }
  }

  const std::map<DrawDate, Entry>& ByDate() const { return byDate_; }

 private:
  std::map<DrawDate, Entry> byDate_;
};

// The classic days' draws that have no dated draw: A and B, and Wednesdays
// before kFirstSingleWednesday; one per date and mark.
using Undated = std::map<std::pair<DrawDate, char>, HistoryDraw>;

void TakeUndated(Undated& undated, const HistoryDraw& draw, const std::string& place) {
  const auto [at, added] = undated.try_emplace({draw.date, draw.mark}, draw);
  if (!added && !(at->second.draw == draw.draw)) {
    RefuseHistory(place, "Die Ziehung " + (draw.mark == 0 ? std::string() : std::string(1, draw.mark) + " ") +
                             "vom " + DateText(draw.date) + " steht in einer anderen Datei mit anderen Zahlen (" +
                             at->second.where + ").");
  }
  at->second.where = place;
}

void TakeDraws(const HistoryFile& file, Combination& combination, Undated& undated, FileTally& tally) {
  for (const HistoryDraw& draw : file.history.draws) {
    const std::string place = file.name + ", " + draw.where;
    if (draw.mark != 0 || (IsWednesday(draw.date) && draw.date < kFirstSingleWednesday)) {
      ++(draw.mark != 0 ? tally.pairs : tally.abWednesday);
      TakeUndated(undated, draw, place);
    } else {
      combination.Take({draw.date, draw.draw, draw.superzahl, kNoQuotas}, place, false);
    }
  }
}

// The dated archive's draw on date, or none.
const DatedDraw* ArchivedAt(const std::vector<DatedDraw>& archive, DrawDate date) {
  const auto at = std::lower_bound(archive.begin(), archive.end(), date,
                                   [](const DatedDraw& draw, DrawDate when) { return draw.date < when; });
  return at != archive.end() && at->date == date ? &*at : nullptr;
}

void TakePayouts(const HistoryFile& file, const std::vector<DatedDraw>& archive, Combination& combination,
                 FileTally& tally) {
  // The draw a record may be on a date: one the other files or the dated
  // archive have; whether it is one of the payout files'.
  const auto drawAt = [&](DrawDate date) -> std::pair<const DatedDraw*, bool> {
    if (const Entry* entry = combination.At(date)) return {&entry->draw, entry->fromPayouts};
    return {ArchivedAt(archive, date), false};
  };
  for (const HistoryDraw& record : file.history.draws) {
    const DrawDate next = AddDays(record.date, 1);
    const auto [same, sameFromPayouts] = drawAt(record.date);
    const auto [later, laterFromPayouts] = drawAt(next);
    const bool dayEarly = !(same && same->draw.numbers == record.draw.numbers) &&
                          ((later && later->draw.numbers == record.draw.numbers) || DatedADayEarly(record.date));
    const DrawDate date = dayEarly ? next : record.date;
    const std::string place = file.name + ", " + record.where +
                              (dayEarly ? " (" + DateText(record.date) + ", einen Tag früher datiert)" : "");
    if (IsWednesday(date) && date < kFirstSingleWednesday) {
      ++tally.abWednesday;
      continue;
    }
    // The draw it is: the same numbers on its date (else a contradiction, told when it is taken).
    const auto isIt = [&](const DatedDraw* draw) { return draw && draw->draw.numbers == record.draw.numbers; };
    const DatedDraw* there = dayEarly ? later : same;
    if (isIt(there) && !(dayEarly ? laterFromPayouts : sameFromPayouts)) ++tally.matched;
    if (dayEarly) ++tally.dayEarly;
    int superzahl = isIt(there) ? there->superzahl : kNoSuperzahl;
    if (const DatedDraw* archived = ArchivedAt(archive, date); superzahl == kNoSuperzahl && isIt(archived)) {
      superzahl = archived->superzahl;
    }
    const BonusValues bonus = TellBonus(place, date, record.draw, record.bonus, superzahl);
    if (bonus.zzUntold) ++tally.zzUntold;
    combination.Take({date, {record.draw.numbers, bonus.zz}, bonus.superzahl, record.quotas}, place, true);
  }
}

}  // namespace

std::string DrawText(const DrawValues& draw, int superzahl) {
  std::string text;
  for (int number : draw.numbers) text += (text.empty() ? "" : " ") + std::to_string(number);
  if (superzahl != kNoSuperzahl) text += ", Superzahl " + std::to_string(superzahl);
  if (draw.zz != 0) text += ", Zusatzzahl " + std::to_string(draw.zz);
  return text;
}

BonusValues TellBonus(const std::string& place, DrawDate date, const DrawValues& draw, const std::vector<int>& bonus,
                      int superzahl) {
  BonusValues told;
  const std::string shown = "\"bonus_numbers\" " + Values(bonus);
  if (bonus.size() > 2) RefuseHistory(place, shown + " sind mehr als zwei Werte.");
  if (date < kFirstSuperzahl || kLastZusatzzahl < date) {
    const bool zz = date < kFirstSuperzahl;  // else the Superzahl
    if (bonus.size() == 2) {
      RefuseHistory(place, shown + ": Am " + DateText(date) + " gab es " +
                               (zz ? "keine Superzahl, nur die Zusatzzahl." : "keine Zusatzzahl, nur die Superzahl."));
    }
    if (!zz) told.superzahl = superzahl;  // the public archive's, where known, comes first
    if (bonus.empty() || (zz && bonus[0] == 0)) return told;
    if (zz && !CanBeZZ(bonus[0], draw)) {
      RefuseHistory(place, "Die Zusatzzahl " + std::to_string(bonus[0]) + " ist schon eine der sechs Zahlen.");
    }
    if (!zz && !CanBeSuperzahl(bonus[0])) {
      RefuseHistory(place, "Die Superzahl " + std::to_string(bonus[0]) + " liegt nicht zwischen 0 und 9.");
    }
    if (zz) {
      told.zz = bonus[0];
    } else if (superzahl == kNoSuperzahl) {
      told.superzahl = bonus[0];
    }
    return told;
  }
  // Both drawn: the ways the values can be read as Superzahl and ZZ, a
  // single value as either (the other one not given).
  std::vector<BonusValues> ways;
  if (bonus.size() == 2) {
    for (std::size_t s = 0; s < 2; ++s) {
      if (CanBeSuperzahl(bonus[s]) && CanBeZZ(bonus[1 - s], draw)) ways.push_back({bonus[s], bonus[1 - s]});
    }
  } else if (bonus.size() == 1) {
    if (CanBeSuperzahl(bonus[0])) ways.push_back({bonus[0], 0});
    if (CanBeZZ(bonus[0], draw)) ways.push_back({kNoSuperzahl, bonus[0]});
  }
  if (!bonus.empty() && ways.empty()) {
    RefuseHistory(place, shown + " passen nicht zur Ziehung vom " + DateText(date) +
                             ": Die Superzahl ist 0 bis 9, die Zusatzzahl 1 bis 49 und keine der sechs Zahlen.");
  }
  if (superzahl != kNoSuperzahl) {
    // The value that is the Superzahl is no ZZ; another single value is the ZZ.
    std::erase_if(ways, [&](const BonusValues& way) {
      return way.superzahl != superzahl && !(way.superzahl == kNoSuperzahl && way.zz != superzahl);
    });
  }
  const bool one = !ways.empty() && std::all_of(ways.begin(), ways.end(), [&](const BonusValues& way) {
    return way.zz == ways[0].zz && way.superzahl == ways[0].superzahl;
  });
  if (one) told = ways[0];
  if (superzahl != kNoSuperzahl) told.superzahl = superzahl;
  told.zzUntold = told.zz == 0;
  return told;
}

CombinedHistory CombineHistories(const std::vector<HistoryFile>& files, const std::vector<DatedDraw>& archive) {
  CombinedHistory combined;
  combined.tallies.resize(files.size());
  Combination combination;
  Undated undated;
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (!files[k].history.payouts) TakeDraws(files[k], combination, undated, combined.tallies[k]);
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (files[k].history.payouts) TakePayouts(files[k], archive, combination, combined.tallies[k]);
  }
  for (const auto& [date, entry] : combination.ByDate()) {
    combined.dated.push_back(entry.draw);
    combined.origin.push_back(entry.origin);
    combined.classic.push_back({date, entry.draw.draw, 0, entry.origin, entry.draw.superzahl});
  }
  for (const auto& [key, draw] : undated) combined.classic.push_back(draw);
  std::stable_sort(combined.classic.begin(), combined.classic.end(), [](const HistoryDraw& a, const HistoryDraw& b) {
    return a.date < b.date || (a.date == b.date && a.mark < b.mark);
  });
  return combined;
}

// The win classes and the money of today's rules: nine classes by the hits
// of a game against the draw's six numbers and whether the ticket's
// Superzahl equals the draw's; the price of a field and the fixed payout of
// class 9 by the draw's date, classes 1..8 by the draw's quota. Pure rules,
// no state; all money in euro cents.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "archive/dated_archive.h"
#include "archive/draw_date.h"
#include "evaluate/win_counts.h"

inline constexpr int kTodayClasses = 9;

// The class 1..9 of a game with that many hits, the Superzahl matching or
// not; 0 for none: 6+SZ, 6, 5+SZ, 5, 4+SZ, 4, 3+SZ, 3, 2+SZ.
constexpr int TodayClass(int hits, bool superzahlMatches) {
  if (hits < 2 || hits > 6) return 0;
  if (hits == 2) return superzahlMatches ? 9 : 0;
  return (6 - hits) * 2 + (superzahlMatches ? 1 : 2);
}

// Whether a ticket's Superzahl (0..9 or kNoSuperzahl) matches a draw's: a
// ticket or a draw without one never does.
constexpr bool SuperzahlMatches(int ticketSuperzahl, int drawSuperzahl) {
  return ticketSuperzahl != kNoSuperzahl && ticketSuperzahl == drawSuperzahl;
}

// Per class (index class - 1): its key in the JSON output and its label as a
// player knows it.
inline constexpr std::array<std::string_view, kTodayClasses> kTodayClassKeys = {"6+SZ", "6",    "5+SZ", "5",   "4+SZ",
                                                                                "4",    "3+SZ", "3",    "2+SZ"};
inline constexpr std::array<std::string_view, kTodayClasses> kTodayClassLabels = {
    "6 Richtige + SZ", "6 Richtige",      "5 Richtige + SZ", "5 Richtige",     "4 Richtige + SZ",
    "4 Richtige",      "3 Richtige + SZ", "3 Richtige",      "2 Richtige + SZ"};

// Money is counted for the draws from kMoneyFrom on; prices and the fixed
// payout of class 9 changed on kPriceChange.
inline constexpr DrawDate kMoneyFrom{2013, 5, 4};
inline constexpr DrawDate kPriceChange{2020, 9, 23};

constexpr bool CountsMoney(DrawDate date) { return date >= kMoneyFrom; }

// The price of one field on the date: 100 from 04.05.2013, 120 from
// 23.09.2020, 0 before.
constexpr std::int64_t FieldPriceCents(DrawDate date) {
  return date >= kPriceChange ? 120 : CountsMoney(date) ? 100 : 0;
}

// The fixed payout of class 9 in its periods: from 04.05.2013 500, from
// 23.09.2020 600; the period of a date counted with money.
inline constexpr std::array<std::int64_t, 2> kClass9PeriodCents = {500, 600};
constexpr int Class9Period(DrawDate date) { return date >= kPriceChange ? 1 : 0; }

// The fixed payout of class 9 on the date, 0 before 04.05.2013.
constexpr std::int64_t FixedClass9Cents(DrawDate date) {
  return CountsMoney(date) ? kClass9PeriodCents[static_cast<std::size_t>(Class9Period(date))] : 0;
}

// The place in kQuotaKeys of the quota of classes 1..8.
inline constexpr std::array<int, kTodayClasses - 1> kTodayQuotaIndex = {0, 1, 2, 4, 5, 7, 8, 10};

// What one winning field of the class (1..9) wins on a draw counted with
// money: class 9 its fixed amount, classes 1..8 the draw's quota, kNoQuota
// where that is 0 or unknown ("ohne Quote", not valued).
std::int64_t TodayPayoutCents(const DatedDraw& draw, int todayClass);

// The bets of a Vollsystem of numberCount numbers per class (index class - 1)
// for a line that holds hits of the drawn numbers, the Superzahl matching or
// not: a bet of k drawn numbers takes its other 6 - k from the numbers not
// drawn. Hits outside 0..6 (a line repeating a number) give none.
std::array<GameCount, kTodayClasses> TodayVollsystemBets(int numberCount, int hits, bool superzahlMatches);

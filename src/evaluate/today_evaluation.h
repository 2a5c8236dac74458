// The evaluation by today's rules: the lines of a ticket (Normal, VEW or
// Vollsystem) against the chosen dated draws, counted into the nine classes
// with stake and winnings. The draws are prepared once per run as bit sets
// (bit t for draw t) and each line's hits against all of them are added
// bit-sliced, as the classic evaluation does; the plain rule, game by game
// and draw by draw, gives the same result and is what the tests compare with.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_date.h"
#include "evaluate/draw_bits.h"
#include "evaluate/machine_path.h"
#include "evaluate/today_rules.h"
#include "evaluate/vew_table.h"
#include "evaluate/win_counts.h"

// The days of a run: a Wednesday draw is "Mi", every other draw "Sa".
enum class TodayDays { kWednesday, kSaturday, kBoth };

bool OnTodayDays(DrawDate date, TodayDays days);

// The draws of a "seit es Lotto gibt" run: from and to inclusive, on the days.
struct TodaySelection {
  DrawDate from = kMoneyFrom;
  DrawDate to{9999, 12, 31};
  TodayDays days = TodayDays::kBoth;
};

// The ticket: its Superzahl (0..9 or kNoSuperzahl), shared by all its
// games, and the fee per ticket and draw counted with money.
struct TodayTicket {
  int superzahl = kNoSuperzahl;
  std::int64_t feeCents = 0;
};

constexpr int kDatedDrawWords = DrawWordsFor(kMaxDatedDraws);
using DatedDrawBits = BitsOverDraws<kDatedDrawWords>;

// The draws of one run, prepared once: set the ticket, then add the draws.
struct TodayTargets {
  TodayTicket ticket;
  int count = 0;
  std::vector<DatedDraw> draws;
  // drawn[n]: the draws that hold n (1..49); drawn[0] stays empty and
  // stands for a game number that is none of 1..49.
  std::array<DatedDrawBits, kNumbers + 1> drawn{};
  // The draws whose Superzahl equals the ticket's.
  DatedDrawBits superzahl{};
  // The draws counted with money (from kMoneyFrom on), the first word that
  // holds one, how many, and the sum of their field prices.
  DatedDrawBits money{};
  std::size_t moneyFirstWord = kDatedDrawWords;
  int moneyDraws = 0;
  std::int64_t priceSumCents = 0;
  // The draws counted with money by the period of class 9's fixed payout
  // (Class9Period).
  std::array<DatedDrawBits, 2> class9Period{};
  // Per hits 2..6 (index hits - 2) and draw, what one game with that many
  // hits wins on the draw with the ticket's Superzahl: its class's quota or
  // class 9's fixed amount, kNoQuota for "ohne Quote", 0 where the hits win
  // no class or the draw is not counted with money; sized to whole blocks
  // of words (DrawWordsFor), 0 beyond the last draw.
  std::array<std::vector<std::int64_t>, 5> hitPayouts;
};

// Adds the draw as the next one (today's draw as entered, or one of the
// archive). Its numbers must be six distinct numbers of 1..49, as the dated
// archive holds them, at most kMaxDatedDraws draws: else the range error,
// and the targets stay as they were.
void AddTodayDraw(TodayTargets& targets, const DatedDraw& draw);
// Adds the draws of the selection, in their order.
void AddSelectedDraws(TodayTargets& targets, std::span<const DatedDraw> draws, const TodaySelection& selection);

// What a run counted: per class (index class - 1) the winning games summed
// over the draws; the lines and games (fields: lines x games per line) of the
// ticket and the draws; the stake, the winnings and the wins "ohne Quote"
// (not valued) of the draws counted with money.
struct TodayResult {
  std::array<GameCount, kTodayClasses> classes{};
  GameCount lines = 0;
  GameCount games = 0;
  GameCount draws = 0;
  std::int64_t stakeCents = 0;
  std::int64_t winCents = 0;
  GameCount withoutQuota = 0;

  bool operator==(const TodayResult&) const = default;
};

// A result of no lines yet over the targets' draws.
TodayResult StartTodayResult(const TodayTargets& targets);

// Each adds one line of the ticket to the result: its games against every
// draw into the classes and the money, its fields into the stake (and, with
// the first line, the ticket's fee for each draw counted with money).
//
// Normal: the six numbers are one game; a game number hits where it equals
// one of the draw's numbers, each copy of it once (a number outside 1..49,
// as an unreadable field gives it, never hits).
void AddTodayNormalLine(TodayResult& result, const TodayTargets& targets, std::span<const int> line,
                        MachinePath path = FastestMachinePath());
// VEW: the system numbers form gamesPerLine games by the table, as the
// classic VEW evaluation forms them: a drawn number hits the row of its last
// position in the line, game k has as many hits as the cells of its column
// in the rows hit.
void AddTodayVewLine(TodayResult& result, const TodayTargets& targets, const VewTable& table, int gamesPerLine,
                     std::span<const int> line, MachinePath path = FastestMachinePath());
// Vollsystem: all combinations of six of the line's numbers (6..16), by
// binomial counts from the line's hits (the drawn numbers equal to a line
// number, counted per line number).
void AddTodayVollsystemLine(TodayResult& result, const TodayTargets& targets, std::span<const int> line,
                            MachinePath path = FastestMachinePath());

// The plain rule of each, draw by draw: Normal and VEW game by game, a
// Vollsystem by the binomial counts of the line's hits.
void AddTodayNormalLinePlain(TodayResult& result, const TodayTargets& targets, std::span<const int> line);
void AddTodayVewLinePlain(TodayResult& result, const TodayTargets& targets, const VewTable& table, int gamesPerLine,
                          std::span<const int> line);
void AddTodayVollsystemLinePlain(TodayResult& result, const TodayTargets& targets, std::span<const int> line);

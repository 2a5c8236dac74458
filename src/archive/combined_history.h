// The history files of one import made one: draws of several files are one
// draw when they have the same six numbers on the same date, or, for a
// record of the payout file dated a day early, on the day after. The
// Superzahl comes from the public archive (else from the payout file where
// its bonus values tell it), the Zusatzzahl and the quotas from the payout
// file (or a CSV table's Zusatzzahl). A contradiction between two files
// throws HistoryError naming both.
#pragma once

#include <string>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_history.h"

// From this day on Wednesday has one draw; before it the draws A and B
// (1986 to 2000), which one a record is the payout file does not say.
inline constexpr DrawDate kFirstSingleWednesday = {2000, 12, 6};

struct HistoryFile {
  std::string name;
  DrawHistory history;
};

// What became of one file's draws beside those it shares with the dated
// draws, for the summary.
struct FileTally {
  int matched = 0;      // payout records that are a draw of another file or of the dated archive
  int dayEarly = 0;     // payout records dated a day early, taken to the day after
  int abWednesday = 0;  // Wednesday draws before kFirstSingleWednesday without a mark A or B
  int pairs = 0;        // Wednesday draws A and B: two a day, no dated draw
  int zzUntold = 0;     // payout records from 07.12.1991 to 01.05.2013 whose bonus values do not tell the ZZ
};

struct CombinedHistory {
  std::vector<DatedDraw> dated;     // one draw a date, oldest first
  std::vector<std::string> origin;  // where each dated draw was read first: "quoten.json, Datensatz 3"
  // The draws for the archives of the classic days, in date order (A before
  // B): the dated draws, the Wednesday draws A and B and those before
  // kFirstSingleWednesday without a mark.
  std::vector<HistoryDraw> classic;
  std::vector<FileTally> tallies;  // one per file, in their order
};

// The draws of the files (each read by ReadDrawHistory), the public archive
// and the CSV tables first, then the payout files completing them. The
// draws of the dated archive (in date order) count as known to the payout
// records: their Superzahl tells the ZZ, and a record dated a day early is
// found as theirs; they are not taken into the history.
CombinedHistory CombineHistories(const std::vector<HistoryFile>& files, const std::vector<DatedDraw>& archive);

// The Superzahl and the Zusatzzahl in the payout file's bonus values of a
// draw on date (the values other than -1, ascending): before 07.12.1991 the
// ZZ (0: none), from 04.05.2013 the Superzahl; in between both, the ZZ told
// by the draw's known Superzahl (superzahl, or kNoSuperzahl) or where only
// one value can be the ZZ (1..49, none of the six numbers, the other one
// 0..9). A known Superzahl is the one given. Values that fit no draw of
// that day throw HistoryError at place.
struct BonusValues {
  int superzahl = kNoSuperzahl;
  int zz = 0;
  bool zzUntold = false;  // from 07.12.1991 to 01.05.2013: the values do not tell the ZZ
};
BonusValues TellBonus(const std::string& place, DrawDate date, const DrawValues& draw, const std::vector<int>& bonus,
                      int superzahl);

// A draw as messages show it, with what is known of it:
// "3 12 13 16 23 41, Superzahl 5, Zusatzzahl 7".
std::string DrawText(const DrawValues& draw, int superzahl = kNoSuperzahl);

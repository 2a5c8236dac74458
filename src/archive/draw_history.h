// Draw history from outside the program, as a list of dated draws: the
// public archive's JSON, the public payout file's JSON or a CSV table, told
// apart by their content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "archive/dated_archive.h"
#include "archive/draw_archive.h"
#include "archive/draw_date.h"

// One draw of the history: its date, Z1..Z6 ascending, ZZ (0: none given),
// and on a Wednesday of two draws its mark 'A' or 'B' (else 0). The public
// archive gives the Superzahl; the payout file the bonus values (its
// Superzahl and Zusatzzahl sorted ascending, which is which told only with
// the draw's date and Superzahl) and the quotas in euro cents.
struct HistoryDraw {
  DrawDate date;
  DrawValues draw;
  char mark = 0;
  std::string where;  // "Datensatz 12" or "Zeile 7": for the messages
  int superzahl = kNoSuperzahl;
  std::vector<int> bonus = {};  // the payout file's values other than -1, as they stand
  Quotas quotas = kNoQuotas;
};

// A fault of the input, or an archive it does not fit: the whole message,
// naming file, record or line and value.
struct HistoryError {
  std::string message;
};

// Throws the HistoryError "place: what" (place: "file, Zeile 7").
[[noreturn]] void RefuseHistory(const std::string& place, const std::string& what);

struct DrawHistory {
  const char* form = "";  // "JSON", "JSON mit Gewinnquoten" or "CSV"
  std::vector<HistoryDraw> draws;
  int repeated = 0;      // records that repeat the record before them whole, left out
  bool payouts = false;  // the payout file: its draws complete those of the other files
  int sevenOutOf38 = 0;  // its records of the game 7 aus 38, left out
};

// The draws of the file's content in the file's order; the numbers, the
// dates and (but in the payout file) their order are checked, and content
// with a NUL byte is refused. Throws HistoryError.
DrawHistory ReadDrawHistory(std::string_view fileName, std::string_view content);

// The forms; fileName only names the file in messages. The payout file is a
// JSON array, the public archive a JSON object.
std::vector<HistoryDraw> ReadJsonHistory(std::string_view fileName, std::string_view content);
DrawHistory ReadPayoutHistory(std::string_view fileName, std::string_view content);
std::vector<HistoryDraw> ReadCsvHistory(std::string_view fileName, std::string_view content);

// Checks and sorts the six numbers and the ZZ of a draw read from place
// ("Datei, Zeile 7"): each number 1..49 (ZZ also 0), none twice.
DrawValues CheckedDraw(const std::string& place, SixNumbers numbers, int zz);

// The value as shown in a message: at most its first 40 bytes (the message
// is made safe for the terminal where it is printed).
std::string ShownValue(std::string_view value);

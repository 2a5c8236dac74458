// Draw history from outside the program, as a list of dated draws: the
// public archive's JSON or a CSV table, told apart by their content.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "archive/draw_archive.h"
#include "archive/draw_date.h"

// One draw of the history: its date, Z1..Z6 ascending, ZZ (0: none given),
// and on a Wednesday of two draws its mark 'A' or 'B' (else 0).
struct HistoryDraw {
  DrawDate date;
  DrawValues draw;
  char mark = 0;
  std::string where;  // "Datensatz 12" or "Zeile 7": for the messages
};

// A fault of the input, or an archive it does not fit: the whole message,
// naming file, record or line and value.
struct HistoryError {
  std::string message;
};

// Throws the HistoryError "place: what" (place: "file, Zeile 7").
[[noreturn]] void RefuseHistory(const std::string& place, const std::string& what);

struct DrawHistory {
  const char* form = "";  // "JSON" or "CSV"
  std::vector<HistoryDraw> draws;
  int repeated = 0;  // records that repeat the record before them whole, left out
};

// The draws of the file's content in the file's order; the numbers, the
// dates and their order are checked, and content with a NUL byte is refused.
// Throws HistoryError.
DrawHistory ReadDrawHistory(std::string_view fileName, std::string_view content);

// The two forms; fileName only names the file in messages.
std::vector<HistoryDraw> ReadJsonHistory(std::string_view fileName, std::string_view content);
std::vector<HistoryDraw> ReadCsvHistory(std::string_view fileName, std::string_view content);

// Checks and sorts the six numbers and the ZZ of a draw read from place
// ("Datei, Zeile 7"): each number 1..49 (ZZ also 0), none twice.
DrawValues CheckedDraw(const std::string& place, SixNumbers numbers, int zz);

// The value as shown in a message: at most its first 40 bytes (the message
// is made safe for the terminal where it is printed).
std::string ShownValue(std::string_view value);

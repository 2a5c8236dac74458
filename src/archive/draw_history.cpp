#include "archive/draw_history.h"

#include <algorithm>

#include "archive/append_draw.h"

namespace {

// The first character of the content after a byte order mark and blanks,
// which tells the JSON forms from CSV: '{' the public archive, '[' the
// payout file.
char FirstCharacter(std::string_view content) {
  if (content.substr(0, 3) == "\xEF\xBB\xBF") content.remove_prefix(3);
  const std::size_t first = content.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos ? 0 : content[first];
}

// Draws must come in date order; on one date the weekly series has one draw
// and Wednesday draw A before draw B. A record repeated whole is dropped.
DrawHistory InDateOrder(std::string_view fileName, const char* form, std::vector<HistoryDraw> draws) {
  DrawHistory history{form, {}, 0};
  std::vector<HistoryDraw>& kept = history.draws;
  for (HistoryDraw& next : draws) {
    const std::string place = std::string(fileName) + ", " + next.where;
    if (!kept.empty()) {
      const HistoryDraw& last = kept.back();
      if (next.date < last.date) {
        RefuseHistory(place, "Das Datum " + DateText(next.date) + " liegt vor dem Datum " + DateText(last.date) +
                                 " davor; die Ziehungen müssen nach dem Datum geordnet sein.");
      }
      if (next.date == last.date) {
        if (next.mark == last.mark && next.draw == last.draw) {
          ++history.repeated;
          continue;
        }
        if (!(last.mark == 'A' && next.mark == 'B')) {
          RefuseHistory(place, "Am " + DateText(next.date) + " steht schon eine andere Ziehung (" + last.where +
                                   "); zwei Ziehungen an einem Tag gibt es nur mittwochs als Ziehung A und B.");
        }
      }
    }
    kept.push_back(std::move(next));
  }
  return history;
}

}  // namespace

void RefuseHistory(const std::string& place, const std::string& what) { throw HistoryError{place + ": " + what}; }

std::string ShownValue(std::string_view value) {
  return value.size() <= 40 ? std::string(value) : std::string(value.substr(0, 40)) + "...";
}

DrawValues CheckedDraw(const std::string& place, SixNumbers numbers, int zz) {
  DrawValues draw{numbers, zz};
  for (int field = 0; field <= kZZ; ++field) {
    const int value = draw.at(field);
    const bool allowed = value >= 1 && value <= kNumbers;
    if (field == kZZ && value == 0) continue;
    if (!allowed) {
      RefuseHistory(place, (field == kZZ ? std::string("Die Zusatzzahl ") : "Die Zahl ") + std::to_string(value) +
                               " liegt nicht zwischen 1 und 49.");
    }
    for (int before = 0; before < field; ++before) {
      if (draw.at(before) == value) {
        RefuseHistory(place, "Die Zahl " + std::to_string(value) + " kommt doppelt vor.");
      }
    }
  }
  SortSixNumbers(draw);
  return draw;
}

DrawHistory ReadDrawHistory(std::string_view fileName, std::string_view content) {
  // A history is text: a NUL byte is none, and the JSON parser would end at
  // it and take no notice of what follows.
  if (const std::size_t nul = content.find('\0'); nul != std::string_view::npos) {
    RefuseHistory(std::string(fileName),
                  "Die Datei enthält bei Byte " + std::to_string(nul + 1) + " ein Nullbyte; sie ist keine Textdatei.");
  }
  const char first = FirstCharacter(content);
  if (first == '[') return ReadPayoutHistory(fileName, content);
  if (first == '{') return InDateOrder(fileName, "JSON", ReadJsonHistory(fileName, content));
  return InDateOrder(fileName, "CSV", ReadCsvHistory(fileName, content));
}

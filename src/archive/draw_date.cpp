/*
 * Reads, checks and writes calendar dates, and does the weekday and day arithmetic on them.
 * ParseDrawDate takes the text apart with Digits and lets std::chrono decide whether the day
 * exists; the other functions trust their DrawDate to have passed such a check and do not test it
 * again. Calendar is the one bridge from the plain struct to std::chrono.
 */
#include "archive/draw_date.h"

#include <chrono>
#include <cstdio>

namespace {

// The date in the standard calendar (proleptic Gregorian).
std::chrono::year_month_day Calendar(DrawDate date) {
  return std::chrono::year{date.year} / std::chrono::month{static_cast<unsigned>(date.month)} /
         std::chrono::day{static_cast<unsigned>(date.day)};
}

}  // namespace

std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
  // The length limit also keeps value from overflowing: the callers here allow at most four
  // digits, so 9999 is the largest result.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

std::optional<DrawDate> ParseDrawDate(std::string_view text) {
  std::optional<int> day, month, year;
  if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
    const std::size_t second = text.find('.', dot + 1);
    if (second == std::string_view::npos) return std::nullopt;
    day = Digits(text.substr(0, dot), 2);
    month = Digits(text.substr(dot + 1, second - dot - 1), 2);
    const std::string_view yearText = text.substr(second + 1);
    // A year must have exactly four characters, so 1.2.24 leaves year unset and is refused below.
    if (yearText.size() == 4) year = Digits(yearText, 4);
  } else if (text.size() >= 8 && text[4] == '-') {
    // The search starts behind the first dash: in 2024-1-5 it finds index 6, so the month is the
    // one character at 5 and the day starts at 7.
    const std::size_t second = text.find('-', 5);
    if (second == std::string_view::npos) return std::nullopt;
    year = Digits(text.substr(0, 4), 4);
    month = Digits(text.substr(5, second - 5), 2);
    day = Digits(text.substr(second + 1), 2);
  }
  // The standard calendar has a year 0 and ok() would accept it, so it is refused here.
  if (!day || !month || !year || *year < 1) return std::nullopt;
  const DrawDate date{*year, *month, *day};
  if (!Calendar(date).ok()) return std::nullopt;
  return date;
}

bool IsWednesday(DrawDate date) {
  return std::chrono::weekday{std::chrono::sys_days{Calendar(date)}} == std::chrono::Wednesday;
}

std::string_view WeekdayText(DrawDate date) {
  static constexpr std::string_view kWeekdays[7] = {"So", "Mo", "Di", "Mi", "Do", "Fr", "Sa"};
  // c_encoding counts from Sunday as 0 to Saturday as 6, which is why the table starts with "So".
  return kWeekdays[std::chrono::weekday{std::chrono::sys_days{Calendar(date)}}.c_encoding()];
}

DrawDate AddDays(DrawDate date, int days) {
  // Adding on the day count carries over month and year ends: 28.02.2024 plus 2 gives 01.03.2024.
  const std::chrono::year_month_day later{std::chrono::sys_days{Calendar(date)} + std::chrono::days{days}};
  return {static_cast<int>(later.year()), static_cast<int>(static_cast<unsigned>(later.month())),
          static_cast<int>(static_cast<unsigned>(later.day()))};
}

std::string DateText(DrawDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

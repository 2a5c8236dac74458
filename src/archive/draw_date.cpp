#include "archive/draw_date.h"

#include <cstdio>

namespace {

// The digits of text as a number, for one to maxDigits digits; nothing else.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits) {
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 01.01.1970 (negative before), by the proleptic Gregorian calendar.
long DayNumber(DrawDate date) {
  const int y = date.year - (date.month <= 2 ? 1 : 0);
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yearOfEra = y - era * 400;
  const long dayOfYear = (153L * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const long dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - 719468;
}

}  // namespace

std::optional<DrawDate> ParseDrawDate(std::string_view text) {
  std::optional<int> day, month, year;
  if (const std::size_t dot = text.find('.'); dot != std::string_view::npos) {
    const std::size_t second = text.find('.', dot + 1);
    if (second == std::string_view::npos) return std::nullopt;
    day = Digits(text.substr(0, dot), 2);
    month = Digits(text.substr(dot + 1, second - dot - 1), 2);
    const std::string_view yearText = text.substr(second + 1);
    if (yearText.size() == 4) year = Digits(yearText, 4);
  } else if (text.size() >= 8 && text[4] == '-') {
    const std::size_t second = text.find('-', 5);
    if (second == std::string_view::npos) return std::nullopt;
    year = Digits(text.substr(0, 4), 4);
    month = Digits(text.substr(5, second - 5), 2);
    day = Digits(text.substr(second + 1), 2);
  }
  if (!day || !month || !year || *month < 1 || *month > 12 || *year < 1) return std::nullopt;
  if (*day < 1 || *day > DaysInMonth(*year, *month)) return std::nullopt;
  return DrawDate{*year, *month, *day};
}

bool IsWednesday(DrawDate date) {
  // 01.01.1970 was a Thursday; Wednesday is one day before.
  const long weekday = ((DayNumber(date) % 7) + 7) % 7;  // 0 Thursday .. 6 Wednesday
  return weekday == 6;
}

std::string DateText(DrawDate date) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d.%02d.%04d", date.day, date.month, date.year);
  return text;
}

// The date of a draw in imported history: the archive files hold none, but
// the importer needs it to tell the draw days apart and to check the order.
#pragma once

#include <compare>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

struct DrawDate {
  int year = 0;
  int month = 0;
  int day = 0;

  auto operator<=>(const DrawDate&) const = default;
};

// A calendar date written dd.mm.yyyy or yyyy-mm-dd (one-digit day and month
// allowed); nothing for any other text or a day the calendar does not have.
std::optional<DrawDate> ParseDrawDate(std::string_view text);

bool IsWednesday(DrawDate date);

// The weekday of a valid date, as written beside it: "Mo", "Di", "Mi", "Do",
// "Fr", "Sa" or "So".
std::string_view WeekdayText(DrawDate date);

// The valid date days later (earlier for a negative count).
DrawDate AddDays(DrawDate date, int days);

// dd.mm.yyyy
std::string DateText(DrawDate date);

// The digits of text as a number, for one to maxDigits digits; nothing for
// anything else (no blank, no sign). The fields of dates and of numbers in
// imported history are read so.
std::optional<int> Digits(std::string_view text, std::size_t maxDigits);

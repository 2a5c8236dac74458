// The dates of imported history: both written forms, days the calendar has
// not, which days are Wednesdays, weekday texts and adding days.
#include "archive/draw_date.h"

#include <gtest/gtest.h>

// The whole text has to be a date, so a trailing x or a two-digit year is refused. 2000 is a leap
// year because 400 divides it, while 1900 is not, as 100 divides it and 400 does not.
TEST(DrawDate, ReadsBothFormsAndRefusesDaysTheCalendarHasNot) {
  const struct {
    const char* text;
    std::optional<DrawDate> date;
  } cases[] = {
      {"09.10.1955", DrawDate{1955, 10, 9}},
      {"9.1.1956", DrawDate{1956, 1, 9}},
      {"2026-07-22", DrawDate{2026, 7, 22}},
      {"29.02.2000", DrawDate{2000, 2, 29}},
      {"29.02.1900", std::nullopt},
      {"31.04.2026", std::nullopt},
      {"2026-13-01", std::nullopt},
      {"00.01.2026", std::nullopt},
      {"01.01.26", std::nullopt},
      {"01.01.2026x", std::nullopt},
      {"1.1", std::nullopt},
      {"", std::nullopt},
      {"Datum", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ParseDrawDate(c.text), c.date);
  }
  // Day and month are padded to two digits, whichever form was read.
  EXPECT_EQ(DateText({1955, 10, 9}), "09.10.1955");
}

// Two of these Wednesdays lie before 1 January 1970. A day count from that date is negative there,
// and its remainder by 7 must still give the right weekday.
TEST(DrawDate, TellsWednesdays) {
  for (const DrawDate date :
       {DrawDate{2026, 7, 22}, DrawDate{2000, 12, 6}, DrawDate{1969, 12, 31}, DrawDate{1600, 3, 1}}) {
    EXPECT_TRUE(IsWednesday(date)) << DateText(date);
  }
  for (const DrawDate date :
       {DrawDate{2026, 7, 18}, DrawDate{1955, 10, 9}, DrawDate{1970, 1, 1}, DrawDate{2026, 7, 23}}) {
    EXPECT_FALSE(IsWednesday(date)) << DateText(date);
  }
}

TEST(DrawDate, WeekdayAndDaysLater) {
  EXPECT_EQ(WeekdayText({1955, 10, 9}), "So");
  EXPECT_EQ(WeekdayText({1970, 1, 1}), "Do");
  EXPECT_EQ(WeekdayText({2000, 12, 6}), "Mi");
  EXPECT_EQ(WeekdayText({2013, 5, 4}), "Sa");
  EXPECT_EQ(WeekdayText({2024, 2, 26}), "Mo");
  EXPECT_EQ(WeekdayText({2024, 2, 27}), "Di");
  EXPECT_EQ(WeekdayText({2024, 3, 1}), "Fr");
  // The steps cross the end of February in a leap year and a common year, then the turn of the
  // year in both directions. Zero days must return the same date.
  EXPECT_EQ(AddDays({2024, 2, 28}, 1), (DrawDate{2024, 2, 29}));
  EXPECT_EQ(AddDays({2023, 2, 28}, 1), (DrawDate{2023, 3, 1}));
  EXPECT_EQ(AddDays({2025, 12, 31}, 3), (DrawDate{2026, 1, 3}));
  EXPECT_EQ(AddDays({2026, 1, 3}, -4), (DrawDate{2025, 12, 30}));
  EXPECT_EQ(AddDays({1955, 10, 9}, 0), (DrawDate{1955, 10, 9}));
}

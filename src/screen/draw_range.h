// The range entry of the statistics screens: "ab Ziehung" and "bis Ziehung",
// two number fields on one row. Each screen asks with its own fixed row.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "platform/cp437.h"

struct Screen;

// Where and how one screen asks for its range.
struct DrawRangeUse {
  int row;
  Utf8Text firstPrompt;  // info line 1 while the first field is open, over "Esc = Ende"
  Utf8Text firstLabel;
  int firstLabelColumn;
  int firstFieldColumn;
  Utf8Text secondPrompt;       // info line 1 while the second field is open
  Utf8Text secondPromptLine2;  // its info line 2
  int secondLabelColumn;       // "bis Ziehung"
  int secondFieldColumn;
  int secondLowAbove;  // the second field takes first + secondLowAbove at the least
};

// The print dialogue of the draw list.
inline constexpr DrawRangeUse kPrintRange{
    .row = 20,
    .firstPrompt = "Ab welcher Ziehung sollen die Zahlen gedruckt werden ?",
    .firstLabel = "Drucken ab Ziehung",
    .firstLabelColumn = 19,
    .firstFieldColumn = 30,
    .secondPrompt = "Bis zu welcher Ziehung sollen die Zahlen gedruckt werden ?",
    .secondPromptLine2 = "Esc = Ende",
    .secondLabelColumn = 42,
    .secondFieldColumn = 54,
    .secondLowAbove = 0,
};
// The frequency count.
inline constexpr DrawRangeUse kCountRange{
    .row = 7,
    .firstPrompt = "Bitte geben Sie ein ab welcher Ziehung die Zahlen gezählt werden sollen",
    .firstLabel = "ab Ziehung",
    .firstLabelColumn = 19,
    .firstFieldColumn = 30,
    .secondPrompt = "Bitte geben Sie ein bis zu welcher Ziehung die Zahlen gezählt",
    .secondPromptLine2 = "werden sollen    Esc = Ende",
    .secondLabelColumn = 42,
    .secondFieldColumn = 54,
    .secondLowAbove = 0,
};
// The number ranges.
inline constexpr DrawRangeUse kRangesRange{
    .row = 7,
    .firstPrompt = "Ab welcher Ziehung soll der Zahlenbereich ermittelt werden ?",
    .firstLabel = "ab Ziehung",
    .firstLabelColumn = 19,
    .firstFieldColumn = 30,
    .secondPrompt = "Bis zu welcher Ziehung soll der Zahlenbereich ermittelt werden ?",
    .secondPromptLine2 = "Esc = Ende",
    .secondLabelColumn = 42,
    .secondFieldColumn = 54,
    .secondLowAbove = 0,
};
// The number search: the last draw lies ten draws after the first at the least.
inline constexpr DrawRangeUse kSearchRange{
    .row = 7,
    .firstPrompt = "Ab welcher Ziehung sollen die Zahlen gesucht werden ?",
    .firstLabel = "ab Ziehung",
    .firstLabelColumn = 27,
    .firstFieldColumn = 37,
    .secondPrompt = "Bis zu welcher Ziehung sollen die Zahlen gesucht werden ?",
    .secondPromptLine2 = "Esc = Ende",
    .secondLabelColumn = 46,
    .secondFieldColumn = 57,
    .secondLowAbove = 10,
};

// Asks for the first draw (1..drawCount, default 1) and then the last draw
// (first + secondLowAbove .. drawCount, default drawCount) and gives both, in
// this order. Nothing when Esc was pressed in either field. Return alone
// takes a default as it stands.
std::optional<std::pair<int, int>> AskDrawRange(Screen& screen, int drawCount, const DrawRangeUse& use);

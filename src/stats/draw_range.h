// The range entry of the statistics screens: "ab Ziehung" and "bis Ziehung",
// two number fields on one row. Each screen asks with its own fixed row.
#pragma once

#include <optional>
#include <string_view>

struct Program;

// Where and how one screen asks for its range. Texts are UTF-8 source text.
struct DrawRangeUse {
  int row;
  std::string_view firstPrompt;  // info line 1 while the first field is open, over "Esc = Ende"
  std::string_view firstLabel;
  int firstLabelColumn;
  int firstFieldColumn;
  std::string_view secondPrompt;       // info line 1 while the second field is open
  std::string_view secondPromptLine2;  // its info line 2
  int secondLabelColumn;               // "bis Ziehung"
  int secondFieldColumn;
  int secondLowAbove;  // the second field takes first + secondLowAbove at the least
};

struct DrawRange {
  int first;
  int last;
};

inline constexpr DrawRangeUse kPrintRange{
    20, "Ab welcher Ziehung sollen die Zahlen gedruckt werden ?", "Drucken ab Ziehung", 19, 30,
    "Bis zu welcher Ziehung sollen die Zahlen gedruckt werden ?", "Esc = Ende", 42, 54, 0};
inline constexpr DrawRangeUse kCountRange{
    7, "Bitte geben Sie ein ab welcher Ziehung die Zahlen gezählt werden sollen", "ab Ziehung", 19, 30,
    "Bitte geben Sie ein bis zu welcher Ziehung die Zahlen gezählt", "werden sollen    Esc = Ende", 42, 54, 0};
inline constexpr DrawRangeUse kRangesRange{
    7, "Ab welcher Ziehung soll der Zahlenbereich ermittelt werden ?", "ab Ziehung", 19, 30,
    "Bis zu welcher Ziehung soll der Zahlenbereich ermittelt werden ?", "Esc = Ende", 42, 54, 0};
inline constexpr DrawRangeUse kSearchRange{
    7, "Ab welcher Ziehung sollen die Zahlen gesucht werden ?", "ab Ziehung", 27, 37,
    "Bis zu welcher Ziehung sollen die Zahlen gesucht werden ?", "Esc = Ende", 46, 57, 10};

// Asks for the first draw (1..DrawCount, default 1) and then the last draw
// (first + secondLowAbove .. DrawCount, default DrawCount). Nothing when Esc
// was pressed in either field. Return alone takes a default as it stands.
std::optional<DrawRange> AskDrawRange(Program& program, const DrawRangeUse& use);

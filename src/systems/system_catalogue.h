// The catalogue of the VEW systems and Vollsysteme: one table read by the
// determination (menus, number count, names) and by the evaluation (heading,
// table file, extension, games), so that both sides agree on every system.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

struct SystemDefinition {
  char menuKey;                  // the digit in both system menus
  int menuRow;                   // the row of the entry in both system menus
  std::string_view methodTitle;  // handed to the method menu of the determination
  std::string_view systemName;   // shown on row 6 of determination and evaluation screens
  std::string_view heading;      // title of the evaluation sub-menu
  std::string_view tableFile;    // the game scheme of a VEW system; empty for a Vollsystem
  std::string_view extension;    // of the game-number files, three characters blank-filled
  std::uint16_t numberCount;     // system numbers per line
  std::uint16_t gameCount;       // games (bets) the system forms from one line
};

inline constexpr std::array<SystemDefinition, 9> kVewSystems{{
    {'1', 8, " V E W  System 609 Zahlen ermitteln ", "Vew - 609", " V E W  System 609 auswerten ", "tab609.vew", "z9 ",
     9, 12},
    {'2', 9, " V E W  System 610 Zahlen ermitteln ", "Vew - 610", " V E W  System 610 auswerten ", "tab610.vew", "z10",
     10, 30},
    {'3', 10, " V E W  System 612 Zahlen ermitteln ", "Vew - 612", " V E W  System 612 auswerten ", "tab612.vew", "z12",
     12, 22},
    {'4', 11, " V E W  System 616 Zahlen ermitteln ", "Vew - 616", " V E W  System 616 auswerten ", "tab616.vew", "z16",
     16, 112},
    {'5', 12, " V E W  System 622 Zahlen ermitteln ", "Vew - 622", " V E W  System 622 auswerten ", "tab622.vew", "z22",
     22, 77},
    {'6', 13, " V E W  System 626 Zahlen ermitteln ", "Vew - 626", " V E W  System 626 auswerten ", "tab626.vew", "z26",
     26, 130},
    {'7', 15, " V E W  System 710 Zahlen ermitteln ", "Vew - 710", " V E W  System 710 auswerten ", "tab710.vew", "z10",
     10, 15},
    {'8', 16, " V E W  System 711 Zahlen ermitteln ", "Vew - 711", " V E W  System 711 auswerten ", "tab711.vew", "z11",
     11, 66},
    {'9', 17, " V E W  System 712 Zahlen ermitteln ", "Vew - 712", " V E W  System 712 auswerten ", "tab712.vew", "z12",
     12, 132},
}};

inline constexpr std::array<SystemDefinition, 10> kVollsysteme{{
    {'1', 8, " Vollsystem 007 Zahlen ermitteln ", "Vollsystem 007", " Vollsystem 007 auswerten ", "", "z7 ", 7, 7},
    {'2', 9, " Vollsystem 008 Zahlen ermitteln ", "Vollsystem 008", " Vollsystem 008 auswerten ", "", "z8 ", 8, 28},
    {'3', 10, " Vollsystem 009 Zahlen ermitteln ", "Vollsystem 009", " Vollsystem 009 auswerten ", "", "z9 ", 9, 84},
    {'4', 11, " Vollsystem 010 Zahlen ermitteln ", "Vollsystem 010", " Vollsystem 010 auswerten ", "", "z10", 10, 210},
    {'5', 12, " Vollsystem 011 Zahlen ermitteln ", "Vollsystem 011", " Vollsystem 011 auswerten ", "", "z11", 11, 462},
    {'6', 13, " Vollsystem 012 Zahlen ermitteln ", "Vollsystem 012", " Vollsystem 012 auswerten ", "", "z12", 12, 924},
    {'7', 14, " Vollsystem 013 Zahlen ermitteln ", "Vollsystem 013", " Vollsystem 013 auswerten ", "", "z13", 13, 1716},
    {'8', 15, " Vollsystem 014 Zahlen ermitteln ", "Vollsystem 014", " Vollsystem 014 auswerten ", "", "z14", 14, 3003},
    {'9', 16, " Vollsystem 015 Zahlen ermitteln ", "Vollsystem 015", " Vollsystem 015 auswerten ", "", "z15", 15, 5005},
    {'0', 17, " Vollsystem 016 Zahlen ermitteln ", "Vollsystem 016", " Vollsystem 016 auswerten ", "", "z16", 16, 8008},
}};

// The entry of a system in a system menu: its key, a point and the title
// without its closing blank ("1. V E W  System 609 Zahlen ermitteln").
std::string SystemMenuText(char key, std::string_view title);

// The Superzahl of each game file's ticket, remembered for its next
// evaluation by today's rules: superz.dat in the data folder, CP437 text,
// CR LF, one line a game file, the latest last:
//
//   D NAME
//   4 NORMAL\TIPP.Z6
//
// D the digit 0..9, one blank, NAME the game file as its folder and name
// below the data folder, in capitals. A file without a line has no
// Superzahl. The file is replaced whole when a value changes; of more than
// kMaxRememberedTickets files the oldest are forgotten, and a line that is
// not of this layout is ignored.
#pragma once

#include <string_view>

inline constexpr char kTicketSuperzahlFile[] = "superz.dat";
inline constexpr int kMaxRememberedTickets = 1000;

// The game file's remembered Superzahl, kNoSuperzahl when there is none.
int RememberedSuperzahl(std::string_view gameFile);

// Remembers the Superzahl (0..9) for the game file, or forgets it
// (kNoSuperzahl); the file is written only when that changes what it holds.
void RememberSuperzahl(std::string_view gameFile, int superzahl);

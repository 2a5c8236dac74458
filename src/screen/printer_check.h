// The printer check every printing screen runs before it prints: the printer
// is asked whether it is ready, and if not, the user is told to switch it on.
#pragma once

#include <string_view>

class Printer;
struct Screen;

// The second message line of the determination screens and of the draw list.
inline constexpr char kSwitchOnPrinterLine[] = "Schalten Sie den Drucker ein     Taste = Weiter     Esc = Ende";
inline constexpr char kSwitchOnPrinterListLine[] = "schalten Sie den Drucker ein     Taste = Weiter     Esc = Ende";

// Returns whether the screen prints now. A ready printer gives true at once,
// nothing is shown and key is left as it is. Otherwise rows 22 and 23 show
// "Drucker nicht bereit oder kein Papier mehr vorhanden !" over secondLine in
// `title`, one key press is read into key (Esc 27; an extended key is read
// whole and leaves 0) and, unless it was Esc, the printer is asked once more:
// true only if it is ready now. No further message is shown either way; the
// screen goes on with the key.
bool CheckPrinter(Screen& screen, Printer& printer, std::string_view secondLine, char& key);

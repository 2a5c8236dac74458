/*
 * Compares the program's first two arguments, converted to CP437, byte for byte with the two
 * strings handed in, and on a match replaces the screen with the credits until a line is entered.
 */
#include "shell/credit_screen.h"

#include <string>

#include "platform/cp437.h"
#include "program.h"

namespace {

constexpr bool IsReversed(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i] != b[a.size() - 1 - i]) return false;
  }
  return true;
}
// Changing one access string without mirroring the other stops the build here.
static_assert(kAccessFirst.size() == 9 && IsReversed(kAccessFirst, kAccessSecond));

// The credit text of 60 characters in the four pieces it is shown in.
constexpr std::string_view kCreditPieces[] = {"Kugelfix-Team", "Idee, Entwurf und",
                                              "Programmcode:", "wir alle zusammen"};

}  // namespace

void CreditScreen(Program& program, std::string_view first, std::string_view second) {
  const auto& arguments = program.arguments;
  if (arguments.empty()) return;
  // With a single argument there is no second entry to read, so it compares as an empty string.
  const std::string secondArgument = arguments.size() > 1 ? Cp437(Utf8Text(arguments[1])) : std::string();
  if (Cp437(Utf8Text(arguments[0])) != first || secondArgument != second) return;
  Console& console = program.screen.console;
  console.ClearScreen();
  console.SetForeground(14);
  console.SetBackground(0);
  console.Write(kCreditPieces[0]);
  console.NewLine();
  console.NewLine();
  console.Write(kCreditPieces[1]);
  console.NewLine();
  console.Write(kCreditPieces[2]);
  console.NewLine();
  console.Write(kCreditPieces[3]);
  console.ReadLine();
}

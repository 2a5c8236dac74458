// What every command of the command line is given and gives back, answered on
// plain standard output and error before the terminal is taken over.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The exit code of a wrong call: an unknown option or one out of place, a
// missing or surplus argument. Nothing is done then.
inline constexpr int kWrongCall = 2;

struct CommandCall {
  std::string name;                    // as the messages name the command: "kugelfix import"
  std::vector<std::string> arguments;  // those after the command's name; all of them for the screen program
  const std::vector<std::filesystem::path>& shippedData;  // where the shipped data may be, tried in turn
  const char* version;
  std::string_view usage;  // the usage of the whole program, as --help prints it
  std::ostream& out;
  std::ostream& err;
};

// What the screen program starts on: the day menu of the two draw days, or,
// for `kugelfix heute`, the main menu of today's rules on the dated archive.
enum class ScreenStart { kDayMenu, kToday };

// What a command gives back: the exit code of a command that has answered,
// or none when the screen program is to start, and how it starts.
struct CommandOutcome {
  CommandOutcome(int code) : exitCode(code) {}
  CommandOutcome(ScreenStart how) : start(how) {}

  std::optional<int> exitCode;
  ScreenStart start = ScreenStart::kDayMenu;
};

// A wrong call: the command, what is wrong, then the usage on err; nothing is
// done. Gives kWrongCall.
int WrongCall(const CommandCall& call, std::string_view what = "falscher Aufruf");

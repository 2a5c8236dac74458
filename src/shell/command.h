// What every command of the command line is given and gives back, answered on
// plain standard output and error before the terminal is taken over.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// The exit code of a wrong call: an unknown option or one out of place, a
// missing or surplus argument. Nothing is done then.
inline constexpr int kWrongCall = 2;
// The exit code of a command that refuses its input: a value that is none, a
// file that is missing or faulty. Nothing is done then.
inline constexpr int kInputFault = 1;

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

// Refused input: the command and what is wrong (a sentence) on err. Gives
// kInputFault.
int InputFault(const CommandCall& call, std::string_view what);

// Why a command could not call its work done: the exit code (kWrongCall or
// kInputFault) and what is wrong.
struct CallFault {
  int exitCode = 0;
  std::string what;
};
// Says the fault as WrongCall or InputFault does; gives its exit code.
int Refuse(const CommandCall& call, const CallFault& fault);

// An argument that begins with "-" is an option ("-" alone is a name).
inline bool IsOption(std::string_view argument) { return argument.size() > 1 && argument[0] == '-'; }

// The arguments of a call sorted out: the options given, each with its value
// ("" for one that takes none), and the other arguments in their order.
struct CallArguments {
  std::map<std::string, std::string, std::less<>> options;
  std::vector<std::string> operands;

  bool Has(std::string_view option) const { return options.find(option) != options.end(); }
  // The option's value; nothing where it was not given.
  std::optional<std::string> ValueOf(std::string_view option) const;
};

// The call's arguments, each option at most once, each of valueOptions with
// the argument after it as its value (one that begins with "--" is none), at
// most maxOperands others; nothing for anything else, and wrong says what is
// wrong. The options are those the command takes: the command line has
// refused the others.
std::optional<CallArguments> ArgumentsOf(const CommandCall& call, std::span<const std::string_view> valueOptions,
                                         std::size_t maxOperands, std::string& wrong);

struct RuntimeError;
// A run-time error as the screen program's last line tells it:
// "Runtime error <code> at <place>".
std::string RuntimeErrorText(const RuntimeError& error);

// Why a command's input file named by its path could not be read, from the
// errno of ReadHostFile or TextFileReader: a sentence ("Die Datei gibt es
// nicht.").
std::string HostFileFault(int error);

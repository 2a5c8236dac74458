// The command line: one table of the program's commands, which --help prints
// from and a call is dispatched on, answered on plain standard output and
// error before the terminal is taken over.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "shell/command.h"

// The exit code when the arguments (without the program name) call a command
// (its name first: --help or -h, --version or -V, --init, import, draws), after its
// answer on out or err; nothing when the screen program is to start (no
// argument is an option, that is, begins with "-" and is more than "-"; the
// first names no command). shippedData are the folders where the shipped
// data may be, tried in turn. Every command refuses options it does not
// take, naming them, and a wrong call gives kWrongCall.
CommandOutcome RunCommandLineOption(const std::vector<std::string>& arguments,
                                    const std::vector<std::filesystem::path>& shippedData, const char* version,
                                    std::ostream& out, std::ostream& err);

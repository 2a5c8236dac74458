// A call of the command line as a test makes it: the arguments, the folders
// of the shipped data (the source tree's data/ unless told), version "9.8";
// what comes back.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "shell/command_line.h"

const std::filesystem::path kShipped = KUGELFIX_DATA_DIR;

struct Answer {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
  ScreenStart start;  // how the screen program starts when it is to
};

inline Answer Call(const std::vector<std::string>& arguments,
                   const std::vector<std::filesystem::path>& shipped = {kShipped}) {
  std::ostringstream out;
  std::ostringstream err;
  const CommandOutcome outcome = RunCommandLineOption(arguments, shipped, "9.8", out, err);
  return {outcome.exitCode, out.str(), err.str(), outcome.start};
}

// A refused call: its exit code, nothing on standard output, the first line
// of standard error, and the usage after it exactly when the call is wrong.
inline void ExpectRefused(const std::vector<std::string>& arguments, int exitCode, const std::string& firstErrLine) {
  const Answer answer = Call(arguments);
  EXPECT_EQ(answer.exitCode, exitCode);
  EXPECT_EQ(answer.out, "");
  EXPECT_EQ(answer.err.substr(0, answer.err.find('\n')), firstErrLine);
  EXPECT_EQ(answer.err.find("Aufruf: kugelfix") != std::string::npos, exitCode == kWrongCall)
      << "the usage on a wrong call";
}

/*
 * Answers from the texts the call carries; any further argument makes it a wrong call.
 */
#include "shell/help_command.h"

#include <ostream>

CommandOutcome RunHelp(const CommandCall& call) {
  if (!call.arguments.empty()) return WrongCall(call);
  call.out << call.usage;
  return 0;
}

CommandOutcome RunVersion(const CommandCall& call) {
  if (!call.arguments.empty()) return WrongCall(call);
  call.out << "kugelfix " << call.version << "\n";
  return 0;
}

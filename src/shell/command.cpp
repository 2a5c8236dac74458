#include "shell/command.h"

#include <ostream>

int WrongCall(const CommandCall& call, std::string_view what) {
  call.err << call.name << ": " << what << "\n" << call.usage;
  return kWrongCall;
}

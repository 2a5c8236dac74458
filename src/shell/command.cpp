/*
 * Sorts a command's arguments into options and operands, and turns a failed call into a message on
 * err and an exit code. A command passes its arguments through ArgumentsOf, gathers what went
 * wrong in a CallFault and hands that to Refuse, which adds the usage text for a wrong call only.
 */
#include "shell/command.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ostream>

#include "platform/cp437.h"
#include "platform/runtime_error.h"

int WrongCall(const CommandCall& call, std::string_view what) {
  call.err << call.name << ": " << what << "\n" << call.usage;
  return kWrongCall;
}

int InputFault(const CommandCall& call, std::string_view what) {
  call.err << call.name << ": " << what << "\n";
  return kInputFault;
}

int Refuse(const CommandCall& call, const CallFault& fault) {
  // Any exit code other than kWrongCall is reported and returned as kInputFault.
  return fault.exitCode == kWrongCall ? WrongCall(call, fault.what) : InputFault(call, fault.what);
}

std::optional<std::string> CallArguments::ValueOf(std::string_view option) const {
  const auto found = options.find(option);
  if (found == options.end()) return std::nullopt;
  return found->second;
}

std::optional<CallArguments> ArgumentsOf(const CommandCall& call, std::span<const std::string_view> valueOptions,
                                         std::size_t maxOperands, std::string& wrong) {
  CallArguments sorted;
  const std::vector<std::string>& arguments = call.arguments;
  // A branch that accepts its argument ends in continue; the others set wrong and fall through to
  // the return below, so the first fault ends the pass.
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    const bool takesValue = std::find(valueOptions.begin(), valueOptions.end(), argument) != valueOptions.end();
    if (!takesValue && !IsOption(argument)) {
      if (sorted.operands.size() < maxOperands) {
        sorted.operands.push_back(argument);
        continue;
      }
      wrong = "überzähliges Argument " + TerminalLine(argument);
    } else if (sorted.Has(argument)) {
      wrong = "Option " + argument + " steht zweimal";
    } else if (!takesValue) {
      sorted.options[argument] = "";
      continue;
    } else if (k + 1 == arguments.size() || arguments[k + 1].starts_with("--")) {
      // A value may begin with one "-" but not with two: in "--fee --json" the fee has no value.
      wrong = "Option " + argument + " ohne Wert";
    } else {
      // Stepping k here consumes the value too, so the loop does not take the 120 of "--fee 120"
      // for an operand.
      sorted.options[argument] = arguments[++k];
      continue;
    }
    return std::nullopt;
  }
  return sorted;
}

std::string RuntimeErrorText(const RuntimeError& error) {
  return "Runtime error " + std::to_string(error.code) + " at " + error.place;
}

std::string HostFileFault(int error) {
  switch (error) {
    case ENOENT:
      return "Die Datei gibt es nicht.";
    case EACCES:
      return "Zugriff verweigert.";
    case EISDIR:
      return "Das ist ein Ordner, keine Datei.";
    case ENODEV:
      return "Das ist keine gewöhnliche Datei, sondern eine Pipe oder ein Gerät.";
    default:
      return std::string("Sie lässt sich nicht lesen: ") + std::strerror(error);
  }
}

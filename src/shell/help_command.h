// `kugelfix --help` and `kugelfix --version`: what the program tells of itself.
#pragma once

#include "shell/command.h"

// The usage on standard output.
CommandOutcome RunHelp(const CommandCall& call);
// "kugelfix <version>" on standard output.
CommandOutcome RunVersion(const CommandCall& call);

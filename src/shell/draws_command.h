// `kugelfix draws [--from DATE] [--to DATE] [--days mi|sa|mi,sa] [--json]`:
// the dated archive of the working directory listed on plain output, as a
// table a person reads or as a JSON array for scripts.
#pragma once

#include <string_view>

#include "shell/command.h"

// The options the command takes; --from, --to and --days each with the
// argument after it.
inline constexpr std::string_view kDrawsOptions[] = {"--from", "--to", "--days", "--json"};

// Lists the draws of the call's selection. Gives 0; 1 for a date that is no
// date, a range that ends before it begins, or an archive that is missing or
// cannot be read (said on err); kWrongCall for a wrong call.
CommandOutcome RunDraws(const CommandCall& call);

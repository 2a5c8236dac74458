// `kugelfix check [--system S] [--superzahl D] [--from DATE] [--to DATE]
// [--days mi|sa|mi,sa] [--fee CENTS] [--json] FILE`: what the ticket of a
// game-number file would have won by today's rules over the dated archive of
// the working directory, and what it would have cost, on plain output as a
// table a person reads or as one JSON object for scripts.
#pragma once

#include <string_view>

#include "shell/command.h"

// The options the command takes; all but --json with the argument after it.
inline constexpr std::string_view kCheckOptions[] = {"--system", "--superzahl", "--from", "--to",
                                                     "--days",   "--fee",       "--json"};

// Evaluates FILE's lines (read as the classic evaluation reads them) in the
// system S (without --system: the one FILE's folder and extension name)
// against the draws from --from (04.05.2013) to --to (the last draw) on the
// days of --days (both), with the ticket's Superzahl D (none without it) and
// a fee of CENTS per draw counted with money (0). Gives 0; kInputFault for a
// value that is none, a file or table that is missing or cannot be read, an
// archive that is missing or faulty; kWrongCall for a wrong call, an unknown
// system or one that FILE does not name. On a fault nothing is written on
// out, and err says why.
CommandOutcome RunCheck(const CommandCall& call);

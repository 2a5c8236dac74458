// `kugelfix import [--replace] [--dry-run] FILE...`: draw history from one or
// several files into the archives of the working directory, told on plain
// output, never on the program's screen.
#pragma once

#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "shell/command.h"

// The options the command takes, in any order before, between or after the files.
inline constexpr std::string_view kImportOptions[] = {"--replace", "--dry-run"};

struct ImportOptions {
  std::vector<std::string> files;  // the history, JSON or CSV (paths of this system)
  bool replace = false;  // an archive whose last draws are not in the history is written anew, the old kept as .bak
  bool dryRun = false;   // say what would be done, write nothing
};

// The import of the call's arguments. One that writes holds the data folder
// (see DataFolderLock) and is refused with 1 while another Kugelfix holds it.
CommandOutcome RunImport(const CommandCall& call);

// Reads the history files (each a regular file of at most 64 MiB), makes
// their draws one, works out the archives of both days and the dated
// archive and writes them: each replaced whole or not at all, every write
// checked before the first, a missing archive first, so that a cut between
// two leaves a folder the program starts in. The summary goes to out (in a
// dry run: what would be done); a fault of the input, a refused archive or a
// failed write to err, and then nothing more is written.
// Returns the exit code: 0, or 1 after a fault.
int ImportHistory(const ImportOptions& options, std::ostream& out, std::ostream& err);

// `kugelfix --init [DIR]`: a data folder made from the shipped data; and the
// hint that names it when a data folder lacks its archive.
#pragma once

#include <filesystem>
#include <iosfwd>

#include "shell/command.h"

struct RuntimeError;

// Makes the folder of the argument (else the working folder) a data folder
// from the first of the shipped data folders that holds it.
CommandOutcome RunInit(const CommandCall& call);

// Makes a data folder in folder from the shipped data: every file and folder
// of it that the folder does not hold yet (names compared regardless of
// case). Refuses, copying nothing, when the folder holds an archive already.
// Returns the exit code; says what it did on out, why not on err.
int InitDataFolder(const std::filesystem::path& folder, const std::filesystem::path& shippedData, std::ostream& out,
                   std::ostream& err);

// The run-time error as it is reported: a missing archive of the working
// folder also tells how a data folder is made.
RuntimeError WithDataFolderHint(RuntimeError error);

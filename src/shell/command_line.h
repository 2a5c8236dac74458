// What the program does from the command line before it takes over the
// terminal: --help, --version, --init [DIR] and import, answered on plain
// standard output and error; and the hint that names --init when a data folder lacks
// its archive.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

struct RuntimeError;

// The exit code of a wrong call: an unknown option or one out of place, a
// missing or surplus argument. Nothing is done then.
inline constexpr int kWrongCall = 2;

// The exit code when the arguments (without the program name) ask for one of
// the options (--help or -h, --version or -V, --init) or the import, after
// its answer on out or err; nothing when the program is to run (no argument
// is an option, that is, begins with "-" and is more than "-"; the first is
// not "import"). shippedData are the folders where the shipped data may be,
// tried in turn. Every command refuses options it does not take, naming
// them, and a wrong call gives kWrongCall. An import that would write while
// another Kugelfix holds the data folder (see DataFolderLock) gives 1.
std::optional<int> RunCommandLineOption(const std::vector<std::string>& arguments,
                                        const std::vector<std::filesystem::path>& shippedData, const char* version,
                                        std::ostream& out, std::ostream& err);

// Makes a data folder in folder from the shipped data: every file and folder
// of it that the folder does not hold yet (names compared regardless of
// case). Refuses, copying nothing, when the folder holds an archive already.
// Returns the exit code; says what it did on out, why not on err.
int InitDataFolder(const std::filesystem::path& folder, const std::filesystem::path& shippedData, std::ostream& out,
                   std::ostream& err);

// The run-time error as it is reported: a missing archive of the working
// folder also tells how a data folder is made.
RuntimeError WithDataFolderHint(RuntimeError error);

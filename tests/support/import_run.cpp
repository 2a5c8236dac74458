/*
 * Runs the import within the test process with both output streams captured, and takes snapshots
 * of a folder that can be compared with ==.
 */
#include "support/import_run.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "shell/import_command.h"

namespace fs = std::filesystem;

ImportResult Import(const std::vector<std::string>& files, bool replace, bool dryRun) {
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = ImportHistory({files, replace, dryRun}, out, err);
  return {exitCode, out.str(), err.str()};
}

std::vector<std::pair<std::string, std::string>> Folder(const TempWorkingDirectory& directory) {
  std::vector<std::pair<std::string, std::string>> files;
  for (const auto& entry : fs::directory_iterator(directory.Path())) {
    const std::string name = entry.path().filename().string();
    // The status of the entry itself, not of a link's destination, so a link is recognised even
    // when it dangles.
    const fs::file_status status = entry.symlink_status();
    files.emplace_back(name, fs::is_symlink(status)        ? "link to " + fs::read_symlink(entry.path()).string()
                             : fs::is_regular_file(status) ? directory.ReadFile(name)
                                                           : "no file");
  }
  // Directory iteration has no fixed order; without sorting, equal folders could compare unequal.
  std::sort(files.begin(), files.end());
  return files;
}

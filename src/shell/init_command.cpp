/*
 * Fills a data folder from shipped data without overwriting a file that is already there. RunInit
 * picks the first shipped folder that holds the first draw day's archive and passes it to
 * InitDataFolder, which makes its refusals before it creates anything and then lets CopyMissing
 * walk the tree. Failures below it travel as filesystem_error and become one message and exit code
 * 1 there. WithDataFolderHint stands apart: it only points a run that lacks an archive to this
 * command.
 */
#include "shell/init_command.h"

#include <algorithm>
#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "archive/draw_day_files.h"
#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace fs = std::filesystem;

namespace {


// A name for the messages: no byte of it may become a control sequence.
std::string Shown(const fs::path& path) { return TerminalLine(path.string()); }

// The entry of the folder with the name regardless of case, or nothing.
std::optional<fs::path> FindFolderEntry(const fs::path& folder, const std::string& name) {
  // A name that has no CP437 form is looked up as it stands.
  const std::string entry = FindEntry(folder.string(), NameToCp437(name).value_or(name));
  if (entry.empty()) return std::nullopt;
  return folder / entry;
}

void CopyFileBytes(const fs::path& from, const fs::path& to) {
  std::string bytes;
  // The error number becomes an exception that carries the path, so the message can name the file
  // that failed.
  if (const int error = ReadHostFile(from.string(), kNoByteLimit, bytes)) {
    throw fs::filesystem_error("lesen", from, std::error_code(error, std::generic_category()));
  }
  // Created as any new file of the user, with the umask's permissions.
  std::ofstream out(to, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Closing flushes what is still buffered, so a full disk shows in the stream's state only after
  // this; the test must stay behind it.
  out.close();
  if (!out) throw fs::filesystem_error("schreiben", to, std::make_error_code(std::errc::io_error));
}

// Counts files only; a folder, made or found, adds to neither number.
struct CopyCount {
  int copied = 0;
  int kept = 0;
};

// Copies what the target folder lacks of the source folder, folders included.
void CopyMissing(const fs::path& source, const fs::path& target, CopyCount& count) {
  std::vector<fs::path> entries;
  for (const fs::directory_entry& entry : fs::directory_iterator(source)) entries.push_back(entry.path());
  // A directory iterator gives no fixed order; sorting makes each run copy in the same one.
  std::sort(entries.begin(), entries.end());
  for (const fs::path& from : entries) {
    const std::string name = from.filename().string();
    const std::optional<fs::path> existing = FindFolderEntry(target, name);
    if (fs::is_directory(from)) {
      // A folder found under another spelling is filled as it is, so no second one differing only
      // in case appears beside it.
      const fs::path to = existing.value_or(target / name);
      if (!existing) fs::create_directory(to);
      CopyMissing(from, to, count);
    } else if (existing) {
      ++count.kept;
    } else {
      CopyFileBytes(from, target / name);
      ++count.copied;
    }
  }
}

}  // namespace

CommandOutcome RunInit(const CommandCall& call) {
  if (call.arguments.size() > 1) return WrongCall(call);
  for (const fs::path& folder : call.shippedData) {
    std::error_code error;
    // With the error code, a candidate folder that does not exist counts as no match and the
    // search goes on instead of throwing.
    if (fs::is_regular_file(folder / kDrawDays[0].archive, error)) {
      return InitDataFolder(call.arguments.empty() ? fs::path(".") : fs::path(call.arguments[0]), folder, call.out,
                            call.err);
    }
  }
  call.err << "kugelfix --init: Die mitgelieferten Daten fehlen (gesucht in";
  for (const fs::path& folder : call.shippedData) call.err << " " << Shown(folder);
  call.err << ").\n";
  return 1;
}

int InitDataFolder(const fs::path& folder, const fs::path& shippedData, std::ostream& out, std::ostream& err) {
  try {
    if (fs::exists(folder) && !fs::is_directory(folder)) {
      err << "kugelfix --init: " << Shown(folder) << " ist kein Ordner.\n";
      return 1;
    }
    // Both the new and the existing folder pass here before the first write, so a refusal leaves
    // the disk as it was.
    for (const DrawDayFiles& day : kDrawDays) {
      if (const std::optional<fs::path> existing = FindFolderEntry(folder, day.archive)) {
        err << "kugelfix --init: In " << Shown(folder) << " gibt es schon das Archiv " << Shown(existing->filename())
            << "; Kugelfix überschreibt es nicht.\n";
        return 1;
      }
    }
    // Makes missing parent folders too and accepts a folder that already exists.
    fs::create_directories(folder);
    CopyCount count;
    CopyMissing(shippedData, folder, count);
    out << "Datenordner " << Shown(folder) << " angelegt: " << count.copied << " Dateien kopiert";
    if (count.kept > 0) out << ", " << count.kept << " vorhandene behalten";
    out << ".\nStarten Sie Kugelfix darin: cd " << Shown(folder) << " && kugelfix\n";
    return 0;
  } catch (const fs::filesystem_error& error) {
    err << "kugelfix --init: " << Shown(error.path1()) << ": " << error.code().message() << "\n";
    return 1;
  }
}

RuntimeError WithDataFolderHint(RuntimeError error) {
  for (const DrawDayFiles& day : kDrawDays) {
    // A message already set is kept, and once the hint is in place no later day can replace it.
    if (error.message.empty() && error.missingFile == day.archive) {
      // One line under the screen, shorter than its 80 columns.
      error.message = std::string("Hier fehlt ") + day.archive + "; einen Datenordner legt \"kugelfix --init\" an.";
    }
  }
  return error;
}

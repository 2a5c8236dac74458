// Kugelfix: build the platform, run the program, map a fatal error to its exit code.
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <system_error>

#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/files.h"
#include "platform/folder_lock.h"
#include "platform/locale_codeset.h"
#include "platform/printer.h"
#include "platform/runtime_error.h"
#include "platform/terminal_backend.h"
#include "platform/terminal_screen.h"
#include "program.h"
#include "shell/command_line.h"
#include "shell/fee_setting.h"
#include "shell/init_command.h"
#include "shell/start_up.h"

namespace {

// Where the shipped data is: for the binary of the build tree the data of
// the source tree it was built from; for any other, an installed binary,
// only share/kugelfix beside its folder, never a build or source tree.
std::vector<std::filesystem::path> ShippedDataFolders() {
  std::error_code error;
  const std::filesystem::path binary = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return {};
  if (std::filesystem::equivalent(binary.parent_path(), KUGELFIX_BUILD_FOLDER, error)) return {KUGELFIX_SOURCE_DATA};
  return {(binary.parent_path() / KUGELFIX_DATA_FROM_BINARY).lexically_normal()};
}

}  // namespace

int main(int argc, char** argv) {
  OpenClosedStandardStreams();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  // Texts outside the screen are in the terminal's codeset, as the screen is.
  const TerminalScreen localeText(LocaleCodeset());
  // Answered before the terminal is taken over: its screen mode stays as it is.
  std::ostringstream out, err;
  const CommandOutcome outcome = RunCommandLineOption(arguments, ShippedDataFolders(), KUGELFIX_VERSION, out, err);
  const std::optional<int>& exitCode = outcome.exitCode;
  // A command whose answer is lost (a full disk, a closed output) has not
  // done its work for its caller.
  const int writeError = WriteAll(STDOUT_FILENO, localeText.Line(out.str()));
  if (writeError != 0) err << "kugelfix: Die Ausgabe ließ sich nicht schreiben: " << std::strerror(writeError) << "\n";
  std::cerr << localeText.Line(err.str());
  if (exitCode) return *exitCode == 0 && writeError != 0 ? 1 : *exitCode;
  const char* printerSetting = std::getenv("KUGELFIX_PRINTER");
  // A printer or pipe that goes away makes its write fail with an error
  // (the run-time error rule) instead of killing the program.
  std::signal(SIGPIPE, SIG_IGN);
  const std::unique_ptr<Printer> printer = OpenPrinter(printerSetting);
  if (!printer) {
    std::fprintf(stderr, "KUGELFIX_PRINTER=%s: erlaubt sind cups, cups:QUEUE, device:PATH oder file:PATH\n",
                 localeText.Line(TerminalLine(printerSetting)).c_str());
    return 1;
  }
  const char* feeSetting = std::getenv(kFeeVariable);
  const std::optional<std::int64_t> feeCents = FeeSetting(feeSetting);
  if (!feeCents) {
    const std::string message = std::string(kFeeVariable) + "=" + TerminalLine(feeSetting) +
                                ": erlaubt ist die Gebühr je Spielschein und Ziehung in Cent, 0 bis 999999";
    std::fprintf(stderr, "%s\n", localeText.Line(message).c_str());
    return 1;
  }
  // One Kugelfix per data folder, refused before the terminal is taken over.
  const DataFolderLock folderLock;
  if (folderLock.HeldElsewhere()) {
    std::fprintf(stderr, "%s\n", localeText.Line(kFolderInUse).c_str());
    return 1;
  }
  TerminalBackend terminal;
  Console console(terminal);
  Program program(console);
  program.printer = printer.get();
  program.feeCents = *feeCents;
  program.arguments = arguments;
  try {
    RunKugelfix(program, outcome.start);
  } catch (...) {
    // Whatever escaped, also an exception of the library, ends the program
    // the same way: terminal restored, message, non-zero exit code.
    const RuntimeError error = WithDataFolderHint(FatalError(std::current_exception()));
    // The message goes under the screen, from column 1 of the row that every
    // screen leaves empty: the screen stays whole above it, no frame line is
    // overwritten by it.
    console.GoTo(1, kScreenRows);
    console.Present();
    terminal.Restore();
    // Names and file bytes in the texts must not reach the terminal as control sequences.
    if (!error.message.empty()) std::fprintf(stderr, "%s\n", localeText.Line(TerminalLine(error.message)).c_str());
    std::fprintf(stderr, "Runtime error %d at %s\n", error.code, localeText.Line(TerminalLine(error.place)).c_str());
    return error.code;
  }
  console.Present();
  terminal.Restore();
  return 0;
}

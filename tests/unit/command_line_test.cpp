// The command-line options answered before the terminal is taken over, the
// data folder that --init makes from the shipped data, and the hint of a
// missing archive.
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

const fs::path kShipped = KUGELFIX_DATA_DIR;

struct Answer {
  std::optional<int> exitCode;
  std::string out;
  std::string err;
};

Answer Call(const std::vector<std::string>& arguments, const std::vector<fs::path>& shipped = {kShipped}) {
  std::ostringstream out;
  std::ostringstream err;
  const std::optional<int> exitCode = RunCommandLineOption(arguments, shipped, "9.8", out, err);
  return {exitCode, out.str(), err.str()};
}

// Every regular file under root, as paths relative to it.
std::vector<fs::path> FilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(CommandLineOption, AnswersOrLeavesTheArgumentsToTheProgram) {
  struct Case {
    std::vector<std::string> arguments;
    std::optional<int> exitCode;
    std::string outStart;  // what standard output begins with
    std::string errStart;  // what standard error begins with; "" when it stays empty
  };
  const Case cases[] = {
      {{}, std::nullopt, "", ""},
      {{"Glück·Fee", "eeF·kcülG"}, std::nullopt, "", ""},  // the program's own arguments
      {{"-"}, std::nullopt, "", ""},
      {{"--help"}, 0, "Aufruf: kugelfix ", ""},
      {{"-h"}, 0, "Aufruf: kugelfix ", ""},
      {{"--version"}, 0, "kugelfix 9.8\n", ""},
      {{"-V"}, 0, "kugelfix 9.8\n", ""},
      {{"-x"}, 2, "", "kugelfix: unbekannte Option -x\nAufruf: kugelfix "},
      {{"--unbekannt"}, 2, "", "kugelfix: unbekannte Option --unbekannt\n"},
      {{"-v"}, 2, "", "kugelfix: unbekannte Option -v\n"},
      {{"Glück·Fee", "--bogus"}, 2, "", "kugelfix: unbekannte Option --bogus\n"},
      {{"Glück·Fee", "--help"}, 2, "", "kugelfix: Option --help gehört nicht hierher\n"},
      {{"--version", "x"}, 2, "", "kugelfix --version: falscher Aufruf\n"},
      {{"-V", "-x"}, 2, "", "kugelfix --version: unbekannte Option -x\n"},
      {{"--help", "--version"}, 2, "", "kugelfix --help: Option --version gehört nicht hierher\n"},
      {{"-h", "--bogus"}, 2, "", "kugelfix --help: unbekannte Option --bogus\n"},
      {{"--init", "a", "b"}, 2, "", "kugelfix --init: falscher Aufruf\n"},
      {{"--init", "--bogus"}, 2, "", "kugelfix --init: unbekannte Option --bogus\n"},
      {{"--init", "neu", "-f"}, 2, "", "kugelfix --init: unbekannte Option -f\n"},
      {{"--init", "--replace"}, 2, "", "kugelfix --init: Option --replace gehört nicht hierher\n"},
      {{"import"}, 2, "", "kugelfix import: falscher Aufruf\n"},
      {{"import", "a.json", "b.json"}, 2, "", "kugelfix import: falscher Aufruf\n"},
      {{"import", "--ersetzen", "a.json"}, 2, "", "kugelfix import: unbekannte Option --ersetzen\n"},
      {{"import", "a.json", "-n"}, 2, "", "kugelfix import: unbekannte Option -n\n"},
      {{"import", "--init", "a.json"}, 2, "", "kugelfix import: Option --init gehört nicht hierher\n"},
      {{"--bogus", "\x1b[2J"}, 2, "", "kugelfix: unbekannte Option --bogus\n"},
      // No byte of an option reaches the terminal as a control sequence.
      {{"-\x1b[2J"}, 2, "", "kugelfix: unbekannte Option -\u2190[2J\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.arguments));
    // A wrong call creates nothing: no folder "--bogus", no archive.
    TempWorkingDirectory directory;
    const Answer answer = Call(c.arguments);
    EXPECT_EQ(answer.exitCode, c.exitCode);
    EXPECT_EQ(answer.out.substr(0, c.outStart.size()), c.outStart);
    if (c.outStart.empty()) {
      EXPECT_EQ(answer.out, "");
    }
    EXPECT_EQ(answer.err.substr(0, c.errStart.size()), c.errStart);
    if (c.errStart.empty()) {
      EXPECT_EQ(answer.err, "");
    } else {
      EXPECT_NE(answer.err.find("\nAufruf: kugelfix "), std::string::npos) << "a wrong call shows the usage";
    }
    EXPECT_TRUE(fs::is_empty(directory.Path()));
  }
  EXPECT_NE(Call({"--help"}).out.find("--init [ORDNER]"), std::string::npos);
  EXPECT_NE(Call({"--help"}).out.find("kugelfix import [--replace] [--dry-run] DATEI"), std::string::npos);
}

TEST(CommandLineOption, ImportTakesItsOptionsBeforeOrAfterTheFile) {
  TempWorkingDirectory directory;
  for (const auto& arguments :
       {std::vector<std::string>{"import", "--dry-run", KUGELFIX_SAMPLE_HISTORY},
        std::vector<std::string>{"import", KUGELFIX_SAMPLE_HISTORY, "--replace", "--dry-run"}}) {
    const Answer answer = Call(arguments);
    EXPECT_EQ(answer.exitCode, 0) << answer.err;
    EXPECT_NE(answer.out.find("Probelauf (--dry-run): nichts geschrieben."), std::string::npos) << answer.out;
  }
  EXPECT_TRUE(fs::is_empty(directory.Path()));
}

TEST(InitDataFolder, CopiesTheShippedDataIntoANewFolder) {
  TempWorkingDirectory directory;
  const Answer answer = Call({"--init", "neu/daten"});
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  const fs::path made = directory.Path() / "neu" / "daten";
  const std::vector<fs::path> files = FilesUnder(made);
  EXPECT_EQ(files, FilesUnder(kShipped));
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(directory.ReadFile((fs::path("neu/daten") / file).string()),
              directory.ReadFile((kShipped / file).string()));
  }
  EXPECT_TRUE(fs::is_directory(made / "NORMAL"));
  EXPECT_NE(answer.out.find("neu/daten"), std::string::npos) << answer.out;
}

TEST(InitDataFolder, WithoutAFolderMakesTheWorkingFolderOne) {
  TempWorkingDirectory directory;
  ASSERT_EQ(Call({"--init"}).exitCode, 0);
  EXPECT_EQ(FilesUnder(directory.Path()), FilesUnder(kShipped));
}

TEST(InitDataFolder, RefusesAFolderWithAnArchiveAndCopiesNothing) {
  for (const char* archive : {"szahlen.dat", "SZAHLEN.DAT", "mzahlen.dat", "MZahlen.Dat"}) {
    SCOPED_TRACE(archive);
    TempWorkingDirectory directory;
    directory.WriteFile(archive, "* 1 2 3 4 5 6 7*\r\n");
    const Answer answer = Call({"--init", directory.Path().string()});
    EXPECT_EQ(answer.exitCode, 1);
    EXPECT_NE(answer.err.find("gibt es schon das Archiv " + std::string(archive)), std::string::npos) << answer.err;
    EXPECT_EQ(FilesUnder(directory.Path()), std::vector<fs::path>{archive});
    EXPECT_EQ(directory.ReadFile(archive), "* 1 2 3 4 5 6 7*\r\n");
  }
}

TEST(InitDataFolder, KeepsTheUsersFilesAndFoldersWhateverTheirCase) {
  TempWorkingDirectory directory;
  directory.WriteFile("SSET.SET", "own colours");
  fs::create_directory(directory.Path() / "normal");
  directory.WriteFile("normal/MEINE.Z6", "* 1 2 3 4 5 6*\r\n");
  directory.WriteFile("normal/beispiel.z6", "own example");
  const Answer answer = Call({"--init", "."});
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  EXPECT_EQ(directory.ReadFile("SSET.SET"), "own colours");
  EXPECT_EQ(directory.ReadFile("normal/beispiel.z6"), "own example");
  EXPECT_EQ(directory.ReadFile("normal/MEINE.Z6"), "* 1 2 3 4 5 6*\r\n");
  EXPECT_FALSE(fs::exists(directory.Path() / "sset.set"));
  EXPECT_FALSE(fs::exists(directory.Path() / "NORMAL")) << "no second folder beside normal";
  EXPECT_TRUE(fs::exists(directory.Path() / "szahlen.dat"));
  EXPECT_NE(answer.out.find("2 vorhandene behalten"), std::string::npos) << answer.out;
}

TEST(InitDataFolder, FailsClearlyWithoutTheShippedDataOrAFolder) {
  TempWorkingDirectory directory;
  const Answer noData = Call({"--init", "x"}, {directory.Path() / "nirgends", directory.Path() / "auch-nicht"});
  EXPECT_EQ(noData.exitCode, 1);
  EXPECT_NE(noData.err.find("Die mitgelieferten Daten fehlen"), std::string::npos) << noData.err;
  EXPECT_NE(noData.err.find("auch-nicht"), std::string::npos) << "names where it looked";
  EXPECT_FALSE(fs::exists(directory.Path() / "x"));

  directory.WriteFile("datei", "");
  const Answer notAFolder = Call({"--init", "datei"});
  EXPECT_EQ(notAFolder.exitCode, 1);
  EXPECT_NE(notAFolder.err.find("ist kein Ordner"), std::string::npos) << notAFolder.err;

  // The second candidate is taken when the first lacks the data.
  EXPECT_EQ(Call({"--init", "y"}, {directory.Path() / "nirgends", kShipped}).exitCode, 0);
}

TEST(DataFolderHint, NamesInitForAMissingArchiveOnly) {
  for (const char* archive : {"szahlen.dat", "mzahlen.dat"}) {
    const RuntimeError hinted = WithDataFolderHint({kFileNotFound, std::string("reset ") + archive, {}, archive});
    EXPECT_EQ(hinted.code, kFileNotFound);
    EXPECT_EQ(hinted.place, std::string("reset ") + archive);
    EXPECT_NE(hinted.message.find(archive), std::string::npos) << hinted.message;
    EXPECT_NE(hinted.message.find("kugelfix --init"), std::string::npos) << hinted.message;
  }
  const RuntimeError others[] = {
      {kFileNotFound, "reset sset.set", {}, "sset.set"},
      {kAccessDenied, "reset szahlen.dat"},
      {kFileNotFound, "reset szahlen.dat", "Eine eigene Erklärung.", "szahlen.dat"},
  };
  for (const RuntimeError& error : others) {
    EXPECT_EQ(WithDataFolderHint(error).message, error.message) << error.place;
  }
}

}  // namespace

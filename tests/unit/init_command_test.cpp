// `kugelfix --init`: the data folder made from the shipped data, and the hint
// of a missing archive.
#include "shell/init_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "support/command_line_call.h"
#include "support/temp_directory.h"

namespace fs = std::filesystem;

namespace {

// Every regular file under root, as paths relative to it.
std::vector<fs::path> FilesUnder(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    // Folders are left out, so two trees that differ only in an empty folder give equal lists.
    if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), root));
  }
  // The directory iterator gives entries in no fixed order; sorting lets two listings be compared
  // with ==.
  std::sort(files.begin(), files.end());
  return files;
}

TEST(InitDataFolder, CopiesTheShippedDataIntoANewFolder) {
  TempWorkingDirectory directory;
  // Neither neu nor daten exists in the fresh working folder, so both levels have to be made.
  const Answer answer = Call({"--init", "neu/daten"});
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  const fs::path made = directory.Path() / "neu" / "daten";
  const std::vector<fs::path> files = FilesUnder(made);
  EXPECT_EQ(files, FilesUnder(kShipped));
  // Equal lists prove only equal names, so the contents are compared file by file as well.
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(directory.ReadFile((fs::path("neu/daten") / file).string()),
              directory.ReadFile((kShipped / file).string()));
  }
  // The listing holds no folders, so this one is checked by itself.
  EXPECT_TRUE(fs::is_directory(made / "NORMAL"));
  EXPECT_NE(answer.out.find("neu/daten"), std::string::npos) << answer.out;
}

TEST(InitDataFolder, WithoutAFolderMakesTheWorkingFolderOne) {
  TempWorkingDirectory directory;
  ASSERT_EQ(Call({"--init"}).exitCode, 0);
  // Equality in both directions: nothing is missing, and nothing beyond the shipped files is left
  // in the working folder.
  EXPECT_EQ(FilesUnder(directory.Path()), FilesUnder(kShipped));
}

TEST(InitDataFolder, RefusesAFolderWithAnArchiveAndCopiesNothing) {
  // The spellings show that an archive is recognised in any mix of upper and lower case.
  for (const char* archive : {"szahlen.dat", "SZAHLEN.DAT", "mzahlen.dat", "MZahlen.Dat", "DZAHLEN.DAT"}) {
    SCOPED_TRACE(archive);
    // A new folder for each name, or the archive of the pass before would cause the refusal.
    TempWorkingDirectory directory;
    directory.WriteFile(archive, "* 1 2 3 4 5 6 7*\r\n");
    const Answer answer = Call({"--init", directory.Path().string()});
    EXPECT_EQ(answer.exitCode, 1);
    // The message gives the name as it is spelled on the disk, for example MZahlen.Dat and not
    // mzahlen.dat.
    EXPECT_NE(answer.err.find("gibt es schon das Archiv " + std::string(archive)), std::string::npos) << answer.err;
    // The archive is still the only file, so the refusal has to come before the first copy.
    EXPECT_EQ(FilesUnder(directory.Path()), std::vector<fs::path>{archive});
    EXPECT_EQ(directory.ReadFile(archive), "* 1 2 3 4 5 6 7*\r\n");
  }
}

TEST(InitDataFolder, KeepsTheUsersFilesAndFoldersWhateverTheirCase) {
  TempWorkingDirectory directory;
  directory.WriteFile("SSET.SET", "own colours");
  fs::create_directory(directory.Path() / "normal");
  directory.WriteFile("normal/MEINE.Z6", "* 1 2 3 4 5 6*\r\n");
  // SSET.SET and this file stand in the way of shipped files; MEINE.Z6 has no shipped counterpart.
  // That is why the output below counts 2 kept files and not 3.
  directory.WriteFile("normal/beispiel.z6", "own example");
  const Answer answer = Call({"--init", "."});
  ASSERT_EQ(answer.exitCode, 0) << answer.err;
  EXPECT_EQ(directory.ReadFile("SSET.SET"), "own colours");
  EXPECT_EQ(directory.ReadFile("normal/beispiel.z6"), "own example");
  EXPECT_EQ(directory.ReadFile("normal/MEINE.Z6"), "* 1 2 3 4 5 6*\r\n");
  // This check and the next need a file system that tells upper from lower case; elsewhere
  // sset.set would be found as SSET.SET.
  EXPECT_FALSE(fs::exists(directory.Path() / "sset.set"));
  EXPECT_FALSE(fs::exists(directory.Path() / "NORMAL")) << "no second folder beside normal";
  EXPECT_TRUE(fs::exists(directory.Path() / "szahlen.dat"));
  EXPECT_NE(answer.out.find("2 vorhandene behalten"), std::string::npos) << answer.out;
}

TEST(InitDataFolder, FailsClearlyWithoutTheShippedDataOrAFolder) {
  TempWorkingDirectory directory;
  // The second list holds the folders searched for the shipped data, in order; neither of these
  // exists.
  const Answer noData = Call({"--init", "x"}, {directory.Path() / "nirgends", directory.Path() / "auch-nicht"});
  EXPECT_EQ(noData.exitCode, 1);
  EXPECT_NE(noData.err.find("Die mitgelieferten Daten fehlen"), std::string::npos) << noData.err;
  EXPECT_NE(noData.err.find("auch-nicht"), std::string::npos) << "names where it looked";
  // The search for the data comes before the target is made, so a failed call leaves no empty
  // folder behind.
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
    // The hint needs all three: the code kFileNotFound, no explanation of its own in the third
    // value, and an archive as the file in the fourth. Code and place pass through unchanged.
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
  // Each entry breaks a condition of the hint: a file that is no archive, another error code, an
  // explanation already given. The message must come back as it was.
  for (const RuntimeError& error : others) {
    EXPECT_EQ(WithDataFolderHint(error).message, error.message) << error.place;
  }
}

}  // namespace

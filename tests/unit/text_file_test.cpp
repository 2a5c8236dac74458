#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/temp_directory.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(std::string_view name) { return ReadTextFile(name, {kAllLines, 1000}, name).lines; }

class TextFileTest : public ::testing::Test {
 protected:
  TempWorkingDirectory directory;
};

TEST_F(TextFileTest, ReadsLinesByDosRules) {
  const struct {
    const char* bytes;
    Lines lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"eins\r\nzwei\r\n", {"eins", "zwei"}},
      {"eins\r\nzwei", {"eins", "zwei"}},
      {"eins\nzwei\n", {"eins", "zwei"}},
      {"eins\r\n\r\nzwei\r\n", {"eins", "", "zwei"}},
      {"eins\r\n\x1Azwei\r\n", {"eins"}},
      {"eins\x1A\r\nzwei", {"eins"}},
      {"\x1A", {}},
      {"a b \r\n", {"a b "}},
      {"\x81\xE1\r\n", {"\x81\xE1"}},  // CP437 bytes as they stand
  };
  for (const auto& c : cases) {
    directory.WriteFile("TEXT.DAT", c.bytes);
    EXPECT_EQ(ReadLines("text.dat"), c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

// A missing file is "file not found" (2); a missing folder on the way to it is
// "path not found" (3), for reading, creating and appending alike.
TEST_F(TextFileTest, MissingFileOrFolderGivesItsDosError) {
  std::filesystem::create_directory("VEW");
  const struct {
    const char* name;
    int code;
  } cases[] = {
      {"fehlt.dat", kFileNotFound},
      {"vew\\fehlt.z9", kFileNotFound},
      {"NORMAL\\fehlt.z6", kPathNotFound},
      {"NORMAL\\UNTER\\fehlt.z6", kPathNotFound},
  };
  const struct {
    const char* what;
    void (*operation)(std::string_view name);
  } operations[] = {
      {"read", [](std::string_view name) { ReadLines(name); }},
      {"append", [](std::string_view name) { AppendToFile(name, "x\r\n"); }},
      {"create", [](std::string_view name) { CreateEmptyFile(name); }},
  };
  for (const auto& operation : operations) {
    for (const auto& c : cases) {
      if (std::string_view(operation.what) == "create" && c.code == kFileNotFound) continue;  // creating makes it
      SCOPED_TRACE(std::string(operation.what) + " " + c.name);
      try {
        operation.operation(c.name);
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code, c.code);
      }
    }
  }
}

TEST_F(TextFileTest, NamesMatchCaseInsensitivelyWithBackslashAsSeparator) {
  std::filesystem::create_directory("Normal");
  directory.WriteFile("Normal/Abc.z6", "* 1 2 3 4 5 6*\r\n");
  EXPECT_EQ(ReadLines("NORMAL\\ABC.Z6"), Lines{"* 1 2 3 4 5 6*"});
  EXPECT_TRUE(FileExists("normal\\abc.Z6"));
  EXPECT_TRUE(DirectoryExists("NORMAL\\"));
  EXPECT_FALSE(FileExists("normal"));
  EXPECT_EQ(ResolvePath("NORMAL\\abc.z6"), "Normal/Abc.z6");
  // A name that does not exist yet is taken in upper case, inside the existing folder.
  EXPECT_EQ(ResolvePath("normal\\neu.z6"), "Normal/NEU.Z6");
  CreateEmptyFile("normal\\neu.z6");
  EXPECT_TRUE(std::filesystem::exists("Normal/NEU.Z6"));
  EXPECT_EQ(ListFiles("NORMAL\\", "Z6"), (Lines{"Abc.z6", "NEU.Z6"}));
}

TEST_F(TextFileTest, ExactNameWinsOverOtherCase) {
  directory.WriteFile("abc.dat", "klein\r\n");
  directory.WriteFile("ABC.DAT", "gross\r\n");
  EXPECT_EQ(ReadLines("ABC.DAT"), Lines{"gross"});
  EXPECT_EQ(ReadLines("abc.dat"), Lines{"klein"});
}

TEST_F(TextFileTest, ReplaceFileWritesTheWholeContent) {
  directory.WriteFile("Sset.set", "alter Inhalt, der laenger ist\r\n");
  ReplaceFile("SSET.SET", " 7\r\n14\r\n");
  EXPECT_EQ(directory.ReadFile("Sset.set"), " 7\r\n14\r\n");
  ReplaceFile("neu.set", "x\r\n");
  EXPECT_EQ(directory.ReadFile("NEU.SET"), "x\r\n");
  Lines names;
  for (const auto& entry : std::filesystem::directory_iterator(".")) names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (Lines{"NEU.SET", "Sset.set"}));  // no temporary file left
}

TEST_F(TextFileTest, FailedReplaceLeavesTheOldContent) {
  directory.WriteFile("SSET.SET", "alt\r\n");
  // Let every write beyond 8 bytes fail, as on a full disk.
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto oldHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 8;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  int code = 0;
  try {
    ReplaceFile("sset.set", std::string(100, 'x'));
  } catch (const RuntimeError& error) {
    code = error.code;
  }
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(code, kWriteFault);
  EXPECT_EQ(directory.ReadFile("SSET.SET"), "alt\r\n");
  EXPECT_FALSE(std::filesystem::exists("SSET.SET.tmp"));
}

}  // namespace

TEST(ConvertField, ReadsTwoCharacterNumbersAfterLeadingBlanks) {
  const struct {
    const char* field;
    std::optional<int> value;
  } cases[] = {
      {" 3", 3},
      {"14", 14},
      {"03", 3},
      {"+5", 5},
      {"-1", -1},
      {"3 ", std::nullopt},
      {"  ", std::nullopt},
      {"", std::nullopt},
      {"a1", std::nullopt},
      {"1a", std::nullopt},
      {" -", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertField(c.field), c.value) << '"' << c.field << '"';
}

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/file_size_limit.h"
#include "support/temp_directory.h"

namespace {

using Lines = std::vector<std::string>;

class TextFileTest : public ::testing::Test {
 protected:
  TempWorkingDirectory directory;
};

// The names in a folder, sorted.
Lines Names(const char* folder) {
  Lines names;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    names.push_back(entry.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

int ModeOf(const char* name) {
  struct stat st {};
  return ::stat(name, &st) == 0 ? static_cast<int>(st.st_mode & 07777) : -1;
}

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
    EXPECT_EQ(ReadTextFile("text.dat").lines, c.lines) << testing::PrintToString(std::string(c.bytes));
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
      {"read", [](std::string_view name) { ReadTextFile(name); }},
      {"append", [](std::string_view name) { AppendTextLine(name, "x\r\n"); }},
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
  EXPECT_EQ(ReadTextFile("NORMAL\\ABC.Z6").lines, Lines{"* 1 2 3 4 5 6*"});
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
  EXPECT_EQ(ReadTextFile("ABC.DAT").lines, Lines{"gross"});
  EXPECT_EQ(ReadTextFile("abc.dat").lines, Lines{"klein"});
}

TEST_F(TextFileTest, ReplaceFileWritesTheWholeContent) {
  directory.WriteFile("Sset.set", "alter Inhalt, der laenger ist\r\n");
  ReplaceFile("SSET.SET", " 7\r\n14\r\n");
  EXPECT_EQ(directory.ReadFile("Sset.set"), " 7\r\n14\r\n");
  ReplaceFile("neu.set", "x\r\n");
  EXPECT_EQ(directory.ReadFile("NEU.SET"), "x\r\n");
  EXPECT_EQ(Names("."), (Lines{"NEU.SET", "Sset.set"}));  // no temporary file left
}

TEST_F(TextFileTest, FailedReplaceLeavesTheOldContent) {
  directory.WriteFile("SSET.SET", "alt\r\n");
  int code = 0;
  {
    const FileSizeLimit full(8);
    try {
      ReplaceFile("sset.set", std::string(100, 'x'));
    } catch (const RuntimeError& error) {
      code = error.code;
    }
  }
  EXPECT_EQ(code, kWriteFault);
  EXPECT_EQ(directory.ReadFile("SSET.SET"), "alt\r\n");
  EXPECT_EQ(Names("."), Lines{"SSET.SET"});  // no temporary file left
}

// The temporary file is made anew under a name of its own: a link planted at
// the name a temporary might have is neither written through nor left as the
// file. A file that is a link has its destination replaced, the link stays.
TEST_F(TextFileTest, ReplaceWritesNeitherThroughAPlantedLinkNorOverALink) {
  directory.WriteFile("victim", "fremd\r\n");
  directory.WriteFile("SSET.SET", "alt\r\n");
  ASSERT_EQ(::symlink("victim", "SSET.SET.tmp"), 0);
  ReplaceFile("sset.set", " 7\r\n");
  EXPECT_EQ(directory.ReadFile("victim"), "fremd\r\n");
  EXPECT_FALSE(std::filesystem::is_symlink("SSET.SET"));
  EXPECT_EQ(directory.ReadFile("SSET.SET"), " 7\r\n");

  std::filesystem::create_directory("farben");
  directory.WriteFile("farben/echt.set", "alt\r\n");
  ASSERT_EQ(::symlink("farben/echt.set", "MSET.SET"), 0);
  ReplaceFile("mset.set", "14\r\n");
  EXPECT_TRUE(std::filesystem::is_symlink("MSET.SET"));
  EXPECT_EQ(directory.ReadFile("farben/echt.set"), "14\r\n");
  EXPECT_EQ(Names("farben"), Lines{"echt.set"});
}

// A run killed between writing the temporary file and the rename leaves it
// behind; the next replace of that file removes it, and nothing else.
TEST_F(TextFileTest, ReplaceRemovesTheTemporariesAKilledRunLeftOfThatFile) {
  const Lines kept = {"MZAHLEN.DAT.tmp.a1B2c3", "SZAHLEN.DAT.tmp.notizen", "SZAHLEN.DAT.tmp.txt"};
  for (const std::string& name : kept) directory.WriteFile(name, "x");
  directory.WriteFile("SZAHLEN.DAT", "alt\r\n");
  directory.WriteFile("SZAHLEN.DAT.tmp", "halb");
  directory.WriteFile("SZAHLEN.DAT.tmp.a1B2c3", "halb");
  directory.WriteFile("SZAHLEN.DAT.tmp.Zz09xY", "halb");
  ReplaceFile("szahlen.dat", "neu\r\n");
  Lines expected = kept;
  expected.push_back("SZAHLEN.DAT");
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(Names("."), expected);
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), "neu\r\n");
}

// A file without write permission (for the owner: the read-only attribute)
// is access denied (5) for every writing operation and stays as it was.
TEST_F(TextFileTest, ReadOnlyFileIsAccessDeniedAndStaysAsItWas) {
  const struct {
    const char* what;
    const char* before;
    void (*operation)(std::string_view name);
  } cases[] = {
      {"replace", "alt\r\n", [](std::string_view name) { ReplaceFile(name, "neu\r\n"); }},
      {"append", "alt\r\n", [](std::string_view name) { AppendTextLine(name, "neu\r\n"); }},
      {"append after a line without end", "alt", [](std::string_view name) { AppendTextLine(name, "neu\r\n"); }},
      {"append after a Ctrl-Z", "alt\x1A", [](std::string_view name) { AppendTextLine(name, "neu\r\n"); }},
      {"create", "alt\r\n", [](std::string_view name) { CreateEmptyFile(name); }},
      {"erase", "alt\r\n", [](std::string_view name) { EraseFile(name); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    directory.WriteFile("SSET.SET", c.before);
    std::filesystem::permissions("SSET.SET", std::filesystem::perms(0444));
    try {
      c.operation("sset.set");
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kAccessDenied);
    }
    EXPECT_EQ(directory.ReadFile("SSET.SET"), c.before);
    EXPECT_EQ(ModeOf("SSET.SET"), 0444);
    EXPECT_EQ(Names("."), Lines{"SSET.SET"});
    std::filesystem::permissions("SSET.SET", std::filesystem::perms(0644));
  }
}

TEST_F(TextFileTest, ReplacedFileKeepsItsModeAndANewOneGetsTheUsualMode) {
  for (const int mode : {0600, 0640, 0664}) {
    SCOPED_TRACE(mode);
    directory.WriteFile("SSET.SET", "alt\r\n");
    std::filesystem::permissions("SSET.SET", std::filesystem::perms(mode));
    ReplaceFile("sset.set", "neu\r\n");
    EXPECT_EQ(ModeOf("SSET.SET"), mode);
    directory.WriteFile("SZAHLEN.DAT", "alt\x1A");
    std::filesystem::permissions("SZAHLEN.DAT", std::filesystem::perms(mode));
    AppendTextLine("szahlen.dat", "neu\r\n");  // mended: replaced whole
    EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), "alt\r\nneu\r\n");
    EXPECT_EQ(ModeOf("SZAHLEN.DAT"), mode);
  }
  const mode_t oldMask = ::umask(022);
  ReplaceFile("neu.set", "x\r\n");
  ::umask(oldMask);
  EXPECT_EQ(ModeOf("NEU.SET"), 0644);
}

// Appending mends the ending first; a lone CR at the end gets its LF.
TEST_F(TextFileTest, AppendedLineIsReadAsTheNewLastLine) {
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "neu\r\n"},
      {"alt\r\n", "alt\r\nneu\r\n"},
      {"alt\n", "alt\nneu\r\n"},
      {"alt", "alt\r\nneu\r\n"},
      {"alt\r", "alt\r\nneu\r\n"},
      {"alt\r\x1A", "alt\r\nneu\r\n"},
      {"alt\x1A\r\nrest\r\n", "alt\r\nneu\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.before)));
    directory.WriteFile("TEXT.DAT", c.before);
    AppendTextLine("text.dat", "neu\r\n");
    EXPECT_EQ(directory.ReadFile("TEXT.DAT"), c.after);
    EXPECT_EQ(ReadTextFile("text.dat").lines.back(), "neu");
  }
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

#include <fcntl.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/files.h"
#include "platform/runtime_error.h"
#include "support/file_size_limit.h"
#include "support/read_deadline.h"
#include "support/temp_directory.h"

namespace {

using Lines = std::vector<std::string>;

Lines ReadLines(std::string_view name) { return ReadTextFile(name, {kAllLines, 1000}, name).lines; }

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
    EXPECT_EQ(ReadLines("text.dat"), c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

// A missing file is "file not found" (2); a missing folder on the way to it is
// "path not found" (3), for reading, replacing and appending alike. A read
// names the file it found missing, as it was named.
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
      {"append", [](std::string_view name) { AppendTextLine(name, "x\r\n"); }},
      {"replace", [](std::string_view name) { ReplaceFile(name, "x\r\n"); }},
  };
  for (const auto& operation : operations) {
    for (const auto& c : cases) {
      if (std::string_view(operation.what) == "replace" && c.code == kFileNotFound) continue;  // replacing makes it
      SCOPED_TRACE(std::string(operation.what) + " " + c.name);
      try {
        operation.operation(c.name);
        ADD_FAILURE() << "no error";
      } catch (const RuntimeError& error) {
        EXPECT_EQ(error.code, c.code);
        const bool missing = std::string_view(operation.what) == "read" && c.code == kFileNotFound;
        EXPECT_EQ(error.missingFile, missing ? c.name : "");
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
  ReplaceFile("normal\\neu.z6", "");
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

// A temporary that a writer in another process holds locked is no leftover:
// a replace of the same file leaves it until that writer is killed, and then
// removes it.
TEST_F(TextFileTest, ReplaceLeavesTheTemporaryARunningWriterHolds) {
  directory.WriteFile("SZAHLEN.DAT", "alt\r\n");
  directory.WriteFile("SZAHLEN.DAT.tmp.a1B2c3", "halb");
  directory.WriteFile("SZAHLEN.DAT.tmp.Zz09xY", "halb");
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t writer = ::fork();
  if (writer == 0) {
    const int fd = ::open("SZAHLEN.DAT.tmp.a1B2c3", O_RDWR);
    if (fd >= 0 && ::flock(fd, LOCK_EX) == 0) (void)::write(ready[1], "x", 1);
    for (;;) ::pause();
  }
  ::close(ready[1]);
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer did not lock its temporary";
  ::close(ready[0]);
  ReplaceFile("szahlen.dat", "neu\r\n");
  EXPECT_EQ(Names("."), (Lines{"SZAHLEN.DAT", "SZAHLEN.DAT.tmp.a1B2c3"}));
  ::kill(writer, SIGKILL);
  ::waitpid(writer, nullptr, 0);
  ReplaceFile("szahlen.dat", "neuer\r\n");
  EXPECT_EQ(Names("."), Lines{"SZAHLEN.DAT"});
  EXPECT_EQ(directory.ReadFile("SZAHLEN.DAT"), "neuer\r\n");
}

// Two processes replacing the same file over and over: neither removes the
// other's temporary before its rename, so every replace succeeds.
TEST_F(TextFileTest, TwoProcessesReplacingOneFileBothSucceed) {
  directory.WriteFile("SSET.SET", "alt\r\n");
  pid_t writers[2];
  for (pid_t& writer : writers) {
    writer = ::fork();
    if (writer == 0) {
      try {
        for (int i = 0; i < 500; ++i) ReplaceFile("sset.set", std::string(4096, 'x'));
      } catch (const RuntimeError&) {
        ::_exit(1);
      }
      ::_exit(0);
    }
  }
  for (const pid_t writer : writers) {
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a replace failed, status " << status;
  }
  EXPECT_EQ(Names("."), Lines{"SSET.SET"});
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
    EXPECT_EQ(ReadLines("text.dat").back(), "neu");
  }
}

// What another writer does to TEXT.DAT: bytes appended, bytes written over
// its own at an offset, its modification time.
void AppendBytes(std::string_view bytes) {
  const int fd = ::open("TEXT.DAT", O_WRONLY | O_APPEND);
  ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}
void WriteOver(off_t at, std::string_view bytes) {
  const int fd = ::open("TEXT.DAT", O_WRONLY);
  ASSERT_EQ(::pwrite(fd, bytes.data(), bytes.size(), at), static_cast<ssize_t>(bytes.size()));
  ::close(fd);
}
timespec ModifiedTime(const char* name) {
  struct stat st {};
  ::stat(name, &st);
  return st.st_mtim;
}
void SetModifiedTime(const char* name, timespec modified) {
  const timespec times[2] = {{0, UTIME_OMIT}, modified};
  ASSERT_EQ(::utimensat(AT_FDCWD, name, times, 0), 0);
}

// A file is looked through for a Ctrl-Z once, and the file the last append
// left is trusted only while nobody has written to it since: whatever
// another writer did in between is mended as in any file.
TEST_F(TextFileTest, AppendMendsWhatAnotherWriterChangedSinceTheLastAppend) {
  const struct {
    const char* change;
    void (*write)();
    const char* after;
  } cases[] = {
      {"nothing", [] {}, "alt\r\neins\r\nzwei\r\n"},
      {"Ctrl-Z appended", [] { AppendBytes("\x1A"); }, "alt\r\neins\r\nzwei\r\n"},
      {"Ctrl-Z and a line appended", [] { AppendBytes("\x1Arest\r\n"); }, "alt\r\neins\r\nzwei\r\n"},
      {"line without end appended", [] { AppendBytes("drei"); }, "alt\r\neins\r\ndrei\r\nzwei\r\n"},
      {"line with a lone CR appended", [] { AppendBytes("drei\r"); }, "alt\r\neins\r\ndrei\r\nzwei\r\n"},
      {"CR written over with Ctrl-Z, other time",
       [] {
         WriteOver(3, "\x1A");
         SetModifiedTime("TEXT.DAT", {1, 0});
       },
       "alt\r\nzwei\r\n"},
      {"CR written over with Ctrl-Z, time put back",
       [] {
         const timespec modified = ModifiedTime("TEXT.DAT");
         WriteOver(3, "\x1A");
         SetModifiedTime("TEXT.DAT", modified);
       },
       "alt\r\nzwei\r\n"},
      {"LF written over with Ctrl-Z, time put back",
       [] {
         const timespec modified = ModifiedTime("TEXT.DAT");
         WriteOver(10, "\x1A");
         SetModifiedTime("TEXT.DAT", modified);
       },
       "alt\r\neins\r\nzwei\r\n"},
      {"replaced by a file of the same size and time",
       [] {
         const timespec modified = ModifiedTime("TEXT.DAT");
         {
           std::ofstream other("OTHER.DAT", std::ios::binary);
           other << "alt\r\nein\x1A\r\n";
         }
         SetModifiedTime("OTHER.DAT", modified);
         ASSERT_EQ(std::rename("OTHER.DAT", "TEXT.DAT"), 0);
       },
       "alt\r\nein\r\nzwei\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    directory.WriteFile("TEXT.DAT", "alt\r\n");
    AppendTextLine("text.dat", "eins\r\n");
    // Timestamps may be as coarse as a clock tick: the other writer comes in a later one.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    c.write();
    AppendTextLine("text.dat", "zwei\r\n");
    EXPECT_EQ(directory.ReadFile("TEXT.DAT"), c.after);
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

namespace {

// A pipe, a device or a folder in place of a data file is refused at once
// with "access denied", naming the file; nothing waits for a writer.
TEST_F(TextFileTest, OnlyRegularFilesAreRead) {
  ASSERT_EQ(mkfifo("SZAHLEN.DAT", 0644), 0);
  std::filesystem::create_symlink("/dev/zero", "SSET.SET");
  std::filesystem::create_directory("HILFE.HLP");
  const ReadDeadline deadline;
  for (const char* name : {"szahlen.dat", "sset.set", "hilfe.hlp"}) {
    SCOPED_TRACE(name);
    try {
      ReadLines(name);
      ADD_FAILURE() << "no error";
    } catch (const RuntimeError& error) {
      EXPECT_EQ(error.code, kAccessDenied);
      EXPECT_NE(error.message.find(name), std::string::npos) << error.message;
    }
  }
}

// The limit counts the bytes of the lines taken, line ends included; what
// follows the Ctrl-Z or the last line taken does not count.
TEST_F(TextFileTest, ReadingStopsPastTheLimitWithTheRangeError) {
  const struct {
    const char* bytes;
    TextLimit limit;
    std::optional<Lines> lines;  // nothing: refused
  } cases[] = {
      {"eins\r\nzwei\r\n", {kAllLines, 12}, Lines{"eins", "zwei"}},
      {"eins\r\nzwei\r\n", {kAllLines, 11}, std::nullopt},
      {"eins\r\nzwei", {kAllLines, 10}, Lines{"eins", "zwei"}},
      {"eins\r\nzwei\x1A und viel mehr danach", {kAllLines, 10}, Lines{"eins", "zwei"}},
      {"eins\r\nzwei\r\ndrei und viel mehr\r\n", {2, 12}, Lines{"eins", "zwei"}},
      {"eins\r\nzwei\r\ndrei und viel mehr\r\n", {3, 12}, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.bytes)) + " limit " + std::to_string(c.limit.bytes));
    directory.WriteFile("TEXT.DAT", c.bytes);
    try {
      EXPECT_EQ(ReadTextFile("text.dat", c.limit, "Textdatei text.dat").lines, c.lines);
    } catch (const RuntimeError& error) {
      EXPECT_FALSE(c.lines.has_value()) << error.message;
      EXPECT_EQ(error.code, kRangeError);
      EXPECT_NE(error.message.find("Textdatei text.dat"), std::string::npos) << error.message;
    }
  }
}

// A file of a gigabyte of zero bytes (sparse, one endless line) is refused
// after the limit without reading or holding more.
TEST_F(TextFileTest, HugeFileIsRefusedAfterTheLimit) {
  directory.WriteFile("SZAHLEN.DAT", "");
  std::filesystem::resize_file("SZAHLEN.DAT", std::uintmax_t{1} << 30);
  const ReadDeadline deadline;
  try {
    ReadTextFile("szahlen.dat", {kAllLines, 60000}, "Ziehungsdatei szahlen.dat");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kRangeError);
    EXPECT_NE(error.message.find("szahlen.dat"), std::string::npos);
  }
}

// Line by line, each line cut to what its reader keeps: the rest of the
// line is skipped, and the line rules stay those of the whole file.
TEST_F(TextFileTest, ReaderKeepsTheStartOfEachLine) {
  const struct {
    const char* bytes;
    Lines lines;
  } cases[] = {
      {"eins\r\nzwei\r\n", {"ein", "zwe"}},
      {"ab\r\nc\n\r\n", {"ab", "c", ""}},
      {"ab\rc\r\n", {"ab\r"}},
      {"a\r\r\nb\r", {"a\r", "b"}},
      {"abcdef", {"abc"}},
      {"abc\x1A"
       "def\r\n",
       {"abc"}},
  };
  for (const auto& c : cases) {
    directory.WriteFile("TEXT.DAT", c.bytes);
    TextFileReader reader("text.dat", kNoByteLimit);
    Lines lines;
    std::string line;
    while (reader.ReadLine(line, 3)) lines.push_back(line);
    EXPECT_EQ(lines, c.lines) << testing::PrintToString(std::string(c.bytes));
  }
}

// The DOS error of each failure, as a read and as a write report it.
TEST(DosErrorFromErrno, MapsAsDosWould) {
  const struct {
    int error;
    int read;
    int write;
  } cases[] = {
      {ENOENT, kFileNotFound, kFileNotFound},
      {ENOTDIR, kPathNotFound, kPathNotFound},
      {ELOOP, kPathNotFound, kPathNotFound},
      {ENAMETOOLONG, kPathNotFound, kPathNotFound},
      {EMFILE, kTooManyOpenFiles, kTooManyOpenFiles},
      {EACCES, kAccessDenied, kAccessDenied},
      {EPERM, kAccessDenied, kAccessDenied},
      {EROFS, kAccessDenied, kAccessDenied},
      {EISDIR, kAccessDenied, kAccessDenied},
      {EIO, kReadFault, kWriteFault},
      {ENOSPC, kReadFault, kWriteFault},
      {EINVAL, kReadFault, kWriteFault},
      {EOVERFLOW, kReadFault, kWriteFault},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::strerror(c.error));
    EXPECT_EQ(DosErrorFromErrno(c.error, FileAccess::kRead), c.read);
    EXPECT_EQ(DosErrorFromErrno(c.error, FileAccess::kWrite), c.write);
  }
}

// A link that leads round in a circle is "path not found", not a write fault.
TEST_F(TextFileTest, SymlinkLoopIsPathNotFound) {
  std::filesystem::create_symlink("HILFE.HLP", "HILFE.HLP");
  try {
    ReadLines("hilfe.hlp");
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kPathNotFound);
  }
}

// Whatever escapes the program becomes a run-time error with a message.
TEST(FatalError, EveryExceptionEndsWithACodeAndAMessage) {
  const RuntimeError passed = FatalError(std::make_exception_ptr(RuntimeError{kFileNotFound, "reset x", "m"}));
  EXPECT_EQ(passed.code, kFileNotFound);
  EXPECT_EQ(passed.place, "reset x");
  EXPECT_EQ(passed.message, "m");

  const RuntimeError memory = FatalError(std::make_exception_ptr(std::bad_alloc()));
  EXPECT_EQ(memory.code, kHeapOverflow);
  EXPECT_FALSE(memory.message.empty());

  const RuntimeError other = FatalError(std::make_exception_ptr(std::out_of_range("vector::at")));
  EXPECT_NE(other.code, 0);
  EXPECT_NE(other.message.find("vector::at"), std::string::npos);
}

}  // namespace

// Appending a draw to the archive file and the in-memory archive: the line's
// bytes, files that end without a line end or with a Ctrl-Z, and a failed write.
#include "archive/append_draw.h"

#include <gtest/gtest.h>

#include <string>

#include "archive/draw_files.h"
#include "platform/runtime_error.h"
#include "program.h"
#include "support/file_size_limit.h"
#include "support/screen_test.h"

namespace {

// Two archive lines as the format gives them: "*", Z1..Z6 and ZZ in two characters each, "*".
const std::string kOldLine = "* 1 2 3 4 5 6 7*";
const std::string kNewLine = std::string("*") + " 3" + "11" + "19" + "27" + "30" + "45" + " 8" + "*";
const DrawValues kNewDraw{{45, 11, 3, 30, 27, 19}, 8};  // unsorted, as typed
const int kNewSorted[] = {3, 11, 19, 27, 30, 45, 8};

class AppendDrawTest : public ScreenTest {
 protected:
  void SetUp() override { UseDrawDay(Day::kSaturday); }
};

TEST(ArchiveLine, SixNumbersAndZZInTwoCharactersBetweenAsterisks) {
  EXPECT_EQ(ArchiveLine(DrawValues{{3, 11, 19, 27, 30, 45}, 8}), kNewLine + "\r\n");
  EXPECT_EQ(ArchiveLine(DrawValues{{1, 2, 3, 4, 5, 6}, 7}), kOldLine + "\r\n");
}

TEST_F(AppendDrawTest, NewLineIsWholeAndReadBackWhateverTheFileEndedWith) {
  const struct {
    const char* name;
    std::string before;
    std::string after;  // without the new line
  } cases[] = {
      {"empty file", "", ""},
      {"line ended by CR LF", kOldLine + "\r\n", kOldLine + "\r\n"},
      {"line ended by LF", kOldLine + "\n", kOldLine + "\n"},
      {"last line without line end", kOldLine, kOldLine + "\r\n"},
      {"last line ended by a lone CR", kOldLine + "\r", kOldLine + "\r\n"},
      {"lone CR before a Ctrl-Z", kOldLine + "\r\x1A", kOldLine + "\r\n"},
      {"Ctrl-Z after the line end", kOldLine + "\r\n\x1A", kOldLine + "\r\n"},
      {"Ctrl-Z right after the line", kOldLine + "\x1A", kOldLine + "\r\n"},
      {"text behind the Ctrl-Z", kOldLine + "\r\n\x1A* 9 9 9 9 9 9 9*\r\n", kOldLine + "\r\n"},
      {"only a Ctrl-Z", "\x1A", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    directory.WriteFile("szahlen.dat", c.before);
    const int drawsBefore = CountDrawLines("szahlen.dat");
    program.drawCount = static_cast<std::uint16_t>(drawsBefore + 1);
    AppendDraw(program.archive, program.drawCount, "szahlen.dat", kNewDraw);
    EXPECT_EQ(directory.ReadFile("szahlen.dat"), c.after + kNewLine + "\r\n");

    ASSERT_EQ(CountDrawLines("szahlen.dat"), drawsBefore + 1);
    LoadDrawArchive(program.archive, program.frequencies, "szahlen.dat", true);
    for (int field = 0; field <= kZZ; ++field) {
      EXPECT_EQ(program.archive.at(field, drawsBefore + 1), kNewSorted[field]);
    }
  }
}

TEST_F(AppendDrawTest, StoresTheSortedDrawInSlotDrawCount) {
  directory.WriteFile("szahlen.dat", kOldLine + "\r\n");
  program.drawCount = 2;
  AppendDraw(program.archive, program.drawCount, "szahlen.dat", kNewDraw);
  for (int field = 0; field <= kZZ; ++field) EXPECT_EQ(program.archive.at(field, 2), kNewSorted[field]);
  EXPECT_EQ(program.archive.at(0, 3), 0);
}

TEST_F(AppendDrawTest, FailedWriteLeavesNoHalfLine) {
  directory.WriteFile("szahlen.dat", kOldLine + "\r\n");
  // Room for five more bytes only, as on a full disk: the line of 18 bytes gets in half.
  int code = 0;
  program.drawCount = 2;
  {
    const FileSizeLimit full(kOldLine.size() + 2 + 5);
    try {
      AppendDraw(program.archive, program.drawCount, "szahlen.dat", kNewDraw);
    } catch (const RuntimeError& error) {
      code = error.code;
    }
  }
  EXPECT_EQ(code, kWriteFault);
  EXPECT_EQ(directory.ReadFile("szahlen.dat"), kOldLine + "\r\n");
}

TEST_F(AppendDrawTest, RemovedFileIsTheFileError) {
  program.drawCount = 1;
  try {
    AppendDraw(program.archive, program.drawCount, "szahlen.dat", kNewDraw);
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, kFileNotFound);
  }
}

}  // namespace

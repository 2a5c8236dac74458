// Game-number files on the scripted console: the save dialogue (new file,
// overwrite, append, another name, Esc) and the chooser (one, several, no
// file, bounds of the list, a missing directory), with files in a temporary
// working directory.
#include "screen/game_files.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/files.h"
#include "screen/text.h"
#include "support/screen_test.h"

namespace {

constexpr char kEsc[] = "\x1B";
constexpr int kFrame = 4, kText = 3, kBackground = 1;
constexpr BoxColours kColours{.frame = kFrame, .text = kText, .background = kBackground};
const CellColour kTextColour{kText, kBackground, false};
const CellColour kSelection{kBackground, kText, false};  // the bar: text colour behind, background colour in front
const std::string kLine = "* 3 714213345*\r\n";

class GameFiles : public ScreenTest {
 protected:
  void SetUp() override { std::filesystem::create_directory("NORMAL"); }

  // The save dialogue as the determination screens open it, with these keys:
  // the path it gives (kEsc: cancelled); saved holds the whole answer.
  std::string Save(const std::string& keys) {
    backend.Type(keys);
    saved = SaveDialogue(program.screen, {.left = 28, .top = 13, .colours = kColours, .directory = "Normal\\"},
                         "Zufallsz", "Z6");
    return saved ? saved->path : kEsc;
  }
  // The chooser as the evaluation opens it, with these keys.
  std::string Choose(const std::string& keys) {
    backend.Type(keys);
    return ChooseGameFile(program.screen, {.left = 27, .top = 7, .colours = kColours, .directory = "NORMAL\\"}, "*.z6 ")
        .value_or(" ");
  }
  void AddFiles(const std::vector<std::string>& names) {
    for (const std::string& name : names) directory.WriteFile("NORMAL/" + name, kLine);
  }
  bool BlankArea(int left, int top, int bottom, int width) const {
    for (int row = top; row <= bottom; ++row) {
      if (TextAt(left, row, width) != std::string(static_cast<std::size_t>(width), ' ')) return false;
    }
    return true;
  }
  // The box edges at (left, top) .. (left + 25, bottom) with the separator on top + 2.
  void ExpectBox(int left, int top, int bottom) {
    EXPECT_EQ(TextAt(left, top, 26), "\xC9" + std::string(24, '\xCD') + "\xBB");
    EXPECT_EQ(TextAt(left, top + 2, 26), "\xC7" + std::string(24, '\xC4') + "\xB6");
    EXPECT_EQ(TextAt(left, bottom, 26), "\xC8" + std::string(24, '\xCD') + "\xBC");
    EXPECT_EQ(ColourAt(left, top), (CellColour{kFrame, kBackground, false}));
  }
  std::string Path(const std::string& name) const { return WorkingDirectory() + "\\NORMAL\\" + name; }

  std::optional<SaveTarget> saved;
};

// ---- save dialogue

// The dialogue writes nothing: the new file appears with its first line, in
// upper case.
TEST_F(GameFiles, SaveIntoANewFileReplacesItWithTheFirstLine) {
  const struct {
    const char* keys;
    const char* result;
    const char* file;
    const char* confirmation;
  } cases[] = {
      {"\r", "Normal\\Zufallsz.Z6", "NORMAL/ZUFALLSZ.Z6", "Zufallsz.Z6"},
      {"abc\r", "Normal\\abc.Z6", "NORMAL/ABC.Z6", "abc     .Z6"},
      {"\b\r", "Normal\\Zufalls.Z6", "NORMAL/ZUFALLS.Z6", "Zufalls .Z6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(Save(c.keys), c.result);
    EXPECT_TRUE(saved->replace);
    EXPECT_TRUE(ListFiles("NORMAL", "Z6").empty());
    ReplaceFile(saved->path, kLine);
    EXPECT_EQ(directory.ReadFile(c.file), kLine);
    std::filesystem::remove(c.file);
    ExpectBox(28, 13, 19);
    EXPECT_EQ(TextAt(35, 14, 11), "Dateiname !");
    EXPECT_EQ(ColourAt(35, 14), (CellColour{kFrame, kBackground, false}));
    EXPECT_EQ(TextAt(29, 17, 24), "      " + std::string(c.confirmation) + std::string(18 - 11, ' '));
    EXPECT_EQ(ColourAt(35, 17), kTextColour);
  }
}

TEST_F(GameFiles, SaveDialogueAsksAboutAnExistingFile) {
  AddFiles({"ZUFALLSZ.Z6"});
  try {
    Save("\r");
    ADD_FAILURE() << "did not wait at the question";
  } catch (const ScriptEnd&) {
  }
  ExpectBox(28, 13, 19);
  EXPECT_EQ(TextAt(37, 14, 8), "Zufallsz");
  EXPECT_EQ(TextAt(34, 16, 15), "Datei Existiert");
  EXPECT_EQ(TextAt(31, 17, 20), Cp437("Überschreiben ?  J/N"));
  EXPECT_EQ(TextAt(31, 18, 20), Cp437("Zahlen anhängen =  A"));
  EXPECT_EQ(ColourAt(31, 17), kTextColour);
}

// The old content stays until the first line replaces it (J) or follows it (A).
TEST_F(GameFiles, OverwriteAppendOrEscAtTheQuestion) {
  const struct {
    const char* keys;
    const char* result;
    bool replace;
  } cases[] = {
      {"\rJ", "Normal\\Zufallsz.Z6", true},
      {"\rj", "Normal\\Zufallsz.Z6", true},
      {"\rxA", "Normal\\Zufallsz.Z6", false},  // other keys are ignored
      {"\ra", "Normal\\Zufallsz.Z6", false},
      {"\r\x1B", "\x1B", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    AddFiles({"ZUFALLSZ.Z6"});
    EXPECT_EQ(Save(c.keys), c.result);
    EXPECT_EQ(saved.has_value() && saved->replace, c.replace);
    EXPECT_EQ(directory.ReadFile("NORMAL/ZUFALLSZ.Z6"), kLine);
    EXPECT_EQ(backend.KeysLeft(), 0u);             // the answer ended the dialogue
    EXPECT_EQ(TextAt(35, 14, 11), "Dateiname !");  // also after Esc
    EXPECT_EQ(TextAt(35, 17, 11), "Zufallsz.Z6");
    EXPECT_TRUE(BlankArea(29, 16, 18, 5));  // the question is gone
  }
  EXPECT_EQ(backend.beeps, 0);
}

TEST_F(GameFiles, NoAtTheQuestionAsksAgainFromTheDefaultName) {
  AddFiles({"ABC.Z6"});
  EXPECT_EQ(Save("abc\rNneu\r"), "Normal\\neu.Z6");
  EXPECT_TRUE(saved->replace);
  EXPECT_EQ(directory.ReadFile("NORMAL/ABC.Z6"), kLine);
  try {
    Save("abc\rn");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(37, 14, 8), "Zufallsz");
  EXPECT_TRUE(BlankArea(29, 16, 18, 24));
}

TEST_F(GameFiles, EscInTheNameFieldClearsTheBoxArea) {
  for (int row = 13; row <= 19; ++row) WriteAt(program.screen, 1, row, 7, std::string(80, 'x'));
  EXPECT_EQ(Save("ab\x1B"), kEsc);
  EXPECT_TRUE(BlankArea(28, 13, 19, 26));
  EXPECT_EQ(TextAt(27, 13, 1), "x");
  EXPECT_EQ(TextAt(54, 19, 1), "x");
  EXPECT_TRUE(ListFiles("NORMAL", "Z6").empty());
}

TEST_F(GameFiles, MissingDirectoryIsReportedAndGivesEsc) {
  std::filesystem::remove("NORMAL");
  try {
    Save("\r");
    ADD_FAILURE() << "did not wait for a key";
  } catch (const ScriptEnd&) {
  }
  // Centred in the 24 columns inside the box, on the rows of the question.
  EXPECT_EQ(TextAt(29, 16, 24), "      Verzeichnis       ");
  EXPECT_EQ(TextAt(29, 17, 24), "        Normal\\         ");
  EXPECT_EQ(TextAt(29, 18, 24), "         fehlt          ");
  // The info lines no longer ask for a file name while the key is awaited.
  EXPECT_EQ(TextAt(22, 22, 37), " Die Zahlen werden nicht gespeichert ");
  EXPECT_EQ(TextAt(32, 23, 16), " Taste = Weiter ");
  EXPECT_EQ(Save("\r "), kEsc);
  EXPECT_EQ(backend.KeysLeft(), 0u);  // the key after the message ended the dialogue
  EXPECT_TRUE(BlankArea(28, 13, 19, 26));
  EXPECT_FALSE(std::filesystem::exists("NORMAL"));
  EXPECT_FALSE(std::filesystem::exists("ZUFALLSZ.Z6"));
}

TEST(GameFileExists, IgnoresCaseAndFillingBlanks) {
  TempWorkingDirectory directory;
  std::filesystem::create_directory("Normal");
  directory.WriteFile("Normal/ABC.Z6", "");
  EXPECT_TRUE(GameFileExists("NORMAL\\", "abc     ", "Z6"));
  EXPECT_TRUE(GameFileExists("Normal\\", "ABC", "z6"));
  EXPECT_FALSE(GameFileExists("Normal\\", "ABC", "Z9"));
  EXPECT_FALSE(GameFileExists("Vew\\", "ABC", "Z6"));
}

// ---- chooser

TEST_F(GameFiles, ChooserShowsTheLastFileSelectedAndBlankRowsAround) {
  AddFiles({"ZUFALLSZ.Z6"});
  EXPECT_EQ(Choose(std::string("\0H\0P\r", 5)), Path("ZUFALLSZ.Z6"));
  EXPECT_EQ(backend.KeysLeft(), 0u);  // Return ended the choice
  EXPECT_TRUE(BlankArea(27, 7, 19, 26));

  try {
    Choose(std::string("\0H\0P", 4));
  } catch (const ScriptEnd&) {
  }
  ExpectBox(27, 7, 19);
  EXPECT_EQ(TextAt(29, 8, 13), "\\NORMAL\\*.z6 ");
  EXPECT_EQ(ColourAt(29, 8), kTextColour);
  EXPECT_EQ(TextAt(34, 14, 11), "ZUFALLSZ.Z6");
  EXPECT_EQ(ColourAt(34, 14), kSelection);
  EXPECT_EQ(ColourAt(44, 14), kSelection);
  EXPECT_EQ(ColourAt(45, 14), kTextColour);
  EXPECT_TRUE(BlankArea(28, 10, 13, 24));
  EXPECT_TRUE(BlankArea(28, 15, 18, 24));
}

TEST_F(GameFiles, UpAndDownMoveTheSelectionWithinTheList) {
  AddFiles({"A.Z6", "B.Z6", "C.Z6"});
  const std::string up("\0H", 2), down("\0P", 2);
  const struct {
    std::string keys;
    const char* selected;
    std::vector<const char*> rows;  // rows 10 .. 18 at column 34
  } cases[] = {
      {"", "C.Z6", {" ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " ", " ", " "}},
      {down, "C.Z6", {" ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " ", " ", " "}},
      {up, "B.Z6", {" ", " ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " ", " "}},
      {up + up + up + up, "A.Z6", {" ", " ", " ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " "}},
      {up + up + up + down, "B.Z6", {" ", " ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " ", " "}},
      {"x" + up + "7", "B.Z6", {" ", " ", " ", "A.Z6", "B.Z6", "C.Z6", " ", " ", " "}},  // other keys move nothing
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.keys));
    try {
      Choose(c.keys);
    } catch (const ScriptEnd&) {
    }
    for (int row = 10; row <= 18; ++row) {
      EXPECT_EQ(TextAt(34, row, 5), (std::string(c.rows[static_cast<std::size_t>(row - 10)]) + "     ").substr(0, 5))
          << "row " << row;
    }
    EXPECT_EQ(ColourAt(34, 14), kSelection);
    EXPECT_EQ(Choose(c.keys + "\r"), Path(c.selected));
  }
}

TEST_F(GameFiles, ChooserWithoutMatchingFilesSaysSoAndGivesABlank) {
  AddFiles({"ZUFALLSZ.Z61", "ZUFALLSZ.Z9", "ZUFALLSZ"});
  std::filesystem::create_directory("NORMAL/DIR.Z6");
  try {
    Choose("x");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(31, 12, 18), " Keine Spielzahlen");
  EXPECT_EQ(TextAt(31, 14, 18), "       Datei      ");
  EXPECT_EQ(TextAt(31, 16, 18), "     gefunden     ");
  EXPECT_EQ(ColourAt(32, 12), kTextColour);
  for (const char* key : {"\r", kEsc}) {
    EXPECT_EQ(Choose(std::string("\0H", 2) + key), " ");
    EXPECT_EQ(backend.KeysLeft(), 0u);  // the key ended the choice
  }
}

TEST_F(GameFiles, ChooserOverAMissingDirectorySaysSo) {
  std::filesystem::remove("NORMAL");
  try {
    Choose("");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(28, 12, 24), "      Verzeichnis       ");
  EXPECT_EQ(TextAt(28, 14, 24), "        NORMAL\\         ");
  EXPECT_EQ(TextAt(28, 16, 24), "         fehlt          ");
  EXPECT_EQ(Choose("\r"), " ");
}

TEST_F(GameFiles, ChooserListsNamesInUpperCaseAndReturnsAFileThatOpens) {
  AddFiles({"eigen.z6"});
  try {
    Choose("");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(34, 14, 8), "EIGEN.Z6");
  const std::string chosen = Choose("\r");
  EXPECT_EQ(ReadTextFile(chosen, {kAllLines, 1000}, chosen).lines, std::vector<std::string>{"* 3 714213345*"});

  // In name order as listed: EIGEN.Z6 before ZUFALLSZ.Z6, whatever case the files have.
  AddFiles({"ZUFALLSZ.Z6"});
  try {
    Choose("");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(34, 13, 8), "EIGEN.Z6");
  EXPECT_EQ(TextAt(34, 14, 11), "ZUFALLSZ.Z6");
}

TEST_F(GameFiles, ChooserOffersOnlyNamesDosAccepts) {
  // A "\" would part the name into folders, control bytes would reach the
  // terminal, and a name without CP437 form cannot be shown.
  const char* refused[] = {
      "X\x1B]0;PWNED\x07\\Y.z6",
      "A\\B.Z6",
      "TAB\tX.Z6",
      "DEL\x7FX.Z6",
      "A:B.Z6",
      "A*B.Z6",
      "A?B.Z6",
      "A\"B.Z6",
      "A<B.Z6",
      "A>B.Z6",
      "A|B.Z6",
      "A+B.Z6",
      "A,B.Z6",
      "A;B.Z6",
      "A=B.Z6",
      "A[B.Z6",
      "A]B.Z6",
      "\xFF\xFE.Z6",      // no UTF-8
      "\xE2\x82\xAC.Z6",  // the euro sign has no CP437 form
      "\xE2\x98\xBA.Z6",  // nor has the smiley that CP437 shows for its byte 1
  };
  for (const char* name : refused) {
    SCOPED_TRACE(testing::PrintToString(std::string(name)));
    AddFiles({name, "OK.Z6"});
    try {
      Choose(std::string("\0H", 2));
    } catch (const ScriptEnd&) {
    }
    EXPECT_TRUE(BlankArea(28, 10, 13, 24));
    EXPECT_EQ(TextAt(34, 14, 6), "OK.Z6 ");
    EXPECT_EQ(Choose("\r"), Path("OK.Z6"));
    std::filesystem::remove(directory.Path() / "NORMAL" / name);
  }
}

TEST_F(GameFiles, ChooserShowsUtf8NamesInCp437AndOpensThem) {
  AddFiles({"Z\xC3\xA4h.z6", "\xC3\x96L.Z6"});  // Zäh.z6 and ÖL.Z6 on disk
  try {
    Choose("");
  } catch (const ScriptEnd&) {
  }
  EXPECT_EQ(TextAt(34, 13, 6), "Z\x8EH.Z6");  // ZÄH.Z6, one cell per character
  EXPECT_EQ(TextAt(34, 14, 5), "\x99L.Z6");
  const std::string chosen = Choose(std::string("\0H\r", 3));
  EXPECT_EQ(chosen, Path("Z\x84h.z6"));
  EXPECT_EQ(ReadTextFile(chosen, {kAllLines, 1000}, chosen).lines, std::vector<std::string>{"* 3 714213345*"});
  EXPECT_TRUE(FileExists(WorkingDirectory() + "\\NORMAL\\Z\x8EH.Z6"));  // case ignored also for umlauts
  EraseFile(chosen);
  EXPECT_FALSE(std::filesystem::exists(directory.Path() / "NORMAL" / "Z\xC3\xA4h.z6"));
}

TEST_F(GameFiles, NewNameWithUmlautsIsStoredInUtf8InUpperCase) {
  ReplaceFile("Normal\\m\x81ll.Z6", kLine);                                              // müll
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "NORMAL" / "M\xC3\x9CLL.Z6"));  // MÜLL.Z6
  EXPECT_EQ(Choose("\r"), Path("M\x9ALL.Z6"));
}

TEST_F(GameFiles, ChooserSaysWhenItShowsOnlyTheFirst196Files) {
  const std::string note = " Nur die ersten 196 Dateien werden gezeigt ";
  for (const int files : {196, 197, 250}) {
    SCOPED_TRACE(files);
    std::vector<std::string> names;
    for (int k = 1; k <= files; ++k) {
      char name[16];
      std::snprintf(name, sizeof name, "F%03d.Z6", k);
      names.push_back(name);
    }
    AddFiles(names);
    try {
      Choose("");
    } catch (const ScriptEnd&) {
    }
    const bool cut = files > 196;
    EXPECT_EQ(TextAt(19, 20, 43), cut ? note : std::string(43, ' '));
    if (cut) {
      EXPECT_EQ(ColourAt(19, 20), kTextColour);
    }
    EXPECT_EQ(Choose("\r"), Path("F196.Z6"));
    EXPECT_EQ(TextAt(19, 20, 43), std::string(43, ' '));  // gone with the box
  }
}

TEST_F(GameFiles, ChooserServesTheFirst196Files) {
  std::vector<std::string> names;
  for (int k = 1; k <= 197; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "F%03d.Z6", k);
    names.push_back(name);
  }
  AddFiles(names);
  EXPECT_EQ(Choose("\r"), Path("F196.Z6"));
  EXPECT_EQ(Choose(std::string("\0P\0P\r", 5)), Path("F196.Z6"));
}

}  // namespace

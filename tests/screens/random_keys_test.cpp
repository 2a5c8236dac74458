// The whole program under long random key scripts: from fixed seeds, keys of
// the kinds the program reads (menu digits, Return, Esc, Backspace, the action
// letters, names, arrow and paging keys) drive every screen, with a printer
// that is ready or not at random. A run may only end because the keys ran out
// or at " Kugelfix Ende ! "; any run-time error or other exception is a fault.
// After each run the screen and the draw counts must still be sound.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "archive/draw_files.h"
#include "platform/cp437.h"
#include "platform/runtime_error.h"
#include "shell/credit_screen.h"
#include "shell/start_up.h"
#include "support/screen_test.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

namespace {

constexpr int kSeeds = 40;
constexpr int kKeysPerSeed = 3000;

// How the codes of a key kind are typed.
enum class Form {
  kPlain,     // one of the codes
  kExtended,  // 0, then one of the codes as the scan code
  kNumber,    // a number of one or two digits (mostly 1..49), then Return
};

// One kind of key with its weight in the alphabet.
struct KeyKind {
  int weight;
  std::string codes;
  Form form = Form::kPlain;
};

// Digits most, as every menu takes them; Esc rarely enough that a script gets
// deep into the menus before it climbs out again.
const std::vector<KeyKind> kAlphabet = {
    {30, "0123456789"},
    {12, "\r"},
    {4, "\x1B"},
    {3, "\b"},
    {5, " "},
    {10, "sS"},
    {6, "dDlL"},
    {4, "jJnNaA"},
    {3, "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ-_"},
    {8, "", Form::kNumber},
    {10, std::string("\x48\x50\x49\x51\x47\x4F\x4B\x4D", 8), Form::kExtended},  // Up Down PgUp PgDn Home End Left Right
    {1, std::string("\x53\x52\x3B\x44", 4), Form::kExtended},                   // Delete Insert F1 F10
    {1, std::string("\x07\x09\x1A\x7F\x81\x94\xE1\xFF", 8)},  // odd bytes: control codes, umlauts, 255
};

void TypeKey(std::mt19937& random, const KeyKind& kind, std::vector<std::uint8_t>& keys) {
  if (kind.form == Form::kNumber) {
    const unsigned number = random() % 8 == 0 ? random() % 100 : 1 + random() % 49;
    for (const char digit : std::to_string(number)) keys.push_back(static_cast<std::uint8_t>(digit));
    keys.push_back('\r');
    return;
  }
  if (kind.form == Form::kExtended) keys.push_back(0);
  keys.push_back(static_cast<std::uint8_t>(kind.codes[random() % kind.codes.size()]));
}

std::vector<std::uint8_t> KeyScript(std::mt19937& random, int count) {
  // Each script leans its own way: every weight is taken one to four times.
  std::vector<int> weights;
  int total = 0;
  for (const KeyKind& kind : kAlphabet) {
    weights.push_back(kind.weight * static_cast<int>(1 + random() % 4));
    total += weights.back();
  }
  std::vector<std::uint8_t> keys;
  while (static_cast<int>(keys.size()) < count) {
    int pick = static_cast<int>(random() % static_cast<unsigned>(total));
    std::size_t k = 0;
    while (pick >= weights[k]) pick -= weights[k++];
    // Now and then a key is held down: it comes 2..16 times in a row. Typed
    // numbers come in runs, as many as a form has fields.
    const unsigned repeats = kAlphabet[k].form == Form::kNumber ? 1 + random() % 8
                             : random() % 8 == 0                ? 2 + random() % 15
                                                                : 1;
    std::vector<std::uint8_t> key;
    TypeKey(random, kAlphabet[k], key);
    for (unsigned r = 0; r < repeats; ++r) {
      if (r > 0 && kAlphabet[k].form == Form::kNumber) {
        key.clear();
        TypeKey(random, kAlphabet[k], key);
      }
      keys.insert(keys.end(), key.begin(), key.end());
    }
  }
  keys.resize(static_cast<std::size_t>(count));
  return keys;
}

// The seed of the script running now. A crash or a sanitizer report ends the
// process before the test can say which script it was, so they name it here.
volatile std::sig_atomic_t runningSeed = -1;

void NameRunningSeed() {
  if (runningSeed < 0) return;
  char text[48] = "random key script: seed ";
  std::size_t end = std::strlen(text);
  char digits[12];
  std::size_t count = 0;
  for (long seed = runningSeed; count == 0 || seed > 0; seed /= 10)
    digits[count++] = static_cast<char>('0' + seed % 10);
  while (count > 0) text[end++] = digits[--count];
  text[end++] = '\n';
  [[maybe_unused]] const auto written = ::write(2, text, end);
}

void NameSeedAndDie(int signal) {
  NameRunningSeed();
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

void NameSeedOnCrash() {
  static const bool installed = [] {
    for (int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) std::signal(signal, NameSeedAndDie);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(NameRunningSeed);
#endif
    return true;
  }();
  (void)installed;
}

// One line of a game-number or archive file: "*", each number right-aligned
// in two characters, "*", CR LF.
std::string NumberLine(const std::vector<int>& numbers) {
  std::string line = "*";
  for (int n : numbers) line += (n < 10 ? " " : "") + std::to_string(n);
  return line + "*\r\n";
}

// Six ascending numbers and a different ZZ.
std::vector<int> RandomDraw(std::mt19937& random) {
  std::vector<int> numbers;
  while (numbers.size() < 7) {
    const int n = static_cast<int>(1 + random() % 49);
    if (std::find(numbers.begin(), numbers.end(), n) == numbers.end()) numbers.push_back(n);
  }
  std::sort(numbers.begin(), numbers.begin() + 6);
  return numbers;
}

std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The lines of a file whose every line ends with CR LF; a line without its
// end is a fault.
std::vector<std::string> CrLfLines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    const std::size_t end = bytes.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << "last line without CR LF: \"" << bytes.substr(start) << "\"";
      break;
    }
    lines.push_back(bytes.substr(start, end - start));
    start = end + 2;
  }
  return lines;
}

// The count numbers of a line of the form NumberLine writes, each 1..49 and
// written as NumberLine writes it (zeros where a field is not of that form).
std::vector<int> LineNumbers(const std::string& line, int count) {
  std::vector<int> numbers;
  EXPECT_EQ(line.size(), static_cast<std::size_t>(2 * count + 2)) << "\"" << line << "\"";
  if (line.size() != static_cast<std::size_t>(2 * count + 2)) return numbers;
  EXPECT_EQ(line.front(), '*') << line;
  EXPECT_EQ(line.back(), '*') << line;
  for (int k = 0; k < count; ++k) {
    const std::string field = line.substr(static_cast<std::size_t>(1 + 2 * k), 2);
    const int number = std::isdigit(static_cast<unsigned char>(field[1])) ? std::atoi(field.c_str()) : -1;
    const bool written = number >= 0 && NumberLine({number}).substr(1, 2) == field;
    EXPECT_TRUE(written) << "field \"" << field << "\" of \"" << line << "\"";
    numbers.push_back(written ? number : 0);
  }
  return numbers;
}

class RandomKeys : public ScreenTest, public ::testing::WithParamInterface<int> {
 protected:
  void SetUp() override {
    // The shipped installation, plus a few game-number files of other kinds
    // and with names in lower or mixed case.
    std::filesystem::copy(KUGELFIX_DATA_DIR, directory.Path(), std::filesystem::copy_options::recursive);
    directory.WriteFile("NORMAL/zwei.z6", NumberLine({2, 6, 10, 42, 45, 47}) + NumberLine({1, 2, 3, 4, 5, 6}) +
                                              NumberLine({7, 14, 21, 28, 35, 49}));
    directory.WriteFile("VEW/Zehn.Z10", NumberLine({2, 6, 10, 15, 21, 24, 33, 42, 45, 47}));
    // Default names of the save dialogue, so that it meets them in other cases.
    directory.WriteFile("NORMAL/zufallsz.z6", NumberLine({3, 7, 14, 21, 33, 45}));
    directory.WriteFile("VOLL/Systemat.Z7", NumberLine({1, 2, 3, 4, 5, 6, 7}));
    directory.WriteFile("VOLL/ACHT.Z8",
                        NumberLine({2, 6, 10, 15, 21, 42, 45, 47}) + NumberLine({1, 3, 5, 7, 9, 11, 13, 15}));
    // Every fourth seed starts from short archives, one of them a Wednesday
    // with draw A only, and every eighth from empty ones (a new installation).
    if (GetParam() % 8 == 7) {
      directory.WriteFile("szahlen.dat", "");
      directory.WriteFile("mzahlen.dat", "");
    } else if (GetParam() % 4 == 3) {
      directory.WriteFile("szahlen.dat", NumberLine({3, 11, 19, 27, 30, 45, 8}) + NumberLine({1, 2, 3, 4, 5, 49, 0}));
      directory.WriteFile("mzahlen.dat", NumberLine({5, 6, 7, 8, 9, 10, 11}) +
                                             NumberLine({11, 12, 13, 14, 15, 16, 17}) +
                                             NumberLine({2, 6, 10, 42, 45, 47, 1}));
    }
    // A full Saturday archive, and a Wednesday archive one draw short of full.
    if (GetParam() % 9 == 8) {
      std::mt19937 random(static_cast<std::uint32_t>(GetParam()));
      for (const auto& [name, lines] : {std::pair{"szahlen.dat", kMaxDraws}, std::pair{"mzahlen.dat", kMaxDraws - 1}}) {
        std::string archive;
        for (int k = 0; k < lines; ++k) archive += NumberLine(RandomDraw(random));
        directory.WriteFile(name, archive);
      }
    }
    // Rarer installations: a game-number folder missing, a VEW table with a
    // faulty column (a game of five numbers), a folder of more files than the
    // chooser lists.
    if (GetParam() % 5 == 4) std::filesystem::remove_all(directory.Path() / "VOLL");
    if (GetParam() % 6 == 5) {
      std::string table = directory.ReadFile("tab609.vew");
      table[0] = '0';
      directory.WriteFile("tab609.vew", table);
    }
    if (GetParam() % 10 == 9) {
      for (int k = 1; k <= 210; ++k)
        directory.WriteFile("NORMAL/F" + std::to_string(k) + ".Z6", NumberLine({1, 2, 3, 4, 5, k % 43 + 6}));
    }
    for (const char* folder : {"NORMAL", "VEW", "VOLL"}) {
      if (!std::filesystem::exists(directory.Path() / folder)) continue;
      fixtureFolders_.insert(folder);
      for (const auto& entry : std::filesystem::directory_iterator(directory.Path() / folder)) {
        fixtureNames_.insert(std::string(folder) + "/" + entry.path().filename().string());
      }
    }
  }

  // The screen as the run left it: a framed screen keeps its corners (and the
  // standard screen its separators), the cursor stands on the screen.
  void ExpectSoundScreen() {
    EXPECT_GE(console.CursorColumn(), 1);
    EXPECT_LE(console.CursorColumn(), 80);
    EXPECT_GE(console.CursorRow(), 1);
    EXPECT_LE(console.CursorRow(), 25);
    if (TextAt(1, 1, 1) != "\xC9") return;
    EXPECT_EQ(TextAt(80, 1, 1), "\xBB");
    EXPECT_EQ(TextAt(1, 24, 1), "\xC8");
    EXPECT_EQ(TextAt(80, 24, 1), "\xBC");
    EXPECT_EQ(TextAt(2, 1, 78), std::string(78, '\xCD'));
    EXPECT_EQ(TextAt(2, 24, 78), std::string(78, '\xCD'));
    if (TextAt(1, 3, 1) != "\xC7") return;
    for (int row = 2; row <= 23; ++row) {
      const bool separator = row == 3 || row == 5 || row == 21;
      EXPECT_EQ(TextAt(1, row, 1), separator ? "\xC7" : "\xBA") << "row " << row;
      EXPECT_EQ(TextAt(80, row, 1), separator ? "\xB6" : "\xBA") << "row " << row;
    }
    EXPECT_EQ(TextAt(1, 25, 80), std::string(80, ' '));
  }

  // Row 4 of the standard screen: both counts right-aligned in five columns.
  void ExpectCountsShown(const Program& run) {
    if (TextAt(1, 3, 1) != "\xC7") return;
    char counts[6];
    std::snprintf(counts, sizeof counts, "%5d", run.saturdayDrawCount);
    EXPECT_EQ(TextAt(3, 4, 5), counts);
    std::snprintf(counts, sizeof counts, "%5d", run.wednesdayDrawCount);
    EXPECT_EQ(TextAt(73, 4, 5), counts);
    // and the caption of the day, in the colours in force
    EXPECT_EQ(TextAt(33, 4, 17), run.drawDay.caption + std::string(17 - run.drawDay.caption.size(), ' '));
    const ColourScheme& c = run.screen.colours;
    EXPECT_EQ(ColourAt(1, 1), (CellColour{c.frame & 15, c.background & 7, c.frame > 15}));
    EXPECT_EQ(ColourAt(80, 24), (CellColour{c.frame & 15, c.background & 7, c.frame > 15}));
    EXPECT_EQ(ColourAt(33, 4), (CellColour{c.title & 15, c.background & 7, c.title > 15}));
  }

  // The end sequence: " Kugelfix Ende ! " on row 1, the cursor shown at row 20.
  void ExpectEndScreen() {
    EXPECT_EQ(TextAt(32, 1, 17), " Kugelfix Ende ! ");
    EXPECT_EQ(console.CursorColumn(), 1);
    EXPECT_EQ(console.CursorRow(), 20);
    EXPECT_TRUE(console.Screen().cursorVisible);
  }

  // Both counts are the line counts of their files; the chosen day's archive
  // in memory is what its file holds, slot by slot.
  void ExpectCountsMatchFiles(const Program& run) {
    EXPECT_EQ(run.saturdayDrawCount, CountDrawLines("szahlen.dat"));
    EXPECT_EQ(run.wednesdayDrawCount, CountDrawLines("mzahlen.dat"));
    if (run.drawDay.caption == std::string(17, ' ')) return;
    const bool saturday = run.drawDay.IsSaturday();
    EXPECT_EQ(run.drawCount, saturday ? run.saturdayDrawCount : run.wednesdayDrawCount);
    ScriptedBackend otherBackend;
    Console otherConsole(otherBackend);
    Program fromFile(otherConsole);
    LoadDrawArchive(fromFile.archive, fromFile.frequencies, run.drawDay.Files().archive, saturday);
    for (int slot = 1; slot <= run.drawCount; ++slot) {
      for (int field = 0; field <= kZZ; ++field) {
        ASSERT_EQ(run.archive.at(field, slot), fromFile.archive.at(field, slot)) << "slot " << slot;
      }
    }
  }

  // Whatever the run wrote is well-formed: archive lines of six ascending
  // numbers and a different ZZ (a Saturday's may be 0), colour files of seven
  // values, and game-number files of whole lines of distinct numbers 1..49 in
  // the count their extension names, new files with upper-case names, no two
  // names in a folder that differ only in case.
  void ExpectSoundFiles() {
    for (const char* name : {"szahlen.dat", "mzahlen.dat"}) {
      SCOPED_TRACE(name);
      for (const std::string& line : CrLfLines(directory.ReadFile(name))) {
        const std::vector<int> draw = LineNumbers(line, 7);
        if (draw.size() != 7) continue;
        for (int k = 0; k < 6; ++k)
          EXPECT_TRUE(draw[k] >= 1 && draw[k] <= 49 && (k == 0 || draw[k - 1] < draw[k])) << line;
        const bool noZZ = draw[6] == 0 && name[0] == 's';
        EXPECT_TRUE(noZZ || (draw[6] >= 1 && draw[6] <= 49 &&
                             std::find(draw.begin(), draw.begin() + 6, draw[6]) == draw.begin() + 6))
            << line;
      }
    }
    for (const char* name : {"sset.set", "mset.set"}) {
      SCOPED_TRACE(name);
      const std::vector<std::string> lines = CrLfLines(directory.ReadFile(name));
      EXPECT_EQ(lines.size(), 7u);
      for (const std::string& line : lines) {
        EXPECT_TRUE(line.size() == 2 && std::isdigit(static_cast<unsigned char>(line[1])) &&
                    (line[0] == ' ' || std::isdigit(static_cast<unsigned char>(line[0]))))
            << "\"" << line << "\"";
      }
    }
    for (const char* folder : {"NORMAL", "VEW", "VOLL"}) {
      // The program never creates a folder.
      ASSERT_EQ(std::filesystem::exists(directory.Path() / folder), fixtureFolders_.contains(folder)) << folder;
      if (!fixtureFolders_.contains(folder)) continue;
      std::set<std::string> upperNames;
      for (const auto& entry : std::filesystem::directory_iterator(directory.Path() / folder)) {
        const std::string name = entry.path().filename().string();
        SCOPED_TRACE(std::string(folder) + "/" + name);
        EXPECT_TRUE(upperNames.insert(Upper(name)).second) << "a second file of the same name";
        EXPECT_TRUE(name == Upper(name) || fixtureNames_.contains(std::string(folder) + "/" + name));
        const std::size_t dot = name.find('.');
        ASSERT_TRUE(dot != std::string::npos && dot >= 1 && dot <= 8 && Upper(name.substr(dot, 2)) == ".Z");
        const int count = std::atoi(name.c_str() + dot + 2);
        ASSERT_TRUE(count >= 6 && count <= 26);
        for (const std::string& line : CrLfLines(directory.ReadFile(std::string(folder) + "/" + name))) {
          std::vector<int> numbers = LineNumbers(line, count);
          std::sort(numbers.begin(), numbers.end());
          EXPECT_TRUE(std::adjacent_find(numbers.begin(), numbers.end()) == numbers.end()) << line;
          for (int n : numbers) EXPECT_TRUE(n >= 1 && n <= 49) << line;
        }
      }
    }
  }

  std::set<std::string> fixtureFolders_;
  std::set<std::string> fixtureNames_;  // folder/name of the game-number files the test starts with
};

TEST_P(RandomKeys, EveryRunEndsWithTheKeysOrAtTheEndScreen) {
  const int seed = GetParam();
  NameSeedOnCrash();
  runningSeed = seed;
  std::mt19937 random(static_cast<std::uint32_t>(seed) * 7919u + 1u);
  for (const std::uint8_t key : KeyScript(random, kKeysPerSeed)) backend.Code(key);
  for (int i = 0; i < 4 * kKeysPerSeed; ++i) printer.readyAnswers.push_back(random() % 3 != 0);
  backend.time = {static_cast<int>(random() % 24), static_cast<int>(random() % 60), static_cast<int>(random() % 60),
                  static_cast<int>(random() % 100)};

  // A run that reaches the end starts the program again with the keys left.
  int runs = 0;
  bool reachedEnd = true;
  while (reachedEnd && backend.KeysLeft() > 0 && !HasFailure()) {
    ++runs;
    SCOPED_TRACE("seed " + std::to_string(seed) + ", run " + std::to_string(runs) + ", " +
                 std::to_string(backend.KeysLeft()) + " keys left");
    Program run(console);
    run.printer = &printer;
    // Every seventh seed starts the program with the credit screen's access strings.
    if (seed % 7 == 6) run.arguments = {Cp437TextToUtf8(kAccessFirst), Cp437TextToUtf8(kAccessSecond)};
    try {
      reachedEnd = !RunUntilScriptEnd([&] { RunKugelfix(run); });
    } catch (const RuntimeError& error) {
      FAIL() << "seed " << seed << ": Runtime error " << error.code << " at " << error.place << " " << error.message
             << " (" << backend.KeysLeft() << " keys left)";
    } catch (const std::exception& error) {
      FAIL() << "seed " << seed << ": " << error.what() << " (" << backend.KeysLeft() << " keys left)";
    }
    if (reachedEnd) ExpectEndScreen();
    ExpectSoundScreen();
    // Keys that ran out at the credit screen of start-up leave the archives
    // uncounted; the cursor is hidden right after that screen.
    if (reachedEnd || !console.Screen().cursorVisible) {
      ExpectCountsShown(run);
      ExpectCountsMatchFiles(run);
    }
  }
  ExpectSoundFiles();
  runningSeed = -1;
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomKeys, ::testing::Range(0, kSeeds));

}  // namespace

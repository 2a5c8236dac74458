// What the terminal backend sends, read back through a terminal emulator
// (libvterm): characters in UTF-8, Latin-1 and ASCII, colours, blink and
// cursor of every cell, how little a small change sends, terminals of 24
// rows, the request to enlarge a small terminal, and that the terminal is
// handed back on Restore, on a fatal signal and on Ctrl-Z.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "platform/screen_buffer.h"
#include "platform/terminal_backend.h"
#include "platform/terminal_screen.h"

namespace {

// A terminal emulator fed with the backend's output.
class Emulator {
 public:
  // Note the order, rows before columns, as libvterm has it. The callbacks are set before the
  // reset, so that properties reported during the reset already arrive here.
  explicit Emulator(int rows = kScreenRows, int columns = kScreenColumns) : vt_(vterm_new(rows, columns)) {
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    // A lambda without captures can serve as the C function pointer libvterm wants; the emulator
    // comes back through the user pointer.
    callbacks_.settermprop = [](VTermProp prop, VTermValue* value, void* user) {
      if (prop == VTERM_PROP_CURSORVISIBLE) static_cast<Emulator*>(user)->cursorVisible_ = value->boolean;
      return 1;
    };
    // libvterm keeps the address of the callback table and of this object, so the table is a
    // member and the object has to stay where it is.
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    vterm_screen_reset(screen_, 1);
  }
  // The screen layer belongs to vt_ and is freed with it.
  ~Emulator() { vterm_free(vt_); }
  // A copy would free the same terminal twice, and the callbacks would still point to the first
  // object.
  Emulator(const Emulator&) = delete;
  Emulator& operator=(const Emulator&) = delete;

  void Feed(std::string_view bytes) { vterm_input_write(vt_, bytes.data(), bytes.size()); }
  // 1-based, as the screen counts.
  VTermScreenCell Cell(int column, int row) const {
    VTermScreenCell cell{};
    // VTermPos takes the row first and counts from 0, so column 35, row 5 becomes {4, 34}.
    vterm_screen_get_cell(screen_, VTermPos{row - 1, column - 1}, &cell);
    return cell;
  }
  char32_t Char(int column, int row) const {
    const char32_t c = Cell(column, row).chars[0];
    // An erased cell holds no character, reported as 0. It reads as a blank, so tests need not
    // care whether the backend erased a cell or wrote a space.
    return c == 0 ? U' ' : c;
  }
  std::u32string Text(int column, int row, int length) const {
    std::u32string text;
    for (int i = 0; i < length; ++i) text += Char(column + i, row);
    return text;
  }
  int CursorColumn() const { return Cursor().col + 1; }
  int CursorRow() const { return Cursor().row + 1; }
  bool CursorVisible() const { return cursorVisible_; }

 private:
  VTermPos Cursor() const {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }

  VTerm* vt_;
  VTermScreen* screen_;
  VTermScreenCallbacks callbacks_{};
  // Kept by the callback, for the cell and cursor queries do not tell visibility.
  bool cursorVisible_ = true;
};

// Everything that can be read from fd now, or within the wait when more is
// still to come (a pty passes data on with a little delay).
std::string Drain(int fd, int waitMs = 0) {
  std::string bytes;
  char buffer[4096];
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    // The wait starts anew on each round, so reading goes on while data keeps coming within waitMs
    // of each other. A timeout, an error or a hang-up without data ends it.
    if (poll(&ready, 1, waitMs) <= 0 || !(ready.revents & POLLIN)) return bytes;
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got <= 0) return bytes;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
}

// The text is CP437, one byte per cell. Nothing wraps or clips here, so the caller must keep it
// within the row.
void Write(ScreenBuffer& screen, int column, int row, std::string_view text, std::uint8_t fg = 7, std::uint8_t bg = 0,
           bool blink = false) {
  // char may be signed; the cast keeps bytes such as 0x84 in the range 0 to 255.
  for (char c : text) screen.at(column++, row) = Cell{static_cast<std::uint8_t>(c), fg, bg, blink};
}

// A screen like the program's: a double frame with text in it.
ScreenBuffer FramedScreen() {
  // The frame ends on row 24 and leaves row 25 empty. The size tests depend on this: the screen
  // can then be shown on 24 rows.
  ScreenBuffer screen;
  for (int column = 2; column < kScreenColumns; ++column) {
    screen.at(column, 1) = Cell{205, 4, 0, false};
    screen.at(column, 24) = Cell{205, 4, 0, false};
  }
  for (int row = 2; row < 24; ++row) {
    screen.at(1, row) = Cell{186, 4, 0, false};
    screen.at(kScreenColumns, row) = Cell{186, 4, 0, false};
  }
  // The loops leave out the four corners, which have characters of their own.
  screen.at(1, 1) = Cell{201, 4, 0, false};
  screen.at(kScreenColumns, 1) = Cell{187, 4, 0, false};
  screen.at(1, 24) = Cell{200, 4, 0, false};
  screen.at(kScreenColumns, 24) = Cell{188, 4, 0, false};
  Write(screen, 35, 5, " Hauptmen\x81 ", 14);
  Write(screen, 22, 10, "1. Lotto spielen   (Zahlenermittlung)");
  // Hidden here, so that a cursor seen after a hand-back shows that it was switched on again.
  screen.cursorVisible = false;
  return screen;
}

// What a Latin-1 terminal shows of the bytes: each byte is the character of
// its value. As UTF-8, for the emulator reads no Latin-1.
std::string Latin1ToUtf8(std::string_view bytes) {
  std::string utf8;
  for (char c : bytes) {
    // Unsigned, or a byte from 0x80 up could be negative and pass the test for ASCII.
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      utf8 += c;
    } else {
      // Two bytes are enough up to 0xFF: 0xE4 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x24 = 0xA4, the
      // UTF-8 form of ä.
      utf8 += static_cast<char>(0xC0 | (byte >> 6));
      utf8 += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return utf8;
}

// The ANSI colour number expected for a DOS colour.
int AnsiColour(int dos) {
  // DOS has blue in the lowest bit and red in the third, ANSI the other way round, so 1 and 4 as
  // well as 3 and 6 change places. DOS 14 has the low bits 6 and becomes 3 + 8 = 11.
  constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  return kAnsi[dos & 7] + (dos >= 8 ? 8 : 0);
}

// The backend writing into a pipe; keys from a pipe that never brings any.
class TerminalRenderTest : public testing::Test {
 protected:
  // Reads codeset_, so a derived fixture has to set it in its constructor, which runs before
  // SetUp.
  void SetUp() override {
    ASSERT_EQ(pipe(output_), 0);
    ASSERT_EQ(pipe(input_), 0);
    fcntl(output_[0], F_SETFL, O_NONBLOCK);
    // A test presents first and reads afterwards in the same thread. The pipe must hold a whole
    // frame, or the backend's write would block with nobody reading.
    fcntl(output_[1], F_SETPIPE_SZ, 1 << 20);
    // The test keeps the write end of the input pipe open, so the backend sees no end of input,
    // just no keys.
    backend_ = std::make_unique<TerminalBackend>(input_[0], output_[1], codeset_);
  }
  void TearDown() override {
    // The backend goes first, while the descriptors it was given are still open.
    backend_.reset();
    for (int fd : {output_[0], output_[1], input_[0], input_[1]}) close(fd);
  }
  // Presents the screen; returns what was sent and feeds it to the emulator.
  std::string Present(const ScreenBuffer& screen) {
    backend_->Present(screen);
    const std::string bytes = Drain(output_[0]);
    // Just the emulator gets the converted text; the caller gets the bytes as sent, so that sizes
    // and byte values can be checked.
    emulator_.Feed(latin1_ ? Latin1ToUtf8(bytes) : bytes);
    return bytes;
  }

  std::string codeset_ = "UTF-8";
  bool latin1_ = false;  // the emulator stands for a Latin-1 terminal
  int output_[2] = {-1, -1};
  int input_[2] = {-1, -1};
  std::unique_ptr<TerminalBackend> backend_;
  Emulator emulator_;
};

TEST_F(TerminalRenderTest, ShowsCp437AsUnicodeAndNoByteAsAControl) {
  struct Glyph {
    std::uint8_t cp437;
    char32_t unicode;
  };
  // Codes such as 7, 8, 10, 13 and 27 are pictures in CP437 but controls to a terminal; sent
  // unchanged, they would ring, move the cursor or start an escape sequence.
  const Glyph glyphs[] = {{201, U'╔'}, {187, U'╗'}, {200, U'╚'}, {188, U'╝'}, {205, U'═'}, {186, U'║'}, {199, U'╟'},
                          {182, U'╢'}, {196, U'─'}, {132, U'ä'}, {148, U'ö'}, {129, U'ü'}, {142, U'Ä'}, {153, U'Ö'},
                          {154, U'Ü'}, {225, U'ß'}, {1, U'☺'},   {7, U'•'},   {8, U'◘'},   {10, U'◙'},  {13, U'♪'},
                          {27, U'←'},  {0, U' '},   {127, U'⌂'}, {'A', U'A'}};
  ScreenBuffer screen;
  int column = 3;
  for (const Glyph& glyph : glyphs) screen.at(column++, 7).ch = glyph.cp437;
  screen.at(column, 7).ch = 'X';  // still in its place after all of them
  screen.cursorColumn = 10;
  screen.cursorRow = 12;
  Present(screen);
  column = 3;
  for (const Glyph& glyph : glyphs) {
    EXPECT_EQ(emulator_.Char(column, 7), glyph.unicode) << "CP437 " << int(glyph.cp437);
    ++column;
  }
  EXPECT_EQ(emulator_.Char(column, 7), U'X');
  // A line feed that got through for code 10 would have put the later glyphs on row 8.
  EXPECT_EQ(emulator_.Text(1, 8, 5), U"     ");
  // The cursor stands where the screen puts it, not behind the last character written.
  EXPECT_EQ(emulator_.CursorColumn(), 10);
  EXPECT_EQ(emulator_.CursorRow(), 12);
}

// Two blink states, 8 backgrounds and 16 foregrounds make 256 cells, laid out row by row: index 80
// is column 1 of row 2, index 255 column 16 of row 4.
TEST_F(TerminalRenderTest, MapsTheDosColoursAndBlink) {
  ScreenBuffer screen;
  int index = 0;
  for (int blink = 0; blink < 2; ++blink) {
    for (int bg = 0; bg < 8; ++bg) {
      for (int fg = 0; fg < 16; ++fg, ++index) {
        screen.at(index % kScreenColumns + 1, index / kScreenColumns + 1) =
            Cell{'#', static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg), blink == 1};
      }
    }
  }
  Present(screen);
  for (int i = 0; i < index; ++i) {
    const Cell& cell = screen.at(i % kScreenColumns + 1, i / kScreenColumns + 1);
    const VTermScreenCell shown = emulator_.Cell(i % kScreenColumns + 1, i / kScreenColumns + 1);
    SCOPED_TRACE(testing::Message() << "fg " << int(cell.fg) << " bg " << int(cell.bg) << " blink " << cell.blink);
    // The palette index has a meaning just for an indexed colour, so the test stops here when the
    // colour is of another kind.
    ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&shown.fg));
    ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&shown.bg));
    EXPECT_EQ(shown.fg.indexed.idx, AnsiColour(cell.fg));
    EXPECT_EQ(shown.bg.indexed.idx, AnsiColour(cell.bg));
    EXPECT_EQ(shown.attrs.blink, cell.blink ? 1u : 0u);
    // Bright colours have to come as palette numbers 8 to 15; bold as a substitute would change
    // the type face on some terminals.
    EXPECT_EQ(shown.attrs.bold, 0u);
  }
}

TEST_F(TerminalRenderTest, FirstFrameReplacesWhatTheTerminalShowed) {
  // Leaves text on row 3 and on row 25 and a blue background still switched on. Erasing with that
  // background active would paint the cells blue instead of black.
  emulator_.Feed("\x1b[3;5Hleft over from the shell\x1b[44m\x1b[25;70Hmore");
  const ScreenBuffer screen = FramedScreen();
  Present(screen);
  for (int row = 1; row <= kScreenRows; ++row) {
    for (int column = 1; column <= kScreenColumns; ++column) {
      const VTermScreenCell shown = emulator_.Cell(column, row);
      ASSERT_TRUE(VTERM_COLOR_IS_INDEXED(&shown.bg)) << column << "," << row;
      EXPECT_EQ(shown.bg.indexed.idx, 0) << column << "," << row;
    }
  }
  EXPECT_EQ(emulator_.Text(1, 1, 3), U"╔══");
  EXPECT_EQ(emulator_.Char(80, 24), U'╝');
  EXPECT_EQ(emulator_.Text(1, 3, 30), U"║" + std::u32string(29, U' '));
  EXPECT_EQ(emulator_.Text(35, 5, 11), U" Hauptmenü ");
  // Columns 66 to 75 cover the word left at column 70, on the row the frame does not use.
  EXPECT_EQ(emulator_.Text(66, 25, 10), std::u32string(10, U' '));
  EXPECT_FALSE(emulator_.CursorVisible());
}

TEST_F(TerminalRenderTest, SendsOnlyWhatChanged) {
  ScreenBuffer screen = FramedScreen();
  const std::string full = Present(screen);
  // The screen has 80 x 25 = 2000 cells, and the frame characters take three bytes each in UTF-8.
  EXPECT_GT(full.size(), std::size_t{2000});

  EXPECT_EQ(Present(screen), "") << "an unchanged screen sends nothing";

  screen.at(40, 12) = Cell{'7', 14, 0, false};
  // The limit leaves room for a cursor move, a colour change and the character, but not for
  // repainting the row.
  const std::string small = Present(screen);
  EXPECT_LE(small.size(), std::size_t{24}) << "one changed cell";
  EXPECT_EQ(emulator_.Char(40, 12), U'7');
  EXPECT_EQ(emulator_.Cell(40, 12).fg.indexed.idx, AnsiColour(14));

  // The new text has 18 characters and ends within the old gap, so the bracket from column 41 on
  // stays although it is not written again.
  Write(screen, 22, 10, "2. Lotto auswerten", 7);
  screen.cursorVisible = true;
  screen.cursorColumn = 30;
  screen.cursorRow = 18;
  const std::string line = Present(screen);
  EXPECT_LE(line.size(), std::size_t{64});
  EXPECT_EQ(emulator_.Text(22, 10, 37), U"2. Lotto auswerten (Zahlenermittlung)");
  EXPECT_EQ(emulator_.Text(35, 5, 11), U" Hauptmenü ");
  EXPECT_TRUE(emulator_.CursorVisible());
  EXPECT_EQ(emulator_.CursorColumn(), 30);
  EXPECT_EQ(emulator_.CursorRow(), 18);

  // No cell changes here; a change of the cursor alone must be sent too.
  screen.cursorVisible = false;
  Present(screen);
  EXPECT_FALSE(emulator_.CursorVisible());
}

TEST_F(TerminalRenderTest, BlinkEndsWithItsCell) {
  ScreenBuffer screen;
  // Both pairs share their colours and differ just in blink, so a comparison of colours alone
  // would let the blink run on into column 12.
  Write(screen, 10, 6, "12", 14, 0, true);
  Write(screen, 12, 6, "34", 14, 0, false);
  Present(screen);
  EXPECT_EQ(emulator_.Cell(11, 6).attrs.blink, 1u);
  EXPECT_EQ(emulator_.Cell(12, 6).attrs.blink, 0u);
  // Now the second blinking cell stops while its left neighbour, which is not redrawn by this
  // change, must go on blinking.
  screen.at(11, 6).blink = false;
  Present(screen);
  EXPECT_EQ(emulator_.Cell(10, 6).attrs.blink, 1u);
  EXPECT_EQ(emulator_.Cell(11, 6).attrs.blink, 0u);
}

TEST_F(TerminalRenderTest, RestoreHandsTheTerminalBackOnce) {
  ScreenBuffer screen;
  Write(screen, 32, 1, " Kugelfix Ende ! ");
  // A cell with bright colour, background and blink, so that attributes left switched on would
  // show in what is written after the Restore.
  screen.at(5, 3) = Cell{'*', 12, 1, true};
  screen.cursorColumn = 1;
  screen.cursorRow = 20;
  screen.cursorVisible = false;
  Present(screen);
  backend_->Restore();
  emulator_.Feed(Drain(output_[0]));
  EXPECT_TRUE(emulator_.CursorVisible());
  EXPECT_EQ(emulator_.CursorColumn(), 1);
  EXPECT_EQ(emulator_.CursorRow(), 20);
  // The character lands on the cursor's place, column 1 of row 20, and takes on whatever
  // attributes are still active.
  emulator_.Feed("$");  // what the shell writes next is in plain colours
  const VTermScreenCell prompt = emulator_.Cell(1, 20);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_FG(&prompt.fg));
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_BG(&prompt.bg));
  EXPECT_EQ(prompt.attrs.blink, 0u);
  EXPECT_EQ(emulator_.Text(32, 1, 17), U" Kugelfix Ende ! ");

  // A second call must send nothing, for by then the terminal may already show the shell's output.
  backend_->Restore();
  EXPECT_EQ(Drain(output_[0]), "");
}

TEST_F(TerminalRenderTest, SigContRepaintsTheWholeScreen) {
  const ScreenBuffer screen = FramedScreen();
  Present(screen);
  emulator_.Feed("\x1b[0m\x1b[2J\x1b[1;1H$ fg");  // what the shell showed meanwhile
  // The process was not stopped; the signal just runs the handler, and raise returns after that.
  // The next Present gets an unchanged screen, which otherwise sends nothing, so what arrives is
  // the repaint.
  raise(SIGCONT);
  backend_->Present(screen);
  emulator_.Feed(Drain(output_[0]));
  EXPECT_EQ(emulator_.Text(1, 1, 3), U"╔══");
  EXPECT_EQ(emulator_.Text(35, 5, 11), U" Hauptmenü ");
}

TEST_F(TerminalRenderTest, ReadLineEchoesTypedKeysAtTheCursorUntilReturn) {
  ScreenBuffer screen;
  Write(screen, 1, 1, "Kennwort:", 14);
  screen.cursorColumn = 10;
  screen.cursorRow = 1;
  Present(screen);
  // The ä comes as two bytes but fills one cell. What stays is "acä" in columns 10 to 12, with the
  // cursor on 13; the Return ends the line and the z is left over.
  const std::string typed = "ab\x7f\x1b[Ac\xc3\xa4\rz";  // Backspace takes the b back; the cursor key types nothing
  // The keys are in the pipe before ReadLine starts, because the same thread could not type while
  // it waits.
  ASSERT_EQ(write(input_[1], typed.data(), typed.size()), ssize_t(typed.size()));
  backend_->ReadLine();
  emulator_.Feed(Drain(output_[0]));
  EXPECT_EQ(emulator_.Text(1, 1, 13), U"Kennwort:acä ");
  EXPECT_EQ(emulator_.Cell(11, 1).fg.indexed.idx, AnsiColour(14));
  EXPECT_EQ(emulator_.CursorColumn(), 13);
  EXPECT_EQ(backend_->NextKey(), PlainKey('z')) << "keys after the Return stay for later";

  // The echo went to the terminal without being part of the ScreenBuffer. The same buffer
  // presented again still has to wipe it, so the backend may not treat the screen as unchanged.
  Present(screen);  // the program's own screen again
  EXPECT_EQ(emulator_.Text(1, 1, 13), U"Kennwort:    ");
}

class AsciiRenderTest : public TerminalRenderTest {
 protected:
  // The name the C library gives for plain ASCII. Set in the constructor, since SetUp builds the
  // backend from it.
  AsciiRenderTest() { codeset_ = "ANSI_X3.4-1968"; }
};

TEST_F(AsciiRenderTest, ShowsLookAlikesOnlyInAscii) {
  ScreenBuffer screen = FramedScreen();
  // The literal is split because a hex escape takes in each hex digit that follows; the "e" would
  // otherwise join \xe1. The text fills columns 5 to 19: ä and ü stand on 11 and 12, the three
  // control codes on 14 to 16, the shades on 18 and 19.
  Write(screen, 5, 7,
        "Gr\x94\xe1"
        "e \x84\x81 \x01\x1b\x07 \xb0\xdb");
  const std::string bytes = Present(screen);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Escape is the one control allowed, so cursor moves must go by escape sequences and not by
    // line feeds or returns.
    ASSERT_TRUE(byte < 0x80 && (byte >= 0x20 || byte == 0x1b)) << "byte " << int(byte);
  }
  EXPECT_EQ(emulator_.Text(1, 1, 2), U"+=");
  EXPECT_EQ(emulator_.Char(1, 2), U'|');
  EXPECT_EQ(emulator_.Text(35, 5, 11), U" Hauptmenu ");
  EXPECT_EQ(emulator_.Text(11, 7, 2), U"au");
  // Every cell a glyph of its own, none a control that moves the rest.
  for (int column : {14, 15, 16, 18, 19}) EXPECT_NE(emulator_.Char(column, 7), U' ') << column;
  // The blanks at 17 and 20 stand where they were written, which shows that each replacement took
  // exactly one cell.
  EXPECT_EQ(emulator_.Char(17, 7), U' ');
  EXPECT_EQ(emulator_.Char(20, 7), U' ');
}

class Latin1RenderTest : public TerminalRenderTest {
 protected:
  // Both members go together: the codeset tells the backend what to send, the flag makes Present
  // convert it for the emulator.
  Latin1RenderTest() {
    codeset_ = "ISO-8859-1";
    latin1_ = true;
  }
};

TEST_F(Latin1RenderTest, ShowsTheGermanTextWholeAndLookAlikesForTheRest) {
  ScreenBuffer screen = FramedScreen();
  Write(screen, 5, 7, "Gezogene Zahlen z\x84hlen f\x81r Gr\x94\xe1te \x8e\x99\x9a \xab\xf8 \x01\xb0\xdb\x7fX");
  const std::string bytes = Present(screen);
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // Latin-1 has control characters from 0x80 to 0x9F, and 0x7F is one too. The CP437 codes of
    // the umlauts lie in that range, so a byte sent without conversion fails here.
    ASSERT_TRUE(byte >= 0xA0 || (byte >= 0x20 && byte < 0x7F) || byte == 0x1b) << "byte " << int(byte);
  }
  const std::u32string shown = U"Gezogene Zahlen zählen für Größte ÄÖÜ ½° o##^X";
  EXPECT_EQ(emulator_.Text(5, 7, static_cast<int>(shown.size())), shown);
  EXPECT_EQ(emulator_.Text(35, 5, 11), U" Hauptmenü ");
  // Latin-1 has no box characters, so the frame falls back to the same ASCII as in the ASCII test.
  EXPECT_EQ(emulator_.Text(1, 1, 2), U"+=");
  EXPECT_EQ(emulator_.Char(80, 24), U'+');
}

// The bytes of one cell in a codeset: its own character where the codeset has
// it in one byte, else one ASCII character.
TEST(TerminalGlyphs, OneCharacterOfTheCodesetPerCell) {
  // The fallback goes by character, not by codeset: ISO-8859-15 has ä but no ½, which becomes "/",
  // and ISO-8859-2 has ä but no à, which becomes "a". GB18030 has ä in more than one byte, so it
  // gets the ASCII letter; an unknown codeset is treated like ASCII.
  const struct {
    const char* codeset;
    std::uint8_t cp437;
    std::string_view bytes;
  } cases[] = {
      {"UTF-8", 0x84, "\xc3\xa4"},   {"UTF-8", 0xC9, "\xe2\x95\x94"}, {"utf8", 0xE1, "\xc3\x9f"},
      {"ISO-8859-1", 0x84, "\xe4"},  {"ISO-8859-1", 0x9A, "\xdc"},    {"ISO-8859-1", 0xE1, "\xdf"},
      {"ISO-8859-1", 0xAB, "\xbd"},  {"ISO-8859-1", 0xC9, "+"},       {"ISO-8859-1", 0x01, "o"},
      {"ISO-8859-1", 0xFF, "\xa0"},  {"ISO-8859-15", 0x84, "\xe4"},   {"ISO-8859-15", 0x94, "\xf6"},
      {"ISO-8859-15", 0x81, "\xfc"}, {"ISO-8859-15", 0x8E, "\xc4"},   {"ISO-8859-15", 0x99, "\xd6"},
      {"ISO-8859-15", 0x9A, "\xdc"}, {"ISO-8859-15", 0xE1, "\xdf"},   {"ISO-8859-15", 0xAB, "/"},
      {"ISO-8859-2", 0x84, "\xe4"},  {"ISO-8859-2", 0x85, "a"},       {"ANSI_X3.4-1968", 0x84, "a"},
      {"ANSI_X3.4-1968", 'A', "A"},  {"ANSI_X3.4-1968", 0x7F, "^"},   {"GB18030", 0x84, "a"},
      {"GB18030", 'z', "z"},         {"NO-SUCH-CODESET", 0x84, "a"},  {"NO-SUCH-CODESET", ' ', " "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.codeset << " CP437 " << int(c.cp437));
    const TerminalScreen screen(c.codeset);
    // AppendGlyph adds to the string it is given, so each case starts with an empty one.
    std::string bytes;
    screen.AppendGlyph(c.cp437, bytes);
    EXPECT_EQ(bytes, c.bytes);
  }
}

TEST(TerminalGlyphs, LinesOutsideTheScreenAreInTheCodeset) {
  // Text comes in as UTF-8 and leaves in the codeset, newline included. A character without a
  // look-alike and a byte that is not valid UTF-8 each become one question mark; in ASCII, Ü
  // becomes U. The literals are split where a letter such as b would be read as part of the hex
  // escape.
  const struct {
    const char* codeset;
    std::string_view utf8;
    std::string_view bytes;
  } cases[] = {
      {"UTF-8", "\xc3\x9c" "bersprungen: \xc5\x82\n", "\xc3\x9c" "bersprungen: \xc5\x82\n"},
      {"ISO-8859-1", "\xc3\x9c" "bersprungen f\xc3\xbcr GER\xc3\x84T, \xc3\x9f\n",
       "\xdc" "bersprungen f\xfcr GER\xc4T, \xdf\n"},
      {"ISO-8859-1", "\xc5\x82\xff", "??"},
      {"ANSI_X3.4-1968", "\xc3\x9c" "bersprungen f\xc3\xbcr\n", "Ubersprungen fur\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeset);
    EXPECT_EQ(TerminalScreen(c.codeset).Line(c.utf8), c.bytes);
  }
}

TEST(TerminalGlyphs, SizeRequestIsSpeltInTheCodeset) {
  // The request is a plain line and not bound to cells, so ASCII may spell ö and ß with two
  // letters each: "vergroessern", where the glyphs of the screen would use one.
  const struct {
    const char* codeset;
    int rows;
    std::string_view request;
  } cases[] = {
      {"UTF-8", 24,
       "Bitte das Terminal auf mindestens 80x24 Zeichen vergr\xc3\xb6\xc3\x9f"
       "ern"},
      {"ISO-8859-1", 25,
       "Bitte das Terminal auf mindestens 80x25 Zeichen vergr\xf6\xdf"
       "ern"},
      {"ANSI_X3.4-1968", 24, "Bitte das Terminal auf mindestens 80x24 Zeichen vergroessern"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.codeset);
    TerminalScreen screen(c.codeset);
    std::string bytes;
    screen.RenderSizeRequest(80, c.rows, bytes);
    // Compares just the end, because control sequences may stand before the text.
    EXPECT_TRUE(bytes.ends_with(c.request)) << bytes;
  }
}

TEST_F(TerminalRenderTest, TheLastCellNeverScrollsTheTerminal) {
  ScreenBuffer screen;
  for (int row = 1; row <= kScreenRows; ++row) {
    // Each row has its own letter, from a on row 1 to y on row 25. Had writing the last cell
    // scrolled the terminal, row 1 would show b.
    for (int column = 1; column <= kScreenColumns; ++column) screen.at(column, row).ch = 'a' + (row - 1) % 26;
  }
  screen.cursorVisible = false;
  Present(screen);
  EXPECT_EQ(emulator_.Char(1, 1), U'a');
  EXPECT_EQ(emulator_.Char(80, 25), U'y');
  emulator_.Feed("\x1b[25;80HAB");  // no wrap while the program runs: B takes the place of A
  EXPECT_EQ(emulator_.Char(80, 25), U'B');
  EXPECT_EQ(emulator_.Char(1, 1), U'a');

  backend_->Restore();
  emulator_.Feed(Drain(output_[0]));
  // Column 80 of row 5 takes the A, and with the wrap on, the B goes to column 1 of row 6.
  emulator_.Feed("\x1b[5;80HAB");  // the shell's line wrap is back
  EXPECT_EQ(emulator_.Char(80, 5), U'A');
  EXPECT_EQ(emulator_.Char(1, 6), U'B');
}

// A pty: the backend on its terminal side, the test on the other.
struct Pty {
  // The other side can be opened just after grantpt and unlockpt. When a step fails, terminal
  // stays -1, which the tests check before they go on.
  Pty() {
    master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) return;
    // O_NOCTTY keeps the pty from becoming the controlling terminal of the test process, whose own
    // terminal must not change.
    terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
  }
  ~Pty() {
    if (terminal >= 0) close(terminal);
    if (master >= 0) close(master);
  }
  // Sets the size from the master side; the kernel keeps one size for the pair, so the backend can
  // query it on its own side.
  void Resize(int columns, int rows) const {
    winsize size{};
    size.ws_col = static_cast<unsigned short>(columns);
    size.ws_row = static_cast<unsigned short>(rows);
    ioctl(master, TIOCSWINSZ, &size);
  }
  bool Cooked() const {
    // The modes belong to the terminal and not to a process, so the test can read here what a
    // backend in a child process has set or left behind.
    termios modes{};
    tcgetattr(terminal, &modes);
    return (modes.c_lflag & ICANON) && (modes.c_lflag & ECHO);
  }
  int master = -1;
  int terminal = -1;
};

TEST(TerminalSizeTest, SmallTerminalShowsARequestUntilItIsLargeEnough) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.Resize(60, 20);
  // The terminal side serves as input and output at once, as in a shell.
  TerminalBackend backend(pty.terminal, pty.terminal, "UTF-8");
  EXPECT_FALSE(pty.Cooked()) << "raw mode on a terminal";

  ScreenBuffer screen = FramedScreen();
  backend.Present(screen);
  // As large as the resized pty: 58 characters of request fit into 60 columns without a wrap.
  Emulator small(20, 60);
  small.Feed(Drain(pty.master, 100));
  EXPECT_EQ(small.Text(1, 1, 58), U"Bitte das Terminal auf mindestens 80x24 Zeichen vergrößern");
  EXPECT_EQ(small.Char(1, 2), U' ');

  Write(screen, 22, 10, "2. Lotto auswerten");  // the program draws on meanwhile
  backend.Present(screen);
  // The request is already on the terminal, so drawing that cannot be shown sends nothing.
  EXPECT_EQ(Drain(pty.master, 50), "");

  pty.Resize(80, 25);
  // The pty is not the controlling terminal of this process, so the resize brings it no signal;
  // the test raises it itself.
  raise(SIGWINCH);
  // Waiting for a key repaints at once.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  std::string repaint;
  while (repaint.empty() && std::chrono::steady_clock::now() < give_up) {
    // No Present is called here: the repaint has to come from waiting for a key. The loop gives up
    // after two seconds, so a missing repaint fails the checks below instead of hanging the test.
    backend.KeyWaiting();
    repaint = Drain(pty.master, 10);
  }
  repaint += Drain(pty.master, 100);
  // A fresh emulator knows nothing of earlier output, so the repaint must be complete in itself.
  // It also has to hold the line drawn while the request was showing.
  Emulator large;
  large.Feed(repaint);
  EXPECT_EQ(large.Text(1, 1, 3), U"╔══");
  EXPECT_EQ(large.Text(22, 10, 18), U"2. Lotto auswerten");
  EXPECT_EQ(large.Text(35, 5, 11), U" Hauptmenü ");

  backend.Restore();
  EXPECT_TRUE(pty.Cooked());
}

// The backend on a pty of the given size; what it sends is read into an
// emulator of that size.
struct SizedTerminal {
  // Takes columns first, while the emulator wants rows first. The pty gets its size before the
  // backend is made, so the backend finds it from the start.
  SizedTerminal(int columns, int rows) : emulator(rows, columns) {
    pty.Resize(columns, rows);
    backend = std::make_unique<TerminalBackend>(pty.terminal, pty.terminal, "UTF-8");
  }
  void Present(const ScreenBuffer& screen) {
    backend->Present(screen);
    emulator.Feed(Drain(pty.master, 50));
  }
  void Restore() {
    backend->Restore();
    emulator.Feed(Drain(pty.master, 50));
  }
  Pty pty;
  Emulator emulator;
  // Declared last and so destroyed first, while the pty it writes to is still open.
  std::unique_ptr<TerminalBackend> backend;
};

// Whether 24 rows are enough depends on the content: the frame ends on row 24, so nothing is lost.
// One column or one row less brings the request.
TEST(TerminalSizeTest, EightyByTwentyFourIsEnoughUnlessRowTwentyFiveIsDrawnOn) {
  const struct {
    int columns, rows;
    const char32_t* request;  // null: the screen is shown
  } sizes[] = {
      {80, 24, nullptr},
      {100, 30, nullptr},
      {79, 24, U"Bitte das Terminal auf mindestens 80x24 Zeichen vergrößern"},
      {80, 23, U"Bitte das Terminal auf mindestens 80x24 Zeichen vergrößern"},
  };
  for (const auto& size : sizes) {
    SCOPED_TRACE(testing::Message() << size.columns << "x" << size.rows);
    SizedTerminal terminal(size.columns, size.rows);
    terminal.Present(FramedScreen());
    if (size.request) {
      EXPECT_EQ(terminal.emulator.Text(1, 1, 58), std::u32string(size.request).substr(0, size.columns));
    } else {
      EXPECT_EQ(terminal.emulator.Text(1, 1, 3), U"╔══") << "nothing scrolled";
      EXPECT_EQ(terminal.emulator.Text(35, 5, 11), U" Hauptmenü ");
      EXPECT_EQ(terminal.emulator.Char(80, 24), U'╝');
    }
  }

  SizedTerminal terminal(80, 24);
  ScreenBuffer screen = FramedScreen();
  // A changed background on blank cells does not count as drawing on row 25.
  for (int column = 1; column <= kScreenColumns; ++column) screen.at(column, kScreenRows).bg = 1;  // cleared in blue
  terminal.Present(screen);
  EXPECT_EQ(terminal.emulator.Text(35, 5, 11), U" Hauptmenü ") << "blanks on row 25 show nothing that is lost";
  // Text on row 25 makes the terminal too small in mid-run: the request now names 25 rows and
  // replaces the screen.
  Write(screen, 70, kScreenRows, "Weiter");
  terminal.Present(screen);
  EXPECT_EQ(terminal.emulator.Text(1, 1, 58), U"Bitte das Terminal auf mindestens 80x25 Zeichen vergrößern");
  EXPECT_EQ(terminal.emulator.Char(1, 5), U' ');
  // With the row blank again the 24 rows are enough, and the whole screen must come back without a
  // resize.
  Write(screen, 70, kScreenRows, "      ");
  terminal.Present(screen);
  EXPECT_EQ(terminal.emulator.Text(1, 1, 3), U"╔══");
  EXPECT_EQ(terminal.emulator.Text(35, 5, 11), U" Hauptmenü ");
}

// On 25 rows the cursor's row exists and is free. On 24 the frame fills the terminal, so it has to
// move up by one row: its lower edge goes from 24 to 23 and the message gets row 24. Either way
// the edge stands just above the message.
TEST(TerminalSizeTest, TheLineUnderTheScreenIsAFreshOneOnTwentyFourRows) {
  for (int rows : {24, 25}) {
    SCOPED_TRACE(testing::Message() << rows << " rows");
    SizedTerminal terminal(80, rows);
    ScreenBuffer screen = FramedScreen();
    screen.cursorColumn = 1;  // where a run-time error leaves the cursor
    screen.cursorRow = kScreenRows;
    screen.cursorVisible = true;
    terminal.Present(screen);
    terminal.Restore();
    EXPECT_TRUE(terminal.emulator.CursorVisible());
    EXPECT_EQ(terminal.emulator.CursorColumn(), 1);
    EXPECT_EQ(terminal.emulator.CursorRow(), rows);
    terminal.emulator.Feed("Runtime error 2");
    // The sixteenth character is a blank, so nothing of the old row is left behind the message.
    EXPECT_EQ(terminal.emulator.Text(1, rows, 16), U"Runtime error 2 ");
    EXPECT_EQ(terminal.emulator.Text(1, rows - 1, 3), U"╚══") << "the frame whole above the message";
    EXPECT_EQ(terminal.emulator.Char(80, rows - 1), U'╝');
  }
}

// A child process running body on the pty; what it sends is read while the
// test waits for it.
class Child {
 public:
  template <typename Body>
  Child(const Pty& pty, Body body) : pty_(pty) {
    // The body runs in a copy of the test process, so a fatal signal there leaves the test itself
    // alive.
    pid_ = fork();
    if (pid_ == 0) {
      // The crashes are intended and should leave no core files.
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      setpgid(0, 0);                                     // a group of its own, which may stop
      dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);  // a sanitizer's report of the crash is no news here
      body();
      // Leaves without destructors or exit handlers of the copied test process; otherwise the
      // child would go on as a second test run.
      _exit(0);
    }
  }
  ~Child() {
    // An ended child has been waited for already, and its process number may belong to another
    // process by now.
    if (ended_) return;
    // SIGKILL also ends a child that is still stopped.
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  Child(const Child&) = delete;
  Child& operator=(const Child&) = delete;

  // Waits until the child stops or ends; returns the wait status.
  int Wait() {
    int status = 0;
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // WUNTRACED reports a stop as well as an end. The pty is read between the polls, because a
    // child whose output fills it would block and never end.
    while (waitpid(pid_, &status, WNOHANG | WUNTRACED) != pid_) {
      output += Drain(pty_.master, 10);
      if (std::chrono::steady_clock::now() > give_up) {
        ADD_FAILURE() << "the child neither stopped nor ended";
        return -1;
      }
    }
    // Takes what the child sent just before it stopped or ended.
    output += Drain(pty_.master, 50);
    // A stopped child has not ended, so the destructor still has to kill it.
    ended_ = WIFEXITED(status) || WIFSIGNALED(status);
    return status;
  }
  void Continue() const { kill(pid_, SIGCONT); }

  // Grows with each Wait; a test that wants just the later output clears it in between.
  std::string output;

 private:
  // A reference, so the Pty must be declared before the Child and outlive it.
  const Pty& pty_;
  pid_t pid_ = -1;
  bool ended_ = false;
};

// The parameter is the signal number.
class FatalSignalTest : public testing::TestWithParam<int> {};

TEST_P(FatalSignalTest, HandsTheTerminalBackAndDiesOfTheSignal) {
  const int signal = GetParam();
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.Resize(80, 25);
  Child child(pty, [&] {
    // Whatever the test run inherited (nohup, a background shell ignores
    // some): the program is to die of the signal, as it does by default.
    std::signal(signal, SIG_DFL);
    TerminalBackend backend(pty.terminal, pty.terminal, "UTF-8");
    backend.Present(FramedScreen());
    raise(signal);
  });
  const int status = child.Wait();
  // Read by the parent once the child is gone, so it shows what the signal handling put back
  // before the process died.
  EXPECT_TRUE(pty.Cooked());
  Emulator emulator;
  emulator.Feed(child.output);
  EXPECT_EQ(emulator.Text(35, 5, 11), U" Hauptmenü ") << "the screen stays";
  // The frame hides the cursor, so a visible one comes from the hand-back.
  EXPECT_TRUE(emulator.CursorVisible());
  EXPECT_EQ(emulator.CursorRow(), 25);
  emulator.Feed("x");
  const VTermScreenCell after = emulator.Cell(1, 25);
  EXPECT_TRUE(VTERM_COLOR_IS_DEFAULT_FG(&after.fg));
#ifdef __SANITIZE_ADDRESS__
  const bool sanitizerTakesIt = signal == SIGSEGV;  // the address sanitizer reports it itself
#else
  const bool sanitizerTakesIt = false;
#endif
  if (sanitizerTakesIt) {
    // Here the status may differ, but the child must not end as if nothing had happened.
    EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  } else {
    ASSERT_TRUE(WIFSIGNALED(status)) << "status " << status;
    // After the hand-back the process must still die of the signal itself, so that the caller,
    // such as a shell, sees the true cause.
    EXPECT_EQ(WTERMSIG(status), signal);
  }
}

// The signal's short name, such as INT, becomes the end of the test's name.
INSTANTIATE_TEST_SUITE_P(Signals, FatalSignalTest, testing::Values(SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGABRT),
                         [](const testing::TestParamInfo<int>& info) { return std::string(sigabbrev_np(info.param)); });

TEST(StopSignalTest, CtrlZHandsBackAndContinueTakesTheTerminalAgain) {
  Pty pty;
  ASSERT_GE(pty.terminal, 0);
  pty.Resize(80, 25);
  Child child(pty, [&] {
    std::signal(SIGTSTP, SIG_DFL);  // stops, whatever the test run inherited
    TerminalBackend backend(pty.terminal, pty.terminal, "UTF-8");
    const ScreenBuffer screen = FramedScreen();
    backend.Present(screen);
    // The child stops in here and goes on with the next line after the parent's SIGCONT.
    raise(SIGTSTP);
    backend.Present(screen);  // continued: the same screen once more
    termios modes{};
    // Asked in the child while its backend still holds the terminal; the exit code carries the
    // answer to the parent, 0 for raw mode.
    tcgetattr(pty.terminal, &modes);
    _exit((modes.c_lflag & ICANON) ? 1 : 0);
  });
  const int stopped = child.Wait();
  // Without the stop there is nothing to continue, so the test ends here.
  ASSERT_TRUE(WIFSTOPPED(stopped)) << "status " << stopped;
  EXPECT_TRUE(pty.Cooked());
  Emulator emulator;
  emulator.Feed(child.output);
  EXPECT_TRUE(emulator.CursorVisible());
  EXPECT_EQ(emulator.CursorRow(), 25);

  // Clears the emulator, so that the frame seen at the end can just come from the repaint after
  // the continue.
  emulator.Feed("\x1b[2J$ fg");  // the shell meanwhile
  // Drops what was fed already; the second Wait then leaves just the output sent since the
  // continue.
  child.output.clear();
  child.Continue();
  const int ended = child.Wait();
  ASSERT_TRUE(WIFEXITED(ended)) << "status " << ended;
  EXPECT_EQ(WEXITSTATUS(ended), 0) << "raw mode again after the continue";
  emulator.Feed(child.output);
  EXPECT_EQ(emulator.Text(1, 1, 3), U"╔══");
  EXPECT_EQ(emulator.Text(35, 5, 11), U" Hauptmenü ");
}

}  // namespace

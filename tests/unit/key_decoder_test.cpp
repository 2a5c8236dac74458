// Key decoding: the bytes terminals send, with the times they come at, and
// the DOS key codes they must give. The last tests feed the same bytes through
// the terminal backend's input, a pipe.
#include "platform/key_decoder.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/runtime_error.h"
#include "platform/terminal_backend.h"

namespace {

// One look at the terminal: the bytes found at atMs; no bytes means the look
// found nothing.
struct Look {
  // A std::string and not a char pointer, because a NUL is a byte to be decoded too; such a case
  // must give the length, as Ctrl-Space does.
  std::string bytes;
  // Milliseconds on a clock of the case's own. The decoder is told the time with each call, so no
  // case has to sleep, and the times must not run backwards within a case.
  std::int64_t atMs;
};

struct DecodeCase {
  // Also becomes the name of the generated test, so it must stay unique after every character but
  // letters and digits has turned into an underscore.
  const char* name;
  std::vector<Look> looks;
  // All codes in one flat list. In the table a 0 begins a pair: {0, 72, 'x'} is cursor up followed
  // by x.
  std::vector<int> keys;
};

// The DOS codes of a key as the key tables list them: an extended key as 0
// and its scan code.
void AddCodes(std::vector<int>& codes, Key key) {
  // The cast keeps codes from 128 up, such as 132 for ä, from becoming negative ints where the
  // code is held in a signed char.
  codes.push_back(static_cast<std::uint8_t>(key.code));
  if (key.IsExtended()) codes.push_back(key.scanCode);
}

std::vector<int> Decode(const std::vector<Look>& looks) {
  // A new decoder for each case, so that no held bytes or times pass from one case to the next.
  KeyDecoder decoder;
  std::vector<int> keys;
  for (const Look& look : looks) {
    // An empty look only tells the decoder the time. Nothing settles after the last look, so a
    // held Esc appears only if the case adds a later empty look. The keys are taken after every
    // look, but the result does not say which look gave them; a case about timing has to stop at
    // the moment in question.
    if (look.bytes.empty())
      decoder.Settle(look.atMs);
    else
      decoder.Feed(look.bytes, look.atMs);
    while (decoder.HasKey()) AddCodes(keys, decoder.PopKey());
  }
  return keys;
}

// Example of the timing: an Esc at 0 gives nothing when the last look is at 24, and 27 when it is
// at 25. Cases of dropped bytes end with a look at 100 where a held rest could otherwise come out
// late unnoticed. Some strings are split after a hex escape because C++ takes every following hex
// digit into it: "\x1b" "a" is Esc and a, while "\x1ba" would be one number too large for a char.
const DecodeCase kCases[] = {
    {"printable bytes as themselves", {{"a1 Z~", 0}}, {'a', '1', ' ', 'Z', '~'}},
    {"Return as CR", {{"\r", 0}}, {13}},
    {"Return as LF", {{"\n", 0}}, {13}},
    {"CR LF is one Return", {{"\r\n\r\n", 0}}, {13, 13}},
    {"two LF are two Returns", {{"\n\n", 0}}, {13, 13}},
    {"Backspace as DEL and as BS", {{"\x7f\b", 0}}, {8, 8}},
    {"Ctrl-Space gives nothing", {{std::string("\0x", 2), 0}}, {'x'}},
    {"cursor keys, CSI form", {{"\x1b[A\x1b[B\x1b[C\x1b[D", 0}}, {0, 72, 0, 80, 0, 77, 0, 75}},
    {"cursor keys, SS3 form", {{"\x1bOA\x1bOB\x1bOC\x1bOD", 0}}, {0, 72, 0, 80, 0, 77, 0, 75}},
    {"Home and End, xterm forms", {{"\x1b[H\x1b[F\x1bOH\x1bOF", 0}}, {0, 71, 0, 79, 0, 71, 0, 79}},
    {"Home and End, VT forms", {{"\x1b[1~\x1b[4~", 0}}, {0, 71, 0, 79}},
    {"Home and End, rxvt forms", {{"\x1b[7~\x1b[8~", 0}}, {0, 71, 0, 79}},
    {"PgUp and PgDn", {{"\x1b[5~\x1b[6~", 0}}, {0, 73, 0, 81}},
    {"Ins and Del", {{"\x1b[2~\x1b[3~", 0}}, {0, 82, 0, 83}},
    {"a sequence in pieces", {{"\x1b", 0}, {"[", 3}, {"6", 6}, {"~", 9}}, {0, 81}},
    {"lone Esc waits for its 25 ms", {{"\x1b", 0}, {"", 10}, {"", 24}}, {}},
    {"lone Esc after 25 ms", {{"\x1b", 0}, {"", 10}, {"", 25}}, {27}},
    {"Esc then a key after its 25 ms", {{"\x1b", 0}, {"", 25}, {"1", 30}}, {27, '1'}},
    {"three Esc in one read", {{"\x1b\x1b\x1b", 0}, {"", 30}}, {27, 27, 27}},
    {"the Esc timeout counts from the last byte", {{"\x1b", 0}, {"\x1b", 20}, {"", 30}, {"", 45}}, {27, 27}},
    // Function keys: F1..F10 0 + 59..68, F11/F12 0 + 133/134; with Shift 84.., 135/136; Ctrl 94.., 137/138;
    // Alt 104.., 139/140.
    {"F1..F4, SS3 form", {{"\x1bOP\x1bOQ\x1bOR\x1bOS", 0}}, {0, 59, 0, 60, 0, 61, 0, 62}},
    {"F1..F12, VT form",
     {{"\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~\x1b[23~\x1b[24~", 0}},
     {0, 59, 0, 60, 0, 61, 0, 62, 0, 63, 0, 64, 0, 65, 0, 66, 0, 67, 0, 68, 0, 133, 0, 134}},
    {"F1..F5, Linux console form", {{"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", 0}}, {0, 59, 0, 60, 0, 61, 0, 62, 0, 63}},
    {"F-keys with Shift, xterm form",
     {{"\x1b[1;2P\x1b[1;2S\x1b[15;2~\x1b[21;2~\x1b[24;2~", 0}},
     {0, 84, 0, 87, 0, 88, 0, 93, 0, 136}},
    {"F-keys with Ctrl, xterm form", {{"\x1b[1;5P\x1b[15;5~\x1b[21;5~\x1b[23;5~", 0}}, {0, 94, 0, 98, 0, 103, 0, 137}},
    {"F-keys with Alt, xterm form", {{"\x1b[1;3Q\x1b[20;3~\x1b[24;3~", 0}}, {0, 105, 0, 112, 0, 140}},
    {"F-keys with the modifier alone, older xterm form", {{"\x1bO2P\x1bO5S", 0}}, {0, 84, 0, 97}},
    {"F-keys with Shift, rxvt form",
     {{"\x1b[25~\x1b[26~\x1b[28~\x1b[34~\x1b[23$\x1b[24$", 0}},
     {0, 86, 0, 87, 0, 88, 0, 93, 0, 135, 0, 136}},
    {"F-keys with Ctrl and Ctrl+Shift, rxvt form", {{"\x1b[11^\x1b[24^\x1b[12@", 0}}, {0, 94, 0, 138, 0, 95}},
    {"F-keys with Alt, as Esc before the key", {{"\x1b\x1b[11~\x1b\x1bOS\x1b\x1b[[E", 0}}, {0, 104, 0, 107, 0, 108}},
    {"Alt goes before Ctrl before Shift", {{"\x1b[1;8P\x1b[1;6P\x1b[15;4~", 0}}, {0, 104, 0, 94, 0, 108}},
    {"cursor keys with Ctrl, xterm form",
     {{"\x1b[1;5A\x1b[1;5B\x1b[1;5C\x1b[1;5D\x1b[1;5H\x1b[1;5F\x1b[5;5~\x1b[6;5~\x1b[2;5~\x1b[3;5~", 0}},
     {0, 141, 0, 145, 0, 116, 0, 115, 0, 119, 0, 117, 0, 132, 0, 118, 0, 146, 0, 147}},
    {"cursor keys with Alt, xterm form",
     {{"\x1b[1;3A\x1b[1;3B\x1b[1;3C\x1b[1;3D\x1b[1;3H\x1b[1;3F\x1b[5;3~\x1b[6;3~\x1b[2;3~\x1b[3;3~", 0}},
     {0, 152, 0, 160, 0, 157, 0, 155, 0, 151, 0, 159, 0, 153, 0, 161, 0, 162, 0, 163}},
    {"cursor keys with Shift are the plain keys",
     {{"\x1b[1;2A\x1b[1;2D\x1b[5;2~\x1b[a\x1b[d", 0}},
     {0, 72, 0, 75, 0, 73, 0, 72, 0, 75}},
    {"cursor keys with Ctrl, rxvt form", {{"\x1bOa\x1bOd\x1b[5^", 0}}, {0, 141, 0, 115, 0, 132}},
    {"cursor key with Alt, as Esc before the key", {{"\x1b\x1b[A", 0}}, {0, 152}},
    {"modified key in pieces", {{"\x1b[1;5", 0}, {"A", 5}}, {0, 141}},
    {"unknown and malformed keys dropped",
     {{"\x1b[16~\x1b[99~\x1b[1;0A\x1b[2;5A\x1b[;5~\x1b[1;5X\x1bOM\x1bO5~\x1b[1;2;3A\x1b[[Fx", 0}, {"", 100}},
     {'x'}},
    // Alt with a key: Esc and the key within the Esc time.
    {"Alt with letters of both cases",
     {{"\x1bq\x1bp\x1b"
       "a\x1bL\x1bZ\x1bm\x1b"
       "E\x1bo",
       0}},
     {0, 16, 0, 25, 0, 30, 0, 38, 0, 44, 0, 50, 0, 18, 0, 24}},
    {"Alt with digits, minus and equals",
     {{"\x1b"
       "1\x1b"
       "2\x1b"
       "9\x1b"
       "0\x1b-\x1b=",
       0}},
     {0, 120, 0, 121, 0, 128, 0, 129, 0, 130, 0, 131}},
    {"Alt with a key in pieces", {{"\x1b", 0}, {"x", 10}}, {0, 45}},
    {"Alt with a key that has no Alt code dropped, never Esc",
     {{"\x1b\r\x1b;\x1b \x1b\x7f\x1b\x01\x1b~\x1b\xff"
       "k",
       0},
      {"", 100}},
     {'k'}},
    {"Alt with an umlaut dropped", {{"\x1b\xc3", 0}, {"\xa4", 5}, {"b\x1b\xe2\x95\x94", 6}}, {'b'}},
    {"two Esc and a key: the first is the Esc key",
     {{"\x1b\x1bx\x1b\x1b\x1b"
       "5",
       0}},
     {27, 0, 45, 27, 27, 0, 124}},
    {"unfinished sequence dropped, not Esc", {{"\x1b[", 0}, {"", 30}, {"\x1bO", 40}, {"", 70}}, {}},
    {"unfinished sequence then a key", {{"\x1b[1", 0}, {"", 30}, {"5", 31}}, {'5'}},
    {"long parameter string dropped", {{"\x1b[1;2;3;4;5;6;7;8;9;10;11~A", 0}}, {'A'}},
    {"umlauts and sharp s from UTF-8",
     {{"\xc3\xa4\xc3\xb6\xc3\xbc\xc3\x84\xc3\x96\xc3\x9c\xc3\x9f", 0}},
     {132, 148, 129, 142, 153, 154, 225}},
    {"UTF-8 character in pieces", {{"\xc3", 0}, {"\xa4", 1}}, {132}},
    {"UTF-8 without a CP437 form dropped",
     {{"\xe2\x82\xac"
       "a",
       0}},
     {'a'}},
    {"broken UTF-8 dropped",
     {{"\xc3"
       "a\xa4\xff"
       "b",
       0}},
     {'a', 'b'}},
    {"box character from UTF-8", {{"\xe2\x95\x94", 0}}, {201}},
};

class KeyDecoderTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(KeyDecoderTest, GivesTheDosKeyCodes) { EXPECT_EQ(Decode(GetParam().looks), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(Sequences, KeyDecoderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DecodeCase>& info) {
                           // GoogleTest accepts only letters, digits and underscores here and
                           // stops at a duplicate: "CR LF is one Return" becomes
                           // CR_LF_is_one_Return.
                           std::string name;
                           for (const char* c = info.param.name; *c; ++c) name += std::isalnum(*c) ? *c : '_';
                           return name;
                         });

TEST(KeyDecoderDeadline, SaysWhenHeldBytesAreDecided) {
  KeyDecoder decoder;
  // -1 means that no bytes are held, so a caller has no time limit to wait for.
  EXPECT_EQ(decoder.Deadline(), -1);
  decoder.Feed("\x1b", 100);
  EXPECT_EQ(decoder.Deadline(), 125);
  decoder.Feed("[", 110);
  // Counted from the last byte, 110 + 25, and not from the Esc at 100.
  EXPECT_EQ(decoder.Deadline(), 135);
  // This completes cursor up. The key is still waiting to be popped, but a finished key sets no
  // deadline; only undecided bytes do.
  decoder.Feed("A", 111);
  EXPECT_EQ(decoder.Deadline(), -1);
}

// The backend reading keys from a pipe, as when the program's input is no terminal.
class TerminalInputTest : public testing::Test {
 protected:
  void SetUp() override {
    // pipe() puts the read end in keys_[0], which the backend gets, and the write end in keys_[1],
    // which the test types into.
    ASSERT_EQ(pipe(keys_), 0);
    // Whatever the backend writes to its output is thrown away here, so it does not mix with the
    // test's report.
    output_ = open("/dev/null", O_WRONLY);
    ASSERT_GE(output_, 0);
    // Made last, since it needs both descriptors open.
    backend_ = std::make_unique<TerminalBackend>(keys_[0], output_, "UTF-8");
  }
  void TearDown() override {
    // The backend goes first, while the descriptors it was given are still open.
    backend_.reset();
    // A test may have closed the write end already and set it to -1. Closing the old number again
    // could hit another file that has since been given it.
    if (keys_[1] >= 0) close(keys_[1]);
    close(keys_[0]);
    close(output_);
  }
  // A short write counts as a failure. The assertion leaves only this helper, so the test itself
  // runs on after it.
  void Type(std::string_view bytes) { ASSERT_EQ(write(keys_[1], bytes.data(), bytes.size()), ssize_t(bytes.size())); }

  int keys_[2] = {-1, -1};
  int output_ = -1;
  // Held by pointer so that SetUp can build it after the pipe and TearDown can destroy it before
  // the descriptors are closed.
  std::unique_ptr<TerminalBackend> backend_;
};

TEST_F(TerminalInputTest, NextKeyDecodesWhatComes) {
  Type("\x1b[Ax\xc3\xbc\r");
  // Four keys but five codes, as cursor up adds two. The loop counts codes and so stops after the
  // fourth key, without asking for one that was never typed.
  const std::vector<int> expected = {0, 72, 'x', 129, 13};
  std::vector<int> keys;
  while (keys.size() < expected.size()) AddCodes(keys, backend_->NextKey());
  EXPECT_EQ(keys, expected);
}

TEST_F(TerminalInputTest, NextKeyGivesALoneEscAfterItsTimeout) {
  Type("\x1b");
  // The clock starts after the write, so the byte may already have been in the pipe a moment; the
  // lower bound below leaves room for it.
  const auto start = std::chrono::steady_clock::now();
  EXPECT_EQ(backend_->NextKey(), PlainKey(27));
  const auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(KeyDecoder::kEscTimeoutMs - 5));  // the coarse clock's grain
  // Far above the timeout to allow for a busy machine, yet it shows that the Esc does not wait for
  // another byte.
  EXPECT_LT(waited, std::chrono::milliseconds(500));
}

TEST_F(TerminalInputTest, KeyWaitingSeesTypedKeysWithoutTakingThem) {
  EXPECT_FALSE(backend_->KeyWaiting());
  Type("7");
  // The limit makes a backend that never sees the key fail the test instead of hanging it.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(2);
  while (!backend_->KeyWaiting() && std::chrono::steady_clock::now() < give_up) {
  }
  // Asked once more after the loop has seen the key: had the question taken it, this and the next
  // line would fail.
  EXPECT_TRUE(backend_->KeyWaiting());
  EXPECT_EQ(backend_->NextKey(), PlainKey('7'));
  EXPECT_FALSE(backend_->KeyWaiting());
}

TEST_F(TerminalInputTest, EndOfInputIsARuntimeErrorAfterTheLastKey) {
  Type("a\x1b");
  // With the only write end closed, the reader still gets the two bytes in the pipe and only then
  // the end of input.
  close(keys_[1]);
  // Tells TearDown that this end is closed.
  keys_[1] = -1;
  EXPECT_EQ(backend_->NextKey(), PlainKey('a'));
  EXPECT_EQ(backend_->NextKey(), PlainKey(27));  // an Esc at the end is the Esc key at once
  try {
    // Both typed keys are taken by now, so this call meets the bare end of the input.
    backend_->NextKey();
    FAIL() << "no error at the end of the input";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.code, 100);
  }
}

}  // namespace

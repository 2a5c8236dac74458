#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <type_traits>

// Text held as CP437 cannot be converted a second time, and UTF-8 text cannot
// reach a widget without the conversion.
static_assert(!std::is_invocable_v<decltype(&Cp437), const std::string&>);
static_assert(!std::is_invocable_v<decltype(&Cp437), std::string_view>);
static_assert(!std::is_convertible_v<Utf8Text, Cp437Text>);
static_assert(!std::is_convertible_v<Utf8Text, std::string_view>);
static_assert(std::is_convertible_v<std::string, Cp437Text>);

TEST(Cp437, ConvertsTheProgramsTextBothWays) {
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      {"Hauptmenü", "Hauptmen\x81"},
      {"äöüÄÖÜß", "\x84\x94\x81\x8E\x99\x9A\xE1"},
      {"╔═╗║╚╝╟─╢", "\xC9\xCD\xBB\xBA\xC8\xBC\xC7\xC4\xB6"},
      {"plain ASCII 0-9", "plain ASCII 0-9"},
      {"€", "?"},           // no CP437 form
      {"a\x80z", "a?z"},    // a lone continuation byte
      {"a\xC3", "a?"},      // a sequence cut off at the end
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp437(Utf8Text(c.utf8)), c.cp437);
  }
  EXPECT_EQ(Cp437TextToUtf8("Hauptmen\x81\r\n"), "Hauptmenü\r\n");
}

TEST(Cp437, ShowsGlyphsForControlCodes) {
  EXPECT_EQ(Cp437ToUnicode(1), U'\u263A');
  EXPECT_EQ(Cp437ToUnicode(27), U'\u2190');
  EXPECT_EQ(Cp437ToUnicode(127), U'\u2302');
  EXPECT_EQ(Cp437ToUtf8(0xDB), "█");
}

TEST(Cp437, BrokenUtf8ShowsAsOneQuestionMarkPerByte) {
  const struct {
    const char* utf8;
    const char* cp437;
  } cases[] = {
      {"\xC0\xAF", "??"},         // overlong "/"
      {"\xED\xA0\x80", "???"},    // a surrogate half
      {"\xE2\x82", "??"},         // cut off
      {"\xC3\xA4\xFF", "\x84?"},  // ä, then no UTF-8
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.utf8)));
    EXPECT_EQ(Cp437(Utf8Text(c.utf8)), c.cp437);
  }
}

TEST(Cp437, UpperCaseKnowsTheAccentedLetters) {
  EXPECT_EQ(Cp437Upper(Cp437("zäh-öl_müll.z6")), Cp437("ZÄH-ÖL_MÜLL.Z6"));
  EXPECT_EQ(Cp437Upper(Cp437("éçåæñ")), Cp437("ÉÇÅÆÑ"));
  EXPECT_EQ(Cp437Upper(Cp437("ßáÿ ╔1")), Cp437("ßáÿ ╔1"));  // no capital in the code page
}

TEST(TerminalLine, NoControlCharacterPasses) {
  const struct {
    const char* text;
    const char* shown;
  } cases[] = {
      {"X\x1B]0;PWNED\x07\\Y.z6", "X←]0;PWNED•\\Y.z6"},  // would set the terminal title
      {"a\r\nb\tc\x7F", "a♪◙b○c⌂"},
      {"\xC2\x9B"
       "2J",
       "┬¢2J"},                                              // CSI as a C1 control in UTF-8
      {"Zeilen, höchstens 3000", "Zeilen, höchstens 3000"},  // UTF-8 text stays
      {"NORMAL\\Z\x84h.Z6", "NORMAL\\Zäh.Z6"},               // a CP437 name shows its glyphs
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(TerminalLine(c.text), c.shown);
  }
}

#include "platform/cp437.h"

#include <gtest/gtest.h>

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
    EXPECT_EQ(Cp437(c.utf8), c.cp437);
  }
  EXPECT_EQ(Cp437TextToUtf8("Hauptmen\x81\r\n"), "Hauptmenü\r\n");
}

TEST(Cp437, ShowsGlyphsForControlCodes) {
  EXPECT_EQ(Cp437ToUnicode(1), U'\u263A');
  EXPECT_EQ(Cp437ToUnicode(27), U'\u2190');
  EXPECT_EQ(Cp437ToUnicode(127), U'\u2302');
  EXPECT_EQ(Cp437ToUtf8(0xDB), "█");
}

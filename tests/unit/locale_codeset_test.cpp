/*
 * Checks that the codeset is cut from between a locale name's dot and any @, with ANSI_X3.4-1968
 * when there is none, and that codeset names compare regardless of case and separators.
 */
#include "platform/locale_codeset.h"

#include <gtest/gtest.h>

TEST(LocaleCodeset, ALocaleNameGivesItsCodesetAfterTheDot) {
  const struct {
    const char* name;
    const char* codeset;
  } cases[] = {
      {"de_DE.UTF-8", "UTF-8"},
      {"de_DE.ISO-8859-15@euro", "ISO-8859-15"},
      {"de_DE@euro", "ANSI_X3.4-1968"},
      {"de_DE", "ANSI_X3.4-1968"},
      {"de_DE.", "ANSI_X3.4-1968"},
      {"C", "ANSI_X3.4-1968"},
  };
  for (const auto& c : cases) EXPECT_EQ(CodesetInLocaleName(c.name), c.codeset) << c.name;
}

TEST(LocaleCodeset, NamesOfOneCodesetAreTheSame) {
  EXPECT_TRUE(SameCodeset("UTF-8", "utf8"));
  EXPECT_TRUE(SameCodeset("ISO-8859-1", "iso_8859_1"));
  // One name being the start of the other is not enough.
  EXPECT_FALSE(SameCodeset("ISO-8859-1", "ISO-8859-15"));
}

#include "platform/file_names.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

TEST(FileNames, DecodedFromTheLocaleIntoCp437WhereTheyCanBe) {
  const struct {
    const char* name;
    const char* codeset;
    std::optional<std::string> cp437;
  } cases[] = {
      {"Z\xC3\xA4h.z6", "UTF-8", "Z\x84h.z6"},
      {"\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F.Z6", "UTF-8", "\x8E\x99\x9A\xE1.Z6"},
      {"Z\xC3\xA4h.z6", "ANSI_X3.4-1968", "Z\x84h.z6"},  // the C locale: taken as UTF-8
      {"Z\xE4h.z6", "ISO-8859-1", "Z\x84h.z6"},
      {"Z\xE4h.z6", "UTF-8", std::nullopt},        // no UTF-8
      {"\xE2\x82\xAC.Z6", "UTF-8", std::nullopt},  // the euro sign has no CP437 form
      {"\xE2\x98\xBA.Z6", "UTF-8", std::nullopt},  // nor the smiley CP437 shows for byte 1
      {"\xC2\x9B.Z6", "UTF-8", std::nullopt},      // a C1 control
      {"\x9B.Z6", "ISO-8859-1", std::nullopt},     // the same in Latin-1
      {"A\x1B"
       "B.Z6",
       "UTF-8",
       "A\x1B"
       "B.Z6"},  // decoded; DOS refuses it
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.name)) + " in " + c.codeset);
    EXPECT_EQ(NameToCp437(c.name, c.codeset), c.cp437);
    if (c.cp437) {
      EXPECT_EQ(NameFromCp437(*c.cp437, c.codeset), c.name);
    }
  }
  EXPECT_EQ(NameFromCp437("\xC9.Z6", "ISO-8859-1"), "\xC9.Z6");  // no Latin-1 form: the byte as it is
}

TEST(FileNames, DosRefusesControlCharactersAndItsSeparators) {
  EXPECT_TRUE(IsDosName("ZUFALLSZ.Z6"));
  EXPECT_TRUE(IsDosName("Z\x84h-1_2 3.z6"));
  for (const char c : std::string("\x01\x07\x1B\x1F\x7F\"*+,/:;<=>?[\\]|")) {
    SCOPED_TRACE(static_cast<int>(c));
    EXPECT_FALSE(IsDosName(std::string("A") + c + "B.Z6"));
  }
}

// The shipped operating manual data/hilfe.hlp keeps the rules of the viewer:
// at most 200 lines of at most 78 CP437 characters, CR LF line ends, no
// control bytes, German text in CP437 (not UTF-8).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.h"

namespace {

std::string ShippedManual() {
  std::ifstream in(std::string(KUGELFIX_DATA_DIR) + "/hilfe.hlp", std::ios::binary);
  EXPECT_TRUE(in) << "data/hilfe.hlp is missing";
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ShippedManual, FitsTheViewer) {
  const std::string file = ShippedManual();
  ASSERT_FALSE(file.empty());
  ASSERT_EQ(file.substr(file.size() - 2), "\r\n") << "the last line ends with CR LF";
  std::vector<std::string> lines;
  for (std::size_t start = 0; start < file.size();) {
    const std::size_t end = file.find("\r\n", start);
    lines.push_back(file.substr(start, end - start));
    start = end + 2;
  }
  EXPECT_LE(lines.size(), 200u);
  EXPECT_GE(lines.size(), 100u) << "a manual, not a stub";
  // The German letters of CP437: ä ö ü Ä Ö Ü ß.
  const std::set<unsigned char> umlauts = {0x84, 0x94, 0x81, 0x8E, 0x99, 0x9A, 0xE1};
  int umlautCount = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(testing::Message() << "line " << i + 1 << ": " << Cp437TextToUtf8(lines[i]));
    EXPECT_LE(lines[i].size(), 78u);
    for (unsigned char byte : lines[i]) {
      EXPECT_TRUE(byte >= 32 && byte != 127) << "control byte " << int{byte};
      if (byte >= 128) {
        EXPECT_TRUE(umlauts.count(byte)) << "byte " << int{byte} << " is no German CP437 letter";
        ++umlautCount;
      }
    }
  }
  EXPECT_GT(umlautCount, 0);
  const std::string text = Cp437TextToUtf8(file);
  for (const char* word : {"Bedienungsanleitung", "Vorauswahl - Menü", "Hauptmenü", "Lotto spielen", "Lotto auswerten",
                           "Ein / Ausgabe", "Zahlen filtern", "Farbeinstellungen", "szahlen.dat", "mzahlen.dat",
                           "sset.set", "hilfe.hlp", "tab609.vew", "Esc", "kugelfix heute", "dzahlen.dat",
                           "superz.dat", "KUGELFIX_GEBUEHR"}) {
    EXPECT_NE(text.find(word), std::string::npos) << word;
  }
}

}  // namespace

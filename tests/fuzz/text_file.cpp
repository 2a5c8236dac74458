// The text-file rules: ReadTextFile on any bytes keeps the DOS rules (a
// Ctrl-Z ends the file, lines end in LF with one CR before it dropped, a last
// line without line end counts); an appended line reads back as the new last
// line after the old ones; ConvertField on any field.
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/files.h"
#include "platform/runtime_error.h"

namespace {

// The same rules, written out plainly.
std::vector<std::string> ExpectedLines(std::string_view bytes) {
  bytes = bytes.substr(0, bytes.find('\x1A'));
  std::vector<std::string> lines;
  while (!bytes.empty()) {
    const std::size_t end = bytes.find('\n');
    std::string line(bytes.substr(0, end));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    bytes = end == std::string_view::npos ? std::string_view{} : bytes.substr(end + 1);
  }
  return lines;
}

void CheckField(std::string_view field) {
  const std::optional<int> value = ConvertField(field);
  // Blanks, an optional sign and one to four digits are always a number.
  std::size_t at = field.find_first_not_of(' ');
  if (at == std::string_view::npos) return;
  const std::size_t digits = field.find_first_not_of("0123456789", at + (field[at] == '+' || field[at] == '-'));
  const std::size_t first = at + (field[at] == '+' || field[at] == '-');
  if (digits != std::string_view::npos || field.size() - first == 0 || field.size() - first > 4) return;
  Require(value.has_value() && *value == std::stoi(std::string(field.substr(at))), "a plain number converts");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = Bytes(data, size);
  CheckField(bytes.substr(0, 6));
  ScratchFolder scratch;
  ScratchFolder::Write("text.txt", bytes);
  try {
    const std::vector<std::string> lines = ReadTextFile("text.txt", {kAllLines, 1 << 20}, "text.txt").lines;
    Require(lines == ExpectedLines(bytes), "lines read by the DOS rules");
    AppendTextLine("text.txt", "*new*\r\n");
    std::vector<std::string> appended = ExpectedLines(ScratchFolder::Read("text.txt"));
    Require(!appended.empty() && appended.back() == "*new*", "the appended line is the last line");
    appended.pop_back();
    Require(appended == lines, "the old lines stay as they were");
    const std::string after = ScratchFolder::Read("text.txt");
    Require(after.size() >= 7 && after.substr(after.size() - 7) == "*new*\r\n", "the file ends with the new line");
  } catch (const RuntimeError&) {
  }
  return 0;
}

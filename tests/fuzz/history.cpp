// The history reader on any content, JSON or CSV: it gives draws that can be
// archived (six different numbers 1..49 ascending, ZZ 0..49 and not among
// them, A/B marks only on a Wednesday, dates in order) from content without
// a NUL byte, or refuses with a message naming the file; nothing else
// escapes (a number beyond the range of a double, say).
#include "archive/draw_history.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    const std::string_view content = Bytes(data, size);
    const DrawHistory history = ReadDrawHistory("f.csv", content);
    Require(content.find('\0') == std::string_view::npos, "a NUL byte is refused");
    for (std::size_t i = 0; i < history.draws.size(); ++i) {
      const HistoryDraw& draw = history.draws[i];
      for (int field = 0; field < kZZ; ++field) {
        const int value = draw.draw.at(field);
        Require(value >= 1 && value <= kNumbers, "a number is 1..49");
        Require(field == 0 || draw.draw.at(field - 1) < value, "the six numbers ascend");
        Require(draw.draw.zz != value, "ZZ is none of the six");
      }
      Require(draw.draw.zz >= 0 && draw.draw.zz <= kNumbers, "ZZ is 0..49");
      Require(draw.mark == 0 || IsWednesday(draw.date), "A and B only on a Wednesday");
      Require(i == 0 || !(draw.date < history.draws[i - 1].date), "dates in order");
    }
  } catch (const HistoryError& error) {
    Require(error.message.rfind("f.csv", 0) == 0, "a refusal names the file");
  }
  return 0;
}

// The history reader on any content, JSON (both forms) or CSV: it gives
// draws that can be archived (six different numbers 1..49 ascending, ZZ
// 0..49 and not among them, A/B marks only on a Wednesday, dates in order
// but in the payout file; its bonus values 0..49, at most two, its quotas
// cents of at most 11 digits) from content without a NUL byte, or refuses
// with a message naming the file; nothing else escapes (a number beyond the
// range of a double, say). Made one, its dated draws are lines of the dated
// archive that read back as they are.
#include "archive/combined_history.h"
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
      Require(history.payouts || i == 0 || !(draw.date < history.draws[i - 1].date), "dates in order");
      Require(draw.superzahl >= kNoSuperzahl && draw.superzahl <= 9, "a Superzahl is 0..9");
      Require(draw.bonus.size() <= 2, "at most two bonus values");
      for (int value : draw.bonus) Require(value >= 0 && value <= kNumbers, "a bonus value is 0..49");
      for (std::int64_t cents : draw.quotas) Require(cents >= kNoQuota && cents <= 99999999999, "cents of 11 digits");
    }
    const CombinedHistory combined = CombineHistories({{"f.csv", history}}, {});
    for (const DatedDraw& draw : combined.dated) {
      const std::string line = DatedLine(draw);
      Require(ParseDatedLine(std::string_view(line).substr(0, line.size() - 2)) == draw, "a dated line reads back");
    }
  } catch (const HistoryError& error) {
    Require(error.message.rfind("f.csv", 0) == 0, "a refusal names the file");
  }
  return 0;
}

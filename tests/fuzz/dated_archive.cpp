// The dated archive's reader on any file: it reads draws that are valid (at
// most kMaxDatedDraws, dates increasing, numbers ascending in 1..49, the
// Superzahl 0..9 or none, the Zusatzzahl none of the six) and that write
// back and read again as the same draws, or refuses the file with the
// run-time error; the file itself never changes.
#include <algorithm>

#include "archive/dated_archive.h"
#include "fuzz/fuzz_support.h"
#include "platform/runtime_error.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = Bytes(data, size);
  ScratchFolder scratch;
  ScratchFolder::Write("dzahlen.dat", bytes);
  try {
    const std::vector<DatedDraw> draws = ReadDatedArchive("dzahlen.dat");
    Require(draws.size() <= static_cast<std::size_t>(kMaxDatedDraws), "at most kMaxDatedDraws draws read");
    for (std::size_t k = 0; k < draws.size(); ++k) {
      const DatedDraw& draw = draws[k];
      Require(k == 0 || draws[k - 1].date < draw.date, "dates increase");
      const SixNumbers& six = draw.draw.numbers;
      Require(six.front() >= 1 && six.back() <= 49 && std::is_sorted(six.begin(), six.end()) &&
                  std::adjacent_find(six.begin(), six.end()) == six.end(),
              "six different numbers 1..49, ascending");
      Require(draw.draw.zz >= 0 && draw.draw.zz <= 49 && std::find(six.begin(), six.end(), draw.draw.zz) == six.end(),
              "the Zusatzzahl is none or another number 1..49");
      Require(draw.superzahl >= kNoSuperzahl && draw.superzahl <= 9, "the Superzahl is none or 0..9");
      for (std::int64_t cents : draw.quotas) Require(cents >= kNoQuota, "a quota is none or cents");
    }
    WriteDatedArchive(draws, "kopie.dat");
    Require(ReadDatedArchive("kopie.dat") == draws, "the draws read write back as they are");
  } catch (const RuntimeError&) {
  }
  Require(ScratchFolder::Read("dzahlen.dat") == bytes, "the archive file stays as it was");
  return 0;
}

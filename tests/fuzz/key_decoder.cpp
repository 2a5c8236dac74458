// The key decoder on any bytes at any timing. The input is a script of steps:
// a step byte whose low three bits are a piece length (0 means Settle) and
// whose high bits the milliseconds since the step before, then the piece.
// Keys come out whole (an extended key with its scan code, a plain key never
// with code 0), and once the terminal stays quiet past the deadline nothing
// is held back.
#include "platform/key_decoder.h"

#include "fuzz/fuzz_support.h"

namespace {

void TakeKeys(KeyDecoder& decoder) {
  while (decoder.HasKey()) {
    const Key key = decoder.PopKey();
    Require(key.IsExtended() ? key.scanCode != 0 : key.scanCode == 0, "an extended key comes with its scan code");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  KeyDecoder decoder;
  std::int64_t now = 1000;
  std::size_t at = 0;
  while (at < size) {
    const std::uint8_t step = data[at++];
    now += (step >> 3) * 2;
    const std::size_t length = std::min<std::size_t>(step & 7, size - at);
    if (length == 0) {
      decoder.Settle(now);
    } else {
      decoder.Feed(Bytes(data + at, length), now);
      at += length;
    }
    const std::int64_t deadline = decoder.Deadline();
    Require(deadline == -1 || deadline > now - KeyDecoder::kEscTimeoutMs - 1, "the deadline lies after the last byte");
    TakeKeys(decoder);
  }
  now += KeyDecoder::kEscTimeoutMs + 1;
  decoder.Settle(now);
  Require(decoder.Deadline() == -1, "nothing is held once the terminal stayed quiet");
  TakeKeys(decoder);
  return 0;
}

// A save appended to a game-number file of 1,000 and to one of 400,000
// lines, synced as the program does it: each iteration saves to both, timed
// apart, and gives saves per second at each length and their ratio (1,000
// lines / 400,000 lines), which stays near 1 when a save costs the same at
// any length.
//   BM_Append:    AppendTextLine, the program's append.
//   BM_PlainRule: the mending as described, written plainly: the whole file
//                 read, its text cut at a Ctrl-Z, its last byte looked at,
//                 the line appended and synced.
// Every 1,000 saves the files are cut back to their lengths outside the
// timing. One save to each is made before: the first save to a file reads it
// once whole (first_save_ms, at 400,000 lines).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench_folder.h"
#include "platform/files.h"

namespace {

using Clock = std::chrono::steady_clock;
using Milliseconds = std::chrono::duration<double, std::milli>;

constexpr char kLine[] = "* 3 714213345*\r\n";
constexpr char kShort[] = "KURZ.Z6";
constexpr char kLong[] = "LANG.Z6";
constexpr std::uintmax_t kShortLines = 1000;
constexpr std::uintmax_t kLongLines = 400000;
constexpr int kSavesPerRefill = 1000;

void WriteLines(const char* name, std::uintmax_t lines) {
  std::ofstream out(name, std::ios::binary);
  for (std::uintmax_t i = 0; i < lines; ++i) out << kLine;
}

// A working directory of its own with both files.
class SaveFolder {
 public:
  SaveFolder() {
    WriteLines(kShort, kShortLines);
    WriteLines(kLong, kLongLines);
  }

 private:
  BenchFolder folder_;
};

void PlainAppend(std::string_view name, std::string_view line) {
  std::string text = ReadFileBytes(name);
  text.resize(std::min(text.find('\x1A'), text.size()));  // the files here hold no Ctrl-Z
  std::string bytes = text.empty() || text.back() == '\n' ? "" : text.back() == '\r' ? "\n" : "\r\n";
  bytes += line;
  const int fd = ::open(std::string(name).c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  if (fd < 0 || WriteAll(fd, bytes) != 0 || ::fsync(fd) != 0) throw std::runtime_error("append failed");
  ::close(fd);
}

using AppendFunction = void (*)(std::string_view, std::string_view);

Milliseconds TimedSave(AppendFunction append, const char* name) {
  const Clock::time_point start = Clock::now();
  append(name, kLine);
  return Clock::now() - start;
}

// Both files cut back to their lengths, and one save to each.
void Refill(AppendFunction append) {
  std::filesystem::resize_file(kShort, kShortLines * (sizeof kLine - 1));
  std::filesystem::resize_file(kLong, kLongLines * (sizeof kLine - 1));
  append(kShort, kLine);
  append(kLong, kLine);
}

template <AppendFunction Append>
void Saves(benchmark::State& state) {
  const SaveFolder folder;
  TimedSave(Append, kShort);
  const Milliseconds first = TimedSave(Append, kLong);
  Milliseconds shortTime{0}, longTime{0};
  int saves = 0;
  for (auto _ : state) {
    shortTime += TimedSave(Append, kShort);
    longTime += TimedSave(Append, kLong);
    if (++saves == kSavesPerRefill) {
      state.PauseTiming();
      Refill(Append);
      saves = 0;
      state.ResumeTiming();
    }
  }
  const auto perSecond = [&](Milliseconds time) {
    return static_cast<double>(state.iterations()) / time.count() * 1000;
  };
  state.counters["saves_per_s_1k"] = perSecond(shortTime);
  state.counters["saves_per_s_400k"] = perSecond(longTime);
  state.counters["ratio_1k_to_400k"] = longTime / shortTime;
  state.counters["first_save_ms"] = first.count();
}

void BM_Append(benchmark::State& state) { Saves<AppendTextLine>(state); }
BENCHMARK(BM_Append)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) { Saves<PlainAppend>(state); }
BENCHMARK(BM_PlainRule)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

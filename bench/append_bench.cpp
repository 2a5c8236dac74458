// A save appended to a game-number file of 1,000 and of 400,000 lines, synced
// as the program does it, in saves per second; at the end the ratio of the
// two lengths, which stays near 1 when a save costs the same at any length.
//   BM_Append:    AppendTextLine, the program's append.
//   BM_PlainRule: the mending as described, written plainly: the whole file
//                 read, its text cut at a Ctrl-Z, its last byte looked at,
//                 the line appended and synced.
// Every 1,000 saves the file is cut back to its length outside the timing,
// and one save is made before the timing starts: the first save to a file
// reads it once whole (first_save_ms).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <stdexcept>
#include <string>

#include "platform/files.h"

namespace {

constexpr char kLine[] = "* 3 714213345*\r\n";
constexpr char kName[] = "SAVE.Z6";
constexpr int kSavesPerRefill = 1000;

// A working directory of its own (in TMPDIR, else /tmp) with the file of the
// given lines; the process works in it while the object lives.
class SaveFolder {
 public:
  explicit SaveFolder(std::int64_t lines) : previous_(std::filesystem::current_path()), lines_(lines) {
    std::string pattern = (std::filesystem::temp_directory_path() / "kugelfix-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    std::filesystem::current_path(path_);
    std::ofstream out(kName, std::ios::binary);
    for (std::int64_t i = 0; i < lines; ++i) out << kLine;
  }
  ~SaveFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
    std::filesystem::remove_all(path_, ignored);
  }
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  // The file cut back to its lines.
  void Refill() const { std::filesystem::resize_file(kName, static_cast<std::uintmax_t>(lines_) * (sizeof kLine - 1)); }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
  std::int64_t lines_;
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

template <void (*Append)(std::string_view, std::string_view)>
void Saves(benchmark::State& state) {
  const SaveFolder folder(state.range(0));
  const auto start = std::chrono::steady_clock::now();
  Append(kName, kLine);
  const std::chrono::duration<double, std::milli> first = std::chrono::steady_clock::now() - start;
  int saves = 0;
  for (auto _ : state) {
    Append(kName, kLine);
    if (++saves == kSavesPerRefill) {
      state.PauseTiming();
      folder.Refill();
      Append(kName, kLine);
      saves = 0;
      state.ResumeTiming();
    }
  }
  state.counters["saves_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["first_save_ms"] = first.count();
}

void BM_Append(benchmark::State& state) { Saves<AppendTextLine>(state); }
BENCHMARK(BM_Append)->Arg(1000)->Arg(400000)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PlainRule(benchmark::State& state) { Saves<PlainAppend>(state); }
BENCHMARK(BM_PlainRule)->Arg(1000)->Arg(400000)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Keeps the mean time of each benchmark and prints the ratios at the end.
class SaveRatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Iteration) times_[run.benchmark_name()] = run.GetAdjustedRealTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const char* name : {"BM_Append", "BM_PlainRule"}) {
      const std::string small = std::string(name) + "/1000/real_time";
      const std::string large = std::string(name) + "/400000/real_time";
      if (times_.count(small) == 0 || times_.count(large) == 0) continue;
      std::cout << name << ": saves per second at 1,000 lines / at 400,000 lines = " << times_[large] / times_[small]
                << "\n";
    }
  }

 private:
  std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  SaveRatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

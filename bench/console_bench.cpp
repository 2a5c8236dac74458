// The console on the terminal backend, on a pty read by another thread as a
// terminal would read it.
//   KeyWaiting and Console::KeyPressed with no key waiting (the Esc poll, once
//   per evaluated game), against the reference of one poll() system call on
//   the same terminal.
//   Presenting a frame after one changed cell, against presenting a full
//   redraw; bytes_per_frame is what reached the terminal per frame.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "platform/console.h"
#include "platform/terminal_backend.h"

namespace {

class Pty {
 public:
  Pty() {
    master_ = posix_openpt(O_RDWR | O_NOCTTY);
    if (master_ < 0 || grantpt(master_) != 0 || unlockpt(master_) != 0) return;
    terminal_ = open(ptsname(master_), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_col = kScreenColumns;
    size.ws_row = kScreenRows;
    ioctl(master_, TIOCSWINSZ, &size);
    reader_ = std::thread([this] {
      char buffer[1 << 16];
      for (ssize_t got; (got = read(master_, buffer, sizeof buffer)) > 0;) received_ += static_cast<std::size_t>(got);
    });
  }
  ~Pty() {
    if (terminal_ >= 0) close(terminal_);  // the reader then sees the end
    if (reader_.joinable()) reader_.join();
    if (master_ >= 0) close(master_);
  }
  Pty(const Pty&) = delete;
  Pty& operator=(const Pty&) = delete;

  bool Open() const { return terminal_ >= 0; }
  int Terminal() const { return terminal_; }
  // The bytes received so far, once nothing more arrives.
  std::size_t Received() const {
    std::size_t last = received_;
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      if (received_ == last) return last;
      last = received_;
    }
  }

 private:
  int master_ = -1;
  int terminal_ = -1;
  std::thread reader_;
  std::atomic<std::size_t> received_{0};
};

// The program's usual screen content: a frame with a text in it.
void DrawFrame(Console& console, int background = 0) {
  console.SetBackground(background);
  console.ClearScreen();
  console.SetForeground(4);
  console.GoTo(1, 1);
  console.Write(std::string(80, '\xcd'));
  console.GoTo(1, 24);
  console.Write(std::string(80, '\xcd'));
  console.SetForeground(14);
  console.GoTo(35, 5);
  console.Write(" Hauptmen\x81 ");
  console.SetCursorVisible(false);
}

// The real terminal backend on a pty, its console showing the usual frame.
class PtyConsole {
 public:
  PtyConsole() {
    if (!pty_.Open()) return;
    terminal_.emplace(pty_.Terminal(), pty_.Terminal(), "UTF-8");
    console_.emplace(*terminal_);
    DrawFrame(*console_);
    console_->Present();
  }
  bool Open() const { return pty_.Open(); }
  const Pty& Terminal() const { return pty_; }
  TerminalBackend& Backend() { return *terminal_; }
  Console& Screen() { return *console_; }

 private:
  Pty pty_;
  std::optional<TerminalBackend> terminal_;
  std::optional<Console> console_;
};

void BM_PollSystemCall(benchmark::State& state) {
  Pty pty;
  if (!pty.Open()) return state.SkipWithError("no pty");
  pollfd input{pty.Terminal(), POLLIN, 0};
  for (auto _ : state) benchmark::DoNotOptimize(poll(&input, 1, 0));
}
BENCHMARK(BM_PollSystemCall);

void BM_KeyWaitingNoKey(benchmark::State& state) {
  PtyConsole pty;
  if (!pty.Open()) return state.SkipWithError("no pty");
  for (auto _ : state) benchmark::DoNotOptimize(pty.Backend().KeyWaiting());
}
BENCHMARK(BM_KeyWaitingNoKey);

// With the console's frame pacing (one more reading of the clock) on top.
void BM_KeyPressedNoKey(benchmark::State& state) {
  PtyConsole pty;
  if (!pty.Open()) return state.SkipWithError("no pty");
  Console& console = pty.Screen();
  for (auto _ : state) benchmark::DoNotOptimize(console.KeyPressed());
}
BENCHMARK(BM_KeyPressedNoKey);

void BM_PresentOneChangedCell(benchmark::State& state) {
  PtyConsole pty;
  if (!pty.Open()) return state.SkipWithError("no pty");
  Console& console = pty.Screen();
  const std::size_t before = pty.Terminal().Received();
  char digit = '0';
  for (auto _ : state) {
    console.GoTo(40, 12);
    console.Write(digit = digit == '9' ? '0' : static_cast<char>(digit + 1));
    console.Present();
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(pty.Terminal().Received() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentOneChangedCell);

void BM_PresentFullRedraw(benchmark::State& state) {
  PtyConsole pty;
  if (!pty.Open()) return state.SkipWithError("no pty");
  Console& console = pty.Screen();
  const std::size_t before = pty.Terminal().Received();
  int background = 0;
  for (auto _ : state) {
    background = 1 - background;  // every cell changes
    DrawFrame(console, background);
    console.Present();
  }
  state.counters["bytes_per_frame"] =
      benchmark::Counter(static_cast<double>(pty.Terminal().Received() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PresentFullRedraw);

}  // namespace

BENCHMARK_MAIN();

/*
 * Drives a terminal through two descriptors: frames go out as escape sequences, and key bytes come
 * in through poll and a decoder. Present stores the frame in latest_ and Show turns it into bytes,
 * so a repaint after a resize or a continue needs nothing from the caller. KeyWaiting and NextKey
 * both read through Look, which also takes in signal events. The constructor saves the terminal
 * modes before changing them, and Restore puts them back once.
 */
#include "platform/terminal_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "platform/locale_codeset.h"
#include "platform/runtime_error.h"
#include "platform/terminal_signals.h"

namespace {

// KeyWaiting asks the terminal at most this often; in between it only looks
// at the keys already decoded.
constexpr std::int64_t kLookIntervalMs = 2;

// Whether the screen draws on row 25, which then needs a terminal of 25 rows.
// Blanks only show the background the screen was cleared with.
bool DrawsOnLastRow(const ScreenBuffer& screen) {
  for (int column = 1; column <= kScreenColumns; ++column) {
    const std::uint8_t ch = screen.at(column, kScreenRows).ch;
    if (ch != ' ' && ch != 0 && ch != 255) return true;
  }
  return false;
}

}  // namespace

void OpenClosedStandardStreams() {
  for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // Opened on the lowest free descriptor, this one, where it stays. Read
    // only: input at its end, and output that fails as a closed one does.
    (void)open("/dev/null", O_RDONLY | O_NOCTTY);
  }
}

TerminalBackend::TerminalBackend() : TerminalBackend(STDIN_FILENO, STDOUT_FILENO, LocaleCodeset()) {}

TerminalBackend::TerminalBackend(int inputFd, int outputFd, std::string_view codeset)
    : inputFd_(inputFd), outputFd_(outputFd), screen_(codeset) {
  int wake[2];
  // Both ends are non-blocking, so a signal handler can't hang on a full pipe and the draining
  // loop in Look ends once the pipe is empty.
  if (pipe2(wake, O_NONBLOCK | O_CLOEXEC) == 0) {
    wakeRead_ = wake[0];
    wakeWrite_ = wake[1];
  }
  inputIsTerminal_ = isatty(inputFd_) && tcgetattr(inputFd_, &cooked_) == 0;
  const std::string handBack = TerminalHandBack(1, kScreenRows);  // under the screen, wherever the program was
  // The handlers go in before raw mode does, so a fatal signal in between already finds the saved
  // modes to hand back.
  signalsHeld_ =
      InstallTerminalSignals({outputFd_, handBack, inputFd_, inputIsTerminal_ ? &cooked_ : nullptr, wakeWrite_});
  EnterRawMode();
  MeasureSize();
}

TerminalBackend::~TerminalBackend() {
  Restore();
  if (wakeRead_ >= 0) close(wakeRead_);
  if (wakeWrite_ >= 0) close(wakeWrite_);
}

void TerminalBackend::Restore() {
  if (restored_) return;
  restored_ = true;
  if (presented_) {
    Send(TerminalHandBack(std::clamp(latest_.cursorColumn, 1, kScreenColumns),
                          std::clamp(latest_.cursorRow, 1, kScreenRows)));
  }
  if (inputIsTerminal_) tcsetattr(inputFd_, TCSANOW, &cooked_);
  if (signalsHeld_) RemoveTerminalSignals();
}

void TerminalBackend::EnterRawMode() {
  if (!inputIsTerminal_) return;
  termios raw = cooked_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INLCR | IGNCR | INPCK | ISTRIP | IXON);
  raw.c_oflag &= ~static_cast<tcflag_t>(OPOST);
  raw.c_cflag = (raw.c_cflag & ~static_cast<tcflag_t>(CSIZE | PARENB)) | CS8;
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN);  // ISIG stays: Ctrl-C, Ctrl-Z, Ctrl-\ are signals
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  tcsetattr(inputFd_, TCSANOW, &raw);
}

void TerminalBackend::MeasureSize() {
  winsize size{};
  const bool known = ioctl(outputFd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0;
  columns_ = known ? size.ws_col : kScreenColumns;
  rows_ = known ? size.ws_row : kScreenRows;
}

void TerminalBackend::Present(const ScreenBuffer& screen) {
  latest_ = screen;
  presented_ = true;
  HandleSignalEvents();
  Show();
}

void TerminalBackend::Show() {
  if (!presented_) return;
  out_.clear();
  // 24 rows are enough until row 25 holds a visible character. Then needed goes from 24 to 25, and
  // a 24-row terminal gets the size request instead of the screen. sizeRequestRows_ keeps the same
  // request from being sent again on each call.
  const int needed = DrawsOnLastRow(latest_) ? kScreenRows : kScreenRows - 1;
  if (columns_ >= kScreenColumns && rows_ >= needed) {
    screen_.Render(latest_, std::min(rows_, kScreenRows), out_);
    sizeRequestRows_ = 0;
  } else if (sizeRequestRows_ != needed) {
    screen_.RenderSizeRequest(columns_, needed, out_);
    sizeRequestRows_ = needed;
  }
  Send(out_);
}

void TerminalBackend::HandleSignalEvents() {
  if (!signalsHeld_) return;
  const TerminalSignalEvents events = TakeTerminalSignalEvents();
  if (!events.resized && !events.resumed) return;
  if (events.resumed) EnterRawMode();
  MeasureSize();
  // What the terminal shows now is unknown, so both memories of it are dropped: the screen is
  // painted in full, or the size request is sent again even if its row count is the same.
  screen_.Invalidate();
  sizeRequestRows_ = 0;
  Show();
}

void TerminalBackend::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(outputFd_, bytes.data(), bytes.size());
    if (written > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(written));
    } else if (written < 0 && errno == EAGAIN) {
      pollfd ready{outputFd_, POLLOUT, 0};
      poll(&ready, 1, -1);
    } else if (written < 0 && errno != EINTR) {
      return;  // a terminal that is gone shows nothing more
    }
  }
}

bool TerminalBackend::KeyWaiting() {
  if (decoder_.HasKey()) return true;
  const std::int64_t now = MonotonicMs();
  if (now - lastLookMs_ < kLookIntervalMs) return false;
  lastLookMs_ = now;
  Look(0);
  return decoder_.HasKey();
}

Key TerminalBackend::NextKey() {
  while (!decoder_.HasKey()) {
    if (inputEnded_) throw RuntimeError{kReadFault, "ReadKey", "Die Tastatureingabe ist zu Ende."};
    const std::int64_t deadline = decoder_.Deadline();
    // A negative deadline means no time limit, so poll gets -1. Otherwise the wait is what is
    // left: a deadline of 1050 at time 1020 gives 30 ms, and one already past gives 0.
    Look(deadline < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, deadline - MonotonicMs())));
  }
  return decoder_.PopKey();
}

void TerminalBackend::Look(int timeoutMs) {
  // poll ignores a negative descriptor, so an input that has ended can't make each further call
  // return at once.
  pollfd ready[2] = {{inputEnded_ ? -1 : inputFd_, POLLIN, 0}, {wakeRead_, POLLIN, 0}};
  const int count = poll(ready, 2, timeoutMs);
  if (count < 0 && errno != EINTR) inputEnded_ = true;
  if (count > 0 && (ready[1].revents & POLLIN)) {
    char drain[64];
    while (read(wakeRead_, drain, sizeof drain) > 0) {
    }
  }
  // This comes after the drain because the handlers set their flag before writing the byte. An
  // event arriving later leaves its byte in the pipe and wakes the next poll; in the reverse order
  // the byte could be swallowed with the event still unnoticed.
  HandleSignalEvents();
  if (count > 0 && (ready[0].revents & (POLLIN | POLLHUP | POLLERR))) {
    char bytes[256];
    const ssize_t got = read(inputFd_, bytes, sizeof bytes);
    if (got > 0) {
      decoder_.Feed(std::string_view(bytes, static_cast<std::size_t>(got)), MonotonicMs());
      return;
    }
    if (got == 0 || (errno != EINTR && errno != EAGAIN)) inputEnded_ = true;
  }
  // Once the input has ended, the largest possible time is passed, so no deadline can still lie
  // ahead.
  decoder_.Settle(inputEnded_ ? std::numeric_limits<std::int64_t>::max() : MonotonicMs());
}

void TerminalBackend::Beep() { Send("\a"); }

void TerminalBackend::Tone(int, int) { Beep(); }

TimeOfDay TerminalBackend::Now() {
  timespec time{};
  clock_gettime(CLOCK_REALTIME, &time);
  tm local{};
  localtime_r(&time.tv_sec, &local);
  // Nanoseconds become hundredths of a second: 987,654,321 gives 98.
  return {local.tm_hour, local.tm_min, local.tm_sec, static_cast<int>(time.tv_nsec / 10'000'000)};
}

std::int64_t TerminalBackend::MonotonicMs() {
  timespec time{};
  clock_gettime(CLOCK_MONOTONIC_COARSE, &time);  // read from memory, no system call
  return std::int64_t{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

void TerminalBackend::Pause(int milliseconds) {
  timespec left{milliseconds / 1000, (milliseconds % 1000) * 1'000'000L};
  // An interrupting signal leaves the unslept time in left, so the loop sleeps on for just that.
  while (nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

// Edits latest_ directly, so the echo appears without a new Present. typed counts the characters
// echoed here, which keeps backspace from erasing text that stood before the entry. The last
// character fits in column 79, leaving the cursor on 80; further ones are dropped until a
// backspace makes room.
void TerminalBackend::ReadLine() {
  int typed = 0;
  for (;;) {
    const Key key = NextKey();
    if (key == PlainKey(kReturnKey)) return;
    int& column = latest_.cursorColumn;
    const int row = latest_.cursorRow;
    if (key.IsExtended()) {
      // an extended key types nothing
    } else if (key.code == kBackspaceKey && typed > 0) {
      --typed;
      --column;
      latest_.at(column, row).ch = ' ';
    } else if (static_cast<std::uint8_t>(key.code) >= ' ' && column < kScreenColumns) {
      // The typed character takes the colours of the text before it.
      Cell echo = latest_.at(std::max(1, column - 1), row);
      echo.ch = static_cast<std::uint8_t>(key.code);
      latest_.at(column, row) = echo;
      ++column;
      ++typed;
    }
    Show();
  }
}

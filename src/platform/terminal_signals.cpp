#include "platform/terminal_signals.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

constexpr int kFatalSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
constexpr int kNoteSignals[] = {SIGWINCH, SIGCONT};
constexpr int kHandledSignals[] = {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGABRT,  SIGSEGV,
                                   SIGBUS, SIGFPE, SIGILL,  SIGTSTP, SIGWINCH, SIGCONT};

// What the handlers use. Handlers can only reach process-wide state; it is
// written before they are installed and not changed while they are.
struct HandlerState {
  bool installed = false;
  int outputFd = -1;
  char handBack[64] = {};
  std::size_t handBackLength = 0;
  int inputFd = -1;
  bool haveModes = false;
  termios modes{};
  int wakeFd = -1;
  struct sigaction previous[NSIG] = {};
  bool replaced[NSIG] = {};
  stack_t previousStack{};
};
HandlerState state;

std::atomic<bool> resized{false};
std::atomic<bool> resumed{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the signal handlers need lock-free flags");

// A stack of its own for the handlers, so that a stack overflow still hands
// the terminal back.
alignas(16) char handlerStack[64 * 1024];

void HandBack() {
  if (write(state.outputFd, state.handBack, state.handBackLength) < 0) {
    // nothing more can be done for a terminal that is gone
  }
  if (state.haveModes) tcsetattr(state.inputFd, TCSANOW, &state.modes);
}

void Wake() {
  const char byte = 1;
  if (write(state.wakeFd, &byte, 1) < 0) {
    // a full pipe is awake already
  }
}

void OnFatalSignal(int signal) {
  HandBack();
  // Back to the former course (usually the default: the program dies of the
  // signal); the signal stays blocked until this handler returns.
  sigaction(signal, &state.previous[signal], nullptr);
  raise(signal);
}

void OnStopSignal(int) {
  const int savedErrno = errno;
  HandBack();
  struct sigaction ours {};
  sigaction(SIGTSTP, &state.previous[SIGTSTP], &ours);
  raise(SIGTSTP);
  sigset_t stop;
  sigemptyset(&stop);
  sigaddset(&stop, SIGTSTP);
  sigprocmask(SIG_UNBLOCK, &stop, nullptr);  // the process stops here until it is continued
  sigaction(SIGTSTP, &ours, nullptr);
  resumed = true;
  Wake();
  errno = savedErrno;
}

void OnNoteSignal(int signal) {
  const int savedErrno = errno;
  if (signal == SIGWINCH)
    resized = true;
  else
    resumed = true;
  Wake();
  errno = savedErrno;
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action {};
  action.sa_handler = handler;
  action.sa_flags = flags;
  sigfillset(&action.sa_mask);  // one handler at a time
  sigaction(signal, &action, nullptr);
  state.replaced[signal] = true;
}

}  // namespace

bool InstallTerminalSignals(const TerminalSignalSetup& setup) {
  if (state.installed || setup.handBack.size() >= sizeof state.handBack) return false;
  state.outputFd = setup.outputFd;
  std::memcpy(state.handBack, setup.handBack.data(), setup.handBack.size());
  state.handBackLength = setup.handBack.size();
  state.inputFd = setup.inputFd;
  state.haveModes = setup.modes != nullptr;
  if (setup.modes) state.modes = *setup.modes;
  state.wakeFd = setup.wakeFd;
  resized = false;
  resumed = false;

  stack_t stack{};
  stack.ss_sp = handlerStack;
  stack.ss_size = sizeof handlerStack;
  sigaltstack(&stack, &state.previousStack);

  for (int signal : kHandledSignals) {
    sigaction(signal, nullptr, &state.previous[signal]);
    state.replaced[signal] = false;
  }
  for (int signal : kFatalSignals) {
    if (state.previous[signal].sa_handler != SIG_IGN) Install(signal, OnFatalSignal, SA_ONSTACK);
  }
  if (state.previous[SIGTSTP].sa_handler != SIG_IGN) Install(SIGTSTP, OnStopSignal, SA_RESTART);
  for (int signal : kNoteSignals) Install(signal, OnNoteSignal, SA_RESTART);
  state.installed = true;
  return true;
}

void RemoveTerminalSignals() {
  if (!state.installed) return;
  for (int signal : kHandledSignals) {
    if (state.replaced[signal]) sigaction(signal, &state.previous[signal], nullptr);
  }
  sigaltstack(&state.previousStack, nullptr);
  state.installed = false;
}

TerminalSignalEvents TakeTerminalSignalEvents() { return {resized.exchange(false), resumed.exchange(false)}; }

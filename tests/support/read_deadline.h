// Ends the test binary with SIGALRM when a read blocks within the scope,
// so that a hanging read fails the run instead of stalling it.
#pragma once

#include <unistd.h>

class ReadDeadline {
 public:
  ReadDeadline() { alarm(10); }
  ~ReadDeadline() { alarm(0); }
  ReadDeadline(const ReadDeadline&) = delete;
  ReadDeadline& operator=(const ReadDeadline&) = delete;
};

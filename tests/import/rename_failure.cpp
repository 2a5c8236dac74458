// Loaded before the C library into the program under test (LD_PRELOAD): the
// rename that puts a written file into place fails (KUGELFIX_RENAME=fail) or
// the process is killed just before it (KUGELFIX_RENAME=kill), as a power
// loss or a kill would leave it; or the process stops there (=stop) with all
// it holds until it is continued (and then the rename fails) or killed. With
// KUGELFIX_RENAME_AFTER=N the first N renames take place, so that a run can
// be cut between two files.
#include <fcntl.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char* from, const char* to) {
  static int done = 0;
  const char* after = std::getenv("KUGELFIX_RENAME_AFTER");
  if (after != nullptr && done < std::atoi(after)) {
    ++done;
    return renameat(AT_FDCWD, from, AT_FDCWD, to);
  }
  const char* mode = std::getenv("KUGELFIX_RENAME");
  if (mode != nullptr && std::strcmp(mode, "kill") == 0) std::raise(SIGKILL);
  if (mode != nullptr && std::strcmp(mode, "stop") == 0) std::raise(SIGSTOP);
  errno = EIO;
  return -1;
}

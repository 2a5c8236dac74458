// Loaded before the C library into the program under test (LD_PRELOAD): the
// rename that puts a written file into place fails (KUGELFIX_RENAME=fail) or
// the process is killed just before it (KUGELFIX_RENAME=kill), as a power
// loss or a kill would leave it.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>

extern "C" int rename(const char*, const char*) {
  const char* mode = std::getenv("KUGELFIX_RENAME");
  if (mode != nullptr && std::strcmp(mode, "kill") == 0) std::raise(SIGKILL);
  errno = EIO;
  return -1;
}

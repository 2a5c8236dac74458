// What the fuzz targets share: the input written as a file into a private
// scratch folder that is the working directory while the code under test
// runs, and the checks that end the run as a fault. A RuntimeError is the
// program's described refusal of a file and no fault; anything else that
// escapes (another exception, a sanitizer report, a failed Require) is one.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>

// Ends the run with a message when a property does not hold.
inline void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "fuzz property failed: %s\n", what);
  std::abort();
}

// The working directory is the scratch folder for the lifetime of this
// object; the fuzzer's own directory (where it writes what it finds) is
// restored afterwards.
class ScratchFolder {
 public:
  ScratchFolder() : previous_(::open(".", O_RDONLY | O_DIRECTORY)) {
    static const std::string path = [] {
      char name[] = "/tmp/kugelfix-fuzz.XXXXXX";
      Require(::mkdtemp(name) != nullptr, "scratch folder created");
      return std::string(name);
    }();
    Require(previous_ >= 0 && ::chdir(path.c_str()) == 0, "scratch folder entered");
  }
  ~ScratchFolder() {
    [[maybe_unused]] const int back = ::fchdir(previous_);
    ::close(previous_);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  // Writes the bytes as the file of that name in the scratch folder.
  static void Write(const char* name, std::string_view bytes) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    Require(static_cast<bool>(out), "input file written");
  }
  static std::string Read(const char* name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  int previous_;
};

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

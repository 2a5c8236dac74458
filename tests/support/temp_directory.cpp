/*
 * Gives a test its own directory and makes it the current one for the whole process, so relative
 * paths used by the tested code land there. Objects that overlap must end in reverse order, since
 * each returns to the directory it found.
 */
#include "support/temp_directory.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

TempWorkingDirectory::TempWorkingDirectory() : previous_(std::filesystem::current_path()) {
  // mkdtemp replaces the six X in place, so the pattern has to be a writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "kugelfix-test-XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempWorkingDirectory::~TempWorkingDirectory() {
  // The error_code overloads report failures without throwing, which a destructor must not do.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

void TempWorkingDirectory::WriteFile(std::string_view name, std::string_view bytes) const {
  std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write test file " + std::string(name));
}

std::string TempWorkingDirectory::ReadFile(std::string_view name) const {
  std::ifstream in(path_ / name, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void TempWorkingDirectory::CopyDataFile(std::string_view name) const {
  std::filesystem::copy_file(std::filesystem::path(KUGELFIX_DATA_DIR) / name, path_ / name,
                             std::filesystem::copy_options::overwrite_existing);
}

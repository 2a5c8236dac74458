// A fresh temporary working directory for one test: the process changes into
// it on construction and back (removing it) on destruction.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

class TempWorkingDirectory {
 public:
  TempWorkingDirectory();
  ~TempWorkingDirectory();
  TempWorkingDirectory(const TempWorkingDirectory&) = delete;
  TempWorkingDirectory& operator=(const TempWorkingDirectory&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Writes bytes as they stand into a file of the directory.
  void WriteFile(std::string_view name, std::string_view bytes) const;
  // The file's bytes, or "" when it does not exist.
  std::string ReadFile(std::string_view name) const;
  // Copies a file of the shipped demo data (KUGELFIX_DATA_DIR) into the directory.
  void CopyDataFile(std::string_view name) const;

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <string>

#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/runtime_error.h"

namespace {

// Names compare as the program lists them: in CP437 upper case.
bool SameName(std::string_view a, std::string_view b) { return Cp437Upper(a) == Cp437Upper(b); }

// The entry of directory dir whose name, decoded into CP437, is part, else
// one that matches it case-insensitively, or "".
std::string FindEntry(const std::string& dir, std::string_view part) {
  DIR* d = opendir(dir.empty() ? "." : dir.c_str());  // dir is "/" for the root
  if (d == nullptr) return {};
  std::string found;
  while (const dirent* e = readdir(d)) {
    const std::string_view name = e->d_name;
    const std::optional<std::string> shown = NameToCp437(name);
    if (shown == part) {
      found = name;
      break;
    }
    // A name that is no text of the locale can still be given as it stands.
    if (found.empty() && ((shown && SameName(*shown, part)) || name == part)) found = name;
  }
  closedir(d);
  return found;
}

// A missing folder on the way to a file is "path not found" (3), as DOS tells
// it apart from a missing file (2); this system says "no such entry" to both.
int DosErrorOf(int error, std::string_view dosName) {
  if (error != ENOENT) return DosErrorFromErrno(error);
  const std::string path = ResolvePath(dosName);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return kFileNotFound;
  struct stat st {};
  const std::string folder = slash == 0 ? "/" : path.substr(0, slash);
  return ::stat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? kFileNotFound : kPathNotFound;
}

[[noreturn]] void Fail(std::string_view what, std::string_view name) {
  throw RuntimeError{DosErrorOf(errno, name), std::string(what) + " " + std::string(name)};
}

// Writes all bytes; false (errno set) when a write fails.
bool WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file's bytes as they stand.
std::string ReadBytes(std::string_view dosName) {
  const std::string path = ResolvePath(dosName);
  const int fd = ::open(path.c_str(), O_RDONLY);
  if (fd < 0) Fail("reset", dosName);
  std::string data;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      const int error = errno;
      ::close(fd);
      throw RuntimeError{error == EIO ? kReadFault : DosErrorOf(error, dosName), "read " + std::string(dosName)};
    }
    if (n == 0) break;
    data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  return data;
}

}  // namespace

std::string ResolvePath(std::string_view dosName) {
  const bool absolute = !dosName.empty() && (dosName[0] == '\\' || dosName[0] == '/');
  std::string path = absolute ? "/" : "";
  std::size_t start = 0;
  while (start <= dosName.size()) {
    std::size_t end = dosName.find_first_of("\\/", start);
    if (end == std::string_view::npos) end = dosName.size();
    const std::string_view part = dosName.substr(start, end - start);
    if (!part.empty()) {
      std::string entry = (part == "." || part == "..") ? std::string(part) : FindEntry(path, part);
      if (entry.empty()) entry = NameFromCp437(Cp437Upper(part));
      path += (path.empty() || path == "/") ? entry : "/" + entry;
    }
    start = end + 1;
  }
  return path.empty() ? "." : path;
}

TextLines ReadTextFile(std::string_view dosName) {
  std::string data = ReadBytes(dosName);
  if (const std::size_t eof = data.find('\x1A'); eof != std::string::npos) data.resize(eof);
  TextLines text;
  std::size_t start = 0;
  while (start < data.size()) {
    std::size_t end = data.find('\n', start);
    const bool last = end == std::string::npos;
    if (last) end = data.size();
    std::size_t stop = end;
    if (stop > start && data[stop - 1] == '\r') --stop;
    text.lines.emplace_back(data, start, stop - start);
    start = last ? data.size() : end + 1;
  }
  return text;
}

bool FileExists(std::string_view dosName) {
  struct stat st {};
  return ::stat(ResolvePath(dosName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view dosName) {
  struct stat st {};
  return ::stat(ResolvePath(dosName).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void CreateEmptyFile(std::string_view dosName) {
  const std::string path = ResolvePath(dosName);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) Fail("rewrite", dosName);
  if (::close(fd) != 0) Fail("close", dosName);
}

void AppendToFile(std::string_view dosName, std::string_view bytes) {
  const std::string path = ResolvePath(dosName);
  const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND);
  if (fd < 0) Fail("append", dosName);
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    const int error = errno;
    ::close(fd);
    errno = error;
    Fail("append", dosName);
  }
  const bool written = WriteAll(fd, bytes);
  int error = errno;
  const bool closed = ::close(fd) == 0;
  if (written && closed) return;
  if (written) error = errno;
  // Take back what got in, so that no half line stays behind.
  (void)::truncate(path.c_str(), st.st_size);
  errno = error;
  Fail(written ? "close" : "write", dosName);
}

void AppendTextLine(std::string_view dosName, std::string_view line) {
  std::string content = ReadBytes(dosName);
  const std::size_t eof = content.find('\x1A');
  const bool unended = !content.empty() && content.back() != '\n';
  if (eof == std::string::npos && !unended) {
    AppendToFile(dosName, line);
    return;
  }
  if (eof != std::string::npos) content.resize(eof);
  if (!content.empty() && content.back() != '\n') content += "\r\n";
  ReplaceFile(dosName, content + std::string(line));
}

void ReplaceFile(std::string_view dosName, std::string_view bytes) {
  const std::string path = ResolvePath(dosName);
  const std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) Fail("rewrite", dosName);
  if (!WriteAll(fd, bytes)) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    Fail("write", dosName);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    Fail("close", dosName);
  }
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    errno = error;
    Fail("rename", dosName);
  }
}

void EraseFile(std::string_view dosName) {
  if (::unlink(ResolvePath(dosName).c_str()) != 0) Fail("erase", dosName);
}

std::vector<std::string> ListFiles(std::string_view dosDirectory, std::string_view extension) {
  std::vector<std::string> names;
  const std::string path = ResolvePath(dosDirectory);
  DIR* d = opendir(path.c_str());
  if (d == nullptr) return names;
  while (const dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name == "." || name == "..") continue;
    const std::size_t dot = name.rfind('.');
    const std::string_view ext = dot == std::string::npos ? std::string_view() : std::string_view(name).substr(dot + 1);
    if (!SameName(ext, extension)) continue;
    struct stat st {};
    if (::stat((path + "/" + name).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
    names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  return names;
}

std::string WorkingDirectory() {
  char buffer[4096];
  if (::getcwd(buffer, sizeof buffer) == nullptr) Fail("getdir", ".");
  std::string dir = NameToCp437(buffer).value_or(buffer);
  std::replace(dir.begin(), dir.end(), '/', '\\');
  return dir;
}

std::optional<int> ConvertField(std::string_view field) {
  std::size_t i = 0;
  while (i < field.size() && field[i] == ' ') ++i;
  const bool negative = i < field.size() && field[i] == '-';
  if (i < field.size() && (field[i] == '-' || field[i] == '+')) ++i;
  if (i == field.size()) return std::nullopt;
  int value = 0;
  for (; i < field.size(); ++i) {
    if (field[i] < '0' || field[i] > '9') return std::nullopt;
    value = value * 10 + (field[i] - '0');
  }
  return negative ? -value : value;
}

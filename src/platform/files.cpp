#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/cp437.h"
#include "platform/file_names.h"
#include "platform/runtime_error.h"

namespace {

// Names compare as the program lists them: in CP437 upper case.
bool SameName(std::string_view a, std::string_view b) { return Cp437Upper(a) == Cp437Upper(b); }

// A missing folder on the way to a file is "path not found" (3), as DOS tells
// it apart from a missing file (2); this system says "no such entry" to both.
int DosErrorOf(int error, std::string_view dosName, FileAccess access = FileAccess::kWrite) {
  if (error != ENOENT) return DosErrorFromErrno(error, access);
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

[[noreturn]] void FailReading(std::string_view what, std::string_view name) {
  RuntimeError error{DosErrorOf(errno, name, FileAccess::kRead), std::string(what) + " " + std::string(name)};
  if (error.code == kFileNotFound) error.missingFile = name;
  throw error;
}

// Opens path for reading without waiting on a pipe, and takes it only when it
// is a regular file, whose status st then holds; else -1 with errno set,
// EISDIR for a folder and ENODEV for anything else (a pipe, a device).
int OpenRegularFile(const std::string& path, struct stat& st) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return -1;
  int error = 0;
  if (::fstat(fd, &st) != 0) {
    error = errno;
  } else if (S_ISREG(st.st_mode)) {
    return fd;
  } else {
    error = S_ISDIR(st.st_mode) ? EISDIR : ENODEV;
  }
  ::close(fd);
  errno = error;
  return -1;
}

// Opens the file for reading as OpenRegularFile does: a pipe, a device or a
// folder is refused.
int OpenForReading(std::string_view dosName) {
  struct stat st {};
  const int fd = OpenRegularFile(ResolvePath(dosName), st);
  if (fd >= 0) return fd;
  if (errno != EISDIR && errno != ENODEV) FailReading("reset", dosName);
  throw RuntimeError{kAccessDenied, "reset " + std::string(dosName),
                     "Datei " + std::string(dosName) +
                         ": Das ist keine gewöhnliche Datei, sondern ein Ordner, eine Pipe oder ein Gerät."};
}

// Reads up to size bytes; 0 at the end of the file.
std::size_t ReadSome(int fd, char* buffer, std::size_t size, std::string_view dosName) {
  for (;;) {
    const ssize_t n = ::read(fd, buffer, size);
    if (n >= 0) return static_cast<std::size_t>(n);
    if (errno != EINTR) FailReading("read", dosName);
  }
}

// The bytes from fd's position to the end of the file; fd is closed when
// reading fails.
std::string ReadToEnd(int fd, std::string_view dosName) {
  std::string bytes;
  char buffer[16384];
  try {
    while (const std::size_t n = ReadSome(fd, buffer, sizeof buffer, dosName)) bytes.append(buffer, n);
  } catch (...) {
    ::close(fd);
    throw;
  }
  return bytes;
}

// The ending a file's text needs before a line is appended: a last line
// without line end gets CR LF, one that ends in a lone CR gets its LF.
std::string LineEndMissing(std::string_view content) {
  if (content.empty() || content.back() == '\n') return {};
  return content.back() == '\r' ? "\n" : "\r\n";
}

// Reads the file from offset from up to size: true when a Ctrl-Z stands in
// that part. tail gets the last byte read ("" when none). fd is closed when
// reading fails.
bool ScanForCtrlZ(int fd, off_t from, off_t size, std::string& tail, std::string_view dosName) {
  char buffer[1 << 16];
  try {
    if (::lseek(fd, from, SEEK_SET) < 0) FailReading("read", dosName);
    for (off_t at = from; at < size;) {
      const auto want = static_cast<std::size_t>(std::min<off_t>(sizeof buffer, size - at));
      const std::size_t n = ReadSome(fd, buffer, want, dosName);
      if (n == 0) break;  // the file got shorter
      if (std::memchr(buffer, '\x1A', n) != nullptr) return true;
      tail.assign(1, buffer[n - 1]);
      at += static_cast<off_t>(n);
    }
  } catch (...) {
    ::close(fd);
    throw;
  }
  return false;
}

bool SameTime(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The files the last appends wrote, each as its append left it. A file is
// looked through for a Ctrl-Z once: while the file at a name is one of these
// with the same size and times, nobody has written to it since and it holds
// none. A descriptor of each stays open so that its inode cannot pass to
// another file while it is remembered; the oldest is forgotten first.
struct AppendedFile {
  int fd;
  struct stat st;
};
constexpr std::size_t kRememberedFiles = 8;

std::vector<AppendedFile>& AppendedFiles() {
  static std::vector<AppendedFile> files;
  return files;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

bool UnchangedSinceItsLastAppend(const struct stat& st) {
  for (const AppendedFile& file : AppendedFiles()) {
    if (SameFile(file.st, st)) {
      return st.st_size == file.st.st_size && SameTime(st.st_mtim, file.st.st_mtim) &&
             SameTime(st.st_ctim, file.st.st_ctim);
    }
  }
  return false;
}

// Remembers the file of fd as it stands now, when it holds nothing but the
// expected size bytes, none of them a Ctrl-Z; forgets it otherwise.
void RememberAppended(int fd, off_t expectedSize) {
  std::vector<AppendedFile>& files = AppendedFiles();
  struct stat st {};
  if (::fstat(fd, &st) != 0) return;  // the entry it may have no longer fits its size and times
  const auto old =
      std::find_if(files.begin(), files.end(), [&](const AppendedFile& file) { return SameFile(file.st, st); });
  if (old != files.end()) {
    ::close(old->fd);
    files.erase(old);
  }
  if (st.st_size != expectedSize) return;
  if (files.size() == kRememberedFiles) {
    ::close(files.front().fd);
    files.erase(files.begin());
  }
  const int kept = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (kept >= 0) files.push_back({kept, st});
}

[[noreturn]] void CloseAndFail(int fd, std::string_view what, std::string_view name) {
  const int error = errno;
  ::close(fd);
  errno = error;
  Fail(what, name);
}

// Whether the program may change the file: a plain file the user has write
// permission for, with the owner's write bit set (the read-only attribute,
// which also stops a user who could write anyway, such as root). Sets errno
// when not.
bool MayWrite(const std::string& path, const struct stat& st) {
  if (S_ISREG(st.st_mode) && (st.st_mode & S_IWUSR) != 0 && ::access(path.c_str(), W_OK) == 0) return true;
  errno = EACCES;
  return false;
}

// The folder that holds the file at path.
std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Syncs the folder holding path, so that a new or renamed entry survives a
// power loss. Folders that cannot be synced (EINVAL) are taken as they are.
void SyncFolder(const std::string& path, std::string_view dosName) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("sync", dosName);
  if (::fsync(fd) != 0 && errno != EINVAL) CloseAndFail(fd, "sync", dosName);
  ::close(fd);
}

// The file a replace must write: a link is followed to its destination (also
// one that does not exist yet), so that the link stays a link.
std::string LinkDestination(std::string path, std::string_view dosName) {
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    char target[4096];
    const ssize_t n = ::readlink(path.c_str(), target, sizeof target - 1);
    if (n < 0) Fail("rewrite", dosName);
    const std::string destination(target, static_cast<std::size_t>(n));
    const std::size_t slash = path.rfind('/');
    path = destination.front() == '/' || slash == std::string::npos ? destination
                                                                    : path.substr(0, slash + 1) + destination;
  }
  errno = ELOOP;
  Fail("rewrite", dosName);
}

// The path a replace of the file writes, once it is known that the program may
// change what stands there (else it fails): a link at the name is followed
// or, as no file of its own, replaced. existed tells whether a file stands
// there now, whose status st then holds.
std::string PathToReplace(std::string_view dosName, AtLink atLink, struct stat& st, bool& existed) {
  const std::string named = ResolvePath(dosName);
  const std::string path = atLink == AtLink::kFollow ? LinkDestination(named, dosName) : named;
  existed = ::lstat(path.c_str(), &st) == 0 && !S_ISLNK(st.st_mode);
  if (existed && !MayWrite(path, st)) Fail("rewrite", dosName);
  return path;
}

// A replace writes NAME.tmp.XXXXXX (six letters or digits) next to NAME.
constexpr char kTemporaryMark[] = ".tmp.";

// Removes the temporary files a killed run left beside path: those of the
// name pattern, and NAME.tmp of earlier versions. A writer holds its
// temporary locked (flock) until the rename, so only a plain file that can be
// locked is left over; one a running writer holds, or that cannot be opened
// to tell, stays.
void RemoveStaleTemporaries(const std::string& path) {
  const std::string name = path.substr(path.rfind('/') + 1);  // npos + 1 is 0
  const std::string prefix = name + kTemporaryMark;
  DIR* d = opendir(FolderOf(path).c_str());
  if (d == nullptr) return;
  while (const dirent* e = readdir(d)) {
    const std::string_view entry = e->d_name;
    const bool ours = entry == name + ".tmp" ||
                      (entry.size() == prefix.size() + 6 && entry.substr(0, prefix.size()) == prefix &&
                       std::all_of(entry.begin() + static_cast<long>(prefix.size()), entry.end(),
                                   [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }));
    struct stat st {};
    if (!ours || ::fstatat(dirfd(d), e->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)) continue;
    const int fd = ::openat(dirfd(d), e->d_name, O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) continue;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) ::unlinkat(dirfd(d), e->d_name, 0);
    ::close(fd);
  }
  closedir(d);
}

// Makes path's temporary, a name of its own made anew (never an existing
// entry or a link), and locks it until it is closed, so that another
// writer's clean-up leaves it alone. One that such a clean-up took before it
// was locked is made again. Where the file system has no locks, it stays
// unlocked, and the clean-up leaves it too.
int CreateTemporary(const std::string& path, std::string& temporary, std::string_view dosName) {
  for (;;) {
    temporary = path + kTemporaryMark + "XXXXXX";
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) Fail("rewrite", dosName);
    struct stat st {};
    const bool taken = ::flock(fd, LOCK_EX | LOCK_NB) == 0 ? ::fstat(fd, &st) == 0 && st.st_nlink == 0
                                                            : errno == EWOULDBLOCK;
    if (!taken) return fd;
    ::close(fd);
  }
}

mode_t CurrentUmask() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

}  // namespace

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

TextFileReader::TextFileReader(std::string_view dosName, std::uint64_t maxBytes)
    : name_(dosName), fd_(OpenForReading(dosName)), maxBytes_(maxBytes) {}

TextFileReader::TextFileReader(const HostPath& file, std::uint64_t maxBytes) : name_(file.path), maxBytes_(maxBytes) {
  struct stat st {};
  fd_ = OpenRegularFile(file.path, st);
  if (fd_ < 0) {
    openError_ = errno;
    ended_ = true;
  }
}

TextFileReader::~TextFileReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool TextFileReader::Fill() {
  if (ended_) return false;
  size_ = ReadSome(fd_, buffer_, sizeof buffer_, name_);
  at_ = 0;
  ended_ = size_ == 0;
  return !ended_;
}

bool TextFileReader::ReadLine(std::string& line, std::size_t keep) {
  line.clear();
  bool any = false;
  bool carriageReturn = false;  // a CR is dropped before LF and at the end
  for (;;) {
    if (at_ == size_ && !Fill()) return any;
    const char c = buffer_[at_];
    if (c == '\x1A') {
      ended_ = true;
      at_ = size_;
      return any;
    }
    if (taken_ == maxBytes_) {
      tooLarge_ = true;
      ended_ = true;
      at_ = size_;
      return false;
    }
    ++at_;
    ++taken_;
    any = true;
    if (c == '\n') return true;
    if (carriageReturn && line.size() < keep) line += '\r';
    carriageReturn = c == '\r';
    if (!carriageReturn && line.size() < keep) line += c;
  }
}

TextLines ReadTextFile(std::string_view dosName, TextLimit limit, std::string_view label) {
  TextFileReader reader(dosName, limit.bytes);
  TextLines text;
  std::string line;
  while (text.lines.size() < limit.lines && reader.ReadLine(line, limit.bytes)) text.lines.push_back(line);
  if (reader.TooLarge()) {
    const bool allLines = limit.lines == kAllLines;
    throw RuntimeError{kRangeError, "ReadTextFile",
                       std::string(label) + ": Die Datei ist zu groß, " +
                           (allLines ? "sie hat" : "ihre ersten " + std::to_string(limit.lines) + " Zeilen haben") +
                           " mehr als " + std::to_string(limit.bytes) + " Bytes."};
  }
  return text;
}

std::string ReadFileBytes(std::string_view dosName) {
  const int fd = OpenForReading(dosName);
  std::string bytes = ReadToEnd(fd, dosName);
  ::close(fd);
  return bytes;
}

bool FileExists(std::string_view dosName) {
  struct stat st {};
  return ::stat(ResolvePath(dosName).c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(std::string_view dosName) {
  struct stat st {};
  return ::stat(ResolvePath(dosName).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

void AppendTextLine(std::string_view dosName, std::string_view line) {
  const std::string path = ResolvePath(dosName);
  const int fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) Fail("append", dosName);
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !MayWrite(path, st)) CloseAndFail(fd, "append", dosName);
  // Only the part before a Ctrl-Z counts, and its last byte tells the mending.
  // A file an append left, unchanged since, has no Ctrl-Z: its last byte is enough.
  std::string tail;
  const off_t from = UnchangedSinceItsLastAppend(st) ? std::max<off_t>(st.st_size - 1, 0) : 0;
  if (ScanForCtrlZ(fd, from, st.st_size, tail, dosName)) {
    // The Ctrl-Z and what follows it go: the file is replaced whole.
    if (::lseek(fd, 0, SEEK_SET) < 0) CloseAndFail(fd, "append", dosName);
    std::string content = ReadToEnd(fd, dosName);
    ::close(fd);
    content.resize(std::min(content.find('\x1A'), content.size()));
    ReplaceFile(dosName, content + LineEndMissing(content) + std::string(line));
    return;
  }
  const std::string bytes = LineEndMissing(tail) + std::string(line);
  if (WriteAll(fd, bytes) != 0 || ::fsync(fd) != 0) {
    // Take back what got in, so that no half line stays behind.
    const int error = errno;
    (void)::ftruncate(fd, st.st_size);
    ::close(fd);
    errno = error;
    Fail("write", dosName);
  }
  // A line with a Ctrl-Z in it (-1: never the size) leaves the file forgotten.
  const bool clean = bytes.find('\x1A') == std::string::npos;
  RememberAppended(fd, clean ? st.st_size + static_cast<off_t>(bytes.size()) : -1);
  if (::close(fd) != 0) Fail("close", dosName);
}

void ReplaceFile(std::string_view dosName, std::string_view bytes, AtLink atLink) {
  struct stat st {};
  bool existed = false;
  const std::string path = PathToReplace(dosName, atLink, st, existed);
  RemoveStaleTemporaries(path);
  std::string temporary;
  const int fd = CreateTemporary(path, temporary, dosName);
  const mode_t mode = existed ? st.st_mode & 07777 : 0644 & ~CurrentUmask();
  if (::fchmod(fd, mode) != 0 || WriteAll(fd, bytes) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    Fail("write", dosName);
  }
  // Renamed while still locked; its bytes are synced, so closing it after
  // cannot lose them.
  if (std::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    errno = error;
    Fail("rename", dosName);
  }
  ::close(fd);
  SyncFolder(path, dosName);
}

void EraseFile(std::string_view dosName) {
  const std::string path = ResolvePath(dosName);
  struct stat st {};
  const bool readOnly = ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && !MayWrite(path, st);
  if (!readOnly && ::unlink(path.c_str()) == 0) return;
  Fail("erase", dosName);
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

int WriteAll(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    done += static_cast<std::size_t>(n);
  }
  return 0;
}

void CheckReplace(std::string_view dosName, std::uint64_t bytes, AtLink atLink) {
  struct stat st {};
  bool existed = false;
  const std::string folder = FolderOf(PathToReplace(dosName, atLink, st, existed));
  // The temporary is a new entry of the folder and holds every byte.
  if (::access(folder.c_str(), W_OK | X_OK) != 0) Fail("rewrite", dosName);
  struct statvfs fs {};
  if (::statvfs(folder.c_str(), &fs) == 0 && static_cast<std::uint64_t>(fs.f_bavail) * fs.f_frsize < bytes) {
    errno = ENOSPC;
    Fail("write", dosName);
  }
}

int ReadHostFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes) {
  bytes.clear();
  struct stat st {};
  const int fd = OpenRegularFile(path, st);
  if (fd < 0) return errno;
  // The size is asked first, and the reading stops past maxBytes all the
  // same, for a file that grows meanwhile.
  int error = static_cast<std::uint64_t>(st.st_size) > maxBytes ? EFBIG : 0;
  char buffer[16384];
  while (error == 0) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno != EINTR) error = errno;
    } else if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
      error = EFBIG;
    } else {
      bytes.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(fd);
  if (error != 0) bytes.clear();
  return error;
}

// Files as the program has always used them: the working directory is the
// data folder, "\" in directory texts separates folders, names match
// case-insensitively, new files get upper-case names. Every failed operation
// throws RuntimeError with the DOS error number.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path on this system for a DOS-style relative name ("NORMAL\ABC.Z6"),
// given in CP437: each part is matched case-insensitively against the names
// that exist, decoded from the locale's encoding; a part that does not exist
// yet is taken in upper case, in the locale's encoding.
std::string ResolvePath(std::string_view dosName);

// The name on this system of the entry of folder dir (a path of this system,
// "" for the working directory) whose name, decoded into CP437, is part,
// else of one that matches it regardless of case; "" when there is none.
std::string FindEntry(const std::string& dir, std::string_view part);

// Text files are read by DOS rules: lines end in CR LF or LF, a Ctrl-Z ends the
// file, and a last line without line end still counts. A final line end does
// not add an empty line. Only a regular file is read: a pipe, a device or a
// folder would block or never end, so it is refused as "access denied" (5)
// with a message naming it.
class TextFileReader {
 public:
  // Reading stops (TooLarge) where the file holds more than maxBytes bytes
  // before its end.
  TextFileReader(std::string_view dosName, std::uint64_t maxBytes);
  // A file named by its path on this system (a command's input, no DOS name),
  // opened as ReadHostFile opens it. Where that fails, OpenError() gives the
  // errno (EISDIR for a folder, ENODEV for a pipe or a device) and there are
  // no lines.
  struct HostPath {
    std::string path;
  };
  TextFileReader(const HostPath& file, std::uint64_t maxBytes);
  ~TextFileReader();
  TextFileReader(const TextFileReader&) = delete;
  TextFileReader& operator=(const TextFileReader&) = delete;

  // The next line without its line end, cut to keep characters: the rest of
  // the line is skipped. False at the end of the file or past maxBytes.
  bool ReadLine(std::string& line, std::size_t keep);
  bool TooLarge() const { return tooLarge_; }
  int OpenError() const { return openError_; }

 private:
  bool Fill();

  std::string name_;
  int fd_ = -1;
  std::uint64_t maxBytes_;
  std::uint64_t taken_ = 0;  // bytes handed out as lines and line ends
  char buffer_[16384];
  std::size_t at_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  bool tooLarge_ = false;
  int openError_ = 0;
};
constexpr std::uint64_t kNoByteLimit = std::numeric_limits<std::uint64_t>::max();

struct TextLines {
  std::vector<std::string> lines;
};
// How much of a file its reader takes: reading stops after `lines` lines, and
// those may take at most `bytes` bytes of the file, line ends included.
struct TextLimit {
  std::size_t lines;
  std::size_t bytes;
};
constexpr std::size_t kAllLines = std::numeric_limits<std::size_t>::max();
// The most a line of text holds: 255 characters and its CR LF.
constexpr std::size_t kTextLineBytes = 257;

// The file's lines within the limit. Lines that take more bytes end the
// program with the range error and a message naming the file as the label
// gives it ("Farbdatei sset.set").
TextLines ReadTextFile(std::string_view dosName, TextLimit limit, std::string_view label);

// A fixed-width field of a text file converted as a decimal number after
// leading blanks, an optional sign allowed; nothing when it is not a number.
std::optional<int> ConvertField(std::string_view field);

// The file's bytes as they stand, for a copy of it (no text rules applied).
std::string ReadFileBytes(std::string_view dosName);

bool FileExists(std::string_view dosName);
bool DirectoryExists(std::string_view dosName);
// Writing: a file the user may not write, or whose owner write bit is clear
// (the read-only attribute), is access denied (5) and stays as it was; so is
// anything that is not a plain file.
// Appends one line (its line end included) so that ReadTextFile reads it as
// the file's new last line, whole or not at all, synced before it returns.
// The ending is mended first: a last line without line end gets CR LF, a
// lone CR at the end gets its LF; a Ctrl-Z and what follows it are cut, and
// then the file is replaced whole together with the new line. The cost does
// not grow with the file: a Ctrl-Z is looked for once, and a file as an
// append left it (same file, size and times) has only its last byte read.
void AppendTextLine(std::string_view dosName, std::string_view line);
// What a replace does with a link at the file's name: follow it, so that its
// destination is replaced and the link stays; or put the file in its place,
// for a file that must be one of its own (a backup), never written through a
// link planted there.
enum class AtLink { kFollow, kReplace };
// Replaces the file's content whole or not at all: a temporary file of its
// own beside it, synced, renamed over it, the folder synced. A link is
// followed or replaced as atLink says; the file keeps its mode. Temporaries
// a killed run left of this file are removed, those a running writer holds
// locked stay.
void ReplaceFile(std::string_view dosName, std::string_view bytes, AtLink atLink = AtLink::kFollow);
void EraseFile(std::string_view dosName);
// Writes all bytes to an open descriptor (a file or a printer); gives 0, or
// the errno of the write that failed (errno stays set to it).
int WriteAll(int fd, std::string_view bytes);

// The names of the files in a directory whose extension equals the given one
// (case ignored; "" matches names without extension), in name order.
std::vector<std::string> ListFiles(std::string_view dosDirectory, std::string_view extension);

// The working directory's full path, in the program's own notation with "\"
// as separator (for example "\home\anna\lotto"), in CP437 when the locale's
// encoding of it has that form.
std::string WorkingDirectory();

// Fails as ReplaceFile would before it writes a byte, without writing one:
// the file is not one the program may change, its folder takes no new file,
// or the file system has not `bytes` bytes free for it. For files that must
// change together, asked of each before the first is written.
void CheckReplace(std::string_view dosName, std::uint64_t bytes, AtLink atLink = AtLink::kFollow);

// A file named by its path on this system (a command's input, no DOS name),
// read whole: opened without waiting, so that a pipe without writer does not
// block, and read only when it is a regular file of at most maxBytes. Gives
// 0, or the errno of the fault: EISDIR for a folder, ENODEV for a pipe or a
// device, EFBIG past maxBytes. bytes is empty after a fault.
int ReadHostFile(const std::string& path, std::uint64_t maxBytes, std::string& bytes);

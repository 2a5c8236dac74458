// Files as the program has always used them: the working directory is the
// data folder, "\" in directory texts separates folders, names match
// case-insensitively, new files get upper-case names. Every failed operation
// throws RuntimeError with the DOS error number.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The path on this system for a DOS-style relative name ("NORMAL\ABC.Z6"),
// given in CP437: each part is matched case-insensitively against the names
// that exist, decoded from the locale's encoding; a part that does not exist
// yet is taken in upper case, in the locale's encoding.
std::string ResolvePath(std::string_view dosName);

// A text file read by DOS rules: lines end in CR LF or LF, a Ctrl-Z ends the
// file, and a last line without line end still counts. A final line end does
// not add an empty line.
struct TextLines {
  std::vector<std::string> lines;
};
TextLines ReadTextFile(std::string_view dosName);

// A fixed-width field of a text file converted as a decimal number after
// leading blanks, an optional sign allowed; nothing when it is not a number.
std::optional<int> ConvertField(std::string_view field);

bool FileExists(std::string_view dosName);
bool DirectoryExists(std::string_view dosName);
// Creates the file empty, or empties an existing one.
void CreateEmptyFile(std::string_view dosName);
// Appends the bytes as they stand, whole or not at all: after a failed write
// the file is cut back to its old length.
void AppendToFile(std::string_view dosName, std::string_view bytes);
// Appends one line (its line end included) so that ReadTextFile reads it as
// the file's new last line. A file that holds a Ctrl-Z or whose last line has
// no line end is mended first: the Ctrl-Z and what follows are cut, the line
// end is added, and the file is replaced whole together with the new line.
void AppendTextLine(std::string_view dosName, std::string_view line);
// Replaces the file's content whole or not at all (temporary file, then rename).
void ReplaceFile(std::string_view dosName, std::string_view bytes);
void EraseFile(std::string_view dosName);

// The names of the files in a directory whose extension equals the given one
// (case ignored; "" matches names without extension), in name order.
std::vector<std::string> ListFiles(std::string_view dosDirectory, std::string_view extension);

// The working directory's full path, in the program's own notation with "\"
// as separator (for example "\home\anna\lotto"), in CP437 when the locale's
// encoding of it has that form.
std::string WorkingDirectory();

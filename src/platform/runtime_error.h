// A fatal error of a file or device operation, or a range check: main restores
// the terminal, prints "Runtime error <code> at <place>" and exits with the code.
#pragma once

#include <exception>
#include <string>

constexpr int kInternalError = 1;  // an exception that is no run-time error
constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kTooManyOpenFiles = 4;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 100;  // also: the keyboard input ended
constexpr int kWriteFault = 101;
constexpr int kRangeError = 201;
constexpr int kHeapOverflow = 203;

struct RuntimeError {
  int code;
  std::string place;
  std::string message = {};      // optional German explanation shown before the line
  std::string missingFile = {};  // the file a read found missing (code 2), named as the program named it
};

enum class FileAccess { kRead, kWrite };
// Maps an errno value of a failed file operation to the DOS error number: a
// fault without a name of its own is a read fault (100) while reading and a
// write fault (101) otherwise.
int DosErrorFromErrno(int error, FileAccess access = FileAccess::kWrite);

// The run-time error that ends the program for whatever escaped it: a
// RuntimeError as it stands, running out of memory as the heap overflow,
// any other exception as an internal error with its text.
RuntimeError FatalError(std::exception_ptr failure);

// Throws the range error 201 when value lies outside low..high.
int CheckRange(int value, int low, int high, const char* place);

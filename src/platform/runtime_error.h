// A fatal error of a file or device operation, or a range check: main restores
// the terminal, prints "Runtime error <code> at <place>" and exits with the code.
#pragma once

#include <string>

constexpr int kFileNotFound = 2;
constexpr int kPathNotFound = 3;
constexpr int kAccessDenied = 5;
constexpr int kReadFault = 100;  // also: the keyboard input ended
constexpr int kWriteFault = 101;
constexpr int kRangeError = 201;

struct RuntimeError {
  int code;
  std::string place;
  std::string message = {};  // optional German explanation shown before the line
};

// Maps an errno value of a failed file operation to the DOS error number.
int DosErrorFromErrno(int error);

// Throws the range error 201 when value lies outside low..high.
int CheckRange(int value, int low, int high, const char* place);

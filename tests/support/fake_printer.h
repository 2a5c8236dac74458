// A printer for screen tests: answers Ready from a script and keeps what was
// printed, run by run.
#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer.h"

class FakePrinter : public Printer {
 public:
  // The answers of the next calls of Ready, one per call; once they are used
  // up, every call answers `ready`.
  std::deque<bool> readyAnswers;
  bool ready = true;
  int readyCalls = 0;
  // The text written since the last EndJob, and the texts of the ended runs
  // (an EndJob without text adds none).
  std::string text;
  std::vector<std::string> jobs;

  bool Ready() override {
    ++readyCalls;
    if (readyAnswers.empty()) return ready;
    const bool answer = readyAnswers.front();
    readyAnswers.pop_front();
    return answer;
  }
  void Write(std::string_view bytes) override { text += bytes; }
  void EndJob() override {
    if (!text.empty()) jobs.push_back(text);
    text.clear();
  }
};

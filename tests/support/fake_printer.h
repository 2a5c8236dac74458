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
  // The run's name and the text written since its StartJob, and the texts
  // and names of the ended runs (an EndJob without text adds none).
  std::string title;
  std::string text;
  std::vector<std::string> jobs;
  std::vector<std::string> titles;

  bool Ready() override {
    ++readyCalls;
    if (readyAnswers.empty()) return ready;
    const bool answer = readyAnswers.front();
    readyAnswers.pop_front();
    return answer;
  }
  void StartJob(std::string_view name) override { title = name; }
  void Write(std::string_view bytes) override { text += bytes; }
  void EndJob() override {
    if (!text.empty()) {
      jobs.push_back(text);
      titles.push_back(title);
    }
    title.clear();
    text.clear();
  }
};

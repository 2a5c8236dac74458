#include "platform/scripted_backend.h"

void ScriptedBackend::Type(std::string_view text) {
  for (char c : text) keys_.push_back(static_cast<std::uint8_t>(c));
}

std::uint8_t ScriptedBackend::NextKey() {
  if (keys_.empty()) throw ScriptEnd{};
  const std::uint8_t key = keys_.front();
  keys_.pop_front();
  return key;
}

void ScriptedBackend::ReadLine() {
  while (NextKey() != 13) {
  }
}

/*
 * Replays queued codes as keys from the front; ReadLine takes its keys through NextKey, so a
 * script that runs out before a Return ends it with ScriptEnd too.
 */
#include "platform/scripted_backend.h"

void ScriptedBackend::Type(std::string_view text) {
  for (char c : text) keys_.push_back(static_cast<std::uint8_t>(c));
}

Key ScriptedBackend::NextKey() {
  const auto take = [this] {
    const std::uint8_t code = keys_.front();
    keys_.pop_front();
    return code;
  };
  if (keys_.empty()) throw ScriptEnd{};
  const std::uint8_t code = take();
  if (code != 0) return PlainKey(static_cast<char>(code));
  return ExtendedKey(keys_.empty() ? 0 : take());
}

void ScriptedBackend::ReadLine() {
  while (NextKey() != PlainKey(kReturnKey)) {
  }
}

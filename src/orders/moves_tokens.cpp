/*
 * Cuts a Moves file's bytes into numbers, labels and lines for MovesReader. Everything goes
 * through character(), which remembers the last character taken, and nothing is ever put back.
 */
#include "orders/moves_tokens.h"

namespace vorda {

namespace {

// A lone carriage return is no separator, so it becomes part of a token.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

}  // namespace

MovesTokens::MovesTokens(std::string_view bytes) : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

// "-12a7 " gives -12, and a token without leading digits gives 0, not none.
std::optional<int32_t> MovesTokens::number() {
  std::optional<char> c = character();
  while (c && isSeparator(*c)) c = character();
  if (!c) return std::nullopt;
  const bool negative = *c == '-';
  if (negative) c = character();
  // Unsigned arithmetic wraps a number too long for 32 bits instead of overflowing.
  uint32_t value = 0;
  bool inDigits = true;
  while (c && !isSeparator(*c)) {
    if (inDigits && *c >= '0' && *c <= '9') {
      value = value * 10 + static_cast<uint32_t>(*c - '0');
    } else {
      inDigits = false;
    }
    c = character();
  }
  if (!c) return std::nullopt;
  if (negative) value = 0u - value;
  return static_cast<int32_t>(value);
}

void MovesTokens::skipToLineEnd() {
  // number() may already have taken the line feed; without this test the whole next line would be
  // lost.
  if (last_ == '\n') return;
  for (std::optional<char> c = character(); c && *c != '\n'; c = character()) {
  }
}

void MovesTokens::skipLabel() {
  for (std::optional<char> c = character(); c && *c != ':'; c = character()) {
  }
}

std::optional<std::string> MovesTokens::line(std::size_t maxChars, bool* lineEnded) {
  if (lineEnded) *lineEnded = false;
  std::optional<char> c = character();
  if (!c) return std::nullopt;
  std::string text;
  for (; c && *c != '\n'; c = character()) {
    // Characters beyond the limit are still consumed, so the next read starts on a new line.
    if (text.size() < maxChars) text.push_back(*c);
  }
  if (lineEnded) *lineEnded = c.has_value();
  return text;
}

}  // namespace vorda

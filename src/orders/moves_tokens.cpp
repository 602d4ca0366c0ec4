#include "orders/moves_tokens.h"

#include <algorithm>

#include "core/text_lines.h"

namespace vorda {

namespace {

// A lone carriage return is no separator, so it becomes part of a token.
bool isSeparator(char c) { return c == ' ' || c == '\t' || c == '\n'; }

// The place a number is read from, kept apart from the reader's members while the number is read: the bytes are
// characters, which could stand for any member, so each member would be read again after every character.
struct Cursor {
  const char* at;
  const char* end;

  // The next character, a CR LF pair as one line feed; false at the end.
  bool next(char& c) {
    if (at == end) return false;
    c = *at++;
    if (c == '\r' && at != end && *at == '\n') c = *at++;
    return true;
  }
};

}  // namespace

MovesTokens::MovesTokens(std::string_view bytes)
    : at_(bytes.data()), end_(findChar(bytes.data(), bytes.data() + bytes.size(), kCtrlZ)) {}

bool MovesTokens::readNumber(int32_t& number) {
  Cursor cursor{at_, end_};
  const auto ending = [this] {
    at_ = end_;
    ended_ = true;
    return false;
  };
  char c = '\0';
  do {
    if (!cursor.next(c)) return ending();
  } while (isSeparator(c));
  const bool negative = c == '-';
  if (negative && !cursor.next(c)) return ending();
  // Unsigned arithmetic wraps a number too long for 32 bits instead of overflowing.
  uint32_t value = 0;
  while (c >= '0' && c <= '9') {
    value = value * 10 + static_cast<uint32_t>(c - '0');
    if (!cursor.next(c)) return ending();
  }
  while (!isSeparator(c)) {
    if (!cursor.next(c)) return ending();
  }
  at_ = cursor.at;
  last_ = c;
  if (negative) value = 0u - value;
  number = static_cast<int32_t>(value);
  return true;
}

void MovesTokens::consumeThrough(char c) {
  const char* found = findChar(at_, end_, c);
  if (found == end_) {
    // What the last character was no longer matters: every later read finds nothing.
    at_ = end_;
    ended_ = true;
    return;
  }
  at_ = found + 1;
  last_ = c;
}

void MovesTokens::skipToLineEnd() {
  if (last_ != '\n') consumeThrough('\n');
}

void MovesTokens::skipLabel() { consumeThrough(':'); }

std::optional<std::string_view> MovesTokens::line(std::size_t maxChars, bool* lineEnded) {
  if (lineEnded) *lineEnded = false;
  if (at_ == end_) {
    ended_ = true;
    return std::nullopt;
  }
  const char* first = at_;
  const char* lineEnd = findChar(first, end_, '\n');
  const bool hasLineEnd = lineEnd != end_;
  // A CR right before the line feed is part of the line end; any other CR is a character of the line.
  const char* textEnd = hasLineEnd && lineEnd != first && lineEnd[-1] == '\r' ? lineEnd - 1 : lineEnd;
  const std::string_view text(first, std::min(static_cast<std::size_t>(textEnd - first), maxChars));
  consumeThrough('\n');
  if (lineEnded) *lineEnded = hasLineEnd;
  return text;
}

}  // namespace vorda

#pragma once
// File-system paths inside the engine's messages. The rest of a message is the game's 8-bit text, which the hosts
// show decoded as Latin-1; a path's bytes belong to the file system and are shown in its own encoding (a folder
// named in UTF-8 must not show as "Ã¼nÃ¯"). The engine marks each path it puts into a message, and each host shows
// the marked parts as the file system's text.

#include <string>
#include <string_view>

namespace vorda {

inline constexpr char kPathStart = '\x1d';
inline constexpr char kPathEnd = '\x1c';

// The path marked for a message text.
inline std::string messagePath(std::string_view path) {
  std::string marked;
  marked.reserve(path.size() + 2);
  marked += kPathStart;
  marked += path;
  marked += kPathEnd;
  return marked;
}

// Calls show(part, isPath) for the message's parts in order, the marks removed.
template <typename Show>
void forEachMessagePart(std::string_view text, Show&& show) {
  while (!text.empty()) {
    const size_t start = text.find(kPathStart);
    if (start != 0) {
      const std::string_view plain = text.substr(0, start);
      show(plain, false);
      if (start == std::string_view::npos) return;
      text.remove_prefix(start);
    }
    text.remove_prefix(1);
    const size_t end = text.find(kPathEnd);
    show(text.substr(0, end), true);
    if (end == std::string_view::npos) return;
    text.remove_prefix(end + 1);
  }
}

// The message with its marks removed, every byte kept.
inline std::string withoutPathMarks(std::string_view text) {
  std::string plain;
  forEachMessagePart(text, [&plain](std::string_view part, bool) { plain += part; });
  return plain;
}

}  // namespace vorda

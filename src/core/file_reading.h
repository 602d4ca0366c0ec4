#pragma once
// Reading one of the game's files whole. The path comes from the player or is derived from his turn, so it may name
// anything: only a regular file is read (a directory, a FIFO, a device or a socket is refused before a byte is
// read, and opening never blocks), and at most a fixed number of bytes is taken, so that nothing chosen by mistake
// hangs the program or fills its memory. Nothing here throws; every failure carries the system's reason.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/host.h"

namespace vorda {

// The most of a file that any reader of the game takes: every real game file is far smaller.
inline constexpr std::size_t kMaxGameFileBytes = std::size_t{16} << 20;

// A file's bytes, in storage that is not zero-filled before the file is read into it: opening a turn reads its
// results text, hundreds of kilobytes, every time.
class FileBytes {
 public:
  FileBytes(std::unique_ptr<char[]> data, std::size_t size) : data_(std::move(data)), size_(size) {}

  std::string_view view() const { return {data_.get(), size_}; }
  std::span<const uint8_t> octets() const { return {reinterpret_cast<const uint8_t*>(data_.get()), size_}; }

 private:
  std::unique_ptr<char[]> data_;
  std::size_t size_ = 0;
};

struct FileContents {
  FileBytes bytes;         // at most the limit asked for
  bool truncated = false;  // the file held more than the limit
};

struct FileReadResult {
  std::optional<FileContents> contents;  // none when the file could not be read
  bool exists = false;                   // something (a file, a directory, a device, …) is at the path
  std::string reason;                    // why it could not be read, as the system says it
};

// Reads the regular file at path, up to limit bytes.
FileReadResult readFileContents(const std::string& path, std::size_t limit = kMaxGameFileBytes);

// A file the game may or may not have: its bytes, or none when nothing is there. When something is there but cannot
// be read (a directory, a FIFO, no permission, an error of the disk) the player is told "The file %s could not be
// read: %s" and none is returned. A file longer than the limit is cut at the limit.
std::optional<FileBytes> readOptionalFile(const std::string& path, Host& host);

// The message for a file that is there but could not be read.
std::string unreadableFileMessage(const std::string& path, const std::string& reason);

// The reason text used when a path names something other than a regular file.
std::string notRegularFileReason(unsigned fileType);

}  // namespace vorda

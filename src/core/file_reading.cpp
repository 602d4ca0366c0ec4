#include "core/file_reading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <utility>

#include "core/cformat.h"
#include "core/message_paths.h"

namespace vorda {

namespace {

// Closes the descriptor when the reading ends, however it ends.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }

 private:
  int fd_;
};

FileReadResult failure(bool exists, int error) { return {std::nullopt, exists, std::strerror(error)}; }

}  // namespace

std::string notRegularFileReason(unsigned fileType) {
  if (S_ISDIR(fileType)) return std::strerror(EISDIR);
  return "Not a regular file";
}

FileReadResult readFileContents(const std::string& path, std::size_t limit) {
  // Non-blocking, so that a FIFO opens at once and is then refused as not a regular file.
  const Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
  if (fd.get() < 0) {
    const int error = errno;
    struct stat info {};
    return failure(::lstat(path.c_str(), &info) == 0 && error != ENOENT, error);
  }
  struct stat info {};
  if (::fstat(fd.get(), &info) != 0) return failure(true, errno);
  if (!S_ISREG(info.st_mode)) return {std::nullopt, true, notRegularFileReason(info.st_mode)};

  // Room for one byte more than the file holds, so that the read that finds its end needs no larger buffer; one
  // byte past the limit tells a file of exactly the limit from a longer one.
  const auto size = static_cast<std::size_t>(std::max<off_t>(info.st_size, 0));
  std::size_t capacity = std::min(size, limit) + 1;
  auto buffer = std::make_unique_for_overwrite<char[]>(capacity);
  std::size_t filled = 0;
  for (;;) {
    // A file that grew while it was read takes a larger buffer.
    if (filled == capacity) {
      if (filled > limit) break;
      capacity = std::min(limit + 1, std::max<std::size_t>(filled * 2, 65536));
      auto larger = std::make_unique_for_overwrite<char[]>(capacity);
      std::memcpy(larger.get(), buffer.get(), filled);
      buffer = std::move(larger);
    }
    const ssize_t got = ::read(fd.get(), buffer.get() + filled, capacity - filled);
    if (got < 0) {
      if (errno == EINTR) continue;
      return failure(true, errno);
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
    // The whole file as its size says: no read is spent on finding its end.
    if (size > 0 && filled == size) break;
  }
  FileContents contents{FileBytes(std::move(buffer), std::min(filled, limit)), filled > limit};
  return {std::move(contents), true, {}};
}

std::string unreadableFileMessage(const std::string& path, const std::string& reason) {
  return cformat("The file %s could not be read: %s", messagePath(path).c_str(), reason.c_str());
}

std::optional<FileBytes> readOptionalFile(const std::string& path, Host& host) {
  FileReadResult read = readFileContents(path);
  if (read.contents) return std::move(read.contents->bytes);
  if (read.exists) host.tell(unreadableFileMessage(path, read.reason));
  return std::nullopt;
}

}  // namespace vorda

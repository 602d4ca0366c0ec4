#include "core/safe_save.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>

#include "core/file_reading.h"

namespace vorda {

namespace {

constexpr int kMaxLinkHops = 40;

std::string systemReason(int error) { return std::strerror(error); }

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Where the bytes really go: the end of a chain of symbolic links, and what is there now (if anything).
struct Target {
  std::string path;
  std::optional<struct stat> existing;
};

std::optional<std::string> resolveTarget(const std::string& path, Target& target) {
  target.path = path;
  for (int hop = 0; hop <= kMaxLinkHops; ++hop) {
    struct stat info {};
    if (::lstat(target.path.c_str(), &info) != 0) {
      if (errno == ENOENT) return std::nullopt;  // a new file (or a link pointing to one not yet made)
      return systemReason(errno);
    }
    if (!S_ISLNK(info.st_mode)) {
      if (!S_ISREG(info.st_mode)) return notRegularFileReason(info.st_mode);
      target.existing = info;
      return std::nullopt;
    }
    std::string link(4096, '\0');
    const ssize_t length = ::readlink(target.path.c_str(), link.data(), link.size());
    if (length < 0) return systemReason(errno);
    link.resize(static_cast<size_t>(length));
    target.path = link.starts_with('/') ? link : folderOf(target.path) + "/" + link;
  }
  return systemReason(ELOOP);
}

// The permission bits a new file gets from the user's file-creation mask.
mode_t newFileMode() {
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// An open temporary file beside the target; removed again unless it was renamed over the target.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& folder) : folder_(folder) {}
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile() {
    if (fd_ >= 0) ::close(fd_);
    if (!name_.empty()) ::unlink(name_.c_str());
  }

  // An unnamed file in the folder where the file system allows one, so that a save cut short leaves no trace;
  // otherwise a uniquely named one made exclusively.
  bool create(const std::string& targetName) {
    fd_ = ::open(folder_.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
    if (fd_ >= 0) return true;
    std::string pattern = folder_ + "/." + targetName + ".XXXXXX";
    fd_ = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd_ < 0) return false;
    name_ = pattern;
    return true;
  }

  // Gives an unnamed file a unique name beside the target, just before the rename.
  bool giveName(const std::string& targetName) {
    if (!name_.empty()) return true;
    const std::string self = "/proc/self/fd/" + std::to_string(fd_);
    std::random_device seed;
    std::mt19937 random(seed());
    for (int attempt = 0; attempt < 100; ++attempt) {
      const std::string name = folder_ + "/." + targetName + "." + std::to_string(random());
      if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
        name_ = name;
        return true;
      }
      if (errno != EEXIST) return false;
    }
    return false;
  }

  bool write(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t put = ::write(fd_, bytes.data(), bytes.size());
      if (put < 0) {
        if (errno == EINTR) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<size_t>(put));
    }
    return true;
  }

  // The old file's permission bits and, when allowed, its owner; a new file's bits from the creation mask.
  bool takeAttributes(const std::optional<struct stat>& existing) {
    if (!existing) return ::fchmod(fd_, newFileMode()) == 0;
    if (existing->st_uid != ::geteuid() || existing->st_gid != ::getegid()) {
      // Only a privileged program may give a file away; without that the saver's owner stands.
      [[maybe_unused]] const int ignored = ::fchown(fd_, existing->st_uid, existing->st_gid);
    }
    return ::fchmod(fd_, existing->st_mode & 07777) == 0;
  }

  bool flush() { return ::fsync(fd_) == 0; }

  bool close() {
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    return closed;
  }

  bool renameOver(const std::string& target) {
    if (::rename(name_.c_str(), target.c_str()) != 0) return false;
    name_.clear();
    return true;
  }

 private:
  std::string folder_;
  std::string name_;
  int fd_ = -1;
};

void flushFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

std::string baseName(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<std::string> saveFileSafely(const std::string& path, std::string_view bytes) {
  Target target;
  if (std::optional<std::string> refused = resolveTarget(path, target)) return refused;
  const std::string folder = folderOf(target.path);
  const std::string name = baseName(target.path);
  TemporaryFile temporary(folder);
  const bool saved = temporary.create(name) && temporary.write(bytes) && temporary.takeAttributes(target.existing) &&
                     temporary.flush() && temporary.giveName(name) && temporary.close() &&
                     temporary.renameOver(target.path);
  if (!saved) return systemReason(errno);
  flushFolder(folder);
  return std::nullopt;
}

}  // namespace vorda

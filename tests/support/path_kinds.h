#pragma once
// The kinds of things a path of the game may name besides a regular file, made at a path for a test: a directory,
// a FIFO, the endless device /dev/zero (through a link), an unreadable file, a dangling link and a link loop.
// Every reader must refuse or pass over each of them promptly, with its message, and change nothing on disk.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace vorda::test {

enum class PathKind { Directory, Fifo, DevZero, Unreadable, DanglingLink, LinkLoop };

struct PathKindCase {
  PathKind kind;
  const char* name;
  const char* reason;  // what the system says when the file is read; empty where nothing is there
};

inline const std::vector<PathKindCase>& pathKinds() {
  static const std::vector<PathKindCase> kinds = {
      {PathKind::Directory, "directory", "Is a directory"},
      {PathKind::Fifo, "FIFO", "Not a regular file"},
      {PathKind::DevZero, "/dev/zero", "Not a regular file"},
      {PathKind::Unreadable, "unreadable", "Permission denied"},
      {PathKind::DanglingLink, "dangling link", ""},
      {PathKind::LinkLoop, "link loop", "Too many levels of symbolic links"},
  };
  return kinds;
}

// Makes the kind at path; false when it cannot be made to mean what it should (an unreadable file for a user who
// reads everything, as root does), so that the caller skips the case.
inline bool makePathKind(PathKind kind, const std::string& path) {
  namespace fs = std::filesystem;
  switch (kind) {
    case PathKind::Directory:
      fs::create_directories(path + "/inside");
      return true;
    case PathKind::Fifo:
      return ::mkfifo(path.c_str(), 0600) == 0;
    case PathKind::DevZero:
      fs::create_symlink("/dev/zero", path);
      return true;
    case PathKind::Unreadable:
      std::ofstream(path) << "secret";
      fs::permissions(path, fs::perms::none);
      return ::access(path.c_str(), R_OK) != 0;
    case PathKind::DanglingLink:
      fs::create_symlink(path + ".missing", path);
      return true;
    case PathKind::LinkLoop:
      fs::create_symlink(fs::path(path).filename(), path);
      return true;
  }
  return false;
}

// Every entry of a folder with what it is, so that a test can tell that nothing on disk changed.
inline std::vector<std::string> folderListing(const std::string& dir) {
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(dir)) {
    std::error_code ignored;
    const auto status = entry.symlink_status(ignored);
    entries.push_back(entry.path().string() + " " + std::to_string(static_cast<int>(status.type())) + " " +
                      std::to_string(status.type() == std::filesystem::file_type::regular
                                         ? std::filesystem::file_size(entry.path(), ignored)
                                         : 0));
  }
  std::sort(entries.begin(), entries.end());
  return entries;
}

}  // namespace vorda::test

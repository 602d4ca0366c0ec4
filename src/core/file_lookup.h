#pragma once
// Finding a game file whose name the program derives in upper case, on a file system that tells letter cases
// apart: the directory's entries are compared without regard to case.

#include <optional>
#include <string>
#include <vector>

namespace vorda {

// The name of the entry of dir that equals name without regard to ASCII letter case: the exact spelling when it
// exists, otherwise the first match in byte order. None when nothing matches or the directory cannot be read.
// An empty dir is the current directory.
std::optional<std::string> findFileIgnoringCase(const std::string& dir, const std::string& name);

// A directory's entries read once, for looking up several files in it (opening a turn looks for its results text,
// Moves files and every kingdom's heraldry): find answers as findFileIgnoringCase did when the listing was made.
class FolderListing {
 public:
  explicit FolderListing(const std::string& dir);
  std::optional<std::string> find(const std::string& name) const;

 private:
  std::string dir_;
  bool readable_ = false;
  // Sorted by their lower-case forms, then as they are spelt: the names that match one another without regard to
  // case lie together, the first in byte order first. Game files' names are short enough to need no allocation of
  // their own.
  std::vector<std::string> names_;
};

}  // namespace vorda

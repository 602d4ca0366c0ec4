/*
 * Finds the real spelling of a file name in a folder when its letter case may differ, and returns
 * the bare name without the folder. findFileIgnoringCase asks the disk on every call, while
 * FolderListing reads the names once, sorts them and answers each find by binary search. Both
 * prefer the exact spelling, then the variant lowest in byte order.
 */
#include "core/file_lookup.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "core/text_compare.h"

namespace vorda {

namespace {

std::filesystem::path folderOf(const std::string& dir) {
  // An empty path names no folder to opendir or the iterator, so it becomes the current one.
  return dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
}

}  // namespace

std::optional<std::string> findFileIgnoringCase(const std::string& dir, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = folderOf(dir);
  if (fs::exists(folder / name, error)) return name;
  std::optional<std::string> best;
  fs::directory_iterator entries(folder, error);
  if (error) return std::nullopt;
  for (const fs::directory_entry& entry : entries) {
    const std::string candidate = entry.path().filename().string();
    // Entries arrive in no set order; keeping the smallest makes the answer repeatable: of "Moves"
    // and "MOVES", "MOVES" wins, as 'O' sorts before 'o'.
    if (equalsIgnoringCase(candidate, name) && (!best || candidate < *best)) best = candidate;
  }
  return best;
}

// Read with the system's directory calls: the names are all that is needed, and opening a turn lists its folder
// every time.
FolderListing::FolderListing(const std::string& dir) : dir_(dir) {
  DIR* folder = ::opendir(folderOf(dir).c_str());
  if (folder == nullptr) return;
  readable_ = true;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names_.emplace_back(name);
  }
  ::closedir(folder);
  // The byte-order tie-break puts the lowest variant first in its group, which find returns when
  // no spelling is exact.
  std::sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
    const int order = compareIgnoringCase(a, b);
    return order != 0 ? order < 0 : a < b;
  });
}

std::optional<std::string> FolderListing::find(const std::string& name) const {
  if (!readable_) {
    // A folder that cannot be listed may still let a file of the exact name be opened.
    std::error_code error;
    if (std::filesystem::exists(folderOf(dir_) / name, error)) return name;
    return std::nullopt;
  }
  const auto first = std::lower_bound(
      names_.begin(), names_.end(), name,
      [](const std::string& entry, const std::string& key) { return compareIgnoringCase(entry, key) < 0; });
  if (first == names_.end() || compareIgnoringCase(*first, name) != 0) return std::nullopt;
  // The search ignored case, so an exact spelling may stand later among the equal neighbours.
  for (auto match = first; match != names_.end() && compareIgnoringCase(*match, name) == 0; ++match) {
    if (*match == name) return name;
  }
  return *first;
}

}  // namespace vorda

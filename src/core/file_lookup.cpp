/*
 * Looks up a directory entry by name without regard to ASCII letter case, either by scanning the
 * folder for one name or in a listing read once and searched many times. Both try the exact
 * spelling first and then settle on the smallest match in byte order, so the answer does not
 * depend on the order in which the system lists entries. FolderListing sorts by folded name when
 * built, and the binary search in find() relies on that order.
 */
#include "core/file_lookup.h"

#include <dirent.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "core/text_compare.h"

namespace vorda {

namespace {

std::filesystem::path folderOf(const std::string& dir) {
  return dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
}

std::string foldedName(std::string name) {
  for (char& c : name) c = asciiLower(c);
  return name;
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
    std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    // Braces evaluate from left to right, so the folded copy is made before name is moved away.
    entries_.push_back({foldedName(name), std::move(name)});
  }
  ::closedir(folder);
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
    return a.folded != b.folded ? a.folded < b.folded : a.name < b.name;
  });
}

std::optional<std::string> FolderListing::find(const std::string& name) const {
  if (!readable_) {
    // A folder that cannot be listed may still let a file of the exact name be opened.
    std::error_code error;
    if (std::filesystem::exists(folderOf(dir_) / name, error)) return name;
    return std::nullopt;
  }
  const std::string folded = foldedName(name);
  const auto first = std::lower_bound(entries_.begin(), entries_.end(), folded,
                                      [](const Entry& entry, const std::string& key) { return entry.folded < key; });
  if (first == entries_.end() || first->folded != folded) return std::nullopt;
  // Names with equal folding lie side by side. Asked for "moves.txt" among "MOVES.TXT" and
  // "Moves.txt", the loop finds no exact spelling and first, "MOVES.TXT", is returned.
  for (auto match = first; match != entries_.end() && match->folded == folded; ++match) {
    if (match->name == name) return name;
  }
  return first->name;
}

}  // namespace vorda

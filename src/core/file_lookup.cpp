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
  return dir.empty() ? std::filesystem::path(".") : std::filesystem::path(dir);
}

char lowered(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// How a and b compare without regard to ASCII letter case: their lower-case forms, byte by byte as strings compare.
int compareFolded(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    const auto x = static_cast<unsigned char>(lowered(a[i]));
    const auto y = static_cast<unsigned char>(lowered(b[i]));
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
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
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names_.emplace_back(name);
  }
  ::closedir(folder);
  std::sort(names_.begin(), names_.end(), [](const std::string& a, const std::string& b) {
    const int order = compareFolded(a, b);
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
  const auto first =
      std::lower_bound(names_.begin(), names_.end(), name,
                       [](const std::string& entry, const std::string& key) { return compareFolded(entry, key) < 0; });
  if (first == names_.end() || compareFolded(*first, name) != 0) return std::nullopt;
  for (auto match = first; match != names_.end() && compareFolded(*match, name) == 0; ++match) {
    if (*match == name) return name;
  }
  return *first;
}

}  // namespace vorda

#include "core/file_lookup.h"

#include <filesystem>
#include <system_error>

#include "core/text_compare.h"

namespace vorda {

std::optional<std::string> findFileIgnoringCase(const std::string& dir, const std::string& name) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path folder = dir.empty() ? fs::path(".") : fs::path(dir);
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

}  // namespace vorda

/*
 * Finds the data folder from the program's real location: canonical resolves symbolic links, so a
 * link to /opt/v/bin/x leads to /opt/v/share/vorda, and a failed lookup falls back to the
 * compiled-in source folder.
 */
#include "core/data_directory.h"

#include <filesystem>
#include <system_error>

namespace vorda {

std::string dataDirectory(const std::string& executablePath) {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::canonical(executablePath, error);
  if (!error) {
    const std::filesystem::path installed = program.parent_path().parent_path() / "share" / "vorda";
    if (std::filesystem::is_directory(installed, error)) return installed.string() + "/";
  }
  return VORDA_SOURCE_DATA_DIR "/";
}

std::string defaultHeraldryDirectory(const std::string& executablePath) {
  return dataDirectory(executablePath) + "heraldry/";
}

}  // namespace vorda

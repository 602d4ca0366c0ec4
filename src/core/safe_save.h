#pragma once
// Saving a file so that it is always either the old file or the new one, whatever happens during the save: the
// bytes go to a fresh temporary file beside the target (created exclusively), which is flushed to the disk and then
// renamed over the target, and the folder is flushed too. The old file's permission bits are kept (and its owner,
// when the program may set it); a target that is a symbolic link updates the file the link points to, and the link
// stays. A target that exists but is not a regular file (a directory, a device, a FIFO) is refused. After a failure
// no temporary file is left behind and the target is as it was.

#include <optional>
#include <string>
#include <string_view>

namespace vorda {

// Writes bytes to path as described above. Returns the reason of a failure, as the system says it; none on success.
std::optional<std::string> saveFileSafely(const std::string& path, std::string_view bytes);

}  // namespace vorda

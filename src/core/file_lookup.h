#pragma once
// Finding a game file whose name the program derives in upper case, on a file system that tells letter cases
// apart: the directory's entries are compared without regard to case.

#include <optional>
#include <string>

namespace vorda {

// The name of the entry of dir that equals name without regard to ASCII letter case: the exact spelling when it
// exists, otherwise the first match in byte order. None when nothing matches or the directory cannot be read.
// An empty dir is the current directory.
std::optional<std::string> findFileIgnoringCase(const std::string& dir, const std::string& name);

}  // namespace vorda

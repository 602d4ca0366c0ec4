#pragma once
// Where the program's own data (default heraldry devices, help pages) lies: beside an installed program in
// ../share/vorda/, or, for a program run from its build tree, the source tree's data/ folder.

#include <string>

namespace vorda {

// The data folder, with a trailing '/', for the program at executablePath.
std::string dataDirectory(const std::string& executablePath);

// The default heraldry folder: the data folder's heraldry/.
std::string defaultHeraldryDirectory(const std::string& executablePath);

}  // namespace vorda

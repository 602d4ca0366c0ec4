#pragma once
// The names of the Moves files beside a turn file. The turn's own Moves file has the turn file's name with its
// first letter replaced by "A"; the previous turn's has "AK" in front and the turn number after the first "T"
// one lower. Names are derived in upper case; the directory is used exactly as given.

#include <optional>
#include <string>

#include "core/file_lookup.h"

namespace vorda {

struct GameFileName {
  std::string directory;  // up to and including the last "/", as given; empty for a bare name
  std::string name;       // upper case, without the extension
  std::string extension;  // upper case, with its leading "."; empty when the name has none
  std::string fileName() const { return name + extension; }
  std::string path() const { return directory + fileName(); }
};

// The parts of a turn file's path, the name and extension in upper case.
GameFileName splitGameFileName(const std::string& turnPath);

// This turn's Moves file.
GameFileName movesFileName(const std::string& turnPath);

// The previous turn's Moves file; none when the name has no "T" or the turn before it would be negative.
std::optional<GameFileName> previousMovesFileName(const std::string& turnPath);

// The path of an existing file that matches the name without regard to case, or none.
std::optional<std::string> findGameFile(const GameFileName& file);
// The same in a listing of file.directory, for looking up several files of one folder.
std::optional<std::string> findGameFile(const GameFileName& file, const FolderListing& folder);

// Where a file of this name is written: the spelling of an existing match, else the upper-case name.
std::string gameFilePathForWriting(const GameFileName& file);

}  // namespace vorda

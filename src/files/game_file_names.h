#pragma once
// The names of a game's files beside its turn file: the Moves files, the moderator's results text and the
// kingdoms' heraldry files. Names are derived in upper case; the directory is used exactly as given. On a
// case-sensitive file system a derived name is found by comparing directory entries without regard to case.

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

// This turn's Moves file: the turn file's name with its first letter replaced by "A".
GameFileName movesFileName(const std::string& turnPath);

// The previous turn's Moves file: "AK" in front and the turn number after the first "T" one lower; none when the
// name has no "T" or the turn before it would be negative.
std::optional<GameFileName> previousMovesFileName(const std::string& turnPath);

// The results text of the previous turn (SE12T4 beside XK12T5); none when the name has no T or its turn is 0.
std::optional<GameFileName> resultsTextFileName(const std::string& turnPath);

// Kingdom kd's heraldry file: AH and the game number, with the extension ".k" and kd (AH12.k3 beside XK12T5.K7).
GameFileName heraldryFileName(const std::string& turnPath, int kd);

// The path of an existing file that matches the name without regard to case, or none.
std::optional<std::string> findGameFile(const GameFileName& file);
// The same in a listing of file.directory, for looking up several files of one folder.
std::optional<std::string> findGameFile(const GameFileName& file, const FolderListing& folder);

// Where a file of this name is written: the spelling of an existing match, else the upper-case name.
std::string gameFilePathForWriting(const GameFileName& file);

}  // namespace vorda

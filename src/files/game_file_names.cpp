/*
 * Derives the names of a game's other files by editing the parts that splitGameFileName cuts from
 * the turn path, then matches them to files on disk without regard to case. The edits rely on the
 * name being in upper case already, as the searches for "T" show. resultsTextFileName builds on
 * previousMovesFileName and so shares its conditions.
 */
#include "files/game_file_names.h"

#include <cstdlib>

#include "core/cformat.h"
#include "core/file_lookup.h"
#include "core/text_compare.h"

namespace vorda {

namespace {

std::string upperAscii(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}

}  // namespace

GameFileName splitGameFileName(const std::string& turnPath) {
  GameFileName parts;
  const size_t slash = turnPath.find_last_of('/');
  const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  parts.directory = turnPath.substr(0, nameStart);
  const std::string file = upperAscii(turnPath.substr(nameStart));
  // Searched in the file part alone, so a dot in a directory name is never taken for the
  // extension.
  const size_t dot = file.find_last_of('.');
  parts.name = file.substr(0, dot);
  if (dot != std::string::npos) parts.extension = file.substr(dot);
  return parts;
}

GameFileName movesFileName(const std::string& turnPath) {
  GameFileName moves = splitGameFileName(turnPath);
  if (moves.name.empty()) {
    moves.name = "A";
  } else {
    moves.name[0] = 'A';
  }
  return moves;
}

std::optional<GameFileName> previousMovesFileName(const std::string& turnPath) {
  GameFileName previous = splitGameFileName(turnPath);
  const size_t t = previous.name.find('T');
  if (t == std::string::npos) return std::nullopt;
  // With no digits after the "T", strtol gives 0, the turn becomes -1 and there is no previous
  // file.
  const long turn = std::strtol(previous.name.c_str() + t + 1, nullptr, 10) - 1;
  if (turn < 0) return std::nullopt;
  // XK12T5.K7 becomes XK12T4 here and AK12T4.K7 in the end; whatever followed the turn number is
  // dropped.
  previous.name = previous.name.substr(0, t) + "T" + std::to_string(turn);
  previous.name.replace(0, previous.name.size() < 2 ? previous.name.size() : 2, "AK");
  return previous;
}

std::optional<GameFileName> resultsTextFileName(const std::string& turnPath) {
  std::optional<GameFileName> name = previousMovesFileName(turnPath);
  if (name) name->name.replace(0, 2, "SE");
  return name;
}

GameFileName heraldryFileName(const std::string& turnPath, int kd) {
  GameFileName name = splitGameFileName(turnPath);
  // Put in before the "T" is looked for, so that a "T" among the first two letters cannot cut the
  // name short.
  name.name.replace(0, name.name.size() < 2 ? name.name.size() : 2, "AH");
  name.name = name.name.substr(0, name.name.find('T'));
  name.extension = cformat(".k%d", kd);
  return name;
}

std::optional<std::string> findGameFile(const GameFileName& file) {
  const std::optional<std::string> found = findFileIgnoringCase(file.directory, file.fileName());
  if (!found) return std::nullopt;
  return file.directory + *found;
}

std::optional<std::string> findGameFile(const GameFileName& file, const FolderListing& folder) {
  const std::optional<std::string> found = folder.find(file.fileName());
  if (!found) return std::nullopt;
  return file.directory + *found;
}

// Reusing the spelling on disk avoids a second file that differs only in case.
std::string gameFilePathForWriting(const GameFileName& file) { return findGameFile(file).value_or(file.path()); }

}  // namespace vorda

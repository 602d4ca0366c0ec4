#include "files/game_file_names.h"

#include "core/cformat.h"

namespace vorda {

std::optional<GameFileName> resultsTextFileName(const std::string& turnPath) {
  std::optional<GameFileName> name = previousMovesFileName(turnPath);
  if (name) name->name.replace(0, 2, "SE");
  return name;
}

GameFileName heraldryFileName(const std::string& turnPath, int kd) {
  GameFileName name = splitGameFileName(turnPath);
  name.name.replace(0, name.name.size() < 2 ? name.name.size() : 2, "AH");
  name.name = name.name.substr(0, name.name.find('T'));
  name.extension = cformat(".k%d", kd);
  return name;
}

}  // namespace vorda

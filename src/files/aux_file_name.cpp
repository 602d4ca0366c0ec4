/*
 * Keeps the turn file's directory and replaces the name and extension: game 12 gives AK12.AUX.
 */
#include "files/aux_file_name.h"

#include "core/cformat.h"

namespace vorda {

GameFileName auxFileName(const std::string& turnPath, int gameNumber) {
  GameFileName aux = splitGameFileName(turnPath);
  aux.name = cformat("AK%d", gameNumber);
  aux.extension = ".AUX";
  return aux;
}

}  // namespace vorda

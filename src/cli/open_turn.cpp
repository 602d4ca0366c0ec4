#include <fstream>

#include "cli/command.h"
#include "files/turn_reader.h"

namespace vorda::cli {

std::unique_ptr<CVordaDoc> openTurn(const std::string& path, CliState& state) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    state.host.tell("Cannot open the file " + path);
    return nullptr;
  }
  auto doc = std::make_unique<CVordaDoc>();
  doc->pathName = path;
  if (!readTurnFile(*doc, in, state.host)) return nullptr;
  return doc;
}

}  // namespace vorda::cli

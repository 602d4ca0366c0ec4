#include "files/merge_turn_file.h"

#include <fstream>

#include "core/text_compare.h"
#include "files/game_file_names.h"
#include "files/merge_incorporated.h"
#include "files/merge_xk_stream.h"
#include "files/turn_file_kind.h"

namespace vorda {

namespace {

std::string upperCase(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}

}  // namespace

bool mergeTurnFile(CVordaDoc& doc, const std::string& path, Host& host) {
  GameFileName file = splitGameFileName(path);
  if (!recogniseTurnFile(file, TurnFileUse::Merge, host)) return false;
  if (isAlreadyIncorporated(doc, file.fileName())) {
    host.tell("Information from the kingdom you specified has already been incorporated.");
    return false;
  }
  std::ifstream in;
  if (const std::optional<std::string> found = findGameFile(file)) in.open(*found, std::ios::binary);
  if (!in.is_open()) {
    host.tell("Sorry cannot open the file...");
    return false;
  }
  const bool merged = mergeXkStream(doc, in, upperCase(file.path()), host);
  doc.updateAllViews(kHintTurn);
  return merged;
}

}  // namespace vorda

#include "files/merge_turn_file.h"

#include <fstream>

#include "core/text_compare.h"
#include "files/merge_incorporated.h"
#include "files/merge_xk_stream.h"
#include "orders/moves_file_names.h"

namespace vorda {

namespace {

std::string upperCase(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}

// The XK file the chosen name stands for; none, after the message, for a file that cannot be merged.
std::optional<GameFileName> mergedFileName(const std::string& path, Host& host) {
  GameFileName file = splitGameFileName(path);
  if (file.extension.size() < 2 || file.extension[1] != 'K') {
    host.tell(
        "The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is the "
        "number of your king");
    return std::nullopt;
  }
  if (file.name.starts_with("SE")) {
    host.tell("Sorry, can't merge SE files");
    return std::nullopt;
  }
  if (file.name.starts_with("PK")) {
    host.tell(
        "Sorry, this file must be unpacked before it can be processed.\r\nUse an archiver like pkunpak or "
        "arc-E to extract the information");
    return std::nullopt;
  }
  if (file.name.starts_with("AK")) file.name[0] = 'X';
  if (!file.name.starts_with("XK")) {
    host.tell("Sorry, Windows Vorda doesn't understand the kind of file you specified.");
    return std::nullopt;
  }
  return file;
}

}  // namespace

bool mergeTurnFile(CVordaDoc& doc, const std::string& path, Host& host, const RebuildReports& rebuildReports) {
  const std::optional<GameFileName> file = mergedFileName(path, host);
  if (!file) return false;
  if (isAlreadyIncorporated(doc, file->fileName())) {
    host.tell("Information from the kingdom you specified has already been incorporated.");
    return false;
  }
  std::ifstream in;
  if (const std::optional<std::string> found = findGameFile(*file)) in.open(*found, std::ios::binary);
  if (!in.is_open()) {
    host.tell("Sorry cannot open the file...");
    return false;
  }
  doc.history.record("Merge " + upperCase(file->fileName()), ChangeKind::Knowledge);
  const bool merged = mergeXkStream(doc, in, upperCase(file->path()), host);
  doc.history.commit();
  if (rebuildReports) rebuildReports(doc);
  doc.updateAllViews(kHintTurn);
  return merged;
}

}  // namespace vorda

/*
 * Merges one chosen ally file into the open document as a single history step. The file's kind, an
 * earlier merge and readability are checked before the history is touched, so those refusals
 * record no step. mergeXkBytes then does the work, and its answer is passed on.
 */
#include "files/merge_turn_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/cformat.h"
#include "core/file_reading.h"
#include "core/message_paths.h"
#include "core/text_compare.h"
#include "files/game_file_names.h"
#include "files/merge_xk_stream.h"
#include "files/turn_file_kind.h"

namespace vorda {

bool isAlreadyIncorporated(const CVordaDoc& doc, std::string_view fileName) {
  const size_t slash = fileName.find_last_of('/');
  // A dot in a directory name must not pass for the extension's.
  if (slash != std::string_view::npos) fileName.remove_prefix(slash + 1);
  const size_t dot = fileName.find_last_of('.');
  if (dot == std::string_view::npos || dot + 2 >= fileName.size() || asciiUpper(fileName[dot + 1]) != 'K') {
    return false;
  }
  int king = 0;
  size_t i = dot + 2;
  if (fileName[i] < '0' || fileName[i] > '9') return false;
  for (; i < fileName.size() && fileName[i] >= '0' && fileName[i] <= '9'; ++i) {
    king = king * 10 + (fileName[i] - '0');
    // Checked at each digit, so a long number cannot overflow the int. Reading ends at the first
    // other character: K5x gives 5.
    if (king >= kCharacterSlots) return false;
  }
  const auto end = doc.myCharacters.begin() + doc.myCharacterCount;
  return std::find(doc.myCharacters.begin(), end, king) != end;
}

namespace {

std::string upperCase(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}

}  // namespace

bool mergeTurnFile(CVordaDoc& doc, const std::string& path, Host& host) {
  GameFileName file = splitGameFileName(path);
  // May change file, as an AK name stands for its XK file, so the check and look-up below come
  // after it.
  if (!recogniseTurnFile(file, TurnFileUse::Merge, host)) return false;
  if (isAlreadyIncorporated(doc, file.fileName())) {
    host.tell("Information from the kingdom you specified has already been incorporated.");
    return false;
  }
  const std::optional<std::string> found = findGameFile(file);
  FileReadResult read = found ? readFileContents(*found) : FileReadResult{std::nullopt, false, std::strerror(ENOENT)};
  if (!read.contents) {
    host.tell(cformat("Sorry cannot open the file...\r\n%s: %s", messagePath(found.value_or(file.path())).c_str(),
                      read.reason.c_str()));
    return false;
  }
  doc.history.record("Merge " + upperCase(file.fileName()), ChangeKind::Knowledge);
  const bool merged = mergeXkBytes(doc, read.contents->bytes.octets(), upperCase(file.path()), host);
  // Reached after a refusal by mergeXkBytes too. A file that ends early counts as merged and keeps
  // what was read.
  doc.history.commit();
  doc.updateAllViews(kHintTurn);
  return merged;
}

}  // namespace vorda

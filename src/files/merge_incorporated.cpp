/*
 * Tells from a turn file's name alone, without opening it, whether its king is already among the
 * document's characters.
 */
#include "files/merge_incorporated.h"

#include <algorithm>

#include "core/text_compare.h"

namespace vorda {

bool isAlreadyIncorporated(const CVordaDoc& doc, std::string_view fileName) {
  const size_t slash = fileName.find_last_of('/');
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
    // Leaving as soon as the number reaches kCharacterSlots also keeps a long run of digits from
    // overflowing king.
    if (king >= kCharacterSlots) return false;
  }
  const auto end = doc.myCharacters.begin() + doc.myCharacterCount;
  return std::find(doc.myCharacters.begin(), end, king) != end;
}

}  // namespace vorda

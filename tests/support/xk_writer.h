#pragma once
// Encodes document content into an XK turn file, so that each test builds the exact file its case needs.
// The header, names, statuses, king texts, armies and player's kingdom values come from the source document;
// the keyed sections list only the records named in XkContent. Section offsets are returned for cutting the file.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/document.h"

namespace vorda::test {

struct XkTail {
  bool present = true;                           // false: the file ends right after the end marker
  std::vector<std::pair<int, int>> allegiances;  // (character, kingdom) pairs after 16004
  bool levelAbility = false;                     // a 16005 block from source.levelAbility
  bool skippedBlocks = false;                    // a 16006 block of 450 ignored bytes
  std::vector<int> heraldryKingdoms;             // 16007 records from source.heraldry
  int16_t heraldryEndKingdom = -1;               // >= 0: one more 16007 record with this kingdom number
  int16_t finalWord = 0;                         // the word that ends the tail
};

struct XkContent {
  explicit XkContent(const CVordaDoc& s) : source(s) {}
  const CVordaDoc& source;
  std::vector<int> characterRecords;              // section 2
  std::vector<int> locatedCharacters;             // section 3
  std::vector<std::pair<int, int>> provinces;     // section 9, owner mark from source.provinceOwner
  std::map<std::pair<int, int>, int> ownerMarks;  // an explicit owner mark for a province (nothing more follows)
  std::vector<int> features;                      // section 10
  std::vector<int> treasures;                     // section 11
  std::vector<int> discoveries;                   // section 13
  std::map<int, std::string> nameText;            // section 1 names that differ from source.charName
  std::map<std::pair<int, int>, std::string> provinceNameText;  // section 9 names that differ from source.provinceName
  int16_t endMarker = 16001;
  XkTail tail;
  bool deriveHeaderGrids = true;  // encode provinceTax and charHirePrice into headerGrid and headerBlock
};

struct XkFile {
  std::vector<uint8_t> bytes;
  std::map<std::string, size_t> sectionStart;  // "names", "characters", ..., "end", "tail", "heraldry"
};

XkFile writeXk(const XkContent& content);

// A plausible header for a game of the given size class: version 13, 12 kingdoms, the player kingdom 3, the whole
// 30 x 15 map (10 x 9 in a small game), due in March 1993, every character and army slot empty.
std::unique_ptr<CVordaDoc> makeTurnSource(int sizeClass);

}  // namespace vorda::test

/*
 * Serialises a document into turn-file bytes, section by section, with the lists in XkContent
 * choosing which keyed records appear. The section writers append to one Out buffer, and writeXk
 * notes its length as each section begins, so that a test can cut or alter the bytes at a known
 * place. Sections carry no length of their own, only terminators or fixed counts, so the order and
 * width of each write are the format. Game size and file version change some widths, counts and
 * one terminator. makeTurnSource supplies a document to start from.
 */
#include "support/xk_writer.h"

#include <algorithm>
#include <cstring>

namespace vorda::test {

namespace {

// The provinces of the map bounds that lie inside the tables (a damaged header may name others).
template <typename F>
void forEachProvince(const CVordaDoc& doc, F visit) {
  // Both bounds are inclusive, and the rows of one column come before the next column. writeTail
  // writes values without coordinates in this order, so it is part of the format.
  for (int c = std::max<int>(doc.minCol(), 0); c <= std::min<int>(doc.maxCol(), kColumns - 1); ++c) {
    for (int r = std::max<int>(doc.minRow(), 0); r <= std::min<int>(doc.maxRow(), kRows - 1); ++r) visit(c, r);
  }
}

class Out {
 public:
  // Keeps the low eight bits: -1 becomes 255, and 300 becomes 44.
  void byte(int v) { bytes.push_back(static_cast<uint8_t>(v)); }
  // Low byte first, whatever the machine: 16004 is 0x3E84 and goes out as 0x84, 0x3E.
  void word(int v) {
    byte(v & 0xFF);
    byte((v >> 8) & 0xFF);
  }
  void raw(const void* p, size_t n) {
    const auto* b = static_cast<const uint8_t*>(p);
    bytes.insert(bytes.end(), b, b + n);
  }
  void name(const std::string& text) {
    byte(static_cast<int>(text.size()));
    raw(text.data(), text.size());
  }
  // Takes 16 bytes whatever the text: "King" gives 4, its four letters and eleven zeros.
  void padded(const std::string& text) {
    uint8_t field[16] = {};
    field[0] = static_cast<uint8_t>(text.size());
    std::memcpy(field + 1, text.data(), std::min<size_t>(text.size(), 15));
    raw(field, 16);
  }
  std::vector<uint8_t> bytes;
};

template <size_t N>
std::string slot(const std::array<char, N>& s) {
  // A name that fills its slot has no closing zero, so the search stops at N.
  return std::string(s.data(), strnlen(s.data(), N));
}

void writeHeader(Out& out, const CVordaDoc& doc, bool deriveGrids) {
  out.word(doc.fileVersion);
  out.byte(doc.fileByte2);
  out.byte(doc.playerKingdom);
  out.byte(doc.fileByte4);
  for (int16_t w : doc.headerWords) out.word(w);
  out.raw(doc.headerBytes.data(), doc.headerBytes.size());
  out.raw(doc.headerText.data(), doc.headerText.size());
  out.byte(doc.headerFlag);
  for (const auto& table : doc.headerTables)
    for (int16_t w : table) out.word(w);
  for (int16_t w : doc.headerWords2) out.word(w);
  out.raw(doc.headerBytes2.data(), doc.headerBytes2.size());
  for (int16_t w : doc.headerWords3) out.word(w);
  // These words take one byte each in the file, so only their low halves survive.
  for (int16_t w : doc.headerWords4) out.byte(w);
  std::array<uint8_t, 256> grid = doc.headerGrid;
  std::array<uint8_t, 256> block = doc.headerBlock;
  // When off, headerGrid and headerBlock go out just as the document holds them, so a test can
  // plant its own bytes there. When on, only the local copies are changed.
  if (deriveGrids) {
    forEachProvince(doc, [&](int c, int r) {
      const auto tax = static_cast<uint8_t>(doc.provinceTax[c][r]);
      if (doc.isLargeGame()) {
        // Two columns share a byte, the odd one in the high half, and the mask keeps the
        // neighbour's half. Column 5, row 2 lands in the high half of byte 16 + 32 + 2 = 50. Taxes
        // above 15 lose their upper bits.
        uint8_t& pair = grid[16 + 16 * r + c / 2];
        pair = (c % 2 == 1) ? static_cast<uint8_t>((pair & 0x0F) | (tax << 4))
                            : static_cast<uint8_t>((pair & 0xF0) | (tax & 0x0F));
      } else if (r <= 8 && 9 * c + 8 < 256) {
        // A small game has a byte per province and nine rows per column: column 3, row 4 is byte
        // 31. A row above 8 would fall into the next column, and a column above 27 would pass the
        // end of the grid, so both are left out.
        grid[9 * c + r] = tax;
      }
    });
    std::copy_n(doc.charHirePrice.begin(), kCharacterSlots, block.begin());
  }
  out.raw(grid.data(), grid.size());
  out.raw(block.data(), block.size());
}

void writeCharacterRecord(Out& out, const CVordaDoc& doc, int k) {
  out.byte(k);
  out.byte(doc.charAuxKingdom[k]);
  out.byte(doc.charKingdom[k]);
  out.raw(doc.charSkill[k].data(), 16);
  out.raw(doc.charAptitude[k].data(), 16);
  out.byte(doc.charCol[k]);
  out.byte(doc.charRow[k]);
  out.byte(doc.charAuxCol[k]);
  out.byte(doc.charAuxRow[k]);
  out.word(doc.charWord1[k]);
  out.word(doc.charWord2[k]);
  out.word(doc.charWord3[k]);
  for (const auto& table : doc.charBytes) out.byte(table[k]);
  out.byte(doc.charTemper[k]);
  out.byte(doc.charAlign[k]);
  out.word(doc.charFlags[k]);
  const CharacterOrders& orders = doc.charOrders[k];
  for (int16_t a : orders.action) out.byte(a);
  for (int16_t t : orders.target) out.word(t);
  // The width of the details depends on the game size, so a record has no single length.
  for (int16_t d : orders.detail) {
    if (doc.isLargeGame()) {
      out.word(d);
    } else {
      out.byte(d);
    }
  }
  out.byte(orders.firstPhase);
  out.byte(orders.lastPhase);
}

void writeProvince(Out& out, const XkContent& content, int c, int r) {
  const CVordaDoc& doc = content.source;
  out.byte(c);
  out.byte(r);
  const auto nameIt = content.provinceNameText.find({c, r});
  out.name(nameIt != content.provinceNameText.end() ? nameIt->second : slot(doc.provinceName[c][r]));
  out.byte(doc.provinceTerrain[c][r]);
  out.byte(doc.provinceRace[c][r]);
  out.word(doc.provinceWord[c][r]);
  out.byte(doc.provinceExplored[c][r]);
  // An explicit mark replaces the ownership bytes entirely. Otherwise the player's own province
  // carries its tax and two army types after the mark, and another one has 255 followed by its
  // owner.
  const auto markIt = content.ownerMarks.find({c, r});
  if (markIt != content.ownerMarks.end()) {
    out.byte(markIt->second);
  } else if (doc.provinceOwner[c][r] == static_cast<uint8_t>(doc.playerKingdom)) {
    out.byte(doc.playerKingdom);
    out.byte(doc.provinceTax[c][r]);
    out.byte(doc.provinceArmyType[c][r][0]);
    out.byte(doc.provinceArmyType[c][r][1]);
  } else {
    out.byte(255);
    out.byte(doc.provinceOwner[c][r]);
  }
}

void writeArmies(Out& out, const CVordaDoc& doc) {
  // A damaged header may claim more armies than the table holds; only the table's are written.
  for (int a = 0; a < doc.armyCount() && a < kArmySlots; ++a) {
    // Slot 255 is passed over without a byte, so the army after it follows slot 254 directly in
    // the file.
    if (a == 255) continue;
    out.byte(doc.armyRace[a]);
    out.byte(doc.armyType[a]);
    out.byte(doc.armyQuality[a]);
    out.byte(doc.armyKind[a]);
    // Column 254 ends the record after five bytes; the other records have eight, with the kind
    // written a second time at the end.
    if (doc.armyCol[a] == 254) {
      out.byte(254);
      continue;
    }
    out.byte(doc.armyCol[a]);
    out.byte(doc.armyRow[a]);
    out.byte(doc.armyCommander[a]);
    out.byte(doc.armyKind[a]);
  }
}

// The player's entry of the per-kingdom tables; a damaged header's player number reads entry 0.
int playerSlot(const CVordaDoc& doc) {
  return doc.playerKingdom >= 0 && doc.playerKingdom < kKingdomSlots ? doc.playerKingdom : 0;
}

void writeKingdomValues(Out& out, const CVordaDoc& doc, int entries) {
  const int p = playerSlot(doc);
  out.byte(doc.kingdomByte1[p]);
  out.byte(doc.kingdomOverdrawn[p]);
  out.raw(doc.kingdomGroup.data(), entries);
  out.word(doc.kingVote[p]);
  out.word(doc.kingHeaderValue8[p]);
  out.word(doc.kingHeaderValue5[p]);
  // The large form copies four bytes in the machine's own order, while the small form keeps only
  // the low 16 bits.
  if (doc.isLargeGame()) {
    out.raw(&doc.kingdomLong1[p], 4);
  } else {
    out.word(doc.kingdomLong1[p]);
  }
  out.word(doc.kingHeaderValue6[p]);
  out.word(static_cast<int>(doc.treatMask[p]));
  out.word(static_cast<int>(doc.breakMask[p]));
}

void writeTail(Out& out, const CVordaDoc& doc, const XkTail& tail) {
  forEachProvince(doc, [&](int c, int r) {
    out.byte(doc.provinceArmyType[c][r][0]);
    out.byte(doc.provinceArmyType[c][r][1]);
  });
  // The pairs end with 255, so a character numbered 255 would read as the end. Without pairs a
  // zero word takes the place of 16004.
  if (!tail.allegiances.empty()) {
    out.word(16004);
    for (const auto& [k, kd] : tail.allegiances) {
      out.byte(k);
      out.byte(kd);
    }
    out.byte(255);
  } else {
    out.word(0);
  }
  if (tail.levelAbility) {
    out.word(16005);
    out.raw(doc.levelAbility.data(), sizeof(doc.levelAbility));
  }
  if (tail.skippedBlocks) {
    out.word(16006);
    // Filler counting from 0 to 250 and starting again, so the last of the 450 bytes is 198.
    for (int i = 0; i < 450; ++i) out.byte(i % 251);
  }
}

void writeHeraldry(Out& out, const CVordaDoc& doc, const XkTail& tail) {
  for (int kd : tail.heraldryKingdoms) {
    out.word(16007);
    out.byte(kd);
    // A copy, so the document's motto stays plain text. A kingdom number outside the table throws
    // from at().
    auto record = doc.heraldry.at(static_cast<size_t>(kd));
    // The document holds the motto as text; the file holds a length byte and the characters.
    const char* motto = reinterpret_cast<const char*>(record.data() + kHeraldryMottoOffset);
    const size_t length = strnlen(motto, 60);
    // The characters move up one place before the length overwrites the first: "Abc" becomes 3, A,
    // b, c. The ranges overlap, which memmove allows.
    std::memmove(record.data() + kHeraldryMottoOffset + 1, motto, length);
    record[kHeraldryMottoOffset] = static_cast<uint8_t>(length);
    out.raw(record.data(), record.size());
  }
  // This record stops after the kingdom number, with no heraldry data behind it.
  if (tail.heraldryEndKingdom >= 0) {
    out.word(16007);
    out.byte(tail.heraldryEndKingdom);
  }
  out.word(tail.finalWord);
}

}  // namespace

XkFile writeXk(const XkContent& content) {
  const CVordaDoc& doc = content.source;
  const bool large = doc.isLargeGame();
  const int maxCharacters = large ? 250 : 100;
  // Small games store 12 entries of each per-kingdom table, though the document's tables have
  // kKingdomSlots.
  const int entries = large ? kKingdomSlots : 12;
  XkFile file;
  Out out;
  // Must be called before the section's first byte; the mark for "names" is therefore also the
  // header's length.
  auto mark = [&](const char* section) { file.sectionStart[section] = out.bytes.size(); };

  writeHeader(out, doc, content.deriveHeaderGrids);
  mark("names");
  for (int k = 0; k < maxCharacters; ++k) {
    const auto it = content.nameText.find(k);
    out.name(it != content.nameText.end() ? it->second : slot(doc.charName[k]));
  }
  mark("characters");
  for (int k : content.characterRecords) writeCharacterRecord(out, doc, k);
  out.byte(254);
  mark("located");
  for (int k : content.locatedCharacters) {
    out.byte(k);
    out.byte(doc.charCol[k]);
    out.byte(doc.charRow[k]);
  }
  out.byte(254);
  mark("races");
  // The bound is inclusive here and for the statuses, unlike the names: 101 entries in a small
  // game, 251 in a large one.
  for (int k = 0; k <= maxCharacters; ++k) out.byte(doc.charRace[k]);
  mark("statuses");
  for (int k = 0; k <= maxCharacters; ++k) out.byte(doc.charStatus[k]);
  mark("genders");
  out.raw(doc.kingGender.data(), entries);
  out.word(doc.kingdomWord0[playerSlot(doc)]);
  mark("titles");
  for (int kd = 0; kd < entries; ++kd) out.padded(slot(doc.kingTitle[kd]));
  for (int kd = 0; kd < entries; ++kd) out.padded(slot(doc.kingSuffix[kd]));
  mark("provinces");
  for (const auto& [c, r] : content.provinces) writeProvince(out, content, c, r);
  out.byte(254);
  mark("features");
  for (int f : content.features) {
    out.byte(f);
    out.byte(doc.featureCol[f]);
    out.byte(doc.featureRow[f]);
    out.word(doc.featureWord1[f]);
    out.byte(doc.featureMonster[f]);
    out.byte(doc.featureWord2[f]);
    out.byte(doc.featureType[f]);
  }
  out.byte(254);
  mark("treasures");
  for (int t : content.treasures) {
    const int type = doc.treasureType[t];
    out.byte(t);
    out.byte(type);
    // The value byte exists only from type 70 up, so the type must be known before the rest of the
    // record can be read.
    if (type >= 70) out.byte(doc.treasureValue[t]);
    out.word(doc.treasureHolder[t]);
    // A type past the name table gets an empty name, which is a single zero byte.
    out.name(type < kTreasureTypes ? slot(doc.treasureTypeName[type]) : std::string());
  }
  // The treasure list is closed by 92 before version 13 and by 254 from then on.
  out.byte(doc.fileVersion < 13 ? 92 : 254);
  mark("armies");
  writeArmies(out, doc);
  mark("discoveries");
  for (int d : content.discoveries) {
    out.byte(d);
    out.name(slot(doc.discoveryName[d]));
  }
  out.byte(254);
  mark("kingdom");
  writeKingdomValues(out, doc, entries);
  mark("end");
  out.word(content.endMarker);
  if (content.tail.present) {
    mark("tail");
    writeTail(out, doc, content.tail);
    mark("heraldry");
    writeHeraldry(out, doc, content.tail);
  }
  file.bytes = std::move(out.bytes);
  return file;
}

std::unique_ptr<CVordaDoc> makeTurnSource(int sizeClass) {
  auto doc = std::make_unique<CVordaDoc>();
  doc->fileVersion = 13;
  doc->playerKingdom = 3;
  // The header accessors return references into the document, so these assignments set the header
  // fields that writeHeader later encodes.
  doc->gameSizeClass() = static_cast<int16_t>(sizeClass);
  doc->kingdomCount() = 12;
  doc->turnNumber() = 5;
  doc->gameNumber() = 42;
  doc->minCol() = 0;
  doc->minRow() = 0;
  doc->maxCol() = static_cast<int16_t>(sizeClass > 3 ? 29 : 9);
  doc->maxRow() = static_cast<int16_t>(sizeClass > 3 ? 14 : 8);
  doc->dueDay() = 14;
  doc->dueMonth() = 3;
  doc->dueYear() = 1993;
  doc->featureSlots() = 40;
  doc->armyCount() = 0;
  doc->characterCount() = 30;
  doc->treasureCount() = 20;
  // Clears the status and puts both coordinates at 255, outside either map size, so a test places
  // just the characters it needs.
  for (int k = 0; k < kCharacterSlots; ++k) {
    doc->charStatus[k] = 0;
    doc->charCol[k] = doc->charRow[k] = 255;
  }
  return doc;
}

}  // namespace vorda::test

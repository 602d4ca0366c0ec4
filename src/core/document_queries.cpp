/*
 * Answers questions about a document straight from its tables; deriveArmyClass alone writes to it.
 * Army visibility, discovery bonuses and the order of characters build on kingdomOfCharacter. Both
 * modifiedSkill overloads end in skillWithTreasures and differ only in how treasures are counted:
 * by a scan per call, or by a SkillTreasureIndex made beforehand, which must be made again once
 * treasures change hands.
 */
#include "core/document_queries.h"

#include <iterator>
#include <string_view>

#include "core/text_compare.h"
#include "core/vocabulary.h"

namespace vorda {

int16_t kingdomOfCharacter(const CVordaDoc& doc, int k) {
  if (k < doc.kingdomCount()) return static_cast<int16_t>(k);
  // 254 and 255, the numbers for no character and the garrison commander, lie past the 251 slots
  // and stop here, before the table is read.
  if (k >= doc.maxCharacters || k < 0 || k >= kCharacterSlots) return kNoKingdom;
  const int kd = doc.charKingdom[k];
  // A kingdom stored as 254, not reported, also comes back as 255, so callers cannot tell unknown
  // from none.
  return kd < doc.kingdomCount() ? static_cast<int16_t>(kd) : kNoKingdom;
}

bool isOnMap(const CVordaDoc& doc, int col, int row) {
  // The bounds in use are plain header values, so the table limits are tested as well: true means
  // [col][row] can be indexed.
  return doc.minCol() <= col && col <= doc.maxCol() && doc.minRow() <= row && row <= doc.maxRow() && col >= 0 &&
         col < kColumns && row >= 0 && row < kRows;
}

std::string provinceDisplayName(const CVordaDoc& doc, int col, int row) {
  if (!isOnMap(doc, col, row)) return "?Unknown?";
  std::string_view name(doc.provinceName[col][row].data());
  if (doc.provinceTerrain[col][row] != 5) return std::string(name);
  // At most one prefix is dropped, whatever its case: "Mare Nostrum" becomes "Nostrum Sea", and
  // "the Red Sea" becomes "Red Sea", since " Sea" is already there.
  for (std::string_view prefix : {std::string_view("the "), std::string_view("Mare "), std::string_view("Oceanus ")}) {
    if (startsWithIgnoringCase(name, prefix)) {
      name.remove_prefix(prefix.size());
      break;
    }
  }
  std::string shown(name);
  if (shown.find(" Sea") == std::string::npos) shown += " Sea";
  return shown;
}

int16_t kingSkillTotal(const CVordaDoc& doc, int kd) {
  if (kd < 0 || kd >= kCharacterSlots) return 0;
  int total = 0;
  for (int s = 0; s < kSkillCount; ++s) total += doc.charSkill[kd][s];
  return static_cast<int16_t>(total);
}

TreasureBonus treasureBonusCount(const CVordaDoc& doc, int k, int lo, int hi) {
  TreasureBonus bonus;
  // Treasures with no reported holder carry 254, so without this test a query for kNoCharacter
  // would count them as held.
  if (k >= kNoCharacter) return bonus;
  const int count = doc.treasureCount() < kTreasureSlots ? doc.treasureCount() : kTreasureSlots;
  for (int t = 0; t < count; ++t) {
    if (doc.treasureHolder[t] == k && lo <= doc.treasureType[t] && doc.treasureType[t] <= hi) {
      ++bonus.count;
      bonus.last = static_cast<int16_t>(t);
    }
  }
  return bonus;
}

int16_t skillCap(const CVordaDoc& doc) { return (doc.dueYear() > 1992 || doc.dueMonth() > 6) ? 9 : 7; }

bool armySeenBy(const CVordaDoc& doc, int a, int kd) {
  if (doc.armyKind[a] == 0) return false;
  const int col = doc.armyCol[a];
  const int row = doc.armyRow[a];
  const bool inOwnProvince = col < kColumns && row < kRows && doc.provinceOwner[col][row] == kd;
  return doc.armyKind[a] == 2 || kingdomOfCharacter(doc, doc.armyCommander[a]) == kd || inOwnProvince;
}

void deriveArmyClass(CVordaDoc& doc, int a) {
  const int type = doc.armyType[a];
  const int effective = type == 14 ? (doc.armyRace[a] == 6 ? 16 : 14) : type;
  if (effective >= 0 && effective < static_cast<int>(std::size(armyTypeClass)))
    doc.armyClass[a] = armyTypeClass[effective];
}

uint32_t kingdomBit(int kd) { return (kd >= 0 && kd < 32) ? (uint32_t{1} << kd) : 0; }

namespace {

// Discoveries that add a level to skill s: two per skill for the skills 0..4 and 10..14.
int discoveryBonus(const CVordaDoc& doc, int s, uint32_t mask) {
  // Skill 3 takes discoveries 6 and 7, skill 12 takes 14 and 15; skills 5..9 leave first at -1 and
  // get nothing.
  int first = -1;
  if (s <= 4) first = 2 * s;
  if (s >= 10) first = 2 * s - 10;
  if (first < 0 || mask == 0) return 0;
  int bonus = 0;
  for (int d = first; d <= first + 1; ++d) {
    if (doc.discoveryKnownBy[d] & mask) ++bonus;
  }
  return bonus;
}

// The skill from its treasure count: discoveries added, a dead or disabled character's zeroed, capped.
int16_t skillWithTreasures(const CVordaDoc& doc, int k, int s, int treasures) {
  int m = treasures + doc.charSkill[k][s];
  m += discoveryBonus(doc, s, kingdomBit(kingdomOfCharacter(doc, k)));
  // Zeroing follows the additions, so no treasure or discovery lifts a zeroed skill. Status 5
  // clears skill 5 alone; any of the flag bits 0x20, 0x40 and 0x80 clears whichever skill is asked
  // for.
  if (doc.charStatus[k] == 5 && s == 5) m = 0;
  if (doc.charFlags[k] & 0xE0) m = 0;
  const int cap = skillCap(doc);
  return static_cast<int16_t>(m < cap ? m : cap);
}

bool isSkillQuery(int k, int s) { return k >= 0 && k < kCharacterSlots && s >= 0 && s < kSkillCount; }

}  // namespace

int16_t modifiedSkill(const CVordaDoc& doc, int k, int s) {
  if (!isSkillQuery(k, s)) return 0;
  return skillWithTreasures(doc, k, s, treasureBonusCount(doc, k, s, s).count);
}

SkillTreasureIndex::SkillTreasureIndex(const CVordaDoc& doc) {
  const int count = doc.treasureCount() < kTreasureSlots ? doc.treasureCount() : kTreasureSlots;
  for (int t = 0; t < count; ++t) {
    const int holder = doc.treasureHolder[t];
    const int type = doc.treasureType[t];
    if (holder >= 0 && holder < kCharacterSlots && type >= 0 && type < kSkillCount) {
      ++counts_[static_cast<size_t>(holder)][static_cast<size_t>(type)];
    }
  }
}

int16_t modifiedSkill(const CVordaDoc& doc, int k, int s, const SkillTreasureIndex& treasures) {
  if (!isSkillQuery(k, s)) return 0;
  return skillWithTreasures(doc, k, s, treasures.count(k, s));
}

namespace {

int threeWay(int a, int b) { return a < b ? -1 : (a > b ? 1 : 0); }

// A skeletal army ranks before a mercenary one; kinds above 7 rank as themselves.
int kindRank(int kind) {
  static constexpr int kRank[8] = {0, 1, 3, 2, 4, 5, 6, 7};
  return (kind >= 0 && kind < 8) ? kRank[kind] : kind;
}

}  // namespace

uint64_t armyOrderKey(const CVordaDoc& doc, int a) {
  // Each signed 16-bit part is moved up by 2^15, so that the packed parts compare as their values do.
  const auto signed16 = [](int value) { return static_cast<uint64_t>(static_cast<uint16_t>(value + 32768)); };
  // Column takes bits 48..55, row 40..47, commander 32..39, kind rank 16..31 and type 0..15, so a
  // later part counts only when those before it are equal. Type -1 packs as 32767 and type 0 as
  // 32768.
  return uint64_t{doc.armyCol[a]} << 48 | uint64_t{doc.armyRow[a]} << 40 | uint64_t{doc.armyCommander[a]} << 32 |
         signed16(kindRank(doc.armyKind[a])) << 16 | signed16(doc.armyType[a]);
}

int compareArmies(const CVordaDoc& doc, int a, int b) {
  const uint64_t x = armyOrderKey(doc, a);
  const uint64_t y = armyOrderKey(doc, b);
  return x < y ? -1 : (x > y ? 1 : 0);
}

int compareOtherCharacters(const CVordaDoc& doc, int a, int b) {
  // b is passed first so that the higher status sorts first; among equals, characters without a
  // kingdom (255) come last.
  if (int c = threeWay(doc.charStatus[b], doc.charStatus[a])) return c;
  return threeWay(kingdomOfCharacter(doc, a), kingdomOfCharacter(doc, b));
}

}  // namespace vorda

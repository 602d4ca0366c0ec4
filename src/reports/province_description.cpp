/*
 * Builds the text for one province from four separate scans of the document, joined in a fixed
 * order. Each scan returns an empty string when nothing matches, so an empty total means there is
 * nothing to tell, and describeProvince then beeps instead of opening a window.
 * provinceDescription tests the position before any scan runs, because otherCharacters indexes the
 * owner table with it directly.
 */
#include "reports/province_description.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/army_unit_text.h"

namespace vorda {

namespace {

constexpr const char* kSkillLetters[kSkillCount] = {"Ta", "Ma", "Na", "Ar", "Me", "Wh", "Ne", "El",
                                                    "Ps", "Il", "Dr", "Th", "Ex", "Sp", "Sa"};

bool standsIn(const CVordaDoc& doc, int k, int col, int row) { return doc.charCol[k] == col && doc.charRow[k] == row; }

// Looks only at the first myCharacterCount entries, the same range ownCharacters walks, so that
// otherCharacters can leave out whoever belongs to that list.
bool isOwnListed(const CVordaDoc& doc, int k) {
  const auto* end = doc.myCharacters.begin() + doc.myCharacterCount;
  return std::find(doc.myCharacters.begin(), end, k) != end;
}

std::string unitLine(const CVordaDoc& doc, int a) { return "       " + armyUnitText(doc, a) + "\r\n"; }

// The skills with a level, best first (ties by aptitude, then in skill order), and the initiative.
std::string skillsText(const CVordaDoc& doc, int k) {
  std::array<int, kSkillCount> order{};
  std::array<int, kSkillCount> level{};
  for (int s = 0; s < kSkillCount; ++s) {
    order[s] = s;
    level[s] = modifiedSkill(doc, k, s);
  }
  const auto& aptitude = doc.charAptitude[k];
  // The sort has to be stable, since skills equal in level and aptitude keep the table order set
  // up above. Levels 5, 7, 5 with aptitudes 6, 7, 8 come out as skills 1, 2, 0.
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    if (level[a] != level[b]) return level[a] > level[b];
    return aptitude[a] > aptitude[b];
  });
  std::string text;
  // Skill 1 counts three times in the initiative: twice here and once more in the loop. With level
  // 4 in it and level 3 in one other skill, the result is 8 + 4 + 3 = 15.
  int initiative = 2 * level[1];
  for (int s : order) {
    if (level[s] == 0) continue;
    // The room to grow is measured from the stored skill, while the level printed is the modified
    // one. Aptitude 7 with a stored 6 and a modified 8 prints "=8+"; no room left prints no mark.
    const int headroom = aptitude[s] - doc.charSkill[k][s];
    const char* format = headroom == 1 ? "%s=%d+ " : (headroom >= 2 ? "%s=%d* " : "%s=%d ");
    text += cformat(format, kSkillLetters[s], level[s]);
    initiative += level[s];
  }
  return text + cformat("Ini=%d\r\n", initiative);
}

std::string ownCharacters(const CVordaDoc& doc, int col, int row) {
  std::string text;
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int k = doc.myCharacters[i];
    if (k >= kCharacterSlots || !standsIn(doc, k, col, row)) continue;
    text += cformat("L%d", k);
    const int kingdom = kingdomOfCharacter(doc, k);
    // The kingdom is added only when it is one of the game's, is not the player's and differs from
    // the character's own number, as in "L57:3".
    if (kingdom != k && kingdom < doc.kingdomCount() && kingdom != doc.playerKingdom) text += cformat(":%d", kingdom);
    text += cformat(" %s ", slotText(doc.charName[k]).c_str());
    text += skillsText(doc, k);
    for (int j = 0; j < doc.armyListCount && j < kArmySlots; ++j) {
      const int a = doc.armyList[j];
      if (a >= 0 && a < kArmySlots && doc.armyCommander[a] == k) text += unitLine(doc, a);
    }
  }
  return text;
}

std::string leaderlessArmies(const CVordaDoc& doc, int col, int row) {
  std::string text;
  bool garrisonHeaded = false;
  bool mercenaryHeaded = false;
  for (int i = 0; i < doc.armyListCount && i < kArmySlots; ++i) {
    const int a = doc.armyList[i];
    if (a < 0 || a >= kArmySlots) continue;
    // Two commander values mean that nobody leads the army, and both must be accepted here.
    const bool leaderless = doc.armyCommander[a] == kNoCharacter || doc.armyCommander[a] == kGarrisonCommander;
    if (!leaderless || doc.armyCol[a] != col || doc.armyRow[a] != row) continue;
    const int kind = doc.armyKind[a];
    // Kinds 1 and 3 share one heading. Each heading is written once, just before the first army
    // that needs it, and an army of a kind not handled here gets no line.
    if (kind == 1 || kind == 3) {
      if (!garrisonHeaded) text += "Garrison\r\n";
      garrisonHeaded = true;
    } else if (kind == 2) {
      if (!mercenaryHeaded) text += "Mercenary\r\n";
      mercenaryHeaded = true;
    } else {
      continue;
    }
    text += unitLine(doc, a);
  }
  return text;
}

std::string otherCharacters(const CVordaDoc& doc, int col, int row) {
  std::string text;
  const int count = doc.maxCharacters < kCharacterSlots ? doc.maxCharacters : kCharacterSlots;
  for (int k = 0; k < count; ++k) {
    if (!standsIn(doc, k, col, row) || isOwnListed(doc, k)) continue;
    const int kingdom = kingdomOfCharacter(doc, k);
    // Members of the player's kingdom are left out even when they are not in his list. So is the
    // character whose number equals the province's owner: in a province of kingdom 3, character 3
    // is not mentioned.
    if (kingdom == doc.playerKingdom || k == doc.provinceOwner[col][row]) continue;
    const bool dead = doc.charStatus[k] == 0;
    // A small h marks a character with status 0. The kingdom follows only for the living numbered
    // from kingdomCount up.
    text += cformat("%c%d", dead ? 'h' : 'H', k);
    if (!dead && k >= doc.kingdomCount() && kingdom != kNoKingdom) text += cformat(":%d", kingdom);
    text += cformat(" %s\r\n", slotText(doc.charName[k]).c_str());
  }
  return text;
}

std::string features(const CVordaDoc& doc, int col, int row) {
  std::string text;
  for (int i = 0; i < doc.knownFeatureCount; ++i) {
    const int f = doc.knownFeatures[i];
    if (f >= kFeatureSlots || doc.featureCol[f] != col || doc.featureRow[f] != row) continue;
    if (text.empty()) text = "Features\r\n";
    const char* type = tableText(featureTypeName, doc.featureType[f]);
    // A feature without a monster is finished here, with a small f, before its monster and
    // treasure are looked up.
    if (doc.featureMonster[f] == kNoMonster) {
      text += cformat("       f%d The %s has been sacked and looted\r\n", f, type);
      continue;
    }
    const char* monster = tableText(monsterName, doc.featureMonster[f]);
    const int kind = doc.treasureType[f];
    const std::string riches = (kind >= 0 && kind < kTreasureTypes) ? slotText(doc.treasureTypeName[kind]) : "";
    // A treasure name that begins with a question mark is not shown; the line speaks of unknown
    // riches instead.
    if (!riches.empty() && riches[0] == '?') {
      text += cformat("       F%d The %s of the %s who gaurds unknown riches\r\n", f, type, monster);
    } else {
      text += cformat("       F%d The %s of the %s who gaurds the %s\r\n", f, type, monster, riches.c_str());
    }
  }
  return text;
}

}  // namespace

std::string provinceDescription(const CVordaDoc& doc, int col, int row) {
  if (!isOnMap(doc, col, row)) return {};
  return ownCharacters(doc, col, row) + leaderlessArmies(doc, col, row) + otherCharacters(doc, col, row) +
         features(doc, col, row);
}

bool describeProvince(const CVordaDoc& doc, int col, int row, Host& host) {
  const std::string text = provinceDescription(doc, col, row);
  if (text.empty()) {
    host.beep();
    return false;
  }
  // Columns and rows count from 0 in the document but from 1 in the caption, so column 12, row 7
  // reads (1308).
  host.messageWindow(text, cformat("%s (%02d%02d)", provinceDisplayName(doc, col, row).c_str(), col + 1, row + 1));
  return true;
}

}  // namespace vorda

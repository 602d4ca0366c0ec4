/*
 * Collects this turn's sightings in two passes, characters first and then armies, all with age 0.
 * Both passes drop the player's own pieces and those off the map. Stored counts are clamped to the
 * slot arrays before they bound a loop.
 */
#include "reports/foreign_sightings.h"

#include <algorithm>

#include "core/document_queries.h"

namespace vorda {

namespace {

bool isPlayersCharacter(const CVordaDoc& doc, int k) {
  const int count = std::clamp<int>(doc.myCharacterCount, 0, kCharacterSlots);
  // Only the first count entries are searched; a match beyond them doesn't make a character the
  // player's.
  return std::find(doc.myCharacters.begin(), doc.myCharacters.begin() + count, k) != doc.myCharacters.begin() + count;
}

}  // namespace

std::vector<ForeignSighting> sightingsInTurn(const CVordaDoc& doc) {
  std::vector<ForeignSighting> sightings;
  const int characters = std::clamp<int>(doc.maxCharacters, 0, kCharacterSlots);
  for (int k = 0; k < characters; ++k) {
    const int col = doc.charCol[k];
    const int row = doc.charRow[k];
    if (col >= kColumns || row >= kRows || doc.charStatus[k] == 0) continue;
    const int kingdom = kingdomOfCharacter(doc, k);
    // Either test is enough to exclude a character. A kingdom number outside the valid range isn't
    // rejected here, unlike for armies, so wandering heroes stay in the list.
    if (kingdom == doc.playerKingdom || isPlayersCharacter(doc, k)) continue;
    sightings.push_back({SightingKind::Character, k, kingdom, col, row, 0});
  }
  const int armies = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
  for (int i = 0; i < armies; ++i) {
    const int a = doc.armyList[i];
    // armyList holds army numbers, which must be checked before they index the army arrays.
    if (a < 0 || a >= kArmySlots) continue;
    const int kingdom = kingdomOfCharacter(doc, doc.armyCommander[a]);
    if (kingdom == doc.playerKingdom || kingdom < 0 || kingdom >= doc.kingdomCount()) continue;
    if (doc.armyCol[a] >= kColumns || doc.armyRow[a] >= kRows) continue;
    sightings.push_back({SightingKind::Army, a, kingdom, doc.armyCol[a], doc.armyRow[a], 0});
  }
  return sightings;
}

}  // namespace vorda

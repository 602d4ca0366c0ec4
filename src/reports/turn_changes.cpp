/*
 * Compares two loaded turns and puts the differences into words. compareTurns first asks refusalOf
 * whether the two belong together, and then a Comparer walks the documents group by group and
 * appends to one list of changes. Treasury figures, provinces and lasting armies are compared by
 * their words, while characters and treasures are judged by sight, kingdom and holder.
 * turnChangesText then sets headings wherever the group changes, so the entries of one group must
 * stand together in the list.
 */
#include "reports/turn_changes.h"

#include <algorithm>
#include <set>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/army_unit_text.h"
#include "reports/object_names.h"

namespace vorda {

namespace {

std::string fileName(const CVordaDoc& doc) {
  // A path without a slash is taken whole as the file name.
  const size_t slash = doc.pathName.find_last_of('/');
  return slash == std::string::npos ? doc.pathName : doc.pathName.substr(slash + 1);
}

// An empty text means the turns may be compared. The game is checked before the kingdom, so two
// turns that differ in both are refused for the game.
std::string refusalOf(const CVordaDoc& newer, const CVordaDoc& older) {
  if (newer.gameNumber() != older.gameNumber()) {
    return cformat("The turns cannot be compared: %s belongs to game %d and %s to game %d", fileName(newer).c_str(),
                   newer.gameNumber(), fileName(older).c_str(), older.gameNumber());
  }
  if (newer.playerKingdom != older.playerKingdom) {
    return cformat("The turns cannot be compared: %s is kingdom %d's turn and %s kingdom %d's", fileName(newer).c_str(),
                   newer.playerKingdom, fileName(older).c_str(), older.playerKingdom);
  }
  return {};
}

// Collects the changes of one comparison, group by group.
class Comparer {
 public:
  // Keeps references to both documents and to the output list, so all three must outlive it.
  // compareTurns creates it, runs it and drops it in one statement.
  Comparer(const CVordaDoc& newer, const CVordaDoc& older, std::vector<TurnChange>& out)
      : new_(newer), old_(older), out_(out) {}

  // The order of these calls is the order of the groups in the result. characters() fills two
  // groups, the own characters before the foreign ones.
  void run() {
    treasury();
    provinces();
    armies();
    characters();
    treasures();
    discoveries();
  }

 private:
  void add(ChangeGroup group, std::string text, int col = kUnknownPosition, int row = kUnknownPosition,
           int character = kNoCharacter) {
    out_.push_back({group, std::move(text), col, row, character});
  }

  // ---- treasury ----------------------------------------------------------------------------------------

  // The figures come from the results text; without one they are not known.
  static std::string figure(const CVordaDoc& doc, int16_t value) {
    // Two turns without results text both read "not known" and so report no change, whatever
    // number the field holds.
    return doc.resultsLines.empty() ? std::string("not known") : std::to_string(value);
  }

  // The member pointer picks the same figure from both documents, so a further figure needs just
  // one more call in treasury().
  void treasuryFigure(const char* label, int16_t CVordaDoc::*member) {
    const std::string before = figure(old_, old_.*member);
    const std::string after = figure(new_, new_.*member);
    if (before != after) add(ChangeGroup::Treasury, cformat("%s: %s -> %s", label, before.c_str(), after.c_str()));
  }

  void treasury() {
    treasuryFigure("Gold in treasury", &CVordaDoc::treasuryGold);
    treasuryFigure("Expected revenues", &CVordaDoc::expectedRevenues);
    treasuryFigure("Expected expenses", &CVordaDoc::expectedExpenses);
  }

  // ---- provinces ---------------------------------------------------------------------------------------

  static std::string ownerWords(const CVordaDoc& doc, int owner) {
    // The unknown owner is tested before the comparison with the kingdom count, so it cannot be
    // taken for a kingdom's number. A number that fits none of the cases is shown as it is.
    if (owner == kUnknownOwner) return "unknown";
    if (owner < doc.kingdomCount()) return kingdomLabel(doc, owner);
    return owner == kNoKingdom ? "no one" : std::to_string(owner);
  }

  // The player's provinces hold their tax; others a wealth level, or the exact tax as its complement.
  static std::string taxWords(const CVordaDoc& doc, int col, int row) {
    const int v = static_cast<int8_t>(doc.provinceTax[col][row]);
    // This test comes before the one for the owner, so a negative value is undone in any province:
    // a stored -11 reads as 10.
    if (v < 0) return std::to_string(-v - 1);
    if (doc.provinceOwner[col][row] == doc.playerKingdom) return std::to_string(v);
    // The level stands beside its word, so a change of level shows even where both words are the
    // same.
    return cformat("%s (level %d)", tableText(taxLevelName, v), v);
  }

  // Compares the words, not the stored values. A foreign province with -11 that becomes the
  // player's with 10 reads "10" both times, so its tax is not reported as changed. Further changes
  // are joined to the first by a semicolon.
  static void field(std::string& words, const char* label, const std::string& before, const std::string& after) {
    if (before == after) return;
    words += cformat("%s%s %s -> %s", words.empty() ? "" : "; ", label, before.c_str(), after.c_str());
  }

  void provinces() {
    for (int r = 0; r < kRows; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        // A province is skipped only when it is off the map in both turns; one that is on a single
        // map is still compared.
        if (!isOnMap(new_, c, r) && !isOnMap(old_, c, r)) continue;
        std::string words;
        field(words, "name", slotText(old_.provinceName[c][r]), slotText(new_.provinceName[c][r]));
        // Each side is put into words with its own document, because the names and the player's
        // kingdom belong to that turn.
        field(words, "owner", ownerWords(old_, old_.provinceOwner[c][r]), ownerWords(new_, new_.provinceOwner[c][r]));
        field(words, "tax", taxWords(old_, c, r), taxWords(new_, c, r));
        field(words, "race", tableText(raceName, old_.provinceRace[c][r]),
              tableText(raceName, new_.provinceRace[c][r]));
        field(words, "terrain", tableText(terrainName, old_.provinceTerrain[c][r]),
              tableText(terrainName, new_.provinceTerrain[c][r]));
        // All changes of a province share one entry, which is labelled with the newer turn's name.
        if (!words.empty()) add(ChangeGroup::Provinces, provinceLabel(new_, c, r) + ": " + words, c, r);
      }
    }
  }

  // ---- armies ------------------------------------------------------------------------------------------

  static std::set<int> visibleArmies(const CVordaDoc& doc) {
    // The set drops duplicates and sorts by number, which gives the reports their order.
    std::set<int> armies;
    // The stored count is limited to the slots, so a count out of range cannot lead the loop past
    // the list. Entries that are no valid army number are skipped for the same reason.
    const int count = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
    for (int i = 0; i < count; ++i) {
      if (doc.armyList[i] >= 0 && doc.armyList[i] < kArmySlots) armies.insert(doc.armyList[i]);
    }
    return armies;
  }

  static std::string leaderWords(const CVordaDoc& doc, int a) {
    const int leader = doc.armyCommander[a];
    // Values from kNoCharacter upwards name no leader; the army's kind then decides between
    // mercenaries and garrison.
    if (leader < kNoCharacter) return "led by " + characterLabel(doc, leader);
    return doc.armyKind[a] == 2 ? "mercenaries" : "garrison";
  }

  // The leader to select with the army's province: one of the player's own characters only.
  static int armyLeader(const CVordaDoc& doc, int a) {
    const int leader = doc.armyCommander[a];
    // The range is tested before the kingdom is looked up, so kingdomOfCharacter is not asked
    // about a value that is no character.
    return leader < kNoCharacter && kingdomOfCharacter(doc, leader) == doc.playerKingdom ? leader : kNoCharacter;
  }

  static std::string placeWords(const CVordaDoc& doc, int a) {
    return provinceLabel(doc, doc.armyCol[a], doc.armyRow[a]);
  }

  // Called for an army listed in both turns. Its differences become one entry, placed where the
  // army now stands; no difference gives no entry.
  void armyChanged(int a) {
    std::string words;
    field(words, "quality", tableText(qualityAbbrev, old_.armyQuality[a]),
          tableText(qualityAbbrev, new_.armyQuality[a]));
    field(words, "type", tableText(armyTypeShort, old_.armyType[a]), tableText(armyTypeShort, new_.armyType[a]));
    field(words, "leader", leaderWords(old_, a), leaderWords(new_, a));
    // The positions are compared as numbers, not through placeWords, so a province that was merely
    // renamed does not look like a move.
    if (old_.armyCol[a] != new_.armyCol[a] || old_.armyRow[a] != new_.armyRow[a]) {
      words += (words.empty() ? "moved from " : "; moved from ") + placeWords(old_, a) + " to " + placeWords(new_, a);
    }
    if (words.empty()) return;
    add(ChangeGroup::Armies, armyUnitText(new_, a) + ": " + words, new_.armyCol[a], new_.armyRow[a],
        armyLeader(new_, a));
  }

  void armies() {
    const std::set<int> before = visibleArmies(old_);
    const std::set<int> after = visibleArmies(new_);
    // One ordered set of both turns' armies lets the changed, new and vanished ones appear
    // together in number order.
    std::set<int> all = before;
    all.insert(after.begin(), after.end());
    for (int a : all) {
      const bool was = before.count(a) != 0;
      const bool is = after.count(a) != 0;
      if (was && is) {
        armyChanged(a);
      } else if (is) {
        add(ChangeGroup::Armies,
            armyUnitText(new_, a) + ": appeared in " + placeWords(new_, a) + ", " + leaderWords(new_, a),
            new_.armyCol[a], new_.armyRow[a], armyLeader(new_, a));
      } else {
        // The place and the leader come from the older turn, because the newer one no longer lists
        // this army.
        add(ChangeGroup::Armies, armyUnitText(old_, a) + ": vanished, last seen in " + placeWords(old_, a),
            old_.armyCol[a], old_.armyRow[a], armyLeader(old_, a));
      }
    }
  }

  // ---- characters --------------------------------------------------------------------------------------

  struct Sighting {
    // These defaults describe a character the turn has no slot for: unseen, foreign and not dead.
    bool known = false;
    bool own = false;
    bool dead = false;
    int col = 255;
    int row = 255;
  };

  static Sighting sighting(const CVordaDoc& doc, int c) {
    Sighting s;
    // characters() runs to the larger count of the two turns, so a number may lie beyond this one.
    // It must stop here, before the character arrays are read.
    if (c >= doc.maxCharacters) return s;
    s.col = doc.charCol[c];
    s.row = doc.charRow[c];
    // A position outside the grid means the turn does not say where the character is.
    s.known = s.col < kColumns && s.row < kRows;
    s.own = kingdomOfCharacter(doc, c) == doc.playerKingdom;
    s.dead = doc.charStatus[c] == 0;
    return s;
  }

  // The newer turn's name, or the older one's when the newer turn has none.
  std::string characterWords(int c) const {
    const bool named = c >= 0 && c < kCharacterSlots && new_.charName[c][0] != '\0';
    return characterLabel(named ? new_ : old_, c);
  }

  // What became of character c, and where to show him; an empty text when nothing did.
  std::string characterChange(const Sighting& was, const Sighting& is, const Sighting*& at) const {
    at = &is;
    // Changes of kingdom are tested before sight. Otherwise an own character who left and is no
    // longer seen would be reported as merely out of sight.
    if (was.own && !is.own) {
      if (is.known) return "left the kingdom and is in " + where(new_, is);
      // The newer turn has no place for him, so the entry points to the older one.
      at = &was;
      return "left the kingdom";
    }
    if (!was.own && is.own) return is.known ? "joined the kingdom in " + where(new_, is) : "joined the kingdom";
    if (!was.known && is.known) return "came into sight in " + where(new_, is);
    if (was.known && !is.known) {
      at = &was;
      return "went out of sight, last seen in " + where(old_, was);
    }
    // The two tests above leave only characters seen in both turns or in neither. From here on
    // both positions are valid.
    if (!was.known) return {};
    // Death is tested before movement, so a character who died in another province gets one entry,
    // with the place of burial.
    if (!was.dead && is.dead) return "was buried in " + where(new_, is);
    if (was.col != is.col || was.row != is.row) return "moved from " + where(old_, was) + " to " + where(new_, is);
    return {};
  }

  void characters() {
    // Foreign characters wait here while the own ones go straight to the output. One pass thus
    // gives two unbroken groups, both in number order.
    std::vector<TurnChange> foreign;
    const int count = std::min<int>(std::max(new_.maxCharacters, old_.maxCharacters), kCharacterSlots);
    for (int c = 0; c < count; ++c) {
      const Sighting was = sighting(old_, c);
      const Sighting is = sighting(new_, c);
      // characterChange points this at one of the two sightings above, whichever has the place to
      // show.
      const Sighting* at = nullptr;
      const std::string what = characterChange(was, is, at);
      if (what.empty()) continue;
      // Belonging to the kingdom in either turn is enough, so one who left is still listed among
      // the own characters.
      const bool own = was.own || is.own;
      TurnChange change{own ? ChangeGroup::OwnCharacters : ChangeGroup::ForeignCharacters,
                        characterWords(c) + " " + what, at->known ? at->col : kUnknownPosition,
                        at->known ? at->row : kUnknownPosition, c};
      (own ? out_ : foreign).push_back(std::move(change));
    }
    out_.insert(out_.end(), foreign.begin(), foreign.end());
  }

  static std::string where(const CVordaDoc& doc, const Sighting& s) { return provinceLabel(doc, s.col, s.row); }

  // ---- treasures and discoveries ----------------------------------------------------------------------

  // The player's treasures by number, with their holders.
  static std::vector<std::pair<int, int>> ownTreasures(const CVordaDoc& doc) {
    std::vector<std::pair<int, int>> held;
    for (int t = 0; t < std::min<int>(doc.treasureCount(), kTreasureSlots); ++t) {
      const int holder = doc.treasureHolder[t];
      // The holder is checked against both ends of the character range before his kingdom is
      // looked up. Treasures held by foreign characters are left out.
      if (holder >= 0 && holder < kNoCharacter && kingdomOfCharacter(doc, holder) == doc.playerKingdom) {
        held.emplace_back(t, holder);
      }
    }
    return held;
  }

  static std::string treasureWords(const CVordaDoc& doc, int t) {
    const int type = doc.treasureType[t];
    // A type outside the table leaves the name empty and the treasure is known by its number.
    const std::string name = (type >= 0 && type < kTreasureTypes) ? slotText(doc.treasureTypeName[type]) : "";
    return cformat("%d %s", t, name.c_str());
  }

  // The document passed in decides the names and the place: the newer turn for a treasure gained
  // or passed on, the older one for a treasure lost.
  void treasureLine(const CVordaDoc& doc, int t, int holder, const std::string& what) {
    add(ChangeGroup::Treasures, treasureWords(doc, t) + " " + what + " " + characterLabel(doc, holder),
        doc.charCol[holder], doc.charRow[holder], holder);
  }

  void treasures() {
    const auto before = ownTreasures(old_);
    const auto after = ownTreasures(new_);
    auto holderIn = [](const std::vector<std::pair<int, int>>& held, int t) {
      const auto it = std::find_if(held.begin(), held.end(), [t](const auto& entry) { return entry.first == t; });
      // -1 can stand for "not held" because ownTreasures keeps no holder below 0.
      return it == held.end() ? -1 : it->second;
    };
    for (const auto& [t, holder] : after) {
      const int was = holderIn(before, t);
      if (was < 0)
        treasureLine(new_, t, holder, "gained, held by");
      else if (was != holder)
        treasureLine(new_, t, holder, "passed from " + characterLabel(old_, was) + " to");
    }
    // The second pass finds what the first cannot: treasures missing from the newer list. One that
    // went to another kingdom's character counts as lost too, since that list holds the player's
    // alone.
    for (const auto& [t, holder] : before) {
      if (holderIn(after, t) < 0) treasureLine(old_, t, holder, "lost, last held by");
    }
  }

  static std::string discoveryWords(int d) {
    for (const DiscoveryEntry& entry : discoveryTable) {
      if (entry.number != d) continue;
      std::string words;
      for (const char* p = entry.description; *p; ++p) {
        // A run of spaces in the description shrinks to one, so "a   b" becomes "a b".
        if (*p != ' ' || words.empty() || words.back() != ' ') words += *p;
      }
      return words;
    }
    // A discovery without an entry in the table is named by its number.
    return std::to_string(d);
  }

  void discoveries() {
    // One bit serves both turns, because compareTurns has already refused turns of different
    // kingdoms. A kingdom without a bit has nothing to compare.
    const uint32_t bit = kingdomBit(new_.playerKingdom);
    if (bit == 0) return;
    for (int d = 0; d < kDiscoverySlots; ++d) {
      const bool was = (old_.discoveryKnownBy[d] & bit) != 0;
      const bool is = (new_.discoveryKnownBy[d] & bit) != 0;
      if (was != is) add(ChangeGroup::Discoveries, (is ? "Gained: " : "Lost: ") + discoveryWords(d));
    }
  }

  const CVordaDoc& new_;
  const CVordaDoc& old_;
  std::vector<TurnChange>& out_;
};

}  // namespace

const char* changeGroupTitle(ChangeGroup group) {
  switch (group) {
    case ChangeGroup::Treasury:
      return "Treasury";
    case ChangeGroup::Provinces:
      return "Provinces";
    case ChangeGroup::Armies:
      return "Armies";
    case ChangeGroup::OwnCharacters:
      return "Own characters";
    case ChangeGroup::ForeignCharacters:
      return "Foreign characters";
    case ChangeGroup::Treasures:
      return "Treasures";
    case ChangeGroup::Discoveries:
      return "Sage discoveries";
  }
  // Reached only by a value outside the enumeration. There is no default case, so a compiler can
  // warn when a new group is missing here.
  return "";
}

// These keys are separate from the titles, so a heading can be reworded without changing them.
const char* changeGroupKey(ChangeGroup group) {
  switch (group) {
    case ChangeGroup::Treasury:
      return "treasury";
    case ChangeGroup::Provinces:
      return "provinces";
    case ChangeGroup::Armies:
      return "armies";
    case ChangeGroup::OwnCharacters:
      return "ownCharacters";
    case ChangeGroup::ForeignCharacters:
      return "foreignCharacters";
    case ChangeGroup::Treasures:
      return "treasures";
    case ChangeGroup::Discoveries:
      return "discoveries";
  }
  return "";
}

TurnComparison compareTurns(const CVordaDoc& newer, const CVordaDoc& older) {
  TurnComparison comparison;
  // The turn numbers are set before the check, so a refused comparison carries them too.
  comparison.newTurn = newer.turnNumber();
  comparison.oldTurn = older.turnNumber();
  comparison.refusal = refusalOf(newer, older);
  // The Comparer relies on both turns having the same kingdom, so it runs only when there is no
  // refusal.
  if (comparison.refusal.empty()) Comparer(newer, older, comparison.changes).run();
  return comparison;
}

std::vector<std::string> turnChangesText(const CVordaDoc& newer, const TurnComparison& comparison) {
  if (!comparison.refusal.empty()) return {comparison.refusal};
  std::vector<std::string> lines = {cformat("What changed from turn %d to turn %d (game %d, kingdom %d)",
                                            comparison.oldTurn, comparison.newTurn, newer.gameNumber(),
                                            newer.playerKingdom)};
  if (comparison.changes.empty()) lines.emplace_back("Nothing changed.");
  for (size_t i = 0; i < comparison.changes.size(); ++i) {
    const TurnChange& change = comparison.changes[i];
    // A heading starts at the first change and wherever the group differs from the one before; the
    // test for 0 keeps changes[i - 1] in range. A group split in two would get its heading twice.
    if (i == 0 || comparison.changes[i - 1].group != change.group) {
      lines.emplace_back();
      lines.emplace_back(changeGroupTitle(change.group));
    }
    lines.push_back("  " + change.text);
  }
  return lines;
}

}  // namespace vorda

/*
 * Builds the dialog's choices as pairs of a shown text and the number an order stores, and finds
 * entries again by value or by typed text. Character and item lists share two loops that bound the
 * index and leave the condition to the caller's lambda. Province lists are put together from rows
 * of hexes, with columns wrapped around the map before they become codes. An entry's position and
 * its value often differ, so callers should carry the value and look the position up when they
 * need it.
 */
#include "orders/order_entry_lists.h"

#include <algorithm>
#include <array>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/ordinal.h"
#include "core/text_compare.h"
#include "core/vocabulary.h"
#include "orders/summary_plan_text.h"

namespace vorda {

namespace {

// The document's count is held between 0 and the array size, so loops over characters stay inside
// the arrays.
int characterLimit(const CVordaDoc& doc) { return std::clamp<int>(doc.maxCharacters, 0, kCharacterSlots); }

bool inGrid(MapPosition at) { return at.col >= 0 && at.col < kColumns && at.row >= 0 && at.row < kRows; }

bool standsAt(const CVordaDoc& doc, int k, MapPosition at) {
  // A position outside the grid matches nobody, even if a character's stored place has the same
  // numbers.
  return inGrid(at) && doc.charCol[k] == at.col && doc.charRow[k] == at.row;
}

// A column beyond either edge comes in from the other; what is still outside the map is no province.
std::optional<MapPosition> wrapped(const CVordaDoc& doc, int col, int row) {
  // With a last column of 19 the width is 20, so column -1 becomes 19 and column 20 becomes 0. One
  // width is added or taken at most, and what still lies outside is refused below.
  const int width = doc.maxCol() + 1;
  if (col < 0) col += width;
  if (col > doc.maxCol()) col -= width;
  // The map's own size and the array's size are both tested, because the result is used as an
  // index. Rows do not wrap.
  if (col < 0 || col > doc.maxCol() || col >= kColumns || row < 0 || row > doc.maxRow() || row >= kRows) {
    return std::nullopt;
  }
  return MapPosition{col, row};
}

void addProvince(const CVordaDoc& doc, EntryList& list, int col, int row) {
  if (const std::optional<MapPosition> p = wrapped(doc, col, row)) {
    // The text counts from 1 and the code from 0. With a code base of 100, column 4, row 11 shows
    // "0512" and stores 411.
    list.push_back(
        {provinceEntryText(doc, p->col, p->row), static_cast<int16_t>(p->col * doc.provinceCodeBase + p->row)});
  }
}

// Row `row` of a ring around `at`: the columns `from`..`to` as they lie on an even row; an odd row lies half a hex
// to the right, so a row of the other parity than `at`'s starts one column later when `at`'s row is odd.
void addRow(const CVordaDoc& doc, EntryList& list, MapPosition at, int row, int from, int to) {
  // Take columns -1 to 0 in a neighbouring row. Around column 4, row 2 they are 3 and 4, but
  // around column 4, row 3 they are 4 and 5. Comparing the remainder with 0 also works for rows
  // above, where the difference is negative.
  const bool shifted = (row - at.row) % 2 != 0 && at.row % 2 != 0;
  for (int dc = from; dc <= to; ++dc) addProvince(doc, list, at.col + dc + (shifted ? 1 : 0), row);
}

// The number is padded to three places, so names line up: 7 and 12 both put the name in the fifth
// place.
std::string named(int number, const char* name) { return cformat("%-3d %s", number, name); }

std::string ownProvinceEntryText(const CVordaDoc& doc, int col, int row) {
  return cformat("%02d%02d %s", col + 1, row + 1, provinceDisplayName(doc, col, row).c_str());
}

// Keeps the characters in number order. The number handed to keep is already within the arrays, so
// the lambdas index without a test of their own.
template <typename Keep>
EntryList charactersWhere(const CVordaDoc& doc, Keep keep) {
  EntryList list;
  for (int k = 0; k < characterLimit(doc); ++k) {
    if (keep(k)) list.push_back({characterEntryText(doc, k), static_cast<int16_t>(k)});
  }
  return list;
}

template <typename Keep>
EntryList heldItemsWhere(const CVordaDoc& doc, Keep keep) {
  EntryList list;
  const int count = std::min<int>(doc.heldTreasureCount, kTreasureSlots);
  for (int i = 0; i < count; ++i) {
    const int t = doc.heldTreasures[i];
    // The bound is tested before keep, which may use the item number as an index.
    if (t < kTreasureSlots && keep(t)) list.push_back({itemEntryText(doc, t), static_cast<int16_t>(t)});
  }
  return list;
}

bool listHolds(const OrderList& list, int value) {
  return std::any_of(list.begin(), list.end(), [value](const OrderItem& i) { return i.value == value; });
}

}  // namespace

std::vector<std::string> entryTexts(const EntryList& list) {
  std::vector<std::string> out;
  for (const ListEntry& e : list) out.push_back(e.text);
  return out;
}

// Needed wherever position and value part, as in the spell and army type lists.
std::optional<std::size_t> entryWithValue(const EntryList& list, int value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].value == value) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> entryBeginning(const EntryList& list, std::string_view text) {
  // An empty text would begin every entry and so pick the first one.
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (startsWithIgnoringCase(list[i].text, text)) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> entryWithLetters(const EntryList& list, std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  // The cut lets a full entry text or just its leading code find the same entry, since what
  // follows the second letter is ignored.
  return entryBeginning(list, text.substr(0, 2));
}

std::string characterEntryText(const CVordaDoc& doc, int k) {
  // A number outside the slots still gives an entry, with the name left blank, instead of reading
  // past the array.
  if (k < 0 || k >= kCharacterSlots) return cformat("%-3d ", k);
  return named(k, slotText(doc.charName[k]).c_str());
}

std::string featureEntryText(const CVordaDoc& doc, int f) {
  // The slot and then the type are checked, as each is an index. A failure of either leaves the
  // number with an empty name.
  const int type = f >= 0 && f < kFeatureSlots ? doc.featureType[f] : -1;
  return named(f, type >= 0 && type < kFeatureTypeCount ? featureTypeName[type] : "");
}

std::string itemEntryText(const CVordaDoc& doc, int t) {
  // An item has no name of its own here: its number leads to a type, and the type to a name held
  // in the document.
  const int type = t >= 0 && t < kTreasureSlots ? doc.treasureType[t] : -1;
  return named(t, type >= 0 && type < kTreasureTypes ? slotText(doc.treasureTypeName[type]).c_str() : "");
}

std::string provinceNameText(const CVordaDoc& doc, int col, int row) {
  if (!inGrid({col, row})) return "?Unknown?";
  return slotText(doc.provinceName[col][row]);
}

std::string provinceEntryText(const CVordaDoc& doc, int col, int row) {
  return cformat("%02d%02d %s", col + 1, row + 1, provinceNameText(doc, col, row).c_str());
}

std::string provinceCodeEntryText(const CVordaDoc& doc, int code) {
  const MapPosition p = decodeProvince(doc, code);
  // A negative code is refused whatever position it decodes to.
  if (code < 0 || !inGrid(p)) return {};
  return provinceEntryText(doc, p.col, p.row);
}

std::string provinceCodeDisplayEntryText(const CVordaDoc& doc, int code) {
  const MapPosition p = decodeProvince(doc, code);
  if (code < 0 || !inGrid(p)) return {};
  return ownProvinceEntryText(doc, p.col, p.row);
}

std::string leaderEntryText(const CVordaDoc& doc, int k) {
  return k == kGarrisonCommander ? std::string("GC  Garr. Cmdr") : characterEntryText(doc, k);
}

std::string armyEntryText(const CVordaDoc& doc, int army) {
  // Tested first, because kAllArmies is a marker and not an army number.
  if (army == kAllArmies) return "ALL";
  const int type = army >= 0 && army < kArmySlots ? doc.armyType[army] : -1;
  // Army 21 reads "21st" and then its type. An army or type out of range keeps the number and
  // leaves the type blank.
  return cformat("%d%s %s", army, ordinalSuffix(army), type >= 0 && type < kArmyTypeCount ? armyTypeShort[type] : "");
}

EntryList neighbourProvinces(const CVordaDoc& doc, MapPosition at) {
  EntryList list;
  if (!inGrid(at)) return list;
  // Two, three and two columns make the seven provinces, fewer at the top or bottom of the map.
  // The ranges are those for an even row, and addRow shifts them when the centre row is odd.
  addRow(doc, list, at, at.row - 1, -1, 0);
  addRow(doc, list, at, at.row, -1, 1);
  addRow(doc, list, at, at.row + 1, -1, 0);
  return list;
}

EntryList provincesWithinTwo(const CVordaDoc& doc, MapPosition at) {
  EntryList list;
  if (!inGrid(at)) return list;
  // The rows hold 3, 4, 5, 4 and 3 provinces, 19 in all. Rows two away have the centre's parity
  // and are not shifted.
  addRow(doc, list, at, at.row - 2, -1, 1);
  addRow(doc, list, at, at.row - 1, -2, 1);
  addRow(doc, list, at, at.row, -2, 2);
  addRow(doc, list, at, at.row + 1, -2, 1);
  addRow(doc, list, at, at.row + 2, -1, 1);
  return list;
}

EntryList ownProvinces(const CVordaDoc& doc) {
  EntryList list;
  for (int c = 0; c <= doc.maxCol() && c < kColumns; ++c) {
    for (int r = 0; r <= doc.maxRow() && r < kRows; ++r) {
      // The owner is stored as a byte, so the kingdom number is brought to the same type before
      // comparing.
      if (doc.provinceOwner[c][r] == static_cast<uint8_t>(doc.playerKingdom)) {
        list.push_back({ownProvinceEntryText(doc, c, r), static_cast<int16_t>(c * doc.provinceCodeBase + r)});
      }
    }
  }
  return list;
}

EntryList charactersHere(const CVordaDoc& doc, MapPosition at, int caster, Caster rule) {
  return charactersWhere(doc, [&](int k) {
    // The acting character is settled before any place is compared, so with Included he is listed
    // even when he stands elsewhere.
    if (k == caster) return rule == Caster::Included;
    return standsAt(doc, k, at);
  });
}

EntryList recruitingLeaders(const CVordaDoc& doc, MapPosition at, int character) {
  EntryList list{{leaderEntryText(doc, kGarrisonCommander), kGarrisonCommander}};
  const EntryList here = charactersHere(doc, at, character, Caster::Included);
  list.insert(list.end(), here.begin(), here.end());
  return list;
}

EntryList receivingLeaders(const CVordaDoc& doc, MapPosition at) {
  EntryList list{{leaderEntryText(doc, kGarrisonCommander), kGarrisonCommander}};
  // Unlike in recruitingLeaders, the acting character gets no exception and is listed if his
  // stored place matches.
  const EntryList here = charactersWhere(doc, [&](int k) { return standsAt(doc, k, at); });
  list.insert(list.end(), here.begin(), here.end());
  return list;
}

EntryList heroesForHire(const CVordaDoc& doc, MapPosition at) {
  return charactersWhere(doc, [&](int k) { return standsAt(doc, k, at) && kingdomOfCharacter(doc, k) == kNoKingdom; });
}

EntryList hirePrices() {
  EntryList list;
  for (int16_t gold = 1; gold <= 4; ++gold) list.push_back({cformat("for %d Gold", gold), gold});
  return list;
}

EntryList firableCharacters(const CVordaDoc& doc, MapPosition at, int character) {
  // A kingdom's number is also the character number of its king, which is why the two can be
  // compared.
  const bool king = character == doc.playerKingdom;
  return charactersWhere(doc, [&](int k) {
    // The king may dismiss his people from afar; for anyone else the place must match as well. The
    // king himself is left out in both cases.
    return k != doc.playerKingdom && kingdomOfCharacter(doc, k) == doc.playerKingdom && (king || standsAt(doc, k, at));
  });
}

EntryList otherKingdomsCharactersHere(const CVordaDoc& doc, MapPosition at) {
  return charactersWhere(
      doc, [&](int k) { return standsAt(doc, k, at) && kingdomOfCharacter(doc, k) != doc.playerKingdom; });
}

EntryList allCharacters(const CVordaDoc& doc) {
  return charactersWhere(doc, [](int) { return true; });
}

EntryList featuresHere(const CVordaDoc& doc, MapPosition at) {
  EntryList list;
  // Without this test a feature whose stored place lies outside the grid could match such a
  // position.
  if (!inGrid(at)) return list;
  const int count = std::min<int>(doc.knownFeatureCount, kFeatureSlots);
  for (int i = 0; i < count; ++i) {
    const int f = doc.knownFeatures[i];
    if (f < kFeatureSlots && doc.featureCol[f] == at.col && doc.featureRow[f] == at.row) {
      list.push_back({featureEntryText(doc, f), static_cast<int16_t>(f)});
    }
  }
  return list;
}

EntryList characterItems(const CVordaDoc& doc, int character) {
  return heldItemsWhere(doc, [&](int t) { return doc.treasureHolder[t] == character; });
}

EntryList allHeldItems(const CVordaDoc& doc) {
  return heldItemsWhere(doc, [](int) { return true; });
}

EntryList otherKings(const CVordaDoc& doc) {
  const int kings = std::min<int>(doc.kingdomCount(), kKingdomSlots);
  // Kings hold the lowest character numbers, one for each kingdom, so a number below the kingdom
  // count is a king.
  return charactersWhere(doc, [&](int k) { return k < kings && k != doc.playerKingdom; });
}

EntryList skillEntries() {
  EntryList list;
  for (int16_t s = 0; s < kSkillCount; ++s) list.push_back({cformat("%s %s", skillCode[s], skillName[s]), s});
  return list;
}

EntryList actionSpells() {
  // This is the order on screen. The value remains the spell number, so the fourth entry stands
  // for spell 12, not 3.
  static constexpr std::array<int16_t, 15> kSpells = {0, 1, 2, 12, 13, 14, 16, 17, 18, 8, 9, 10, 4, 5, 6};
  EntryList list;
  for (int16_t s : kSpells) list.push_back({cformat("%s %s", spellCode[s], spellName[s]), s});
  return list;
}

EntryList armyTypeEntries() {
  EntryList list;
  for (int16_t t = 0; t <= 19; ++t) {
    // Type 15 is not offered, so from there on position and value differ by one: position 15
    // stands for type 16.
    if (t != 15) list.push_back({cformat("%s %s", armyTypeCode[t], armyTypeShort[t]), t});
  }
  return list;
}

EntryList armyChoices(const CVordaDoc& doc, int action, MapPosition at, int character, const OrderList& chosen) {
  // ALL heads the list even when no single army qualifies, and it stays there when the working
  // list already holds it.
  EntryList list{{"ALL", kAllArmies}};
  const int count = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
  for (int i = 0; i < count; ++i) {
    const int a = doc.armyList[i];
    // The range tests come first because the army number indexes the kind array. Armies already
    // chosen drop out here, so the list shrinks as the order grows.
    if (a < 0 || a >= kArmySlots || (doc.armyKind[a] != 1 && doc.armyKind[a] != 3) || listHolds(chosen, a)) continue;
    const bool here = inGrid(at) && doc.armyCol[a] == at.col && doc.armyRow[a] == at.row;
    const bool led = doc.armyCommander[a] == character;
    // Leave and Pick Up divide the armies here by commander, so an army is offered for one of them
    // and not the other. For Disband the king need not stand with the army.
    const bool offered = (action == 4 && (character == doc.playerKingdom || here)) || (action == 8 && here && !led) ||
                         (action == 7 && here && led);
    if (offered) list.push_back({armyEntryText(doc, a), static_cast<int16_t>(a)});
  }
  return list;
}

EntryList encounterChoices(const OrderList& plan, bool specialPlan) {
  struct Choice {
    int16_t code;
    const char* label;
    bool once;
  };
  static constexpr std::array<Choice, 11> kChoices = {{{0, "Cast", false},
                                                       {1, "Use", false},
                                                       {8, "Fire", true},
                                                       {9, "Melee", false},
                                                       {4, "Say", false},
                                                       {6, "Fulfill", false},
                                                       {7, "Steal", true},
                                                       {5, "Give", false},
                                                       {10, "Flee", true},
                                                       {13, "Scout", false},
                                                       {3, "Talk", true}}};
  EntryList list;
  for (size_t i = 0; i < kChoices.size(); ++i) {
    const Choice& c = kChoices[i];
    // The special plan is cut by position, not by code: Scout and Talk must stay the last two
    // rows, at 9 and 10, and a new choice belongs before them. A choice marked once disappears
    // when its code is in the plan, so a plan holding 8 no longer offers Fire.
    if ((specialPlan && i >= 9) || (c.once && listHolds(plan, c.code))) continue;
    // The code, not the row, selects the abbreviation: Fire stands in row 2 but uses
    // kFirstPlanCode + 8.
    list.push_back({cformat("%s %s", orderCode[kFirstPlanCode + c.code], c.label), c.code});
  }
  return list;
}

std::string planEntryText(const OrderItem& entry) {
  SayTexts unused;
  const OrderList single{entry};
  // The entry is wrapped in a list of one so that the summary's own formatter can be used. The say
  // texts it takes are dropped, and the first part of its result is the text.
  return formatPlanText(&single, 75, false, unused).first;
}

}  // namespace vorda

// Writes the demo game's turn: game 7, turn 12, seen by kingdom 3 of twelve on a 30 x 15 map; the same turn seen
// by the allied kingdoms 5 and 9; the game's auxiliary file with what the player knew of the provinces he did
// not see this turn; and the player's next turn, 13.
// Usage: vorda-make-demo OUTPUT-FOLDER
#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "files/aux_file.h"
#include "support/xk_writer.h"

namespace {

using vorda::CVordaDoc;
using vorda::setSlotText;

// A small fixed generator, so the demo comes out the same on every machine.
class Dice {
 public:
  // Gives 0 to n - 1, so n must be at least 1. The unsigned arithmetic wraps by definition, and
  // the upper half of the state is used because the low bits of such a generator repeat quickly.
  // From state 7 the first step leaves 52332 in the upper half, so a first roll(11) gives 5.
  int roll(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  // Every new Dice starts from the same state. That is how allyTurn and nextTurn rebuild the map
  // main builds: they make the same first rolls in the same order.
  unsigned state_ = 7;
};

constexpr int kPlayer = 3;
constexpr int kKingdoms = 12;

// This table and the two below are indexed by kingdom number and must keep the same order; a
// king's character number is his kingdom number too.
const char* const kKings[kKingdoms] = {"Harald",  "Morwen",  "Tiberius",  "Aldric", "Ysolde",  "Gorm",
                                       "Caradoc", "Elspeth", "Vortigern", "Isolde", "Brannoc", "Sigrun"};
const char* const kTitles[kKingdoms] = {"King", "Queen", "Emperor", "King",    "Queen", "Chief",
                                        "Lord", "Lady",  "Warlord", "Duchess", "Baron", "Queen"};
const char* const kSuffixes[kKingdoms] = {"the Red",    "of Dunmor",  "the Elder", "the Just",
                                          "the Fair",   "Ironhand",   "the Wise",  "of the Isles",
                                          "Blackbeard", "the Bright", "the Bold",  "Stormborn"};
// Even places hold the first half of a name and odd places the second half, ten of each;
// provinceName depends on that alternation.
const char* const kSyllables[] = {"Ar",  "ben", "Cal", "dor", "El", "fen", "Gar", "hol", "Is", "kar",
                                  "Lor", "mar", "Nor", "wen", "Or", "ric", "Tal", "vin", "Ul", "dan"};

// Rolls of 0 and 3 pick places 0 and 7 and give "Arhol"; the third roll adds "ia" one time in
// three. That makes at most 200 different names for 359 land provinces, so names repeat and cannot
// serve as keys.
std::string provinceName(Dice& dice) {
  std::string name = kSyllables[dice.roll(10) * 2];
  name += kSyllables[dice.roll(10) * 2 + 1];
  if (dice.roll(3) == 0) name += "ia";
  return name;
}

// Used for every document built here, with allyTurn and nextTurn changing single values
// afterwards. It has to run before addArmies and setAllyKnowledge, whose loops take their bound
// from armyCount().
void setHeader(CVordaDoc& d) {
  d.fileVersion = 17;
  d.playerKingdom = kPlayer;
  d.gameSizeClass() = 5;
  d.turnNumber() = 12;
  d.gameNumber() = 7;
  d.minCol() = 0;
  // Both ends of a range count, so columns 0 to 29 and rows 0 to 14 match the 30 and 15 written
  // out in the map loops.
  d.maxCol() = 29;
  d.minRow() = 0;
  d.maxRow() = 14;
  d.dueDay() = 10;
  d.dueMonth() = 4;
  d.dueYear() = 1993;
  d.kingdomCount() = kKingdoms;
  d.characterCount() = 90;
  d.featureSlots() = 60;
  d.treasureCount() = 80;
  d.armyCount() = 120;
}

// Fills all 450 provinces, but lists in content only those the player's file is to report. The
// number of rolls a province takes depends on its kind, so a changed condition or an added roll
// alters every later province and, through the shared dice, the army qualities.
void addMap(CVordaDoc& d, vorda::test::XkContent& content, Dice& dice) {
  for (int c = 0; c < 30; ++c) {
    for (int r = 0; r < 15; ++r) {
      // The sea covers the top and bottom rows and column 0, and a strait in columns 17 and 18
      // that leaves land crossings in rows 1, 2, 12 and 13.
      const bool sea = r == 0 || r == 14 || c == 0 || (c >= 17 && c <= 18 && r >= 3 && r <= 11);
      d.provinceTerrain[c][r] = static_cast<int16_t>(sea ? 5 : dice.roll(5));
      setSlotText(d.provinceName[c][r],
                  sea ? (c < 17 ? "Mare Occidens" : "the Narrow Sea") : provinceName(dice).c_str());
      d.provinceRace[c][r] = static_cast<int16_t>(sea ? 7 : dice.roll(4));
      d.provinceArmyType[c][r] = {static_cast<int16_t>(sea ? 14 : dice.roll(11)), static_cast<int16_t>(sea ? 15 : 1)};
      d.provinceTax[c][r] = static_cast<int8_t>(dice.roll(11));
      // Cuts the map into twelve blocks, five columns wide, six above row 8 and six from row 8
      // down: (12, 9) gives 2 + 6 * 1 = kingdom 8. The sum stays within 0 to 11, and sea gets 255.
      const int owner = sea ? 255 : ((c / 5) + 6 * (r / 8)) % kKingdoms;
      d.provinceOwner[c][r] = static_cast<uint8_t>(owner);
      // Sixteen provinces given to the player on top of his regular block in columns 15 to 19.
      // That block is not covered by this flag, so it is reported by chance like foreign land.
      const bool mine = !sea && c >= 10 && c <= 13 && r >= 5 && r <= 8;
      if (mine) {
        d.provinceOwner[c][r] = kPlayer;
        d.provinceTax[c][r] = static_cast<int8_t>(8 + dice.roll(10));
        d.provinceExplored[c][r] = static_cast<uint8_t>(40 + dice.roll(60));
      }
      // The sixteen are always reported and take no roll here; any other province, sea included,
      // is left out when the roll is 0, one time in four.
      if (mine || dice.roll(4) != 0) {
        content.provinces.emplace_back(c, r);
        if (!mine && !sea && dice.roll(5) == 0) content.ownerMarks[{c, r}] = 254;  // seen, owner unknown
      }
    }
  }
}

// The skills come as two pairs of skill index and level: {5, 4, 14, 2} sets skill 5 to 4 and skill
// 14 to 2, and the first of the pair also gets aptitude 2. Other skills are not cleared, so a
// second call for the same character should name the same two.
void addCharacter(CVordaDoc& d, int k, const char* name, int kingdom, int col, int row, std::array<int, 4> skills) {
  setSlotText(d.charName[k], name);
  d.charKingdom[k] = static_cast<uint8_t>(kingdom);
  d.charAuxKingdom[k] = 255;
  d.charCol[k] = static_cast<uint8_t>(col);
  d.charRow[k] = static_cast<uint8_t>(row);
  d.charAuxCol[k] = d.charAuxRow[k] = 255;
  d.charSkill[k][skills[0]] = static_cast<uint8_t>(skills[1]);
  d.charSkill[k][skills[2]] = static_cast<uint8_t>(skills[3]);
  d.charAptitude[k][skills[0]] = 2;
  d.charRace[k] = 0;
  d.charTemper[k] = static_cast<int16_t>(k % 4);
  d.charAlign[k] = static_cast<int16_t>((k * 3) % 10);
  d.charStatus[k] = 7;
  d.charHirePrice[k] = static_cast<uint8_t>(1 + k % 4);
  vorda::CharacterOrders& orders = d.charOrders[k];
  orders.firstPhase = 0;
  orders.lastPhase = 4;
  orders.action = {19, 19, 19, 19, 19};
}

// Kings take numbers 0 to 11 and the others fixed higher numbers. The player's own people go into
// characterRecords and the strangers into locatedCharacters; the other kings are filled in but
// listed in neither.
void addCharacters(CVordaDoc& d, vorda::test::XkContent& content) {
  for (int kd = 0; kd < kKingdoms; ++kd) {
    setSlotText(d.kingTitle[kd], kTitles[kd]);
    setSlotText(d.kingSuffix[kd], kSuffixes[kd]);
    d.kingGender[kd] = (kd == 1 || kd == 4 || kd == 7 || kd == 9 || kd == 11) ? 'F' : 'M';
    addCharacter(d, kd, kKings[kd], 255, 2 + 2 * kd, 2 + kd % 10, {0, 3, 4, 2});
    d.kingdomGroup[kd] = static_cast<uint8_t>(kd % 4);
  }
  // Moves the player's king from (8, 5), where the loop put him, into his sixteen provinces. This
  // has to happen before addFeaturesAndTreasures, which puts each home castle where its king
  // stands.
  d.charCol[kPlayer] = 11;
  d.charRow[kPlayer] = 6;
  // Replaces the whole row of skills, including the two levels addCharacter set; the aptitude in
  // skill 0 stays.
  d.charSkill[kPlayer] = {4, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0};
  content.characterRecords.push_back(kPlayer);
  struct Hero {
    int k;
    const char* name;
    int col, row;
    std::array<int, 4> skills;
  };
  const Hero heroes[] = {
      {30, "Brother Anselm", 12, 6, {5, 4, 14, 2}},  {31, "Wulfgar", 11, 7, {4, 5, 0, 2}},
      {32, "Mistress Quill", 10, 5, {13, 4, 11, 3}}, {33, "Thorvald", 13, 8, {2, 4, 1, 2}},
      {34, "Saeward", 12, 7, {3, 5, 4, 1}},          {35, "Old Mother Hild", 10, 8, {10, 5, 8, 2}},
      {36, "Cedric Longbow", 11, 5, {3, 6, 12, 1}},  {37, "Elfrida", 13, 6, {7, 4, 9, 3}},
      {38, "Osric", 12, 8, {1, 4, 12, 3}},           {39, "Grimbald", 14, 6, {6, 3, 11, 2}},
      {40, "Hereward", 9, 7, {12, 5, 13, 2}},
  };
  for (const Hero& h : heroes) {
    addCharacter(d, h.k, h.name, kPlayer, h.col, h.row, h.skills);
    content.characterRecords.push_back(h.k);
  }
  // These two lines must follow the loop, because addCharacter sets race 0 and status 7 for
  // everyone.
  d.charRace[37] = 1;    // an elf
  d.charStatus[40] = 1;  // a provincial chieftain
  const Hero strangers[] = {
      {50, "Red Ivar", 15, 6, {4, 6, 0, 3}},
      {51, "Lady Morgause", 8, 9, {6, 5, 8, 3}},
      {52, "Fingal", 20, 4, {2, 5, 1, 4}},
      {53, "Gwendolen", 5, 11, {5, 3, 14, 4}},
  };
  // Strangers are stored under kingdom 0 whatever side they are on. What the player has learned of
  // their loyalty is in the allegiances below, as pairs of character and kingdom; 53 has no pair,
  // so his file says nothing of hers.
  for (const Hero& h : strangers) {
    addCharacter(d, h.k, h.name, 0, h.col, h.row, h.skills);
    d.charStatus[h.k] = 6;
    content.locatedCharacters.push_back(h.k);
  }
  content.tail.allegiances = {{50, 5}, {51, 1}, {52, 9}};
}

void addArmies(CVordaDoc& d, Dice& dice) {
  // Column 254 marks an army slot as empty. All slots are marked first, and the calls below then
  // fill 0 to 18 without a gap.
  for (int a = 0; a < d.armyCount(); ++a) d.armyCol[a] = 254;
  int a = 0;
  // Takes the next free slot and one roll for a quality of 1 to 5. The slot number comes from the
  // order of the calls, so a call inserted in the middle renumbers the armies after it.
  auto army = [&](int col, int row, int commander, int kind, int type) {
    d.armyCol[a] = static_cast<uint8_t>(col);
    d.armyRow[a] = static_cast<uint8_t>(row);
    d.armyCommander[a] = static_cast<uint8_t>(commander);
    d.armyKind[a] = static_cast<int16_t>(kind);
    d.armyType[a] = static_cast<int16_t>(type);
    d.armyRace[a] = static_cast<int16_t>(type == 11 ? 4 : 0);
    d.armyQuality[a] = static_cast<int16_t>(1 + dice.roll(5));
    ++a;
  };
  for (int type : {0, 2, 5, 6, 1}) army(11, 6, kPlayer, 1, type);
  for (int type : {3, 4, 1}) army(11, 7, 31, 1, type);
  army(13, 8, 33, 1, 14);
  // Commander 254 stands for none. The row varies with the column, giving (10, 7), (11, 8), (12,
  // 5) and (13, 6).
  for (int c = 10; c <= 13; ++c) army(c, 5 + (c % 4), 254, 1, 0);  // garrisons
  army(12, 7, 34, 1, 8);
  army(12, 7, 34, 3, 2);    // skeletal
  army(16, 6, 254, 2, 10);  // mercenaries
  army(15, 6, 50, 1, 11);
  army(15, 6, 50, 1, 5);
  army(12, 5, 254, 1, 7);
}

// Needs the kings' final positions, so it runs after addCharacters. Treasure holders are character
// numbers, and those named here must exist by then as well.
void addFeaturesAndTreasures(CVordaDoc& d, vorda::test::XkContent& content) {
  for (int f = 0; f < kKingdoms; ++f) {  // the home castles
    d.featureCol[f] = d.charCol[f];
    d.featureRow[f] = d.charRow[f];
    d.featureType[f] = 11;
    d.featureMonster[f] = 60;
    content.features.push_back(f);
  }
  // Each row is slot, column, row and monster. The type follows from the slot, 20 giving type 1
  // and 26 giving type 7, so renumbering a feature changes its type.
  const int extra[][4] = {{20, 12, 7, 1}, {21, 14, 9, 29}, {22, 9, 4, 38}, {23, 16, 10, 60},
                          {24, 8, 12, 5}, {25, 22, 6, 43}, {26, 5, 3, 53}};
  for (const auto& e : extra) {
    d.featureCol[e[0]] = static_cast<uint8_t>(e[1]);
    d.featureRow[e[0]] = static_cast<uint8_t>(e[2]);
    d.featureType[e[0]] = static_cast<int16_t>(e[0] - 20 + 1);
    d.featureMonster[e[0]] = static_cast<int16_t>(e[3]);
    content.features.push_back(e[0]);
  }
  struct Item {
    int t, type, holder;
    const char* name;
  };
  const Item items[] = {
      {3, 0, 3, "Banner of Kings"},      {20, 3, 36, "Elven Bow"},         {21, 4, 31, "Sword of Ages"},
      {22, 15, 30, "Amulet of Rebirth"}, {23, 27, 32, "Ring of Charm"},    {24, 40, 37, "Wand of Winds"},
      {25, 72, 3, "Chest of Gold"},      {26, 13, 40, "Seeing Stone"},     {27, 5, 30, "Holy Relic"},
      {28, 90, 35, "Dragon Egg"},        {29, 11, 32, "Gloves of Shadow"}, {30, 50, 254, "Lost Crown"}};
  for (const Item& i : items) {
    d.treasureType[i.t] = static_cast<int16_t>(i.type);
    d.treasureHolder[i.t] = static_cast<int16_t>(i.holder);
    // Types from 70 up are worth 25 here, which covers the Chest of Gold and the Dragon Egg;
    // setAllyKnowledge uses 40 for the same range.
    d.treasureValue[i.t] = static_cast<int16_t>(i.type >= 70 ? 25 : 1);
    // The name belongs to the type, not to the single treasure, so two treasures of one type would
    // share the name written last.
    setSlotText(d.treasureTypeName[i.type], i.name);
    content.treasures.push_back(i.t);
  }
}

void addDiscoveries(CVordaDoc& d, vorda::test::XkContent& content) {
  const std::pair<int, const char*> found[] = {{2, "Pony Express"}, {0, "LandShip"},      {22, "Penicillin"},
                                               {39, "Cotton Gin"},  {37, "Aspirin Pill"}, {14, "Compass"}};
  for (const auto& [n, name] : found) {
    setSlotText(d.discoveryName[n], name);
    content.discoveries.push_back(n);
  }
}

void addKingdomValues(CVordaDoc& d) {
  d.kingdomByte1[kPlayer] = 1;
  d.kingVote[kPlayer] = 255;
  d.kingHeaderValue5[kPlayer] = 5;
  d.kingHeaderValue6[kPlayer] = 0;
  d.kingHeaderValue8[kPlayer] = 12;
  d.kingdomLong1[kPlayer] = 1250;
  d.kingdomWord0[kPlayer] = 3;
  for (int s = 0; s < 15; ++s) {
    // Gives each of the 90 cells a value of its own, from 0 to 14 * 6 + 5 = 89, so a swapped row
    // or column shows up when the table is read back.
    for (int level = 0; level < 6; ++level) d.levelAbility[s][level] = static_cast<uint8_t>(s * 6 + level);
  }
}

// ---- the allies' turns ------------------------------------------------------------------------------------

constexpr int kAllyCharacterFirst = 60;  // the allies' heroes and strangers the player has not met yet
// Counted in: the loops over this range run up to and including 70.
constexpr int kAllyCharacterLast = 70;

// The skills are the two index and level pairs addCharacter takes; for characters in
// AllyView::seen they are left empty and not read.
struct AllyHero {
  int k;
  const char* name;
  int col, row;
  std::array<int, 4> skills;
};

// The slot is given outright, unlike in addArmies, so that two files can speak of the same army.
struct AllyArmy {
  int slot, col, row, commander, type, quality;
};

struct AllyTreasure {
  int t, type, holder;
  const char* name;
};

// What one ally knows beyond the map: his characters, the ones he has seen, his armies, treasures, features and
// discoveries.
struct AllyView {
  int kingdom;
  std::vector<AllyHero> heroes;
  std::vector<AllyHero> seen;  // located records; a name of nullptr keeps the placeholder
  std::vector<AllyArmy> armies;
  std::vector<AllyTreasure> treasures;
  std::vector<std::array<int, 5>> features;  // f, column, row, type, monster
  std::vector<std::pair<int, const char*>> discoveries;
  std::vector<std::pair<int, int>> allegiances;
};

// Looks at the 5 by 5 square around the province, clipped at the map edges. Kingdom 5 owns land
// from column 25 on, so a province in column 23 can be near it and one in column 22 cannot.
bool nearKingdom(const CVordaDoc& d, int c, int r, int kingdom) {
  for (int dc = -2; dc <= 2; ++dc) {
    for (int dr = -2; dr <= 2; ++dr) {
      const int nc = c + dc;
      const int nr = r + dr;
      if (nc >= 0 && nc < 30 && nr >= 0 && nr < 15 && d.provinceOwner[nc][nr] == kingdom) return true;
    }
  }
  return false;
}

// The ally sees his own provinces with their exact taxes and his neighbours' with their owners.
void setAllyMap(CVordaDoc& d, vorda::test::XkContent& content, int kingdom) {
  // addMap filled these lists with what the player sees; left in place, they would put his view
  // into the ally's file.
  content.provinces.clear();
  content.ownerMarks.clear();
  for (int c = 0; c < 30; ++c) {
    for (int r = 0; r < 15; ++r) {
      if (d.provinceOwner[c][r] == kingdom) {
        // The exact tax runs from 4 to 12: (26, 5) gives 4 + 36 % 9 = 4. Owners are not changed in
        // this loop, so nearKingdom gives the same answer in any order of provinces.
        d.provinceTax[c][r] = static_cast<int8_t>(4 + (c + 2 * r) % 9);
        d.provinceExplored[c][r] = 100;
        content.provinces.emplace_back(c, r);
      } else if (nearKingdom(d, c, r, kingdom)) {
        content.provinces.emplace_back(c, r);
      }
    }
  }
}

// Characters the ally does not know reach his file under the moderator's placeholder names.
void setAllyCharacters(CVordaDoc& d, vorda::test::XkContent& content, const AllyView& view) {
  // Drops the player's king and heroes, which addCharacters listed, and starts again with the
  // ally's own king.
  content.characterRecords.assign({view.kingdom});
  content.locatedCharacters.clear();
  // Every number above the kings first gets a placeholder, and the known ones are taken out below.
  // The document still holds the names the player knows, so a character missed there shows as
  // "Ldr-53" instead of giving his name away.
  for (int k = kKingdoms; k < 250; ++k) content.nameText[k] = "Ldr-" + std::to_string(k);
  for (const AllyHero& h : view.heroes) {
    addCharacter(d, h.k, h.name, view.kingdom, h.col, h.row, h.skills);
    content.characterRecords.push_back(h.k);
    content.nameText.erase(h.k);
  }
  for (const AllyHero& h : view.seen) {
    if (h.name != nullptr) {
      setSlotText(d.charName[h.k], h.name);
      content.nameText.erase(h.k);
    }
    // Only place, status and perhaps the name are set for a character merely seen; the kingdom
    // stays as addCharacters left it.
    d.charCol[h.k] = static_cast<uint8_t>(h.col);
    d.charRow[h.k] = static_cast<uint8_t>(h.row);
    d.charStatus[h.k] = 7;
    content.locatedCharacters.push_back(h.k);
  }
  content.tail.allegiances = view.allegiances;
}

void setAllyKnowledge(CVordaDoc& d, vorda::test::XkContent& content, const AllyView& view) {
  // allyTurn does not call addArmies, so the empty mark has to be set here before the ally's few
  // slots are filled.
  for (int a = 0; a < d.armyCount(); ++a) d.armyCol[a] = 254;
  for (const AllyArmy& army : view.armies) {
    d.armyCol[army.slot] = static_cast<uint8_t>(army.col);
    d.armyRow[army.slot] = static_cast<uint8_t>(army.row);
    d.armyCommander[army.slot] = static_cast<uint8_t>(army.commander);
    d.armyKind[army.slot] = 1;
    d.armyType[army.slot] = static_cast<int16_t>(army.type);
    d.armyRace[army.slot] = 0;
    d.armyQuality[army.slot] = static_cast<int16_t>(army.quality);
  }
  content.treasures.clear();
  for (const AllyTreasure& i : view.treasures) {
    d.treasureType[i.t] = static_cast<int16_t>(i.type);
    d.treasureHolder[i.t] = static_cast<int16_t>(i.holder);
    d.treasureValue[i.t] = static_cast<int16_t>(i.type >= 70 ? 40 : 1);
    setSlotText(d.treasureTypeName[i.type], i.name);
    content.treasures.push_back(i.t);
  }
  content.features.clear();
  for (const auto& [f, col, row, type, monster] : view.features) {
    d.featureCol[f] = static_cast<uint8_t>(col);
    d.featureRow[f] = static_cast<uint8_t>(row);
    d.featureType[f] = static_cast<int16_t>(type);
    d.featureMonster[f] = static_cast<int16_t>(monster);
    content.features.push_back(f);
  }
  content.discoveries.clear();
  for (const auto& [n, name] : view.discoveries) {
    setSlotText(d.discoveryName[n], name);
    content.discoveries.push_back(n);
  }
  d.kingdomByte1[view.kingdom] = 1;
  d.kingVote[view.kingdom] = 255;
  d.kingHeaderValue8[view.kingdom] = 12;
  d.kingdomLong1[view.kingdom] = 400 + 50 * view.kingdom;
}

// The same world as the player's (the same dice), seen by the ally.
vorda::test::XkFile allyTurn(const AllyView& view) {
  auto doc = std::make_unique<CVordaDoc>();
  CVordaDoc& d = *doc;
  vorda::test::XkContent content(d);
  // A fresh Dice, used first by addMap as in main, yields the same provinces. The setAlly
  // functions then have to come last, since they replace what addMap and addCharacters wrote for
  // the player.
  Dice dice;
  setHeader(d);
  d.playerKingdom = static_cast<int8_t>(view.kingdom);
  addMap(d, content, dice);
  addCharacters(d, content);
  for (int k = kAllyCharacterFirst; k <= kAllyCharacterLast; ++k) d.charStatus[k] = 7;
  setAllyMap(d, content, view.kingdom);
  setAllyCharacters(d, content, view);
  setAllyKnowledge(d, content, view);
  return vorda::test::writeXk(content);
}

// Gorm of kingdom 5: Red Ivar is his (the player saw him a province further west), and he leads two heroes in the
// east. He knows the Lost Crown the player saw lying about, and holds the Elven Bow the player knows better.
AllyView gormsView() {
  AllyView v{5, {}, {}, {}, {}, {}, {}, {}};
  v.heroes = {{50, "Red Ivar", 16, 6, {4, 6, 0, 3}},
              {60, "Hakon the Tall", 27, 3, {0, 5, 4, 3}},
              {61, "Brynja", 26, 5, {8, 4, 10, 3}}};
  v.seen = {{53, nullptr, 6, 11, {}}};
  // Slot 33 is also in isoldesView, there at (28, 2) with quality 1, so the two allies' files
  // disagree about one army.
  v.armies = {{17, 16, 6, 50, 11, 5}, {18, 16, 6, 50, 5, 5}, {30, 27, 3, 60, 6, 4},
              {31, 27, 3, 60, 1, 3},  {32, 26, 5, 61, 2, 2}, {33, 28, 1, 254, 0, 3}};
  // Treasure 30 is held by 60 here, while the player and Isolde have it with holder 254. Treasure
  // 20 has holder 50 here and 36 in the player's file, and type 3 has another name.
  v.treasures = {{30, 50, 60, "Lost Crown"}, {31, 12, 61, "Hunting Horn"}, {20, 3, 50, "Bow of the North"}};
  v.features = {{27, 27, 2, 7, 20}};
  v.discoveries = {{2, "Pony Express"}, {8, "Gunpowder"}};
  return v;
}

// Isolde of kingdom 9: Fingal is hers; she has seen Brynja (without learning her name), the player's Grimbald
// and a stranger of kingdom 1.
AllyView isoldesView() {
  AllyView v{9, {}, {}, {}, {}, {}, {}, {}};
  v.heroes = {{52, "Fingal", 20, 4, {2, 5, 1, 4}},
              {63, "Morcant", 16, 10, {6, 4, 3, 3}},
              {64, "Tegid Foel", 18, 12, {13, 5, 11, 2}},
              {65, "Nest", 15, 9, {10, 4, 7, 3}}};
  // Brynja is one column west of where gormsView has her, and Grimbald one column west of his
  // place in the player's own file.
  v.seen = {{61, nullptr, 25, 5, {}}, {39, "Grimbald", 13, 6, {}}, {70, "Cadwallon", 21, 7, {}}};
  v.armies = {{33, 28, 2, 254, 1, 1},
              {40, 16, 10, 63, 4, 4},
              {41, 18, 12, 64, 5, 3},
              {42, 15, 9, 65, 19, 4},
              {43, 17, 11, 254, 0, 2}};
  v.treasures = {{32, 80, 63, "Sack of Silver"}, {30, 50, 254, "Lost Crown"}};
  v.features = {{28, 17, 11, 4, 33}, {23, 16, 10, 4, 60}};
  v.discoveries = {{14, "Compass"}, {30, "Windmill"}};
  v.allegiances = {{70, 1}};
  return v;
}

// ---- the auxiliary file --------------------------------------------------------------------------------------

// What the player noted in earlier turns: the provinces his file does not report this turn, and his own.
void writeAuxFile(const CVordaDoc& world, const vorda::test::XkContent& content, std::ostream& out) {
  auto doc = std::make_unique<CVordaDoc>();
  CVordaDoc& aux = *doc;
  setHeader(aux);
  // A set, because the loop below asks about each of the 450 provinces.
  const std::set<std::pair<int, int>> seen(content.provinces.begin(), content.provinces.end());
  for (int c = 0; c < 30; ++c) {
    for (int r = 0; r < 15; ++r) {
      // Goes by owner, so it takes in the player's regular block as well as the sixteen provinces,
      // even where this turn's file reports them.
      const bool own = world.provinceOwner[c][r] == kPlayer;
      const bool noted = own || !seen.contains({c, r});
      // Only the name depends on what was noted; the other values are copied for every province.
      setSlotText(aux.provinceName[c][r], noted ? world.provinceName[c][r].data() : "?Province?");
      aux.provinceTerrain[c][r] = world.provinceTerrain[c][r];
      aux.provinceRace[c][r] = world.provinceRace[c][r];
      aux.provinceOwner[c][r] = world.provinceOwner[c][r];
      aux.provinceTax[c][r] = world.provinceTax[c][r];
      aux.provinceArmyType[c][r] = world.provinceArmyType[c][r];
    }
  }
  vorda::writeAuxInfo(aux, out);
}

// ---- the next turn -----------------------------------------------------------------------------------------

// Turn 13 of the same game, seen by the player again: two of his heroes have marched, Red Ivar and Fingal have
// moved on, Lady Morgause has slipped out of sight and Gorm's Hakon the Tall has come into it. The moderator now
// names the characters the player has heard of, and gives the rest his placeholder names.
vorda::test::XkFile nextTurn() {
  auto doc = std::make_unique<CVordaDoc>();
  CVordaDoc& d = *doc;
  vorda::test::XkContent content(d);
  Dice dice;
  setHeader(d);
  // Has to follow setHeader, which writes turn 12 and day 10.
  d.turnNumber() = 13;
  d.dueDay() = 24;
  // These calls repeat main's in the same order with fresh dice, so map and armies start out equal
  // to turn 12 and only the changes below set the turns apart.
  addMap(d, content, dice);
  addCharacters(d, content);
  addArmies(d, dice);
  addFeaturesAndTreasures(d, content);
  addDiscoveries(d, content);
  addKingdomValues(d);
  for (int k = kAllyCharacterFirst; k <= kAllyCharacterLast; ++k) d.charStatus[k] = 7;
  const std::pair<int, std::array<int, 2>> marches[] = {{31, {12, 8}}, {39, {15, 5}}, {50, {16, 7}}, {52, {21, 5}}};
  for (const auto& [k, at] : marches) {
    d.charCol[k] = static_cast<uint8_t>(at[0]);
    d.charRow[k] = static_cast<uint8_t>(at[1]);
    for (int a = 0; a < d.armyCount(); ++a) {
      // Armies go along with their commander: slots 5 to 7 follow 31, and 16 and 17 follow 50.
      // Characters 39 and 52 lead none.
      if (d.armyCommander[a] == k && d.armyCol[a] != 254) {
        d.armyCol[a] = static_cast<uint8_t>(at[0]);
        d.armyRow[a] = static_cast<uint8_t>(at[1]);
      }
    }
  }
  setSlotText(d.charName[60], "Hakon the Tall");
  setSlotText(d.charName[61], "Brynja");
  setSlotText(d.charName[70], "Cadwallon");
  d.charCol[60] = 26;
  d.charRow[60] = 3;
  // Replaces the list from addCharacters, so 51 and 53 are no longer located. Characters 61 and 70
  // are named and have an allegiance but no place.
  content.locatedCharacters = {50, 52, 60};
  content.tail.allegiances = {{50, 5}, {52, 9}, {60, 5}, {61, 5}, {70, 1}};
  // Runs after the three names above are set, since an empty name is what earns a placeholder
  // here.
  for (int k = kKingdoms; k < 250; ++k) {
    if (d.charName[k][0] == '\0') content.nameText[k] = "Ldr-" + std::to_string(k);
  }
  // Goes with the table addKingdomValues filled; the ally turns do not fill it and leave the flag
  // alone.
  content.tail.levelAbility = true;
  return vorda::test::writeXk(content);
}

// A failed open puts the stream in an error state, so the one test after the write catches that as
// well.
bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (!out) std::fprintf(stderr, "cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda-make-demo OUTPUT-FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  auto doc = std::make_unique<CVordaDoc>();
  CVordaDoc& d = *doc;
  vorda::test::XkContent content(d);
  Dice dice;
  // The order matters: the header supplies the army count, the map and the armies share the dice,
  // and the castles need the kings in place.
  setHeader(d);
  addMap(d, content, dice);
  addCharacters(d, content);
  addArmies(d, dice);
  addFeaturesAndTreasures(d, content);
  addDiscoveries(d, content);
  addKingdomValues(d);
  // Characters of the game the player has not met are alive as far as his file says.
  for (int k = kAllyCharacterFirst; k <= kAllyCharacterLast; ++k) d.charStatus[k] = 7;
  content.tail.levelAbility = true;
  // The names carry game, turn and kingdom. The first file that fails ends the program, and those
  // after it are not written.
  if (!writeFile(folder + "/XK7T12.K3", vorda::test::writeXk(content).bytes)) return 1;
  if (!writeFile(folder + "/XK7T12.K5", allyTurn(gormsView()).bytes)) return 1;
  if (!writeFile(folder + "/XK7T12.K9", allyTurn(isoldesView()).bytes)) return 1;
  if (!writeFile(folder + "/XK7T13.K3", nextTurn().bytes)) return 1;
  std::ofstream aux(folder + "/AK7.AUX", std::ios::binary);
  // Uses the player's own world and list of reported provinces; the ally and next turns were built
  // in documents of their own and have not touched them.
  writeAuxFile(d, content, aux);
  if (!aux) {
    std::fprintf(stderr, "cannot write %s/AK7.AUX\n", folder.c_str());
    return 1;
  }
  return 0;
}

// Writes the demo game's turn: game 7, turn 12, seen by kingdom 3 of twelve on a 30 x 15 map.
// Usage: vorda-make-demo OUTPUT-FOLDER
#include <cstdio>
#include <fstream>
#include <string>

#include "support/xk_writer.h"

namespace {

using vorda::CVordaDoc;
using vorda::setSlotText;

// A small fixed generator, so the demo comes out the same on every machine.
class Dice {
 public:
  int roll(int n) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(n));
  }

 private:
  unsigned state_ = 7;
};

constexpr int kPlayer = 3;
constexpr int kKingdoms = 12;

const char* const kKings[kKingdoms] = {"Harald", "Morwen", "Tiberius", "Aldric", "Ysolde", "Gorm",
                                       "Caradoc", "Elspeth", "Vortigern", "Isolde", "Brannoc", "Sigrun"};
const char* const kTitles[kKingdoms] = {"King", "Queen", "Emperor", "King", "Queen", "Chief",
                                        "Lord", "Lady", "Warlord", "Duchess", "Baron", "Queen"};
const char* const kSuffixes[kKingdoms] = {"the Red", "of Dunmor", "the Elder", "the Just", "the Fair", "Ironhand",
                                          "the Wise", "of the Isles", "Blackbeard", "the Bright", "the Bold",
                                          "Stormborn"};
const char* const kSyllables[] = {"Ar", "ben", "Cal", "dor", "El", "fen", "Gar", "hol", "Is", "kar",
                                  "Lor", "mar", "Nor", "wen", "Or", "ric", "Tal", "vin", "Ul", "dan"};

std::string provinceName(Dice& dice) {
  std::string name = kSyllables[dice.roll(10) * 2];
  name += kSyllables[dice.roll(10) * 2 + 1];
  if (dice.roll(3) == 0) name += "ia";
  return name;
}

void setHeader(CVordaDoc& d) {
  d.fileVersion = 17;
  d.playerKingdom = kPlayer;
  d.gameSizeClass() = 5;
  d.turnNumber() = 12;
  d.gameNumber() = 7;
  d.minCol() = 0;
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

void addMap(CVordaDoc& d, vorda::test::XkContent& content, Dice& dice) {
  for (int c = 0; c < 30; ++c) {
    for (int r = 0; r < 15; ++r) {
      const bool sea = r == 0 || r == 14 || c == 0 || (c >= 17 && c <= 18 && r >= 3 && r <= 11);
      d.provinceTerrain[c][r] = static_cast<int16_t>(sea ? 5 : dice.roll(5));
      setSlotText(d.provinceName[c][r], sea ? (c < 17 ? "Mare Occidens" : "the Narrow Sea") : provinceName(dice).c_str());
      d.provinceRace[c][r] = static_cast<int16_t>(sea ? 7 : dice.roll(4));
      d.provinceArmyType[c][r] = {static_cast<int16_t>(sea ? 14 : dice.roll(11)), static_cast<int16_t>(sea ? 15 : 1)};
      d.provinceTax[c][r] = static_cast<int8_t>(dice.roll(11));
      const int owner = sea ? 255 : ((c / 5) + 6 * (r / 8)) % kKingdoms;
      d.provinceOwner[c][r] = static_cast<uint8_t>(owner);
      const bool mine = !sea && c >= 10 && c <= 13 && r >= 5 && r <= 8;
      if (mine) {
        d.provinceOwner[c][r] = kPlayer;
        d.provinceTax[c][r] = static_cast<int8_t>(8 + dice.roll(10));
        d.provinceExplored[c][r] = static_cast<uint8_t>(40 + dice.roll(60));
      }
      if (mine || dice.roll(4) != 0) {
        content.provinces.emplace_back(c, r);
        if (!mine && !sea && dice.roll(5) == 0) content.ownerMarks[{c, r}] = 254;  // seen, owner unknown
      }
    }
  }
}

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

void addCharacters(CVordaDoc& d, vorda::test::XkContent& content) {
  for (int kd = 0; kd < kKingdoms; ++kd) {
    setSlotText(d.kingTitle[kd], kTitles[kd]);
    setSlotText(d.kingSuffix[kd], kSuffixes[kd]);
    d.kingGender[kd] = (kd == 1 || kd == 4 || kd == 7 || kd == 9 || kd == 11) ? 'F' : 'M';
    addCharacter(d, kd, kKings[kd], 255, 2 + 2 * kd, 2 + kd % 10, {0, 3, 4, 2});
    d.kingdomGroup[kd] = static_cast<uint8_t>(kd % 4);
  }
  d.charCol[kPlayer] = 11;
  d.charRow[kPlayer] = 6;
  d.charSkill[kPlayer] = {4, 2, 0, 1, 3, 0, 0, 0, 0, 0, 0, 0, 2, 0, 1, 0};
  content.characterRecords.push_back(kPlayer);
  struct Hero {
    int k;
    const char* name;
    int col, row;
    std::array<int, 4> skills;
  };
  const Hero heroes[] = {
      {30, "Brother Anselm", 12, 6, {5, 4, 14, 2}}, {31, "Wulfgar", 11, 7, {4, 5, 0, 2}},
      {32, "Mistress Quill", 10, 5, {13, 4, 11, 3}}, {33, "Thorvald", 13, 8, {2, 4, 1, 2}},
      {34, "Saeward", 12, 7, {3, 5, 4, 1}},         {35, "Old Mother Hild", 10, 8, {10, 5, 8, 2}},
      {36, "Cedric Longbow", 11, 5, {3, 6, 12, 1}},  {37, "Elfrida", 13, 6, {7, 4, 9, 3}},
      {38, "Osric", 12, 8, {1, 4, 12, 3}},           {39, "Grimbald", 14, 6, {6, 3, 11, 2}},
      {40, "Hereward", 9, 7, {12, 5, 13, 2}},
  };
  for (const Hero& h : heroes) {
    addCharacter(d, h.k, h.name, kPlayer, h.col, h.row, h.skills);
    content.characterRecords.push_back(h.k);
  }
  d.charRace[37] = 1;  // an elf
  d.charStatus[40] = 1;  // a provincial chieftain
  const Hero strangers[] = {
      {50, "Red Ivar", 15, 6, {4, 6, 0, 3}},    {51, "Lady Morgause", 8, 9, {6, 5, 8, 3}},
      {52, "Fingal", 20, 4, {2, 5, 1, 4}},      {53, "Gwendolen", 5, 11, {5, 3, 14, 4}},
  };
  for (const Hero& h : strangers) {
    addCharacter(d, h.k, h.name, 0, h.col, h.row, h.skills);
    d.charStatus[h.k] = 6;
    content.locatedCharacters.push_back(h.k);
  }
  content.tail.allegiances = {{50, 5}, {51, 1}, {52, 9}};
}

void addArmies(CVordaDoc& d, Dice& dice) {
  for (int a = 0; a < d.armyCount(); ++a) d.armyCol[a] = 254;
  int a = 0;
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
  for (int c = 10; c <= 13; ++c) army(c, 5 + (c % 4), 254, 1, 0);  // garrisons
  army(12, 7, 34, 1, 8);
  army(12, 7, 34, 3, 2);  // skeletal
  army(16, 6, 254, 2, 10);  // mercenaries
  army(15, 6, 50, 1, 11);
  army(15, 6, 50, 1, 5);
  army(12, 5, 254, 1, 7);
}

void addFeaturesAndTreasures(CVordaDoc& d, vorda::test::XkContent& content) {
  for (int f = 0; f < kKingdoms; ++f) {  // the home castles
    d.featureCol[f] = d.charCol[f];
    d.featureRow[f] = d.charRow[f];
    d.featureType[f] = 11;
    d.featureMonster[f] = 60;
    content.features.push_back(f);
  }
  const int extra[][4] = {{20, 12, 7, 1},  {21, 14, 9, 29}, {22, 9, 4, 38}, {23, 16, 10, 60},
                          {24, 8, 12, 5},  {25, 22, 6, 43}, {26, 5, 3, 53}};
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
  const Item items[] = {{3, 0, 3, "Banner of Kings"},     {20, 3, 36, "Elven Bow"},
                        {21, 4, 31, "Sword of Ages"},     {22, 15, 30, "Amulet of Rebirth"},
                        {23, 27, 32, "Ring of Charm"},    {24, 40, 37, "Wand of Winds"},
                        {25, 72, 3, "Chest of Gold"},     {26, 13, 40, "Seeing Stone"},
                        {27, 5, 30, "Holy Relic"},        {28, 90, 35, "Dragon Egg"},
                        {29, 11, 32, "Gloves of Shadow"}, {30, 50, 254, "Lost Crown"}};
  for (const Item& i : items) {
    d.treasureType[i.t] = static_cast<int16_t>(i.type);
    d.treasureHolder[i.t] = static_cast<int16_t>(i.holder);
    d.treasureValue[i.t] = static_cast<int16_t>(i.type >= 70 ? 25 : 1);
    setSlotText(d.treasureTypeName[i.type], i.name);
    content.treasures.push_back(i.t);
  }
}

void addDiscoveries(CVordaDoc& d, vorda::test::XkContent& content) {
  const std::pair<int, const char*> found[] = {{2, "Pony Express"},     {0, "LandShip"},  {22, "Penicillin"},
                                               {39, "Cotton Gin"},      {37, "Aspirin Pill"}, {14, "Compass"}};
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
    for (int level = 0; level < 6; ++level) d.levelAbility[s][level] = static_cast<uint8_t>(s * 6 + level);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda-make-demo OUTPUT-FOLDER\n");
    return 2;
  }
  auto doc = std::make_unique<CVordaDoc>();
  CVordaDoc& d = *doc;
  vorda::test::XkContent content(d);
  Dice dice;
  setHeader(d);
  addMap(d, content, dice);
  addCharacters(d, content);
  addArmies(d, dice);
  addFeaturesAndTreasures(d, content);
  addDiscoveries(d, content);
  addKingdomValues(d);
  content.tail.levelAbility = true;
  const vorda::test::XkFile file = vorda::test::writeXk(content);
  const std::string path = std::string(argv[1]) + "/XK7T12.K3";
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(file.bytes.data()), static_cast<std::streamsize>(file.bytes.size()));
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return 1;
  }
  return 0;
}

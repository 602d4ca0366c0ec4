/*
 * Builds an artificial turn in memory, encodes it, reads the bytes back into a second document to
 * give orders there, and writes the turn, Moves and results files. The filling steps share one
 * document and a content list that names the entries to encode; the own and foreign lists carry
 * character numbers from the character step to the armies and treasures. The header must come
 * first, because later steps loop over its counts, and characters must be placed before anything
 * that stands with them. Values come from index arithmetic, not random numbers, so a given size
 * describes the same turn each time.
 */
#include "capacity_turn.h"

#include <algorithm>
#include <fstream>
#include <memory>
#include <vector>

#include "core/cformat.h"
#include "core/order_codes.h"
#include "core/vocabulary.h"
#include "files/turn_reader.h"
#include "orders/moves_writer.h"
#include "orders/order_operations.h"
#include "silent_host.h"
#include "support/xk_writer.h"

namespace vorda::bench {

namespace {

using namespace order_code;

// Also used as the number of the player's king, so a turn needs at least kPlayer + 1 kingdoms;
// shareOfCapacity keeps to that.
constexpr int kPlayer = 3;
constexpr int kGame = 7;
constexpr int kTurn = 12;
constexpr int kSeaTerrain = 5;

// The device files the kingdoms' heraldry is taken from.
const char* const kDevices[] = {"BARS", "BEND", "CHEVRON"};

// Sea fills the top and bottom rows and a strait two columns wide. The homes in columns 8 to 15
// and rows 4 to 10 stay clear of it, even after a step to column 16 or row 11.
bool isSea(int c, int r) { return r == 0 || r == kRows - 1 || (c >= 17 && c <= 18 && r >= 3 && r <= 11); }

// Each kingdom holds a block of land; the player's lies in the middle of the map.
int ownerOf(int c, int r, int kingdoms) {
  // The order of the tests matters: sea comes before any owner, and the player's block before the
  // general rule.
  if (isSea(c, r)) return 255;
  if (c >= 8 && c <= 15 && r >= 4 && r <= 10) return kPlayer;
  // Blocks are three columns by five rows. Column 20, row 12 gives 6 + 20 = 26, which is kingdom
  // 26 of 33 but 26 % 8 = 2 of 8. The result can also be kPlayer outside his block, as at column
  // 9, row 1.
  return (c / 3 + 10 * (r / 5)) % kingdoms;
}

// A land province near the middle of the map, so that every move stays on it.
std::pair<int, int> homeOf(int k) { return {8 + k % 8, 4 + (k / 8) % 7}; }

void setHeader(CVordaDoc& d, const TurnSize& size) {
  d.fileVersion = 17;
  d.playerKingdom = kPlayer;
  d.gameSizeClass() = 5;
  d.turnNumber() = kTurn;
  d.gameNumber() = kGame;
  d.minCol() = 0;
  d.maxCol() = kColumns - 1;
  d.minRow() = 0;
  d.maxRow() = kRows - 1;
  d.dueDay() = 10;
  d.dueMonth() = 4;
  d.dueYear() = 1993;
  // These counts are the loop bounds of the later steps, and placeCharacter tells kings from
  // heroes by kingdomCount.
  d.kingdomCount() = static_cast<int16_t>(size.kingdoms);
  d.characterCount() = static_cast<int16_t>(size.characters);
  d.featureSlots() = static_cast<int16_t>(size.features);
  d.treasureCount() = static_cast<int16_t>(size.treasures);
  d.armyCount() = static_cast<int16_t>(size.armies);
}

void addMap(CVordaDoc& d, test::XkContent& content, int kingdoms) {
  for (int c = 0; c < kColumns; ++c) {
    for (int r = 0; r < kRows; ++r) {
      const bool sea = isSea(c, r);
      // The remainder is 0 to 4 on land, so it never meets kSeaTerrain. Column 8, row 4 gives 68 %
      // 5 = 3.
      d.provinceTerrain[c][r] = static_cast<int16_t>(sea ? kSeaTerrain : (c * 7 + r * 3) % 5);
      setSlotText(d.provinceName[c][r], sea ? "Mare Occidens" : cformat("Province %02d%02d", c + 1, r + 1));
      d.provinceRace[c][r] = static_cast<int16_t>(sea ? 7 : (c + r) % 4);
      d.provinceArmyType[c][r] = {static_cast<int16_t>(sea ? 14 : (c + 2 * r) % 11), 1};
      d.provinceOwner[c][r] = static_cast<uint8_t>(ownerOf(c, r, kingdoms));
      d.provinceTax[c][r] = static_cast<int8_t>((c + r) % 11);
      d.provinceExplored[c][r] = static_cast<uint8_t>((c * r) % 100);
      content.provinces.emplace_back(c, r);
    }
  }
}

void placeCharacter(CVordaDoc& d, int k, int kingdom) {
  // Homes repeat after 56 numbers, so in a large turn several characters share a province. Number
  // 10 lands at column 10, row 5.
  const auto [col, row] = homeOf(k);
  setSlotText(d.charName[k], k < d.kingdomCount() ? cformat("King %d", k) : cformat("Hero %d", k));
  d.charKingdom[k] = static_cast<uint8_t>(kingdom);
  d.charAuxKingdom[k] = 255;
  d.charCol[k] = static_cast<uint8_t>(col);
  d.charRow[k] = static_cast<uint8_t>(row);
  d.charAuxCol[k] = d.charAuxRow[k] = 255;
  for (int s = 0; s < kSkillCount; ++s) {
    d.charSkill[k][s] = static_cast<uint8_t>((k + 3 * s) % 6);
    d.charAptitude[k][s] = static_cast<uint8_t>((k + s) % 4);
  }
  d.charRace[k] = static_cast<int16_t>(k % 7);
  d.charTemper[k] = static_cast<int16_t>(k % 4);
  d.charAlign[k] = static_cast<int16_t>((k * 3) % 10);
  d.charStatus[k] = 7;
  d.charHirePrice[k] = static_cast<uint8_t>(1 + k % 4);
}

// Kings take the numbers below size.kingdoms and heroes the rest. Each number is also entered in
// content, as a full record for the player's characters and as a located character for the others.
void addCharacters(CVordaDoc& d, test::XkContent& content, const TurnSize& size, std::vector<int>& own,
                   std::vector<int>& foreign) {
  for (int kd = 0; kd < size.kingdoms; ++kd) {
    setSlotText(d.kingTitle[kd], kd % 2 == 0 ? "King" : "Queen");
    setSlotText(d.kingSuffix[kd], cformat("of Realm %d", kd));
    d.kingGender[kd] = kd % 2 == 0 ? 'M' : 'F';
    d.kingdomGroup[kd] = static_cast<uint8_t>(kd % 4);
    placeCharacter(d, kd, 255);
    if (kd != kPlayer) content.locatedCharacters.push_back(kd);
  }
  // The player's king is added whatever the size, so own is never empty and later steps can take a
  // remainder by its size.
  content.characterRecords.push_back(kPlayer);
  own.push_back(kPlayer);
  for (int k = size.kingdoms; k < size.characters; ++k) {
    // Own and foreign heroes alternate, with 33 kingdoms 33 own, 34 foreign and so on. movesText
    // relies on this when it takes the next number as the hero to hire.
    if ((k - size.kingdoms) % 2 == 0) {
      placeCharacter(d, k, kPlayer);
      content.characterRecords.push_back(k);
      own.push_back(k);
    } else {
      placeCharacter(d, k, 0);
      d.charStatus[k] = 6;
      content.locatedCharacters.push_back(k);
      foreign.push_back(k);
      content.tail.allegiances.emplace_back(k, k % size.kingdoms);
    }
  }
}

// Most armies follow the player's characters; the rest are garrisons of his provinces, mercenaries and the armies
// of foreign heroes standing in his land.
void addArmies(CVordaDoc& d, const std::vector<int>& own, const std::vector<int>& foreign) {
  for (int a = 0; a < d.armyCount(); ++a) {
    // Leaders are dealt out in turn, and the tests below then replace some of them. Of every
    // twenty armies, numbers 7 and 17 get 254, 3 and 13 a foreign hero, and 9 keeps its leader but
    // has kind 2.
    int leader = own[static_cast<size_t>(a) % own.size()];
    int kind = 1;
    if (a % 10 == 7) leader = 254;
    if (a % 20 == 9) kind = 2;
    // The smallest turn has a single hero, who is the player's, so foreign can be empty and the
    // remainder would divide by zero.
    if (a % 10 == 3 && !foreign.empty()) leader = foreign[static_cast<size_t>(a) % foreign.size()];
    // An army stands where its leader stands. 254 is no placed character, so such an army gets a
    // home from its own number.
    const auto [col, row] = leader == 254 ? homeOf(a) : std::pair<int, int>(d.charCol[leader], d.charRow[leader]);
    d.armyCol[a] = static_cast<uint8_t>(col);
    d.armyRow[a] = static_cast<uint8_t>(row);
    d.armyCommander[a] = static_cast<uint8_t>(leader);
    d.armyKind[a] = static_cast<int16_t>(kind);
    d.armyType[a] = static_cast<int16_t>((a * 7) % 21 == 15 ? 0 : (a * 7) % 21);
    d.armyRace[a] = static_cast<int16_t>(a % 13);
    d.armyQuality[a] = static_cast<int16_t>(a % 6);
  }
}

void addFeaturesAndTreasures(CVordaDoc& d, test::XkContent& content, const std::vector<int>& own) {
  for (int type = 0; type < kTreasureTypes; ++type) setSlotText(d.treasureTypeName[type], cformat("Treasure %d", type));
  for (int t = 0; t < d.treasureCount(); ++t) {
    d.treasureType[t] = static_cast<int16_t>(t % kTreasureTypes);
    d.treasureValue[t] = static_cast<int16_t>(t % kTreasureTypes >= 70 ? 25 : 1);
    // Every tenth treasure gets 254 as its holder; the others go round the player's characters.
    d.treasureHolder[t] = static_cast<int16_t>(t % 10 == 9 ? 254 : own[static_cast<size_t>(t) % own.size()]);
    content.treasures.push_back(t);
  }
  for (int f = 0; f < d.featureSlots(); ++f) {
    // The first features, one per kingdom, lie at the kings' positions with type 11, which the 1
    // to 10 of the others never reaches. Feature 33 of a full turn gets type 4 and homeOf(165),
    // column 13, row 10.
    const bool castle = f < d.kingdomCount();
    const auto [col, row] = castle ? std::pair<int, int>(d.charCol[f], d.charRow[f]) : homeOf(f * 5);
    d.featureCol[f] = static_cast<uint8_t>(col);
    d.featureRow[f] = static_cast<uint8_t>(row);
    d.featureType[f] = static_cast<int16_t>(castle ? 11 : 1 + f % 10);
    d.featureMonster[f] = static_cast<int16_t>(f % kMonsterCount);
    content.features.push_back(f);
  }
}

void addDiscoveries(CVordaDoc& d, test::XkContent& content, int count) {
  for (int n = 0; n < count; ++n) {
    setSlotText(d.discoveryName[n], cformat("Discovery %d", n));
    content.discoveries.push_back(n);
  }
}

void addKingdomValues(CVordaDoc& d) {
  d.kingdomByte1[kPlayer] = 1;
  d.kingVote[kPlayer] = 255;
  d.kingHeaderValue8[kPlayer] = 12;
  d.kingdomLong1[kPlayer] = 1250;
  d.kingdomWord0[kPlayer] = 3;
  d.treatMask[kPlayer] = (1u << 5) | (1u << 9);
  for (int s = 0; s < kSkillCount; ++s) {
    // Six values per skill make the numbers run on from one skill to the next: skill 2, level 3
    // gets 15.
    for (int level = 0; level < 6; ++level) d.levelAbility[s][level] = static_cast<uint8_t>(s * 6 + level);
  }
}

void addHeraldry(CVordaDoc& d, test::XkContent& content) {
  d.heraldry.assign(static_cast<size_t>(d.kingdomCount()), {});
  for (int kd = 0; kd < d.kingdomCount(); ++kd) {
    auto& record = d.heraldry[static_cast<size_t>(kd)];
    // The pattern fills the whole record first, and the motto is then laid over part of it. Its
    // closing zero is needed because the bytes behind it still hold the pattern.
    for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<uint8_t>((i * 37 + kd) % 16);
    const std::string motto = cformat("Motto of %s", kDevices[kd % 3]);
    std::copy(motto.begin(), motto.end(), record.begin() + kHeraldryMottoOffset);
    record[kHeraldryMottoOffset + motto.size()] = 0;
    content.tail.heraldryKingdoms.push_back(kd);
  }
}

std::vector<uint8_t> turnBytes(const TurnSize& size) {
  auto source = std::make_unique<CVordaDoc>();
  CVordaDoc& d = *source;
  test::XkContent content(d);
  std::vector<int> own;
  std::vector<int> foreign;
  setHeader(d, size);
  addMap(d, content, size.kingdoms);
  addCharacters(d, content, size, own, foreign);
  addArmies(d, own, foreign);
  addFeaturesAndTreasures(d, content, own);
  addDiscoveries(d, content, size.discoveries);
  addKingdomValues(d);
  addHeraldry(d, content);
  content.tail.levelAbility = true;
  return test::writeXk(content).bytes;
}

// ---- the orders of the Moves file ------------------------------------------------------------------------------

OrderItem entry(int value, int argument = 0) {
  return OrderItem{static_cast<int16_t>(value), static_cast<int16_t>(argument), std::nullopt};
}

void order(CharacterOrders& record, int p, int action, int target, int detail = 0) {
  record.action[p] = static_cast<int16_t>(action);
  record.target[p] = static_cast<int16_t>(target);
  record.detail[p] = static_cast<int16_t>(detail);
}

// Sets only the attachment, so the action, target and detail of the phase come from a separate
// call to order.
void withList(CharacterOrders& record, int p, OrderList list, int kind) {
  record.attachment[p].list = std::move(list);
  record.attachment[p].listKind = static_cast<uint8_t>(kind);
}

int code(const CVordaDoc& d, int col, int row) { return col * d.provinceCodeBase + row; }

// Out east and back, with a recruit, a hand-over or pick-up and a disband on the way.
void fillOrders(CVordaDoc& d, int k, int hero) {
  // The character goes one column east, recruits, returns, picks up or leaves an army by even or
  // odd number, and ends one row south.
  CharacterOrders& record = d.charOrders[k];
  record.firstPhase = 0;
  record.lastPhase = 4;
  const int col = d.charCol[k];
  const int row = d.charRow[k];
  order(record, 0, kMove, code(d, col + 1, row));
  order(record, 1, kRecruit, k);
  withList(record, 1, {entry(1), entry(5)}, 1);
  order(record, 2, kMove, code(d, col, row));
  if (k % 2 == 0) {
    order(record, 3, kPickUp, 0);
    withList(record, 3, {entry(255)}, 0);
  } else {
    order(record, 3, kLeave, 0, 254);
    withList(record, 3, {entry(k % 1001)}, 0);
  }
  order(record, 4, kMove, code(d, col, row + 1));
  if (hero >= 0) {
    // Overwrites the move already set for phase 0. The hired hero's nested orders start at the
    // character's home and take him one column west in phase 1 and back in phase 2.
    order(record, 0, kHire, hero, 3);
    CharacterOrders* nested = createNestedOrders(record, 0, col, row);
    order(*nested, 1, kMove, code(d, col - 1, row));
    order(*nested, 2, kMove, code(d, col, row));
  }
  record.specialPlan = {entry(kCastEntry, 3), OrderItem{kSayEntry, 0, cformat("Hero %d greets you, traveller", k)},
                        entry(10)};
}

// The orders go into a document read back from the bytes, since the list of the player's
// characters is not set while the turn is built. All orders are filled in before the nested ones
// are placed and the text is made.
std::string movesText(const std::vector<uint8_t>& bytes, const std::string& turnPath) {
  fuzz::SilentHost host;
  auto doc = std::make_unique<CVordaDoc>();
  doc->pathName = turnPath;
  readTurnBytes(*doc, bytes, host);
  const int limit = std::min<int>(doc->myCharacterCount, kCharacterSlots);
  for (int i = 0; i < limit; ++i) {
    const int k = doc->myCharacters[i];
    // Each tenth character hires the next number, a foreign hero: in a full turn 49 is the
    // player's and 50 is not. The bound keeps the last character from hiring a number past the
    // table.
    const int hero = (i % 10 == 9 && k + 1 < doc->characterCount()) ? k + 1 : -1;
    fillOrders(*doc, k, hero);
  }
  placeNestedOrders(*doc);
  return movesFileText(*doc, kPlayer, cformat("AK%dT%d.K%d", kGame, kTurn, kPlayer));
}

std::string resultsText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    text += cformat("  Phase %d: Hero %d moved from Province %02d%02d and met the armies of Realm %d.\r\n", i % 5 + 1,
                    33 + i % 200, 1 + i % 30, 1 + i % 15, i % 12);
  }
  return text;
}

void writeFile(const std::string& path, const std::string& bytes) {
  // Binary mode keeps the encoded turn and the line ends of the results text byte for byte, and an
  // existing file is replaced.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

}  // namespace

TurnSize shareOfCapacity(double share) {
  // Rounds to the nearest whole number and then applies the lower limit; there is no upper limit.
  // A quarter of 33 kingdoms is 8.25, so 8, and of 251 characters 62.75, so 63.
  auto part = [share](int capacity, int least) { return std::max(least, static_cast<int>(capacity * share + 0.5)); };
  TurnSize size;
  // Worked out first because the limits below use it: at least one hero beyond the kings, and a
  // feature for each king. A share of 0 gives 4 kingdoms, 5 characters and 4 features.
  size.kingdoms = part(kFullTurn.kingdoms, kPlayer + 1);
  size.characters = part(kFullTurn.characters, size.kingdoms + 1);
  size.armies = part(kFullTurn.armies, 1);
  size.treasures = part(kFullTurn.treasures, 1);
  size.features = part(kFullTurn.features, size.kingdoms);
  size.discoveries = part(kFullTurn.discoveries, 1);
  size.resultsLines = part(kFullTurn.resultsLines, 1);
  return size;
}

std::string writeTurn(const std::string& folder, const TurnSize& size) {
  const std::string turnPath = folder + cformat("XK%dT%d.K%d", kGame, kTurn, kPlayer);
  // The same bytes go to disk and into movesText, so the orders fit the turn written beside them.
  const std::vector<uint8_t> bytes = turnBytes(size);
  writeFile(turnPath, std::string(bytes.begin(), bytes.end()));
  writeFile(folder + cformat("AK%dT%d.K%d", kGame, kTurn, kPlayer), movesText(bytes, turnPath));
  // The results text carries the number of the turn before, SE7T11.K3 beside XK7T12.K3.
  writeFile(folder + cformat("SE%dT%d.K%d", kGame, kTurn - 1, kPlayer), resultsText(size.resultsLines));
  return turnPath;
}

}  // namespace vorda::bench

#include "files/turn_reader.h"

#include <algorithm>
#include <array>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "files/byte_reader.h"
#include "files/xk_header.h"

namespace vorda {

namespace {

constexpr uint8_t kEndKey = 254;

// Reads the variable part of the file section by section. Every read may throw PrematureEnd.
class TurnReader {
 public:
  TurnReader(CVordaDoc& doc, ByteReader& in, Host& host) : doc_(doc), in_(in), host_(host) {}

  void readBody();

 private:
  int kingdomEntries() const { return doc_.isLargeGame() ? kKingdomSlots : 12; }
  int player() const { return doc_.playerKingdom; }

  void setSizeClassLimits();
  void setDefaults();
  void readCharacterNames();
  void readCharacterRecords();
  void readCharacterRecord(int k);
  void readLocatedCharacters();
  void readRaces();
  void readStatuses();
  void readKingTexts();
  void deriveProvinces();
  void readProvinces();
  void readProvince(int c, int r);
  void readFeatures();
  void readTreasures();
  void readArmies();
  void readArmy(int a);
  void offerToArmyList(int a);
  void readDiscoveries();
  void readKingdomValues();
  void readTail();

  CVordaDoc& doc_;
  ByteReader& in_;
  Host& host_;
};

void TurnReader::setSizeClassLimits() {
  const int16_t sizeClass = doc_.gameSizeClass();
  doc_.maxCharacters = sizeClass <= 3 ? 100 : 250;
  doc_.maxTreasures = sizeClass <= 3 ? 160 : 250;
  doc_.provinceCodeBase = sizeClass <= 3 ? 10 : (sizeClass == 4 ? 20 : 30);
  doc_.noKingdom = sizeClass <= 3 ? 15 : 255;
}

void TurnReader::setDefaults() {
  for (int f = 0; f <= doc_.featureSlots() - 2; ++f) {
    doc_.featureCol[f] = doc_.featureRow[f] = 0;
    doc_.featureWord1[f] = 0;
    doc_.featureMonster[f] = 60;
    doc_.featureWord2[f] = 0;
    doc_.featureType[f] = 31;
    doc_.featureKnown[f] = 0;
    doc_.knownFeatures[f] = 0;
  }
  for (int t = 0; t <= doc_.maxTreasures; ++t) {
    doc_.treasureHolder[t] = 254;
    doc_.treasureType[t] = 92;
    doc_.treasureValue[t] = 1;
    doc_.heldTreasures[t] = 0;
  }
  for (Name31& name : doc_.treasureTypeName) setSlotText(name, "?Treasure?");
  for (int d = 0; d < kDiscoverySlots; ++d) {
    doc_.discoveryKnownBy[d] = 0;
    setSlotText(doc_.discoveryName[d], "?Discovery?");
  }
}

void TurnReader::readCharacterNames() {
  for (int k = 0; k < doc_.maxCharacters; ++k) {
    in_.name(doc_.charName[k].data(), doc_.charName[k].size());
    doc_.myCharacters[k] = 0;
    doc_.charKingdom[k] = k < doc_.kingdomCount() ? 255 : 254;
    doc_.charAuxKingdom[k] = 255;
    doc_.charStatus[k] = 7;
    doc_.charCol[k] = doc_.charRow[k] = 255;
    std::fill_n(doc_.charSkill[k].begin(), kSkillCount, uint8_t{0});
    doc_.charOrders[k].specialPlan.clear();
  }
}

void TurnReader::readCharacterRecords() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) readCharacterRecord(k);
}

// A record of a number outside the table is read in full and dropped, so the reader stays in step.
void TurnReader::readCharacterRecord(int k) {
  const bool keep = k < kCharacterSlots;
  const int at = keep ? k : 0;
  auto put = [keep](auto& member, auto value) {
    if (keep) member = static_cast<std::remove_reference_t<decltype(member)>>(value);
  };
  put(doc_.charAuxKingdom[at], in_.byte());
  put(doc_.charKingdom[at], in_.byte());
  std::array<uint8_t, 16> bytes16{};
  in_.raw(bytes16.data(), bytes16.size());
  put(doc_.charSkill[at], bytes16);
  in_.raw(bytes16.data(), bytes16.size());
  put(doc_.charAptitude[at], bytes16);
  put(doc_.charCol[at], in_.byte());
  put(doc_.charRow[at], in_.byte());
  put(doc_.charAuxCol[at], in_.byte());
  put(doc_.charAuxRow[at], in_.byte());
  put(doc_.charWord1[at], in_.word());
  put(doc_.charWord2[at], in_.word());
  put(doc_.charWord3[at], in_.word());
  for (auto& table : doc_.charBytes) put(table[at], in_.byte());
  put(doc_.charTemper[at], in_.widened());
  put(doc_.charAlign[at], in_.widened());
  put(doc_.charFlags[at], in_.uword());
  CharacterOrders& orders = doc_.charOrders[at];
  for (int16_t& action : orders.action) put(action, in_.widened());
  for (int16_t& target : orders.target) put(target, in_.word());
  for (int16_t& detail : orders.detail) put(detail, doc_.isLargeGame() ? in_.word() : in_.widened());
  put(orders.firstPhase, in_.byte());
  put(orders.lastPhase, in_.byte());
}

void TurnReader::readLocatedCharacters() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) {
    const uint8_t col = in_.byte();
    if (k < kCharacterSlots) doc_.charCol[k] = col;
    const uint8_t row = in_.byte();
    if (k < kCharacterSlots) {
      doc_.charRow[k] = row;
      doc_.charKingdom[k] = 255;
    }
  }
}

void TurnReader::readRaces() {
  for (int k = 0; k <= doc_.maxCharacters; ++k) doc_.charRace[k] = in_.widened();
}

void TurnReader::readStatuses() {
  for (int k = 0; k <= doc_.maxCharacters; ++k) {
    doc_.charStatus[k] = in_.widened();
    if (kingdomOfCharacter(doc_, k) == player() && doc_.charStatus[k] != 0 &&
        doc_.myCharacterCount < kCharacterSlots) {
      doc_.myCharacters[doc_.myCharacterCount++] = static_cast<uint8_t>(k);
    }
  }
}

void TurnReader::readKingTexts() {
  const int entries = kingdomEntries();
  in_.raw(doc_.kingGender.data(), entries);
  in_.raw(&doc_.kingdomWord0[player()], 2);
  in_.raw(doc_.kingTitle.data(), entries * sizeof(Name16));
  in_.raw(doc_.kingSuffix.data(), entries * sizeof(Name16));
  for (int kd = 0; kd < entries; ++kd) {
    for (Name16* slot : {&doc_.kingTitle[kd], &doc_.kingSuffix[kd]}) {
      convertPaddedName(reinterpret_cast<uint8_t*>(slot->data()), 15);
      slot->back() = '\0';
    }
  }
}

// The tax levels come from the header's grid, the hire prices from its block; every province of the map starts
// unknown until its record is read.
void TurnReader::deriveProvinces() {
  if (doc_.isLargeGame()) {
    for (int c = doc_.minCol(); c <= doc_.maxCol(); ++c) {
      for (int r = doc_.minRow(); r <= doc_.maxRow(); ++r) {
        const uint8_t pair = doc_.headerGrid[16 + 16 * r + c / 2];
        doc_.provinceTax[c][r] = static_cast<int8_t>((c % 2 == 1) ? (pair >> 4) : (pair & 0x0F));
      }
    }
  } else {
    auto column = [this](int c) {
      if (9 * c + 8 >= static_cast<int>(doc_.headerGrid.size())) return;
      for (int r = 0; r <= 8; ++r) doc_.provinceTax[c][r] = static_cast<int8_t>(doc_.headerGrid[9 * c + r]);
    };
    column(0);
    for (int c = doc_.minCol(); c <= doc_.maxCol(); ++c) column(c);
  }
  std::copy_n(doc_.headerBlock.begin(), kCharacterSlots, doc_.charHirePrice.begin());
  for (int c = doc_.minCol(); c <= doc_.maxCol(); ++c) {
    for (int r = doc_.minRow(); r <= doc_.maxRow(); ++r) {
      doc_.provinceExplored[c][r] = 0;
      doc_.provinceWord[c][r] = 0;
      setSlotText(doc_.provinceName[c][r], "?Province?");
      doc_.provinceTerrain[c][r] = 6;
      doc_.provinceRace[c][r] = 7;
      doc_.provinceOwner[c][r] = 254;
      doc_.provinceArmyType[c][r] = {15, 15};
    }
  }
}

void TurnReader::readProvinces() {
  for (int c = in_.byte(); c != kEndKey; c = in_.byte()) readProvince(c, in_.widened());
}

void TurnReader::readProvince(int c, int r) {
  const bool keep = c < kColumns && r < kRows;
  const int pc = keep ? c : 0;
  const int pr = keep ? r : 0;
  Name31 name{};
  in_.name(name.data(), name.size());
  if (keep) doc_.provinceName[pc][pr] = name;
  const int16_t terrain = in_.widened();
  if (keep) doc_.provinceTerrain[pc][pr] = terrain;
  const int16_t race = in_.widened();
  if (keep) doc_.provinceRace[pc][pr] = race;
  const int16_t word = in_.word();
  if (keep) doc_.provinceWord[pc][pr] = word;
  const uint8_t explored = in_.byte();
  if (keep) doc_.provinceExplored[pc][pr] = explored;
  const uint8_t mark = in_.byte();
  if (mark == player()) {
    if (keep) doc_.provinceOwner[pc][pr] = mark;
    const auto tax = static_cast<int8_t>(in_.byte());
    if (keep) doc_.provinceTax[pc][pr] = tax;
    for (int i = 0; i < 2; ++i) {
      const int16_t type = in_.widened();
      if (keep) doc_.provinceArmyType[pc][pr][i] = type;
    }
  } else if (mark == 255) {
    const uint8_t owner = in_.byte();
    if (keep) doc_.provinceOwner[pc][pr] = owner;
  }
}

void TurnReader::readFeatures() {
  for (int f = in_.byte(); f != kEndKey; f = in_.byte()) {
    const bool keep = f < kFeatureSlots;
    const int at = keep ? f : 0;
    if (keep) doc_.featureKnown[at] = 1;
    const uint8_t col = in_.byte();
    if (keep) doc_.featureCol[at] = col;
    const uint8_t row = in_.byte();
    if (keep) doc_.featureRow[at] = row;
    const int16_t word1 = in_.word();
    if (keep) doc_.featureWord1[at] = word1;
    const int16_t monster = in_.widened();
    if (keep) doc_.featureMonster[at] = monster;
    const int16_t word2 = in_.widened();
    if (keep) doc_.featureWord2[at] = word2;
    const int16_t type = in_.widened();
    if (keep) doc_.featureType[at] = type;
    if (keep && doc_.knownFeatureCount < kFeatureSlots) {
      doc_.knownFeatures[doc_.knownFeatureCount++] = static_cast<uint8_t>(f);
    }
  }
  std::stable_sort(doc_.knownFeatures.begin(), doc_.knownFeatures.begin() + doc_.knownFeatureCount);
}

void TurnReader::readTreasures() {
  // Files before version 13 end the list with 92; from 13 on 92 is a treasure number like any other.
  const int endKey = doc_.fileVersion < 13 ? 92 : kEndKey;
  for (int t = in_.byte(); t != endKey; t = in_.byte()) {
    const bool keep = t < kTreasureSlots;
    const int at = keep ? t : 0;
    const int16_t type = in_.widened();
    if (keep) doc_.treasureType[at] = type;
    if (type >= 70) {
      const int16_t value = in_.widened();
      if (keep) doc_.treasureValue[at] = value;
    }
    const int16_t holder = in_.word();
    if (keep) doc_.treasureHolder[at] = holder;
    Name31 name{};
    in_.name(name.data(), name.size());
    if (keep && type < kTreasureTypes) doc_.treasureTypeName[type] = name;
    if (keep && holder < 254 && doc_.heldTreasureCount < kTreasureSlots) {
      doc_.heldTreasures[doc_.heldTreasureCount++] = static_cast<uint8_t>(t);
    }
  }
}

void TurnReader::readArmies() {
  for (int a = 0; a < doc_.armyCount(); ++a) {
    doc_.armyRace[a] = 7;
    doc_.armyType[a] = 15;
    doc_.armyQuality[a] = 0;
    doc_.armyKind[a] = 7;
    doc_.armyCol[a] = doc_.armyRow[a] = 255;
  }
  doc_.armyListCount = 0;
  for (int a = 0; a < doc_.armyCount(); ++a) {
    if (a != 255) readArmy(a);  // army 255 has no record
  }
  std::stable_sort(doc_.armyList.begin(), doc_.armyList.begin() + doc_.armyListCount,
                   [this](int16_t x, int16_t y) { return compareArmies(doc_, x, y) < 0; });
}

void TurnReader::readArmy(int a) {
  doc_.armyRace[a] = in_.widened();
  doc_.armyType[a] = in_.widened();
  deriveArmyClass(doc_, a);
  doc_.armyQuality[a] = in_.widened();
  doc_.armyKind[a] = in_.widened();
  const uint8_t mark = in_.byte();
  if (mark == 254) {
    doc_.armyQuality[a] = 0;
    doc_.armyCommander[a] = 254;
    doc_.armyKind[a] = 1;
    doc_.armyCol[a] = doc_.armyRow[a] = 0;
    return;
  }
  doc_.armyCol[a] = mark;
  doc_.armyRow[a] = in_.byte();
  doc_.armyCommander[a] = in_.byte();
  doc_.armyKind[a] = in_.widened();
  offerToArmyList(a);
}

void TurnReader::offerToArmyList(int a) {
  if (armySeenBy(doc_, a, player())) doc_.armyList[doc_.armyListCount++] = static_cast<int16_t>(a);
}

void TurnReader::readDiscoveries() {
  for (int d = in_.byte(); d != kEndKey; d = in_.byte()) {
    const bool keep = d < kDiscoverySlots;
    in_.name(keep ? doc_.discoveryName[d].data() : nullptr, sizeof(Name41));
    if (keep) doc_.discoveryKnownBy[d] |= kingdomBit(player());
  }
}

void TurnReader::readKingdomValues() {
  const int p = player();
  doc_.kingdomByte1[p] = in_.byte();
  doc_.kingdomOverdrawn[p] = in_.byte();
  in_.raw(doc_.kingdomGroup.data(), kingdomEntries());
  in_.raw(&doc_.kingVote[p], 2);
  in_.raw(&doc_.kingHeaderValue8[p], 2);
  in_.raw(&doc_.kingHeaderValue5[p], 2);
  in_.raw(&doc_.kingdomLong1[p], doc_.isLargeGame() ? 4 : 2);
  in_.raw(&doc_.kingHeaderValue6[p], 2);
  // The treat and break fields are consumed; the player's own orders start empty.
  in_.raw(&doc_.treatMask[p], 2);
  in_.raw(&doc_.breakMask[p], 2);
  doc_.treatMask[p] = 0;
  doc_.breakMask[p] = 0;
}

void TurnReader::readTail() {
  int16_t m = 16001;
  if (!in_.atEnd()) {
    for (int c = doc_.minCol(); c <= doc_.maxCol(); ++c) {
      for (int r = doc_.minRow(); r <= doc_.maxRow(); ++r) {
        doc_.provinceArmyType[c][r][0] = in_.widened();
        doc_.provinceArmyType[c][r][1] = in_.widened();
      }
    }
    m = in_.word();
    if (m == 16004) {
      for (int k = in_.widened(); k != 255; k = in_.widened()) {
        const uint8_t kingdom = in_.byte();
        if (k < kCharacterSlots) doc_.charKingdom[k] = kingdom;
      }
    }
    m = in_.word();
    if (m == 16005) {
      in_.raw(doc_.levelAbility.data(), sizeof(doc_.levelAbility));
      m = in_.word();
    }
    if (m == 16006) {
      for (int block = 0; block < 15; ++block) in_.skip(30);
      m = in_.word();
    }
  }
  doc_.heraldry.assign(static_cast<size_t>(doc_.kingdomCount()), {});
  while (m == 16007) {
    const int kd = in_.widened();
    if (kd >= doc_.kingdomCount()) break;
    in_.raw(doc_.heraldry[kd].data(), kHeraldryRecordSize);
    convertPaddedName(doc_.heraldry[kd].data() + kHeraldryMottoOffset, 60);
    m = in_.word();
  }
}

void TurnReader::readBody() {
  setSizeClassLimits();
  setDefaults();
  readCharacterNames();
  readCharacterRecords();
  readLocatedCharacters();
  readRaces();
  readStatuses();
  readKingTexts();
  deriveProvinces();
  readProvinces();
  readFeatures();
  readTreasures();
  readArmies();
  readDiscoveries();
  readKingdomValues();
  const int16_t marker = in_.word();
  if (marker != 16001) host_.tell(cformat("Grr != %d", marker));
  readTail();
}

// What runs after the file however its reading ended.
bool finishReading(CVordaDoc& doc, Host& host) {
  const int p = doc.playerKingdom;
  doc.newKing = kingSkillTotal(doc, p) < 7 ? 1 : 0;
  if (doc.fileVersion > 16 && doc.kingdomOverdrawn[p] != 0) host.tell(" ARG! Your account dropped below $0.00!");
  doc.banners.assign(static_cast<size_t>(doc.kingdomCount()), {});
  return true;
}

void warnPrematureEnd(CVordaDoc& doc, Host& host) {
  doc.turnReadIncomplete = true;
  host.messageBox(kPrematureEndMessage, doc.pathName, MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace

bool judgeFileVersion(int16_t fileVersion, Host& host) {
  if (fileVersion > 35) {
    host.tell("The Raduz Izodive you are using may be too old to read the data file.  The most current version is "
              "up on CompuServe, GEnie, or you can get it from us.");
    return false;
  }
  if (fileVersion >= 29) {
    host.tell("The Raduz Izodive you are using is somewhat old (but will still work on the Moves Datafile).  The "
              "most current version is up on CompuServe, GEnie, or you can get it from us.");
  } else if (fileVersion >= 14 && fileVersion <= 16) {
    host.tell("You are using a newer version of this program than the moderator is aware of.  The program will "
              "work, but if you contact the game moderator, we can format your Moves Datafile to makeyour program "
              "work better.");
  }
  return true;
}

bool headerFitsTables(const CVordaDoc& doc) {
  auto within = [](int v, int lo, int hi) { return lo <= v && v <= hi; };
  return within(doc.kingdomCount(), 1, kKingdomSlots) && within(doc.playerKingdom, 0, doc.kingdomCount() - 1) &&
         within(doc.armyCount(), 0, kArmySlots) && within(doc.featureSlots(), 0, kFeatureSlots + 1) &&
         within(doc.treasureCount(), 0, kTreasureSlots) && within(doc.characterCount(), 0, kCharacterSlots) &&
         within(doc.minCol(), 0, kColumns - 1) && within(doc.maxCol(), doc.minCol(), kColumns - 1) &&
         within(doc.minRow(), 0, kRows - 1) && within(doc.maxRow(), doc.minRow(), kRows - 1);
}

bool readTurnBytes(CVordaDoc& doc, std::span<const uint8_t> bytes, Host& host) {
  doc.armyListCount = 0;
  doc.heldTreasureCount = 0;
  doc.knownFeatureCount = 0;
  doc.myCharacterCount = 0;
  ByteReader in(bytes);
  try {
    readHeaderStart(in, doc);
    if (!judgeFileVersion(doc.fileVersion, host)) return false;
    readHeaderRest(in, doc);
  } catch (const PrematureEnd&) {
    warnPrematureEnd(doc, host);
    return false;
  }
  if (doc.dueYear() < 1989 || doc.dueYear() > 2089) {
    host.tell("First, decode the data file!");
    return false;
  }
  if (!headerFitsTables(doc)) {
    host.messageBox(kDamagedHeaderMessage, doc.pathName, MessageIcon::Warning, MessageButtons::Ok);
    return false;
  }
  TurnReader reader(doc, in, host);
  try {
    reader.readBody();
  } catch (const PrematureEnd&) {
    warnPrematureEnd(doc, host);
  }
  return finishReading(doc, host);
}

bool readTurnFile(CVordaDoc& doc, std::istream& stream, Host& host) {
  // No turn file comes near this size; a device or pipe chosen by mistake must not read forever.
  std::vector<char> bytes;
  std::array<char, 65536> chunk;
  while (bytes.size() < kMaxTurnFileBytes && stream.read(chunk.data(), chunk.size()).gcount() > 0) {
    bytes.insert(bytes.end(), chunk.data(), chunk.data() + stream.gcount());
  }
  if (bytes.size() > kMaxTurnFileBytes) bytes.resize(kMaxTurnFileBytes);
  return readTurnBytes(doc, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), host);
}

}  // namespace vorda

#include "files/merge_xk_stream.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "files/byte_reader.h"
#include "files/turn_reader.h"
#include "files/xk_header.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

constexpr uint8_t kEndKey = 254;

// What the merge takes from the ally's header.
struct AllyHeader {
  int kingdom = 0;  // signed, as the file's byte is
  int16_t version = 0;
  int armyCount = 0;
  std::array<uint8_t, 256> hirePrices{};
};

// Walks the ally's file section by section in the reader's order, applying the merge rule of each field. Every
// read may throw PrematureEnd; what was merged before it stays.
class XkMerger {
 public:
  XkMerger(CVordaDoc& doc, ByteReader& in, Host& host, const AllyHeader& ally)
      : doc_(doc), in_(in), host_(host), ally_(ally) {}

  void mergeBody();

 private:
  int kingdomEntries() const { return doc_.isLargeGame() ? kKingdomSlots : 12; }
  // A per-kingdom store at a kingdom number outside the tables is dropped.
  bool allyHasSlot() const { return ally_.kingdom >= 0 && ally_.kingdom < kKingdomSlots; }
  bool isAllysCharacter(int k) const { return kingdomOfCharacter(doc_, k) == ally_.kingdom; }

  void mergeNames();
  bool keepsOwnName(int k, const Name16& allysName) const;
  void mergeCharacterRecords();
  void mergeCharacterRecord(int k);
  void mergeLocatedCharacters();
  void mergeRacesAndStatuses();
  void addToMyCharacters(int k);
  void mergeKingTexts();
  void mergeHirePrices();
  void mergeProvinces();
  void mergeProvince(int c, int r);
  void mergeFeatures();
  void mergeTreasures();
  void mergeArmies();
  void mergeArmy(int a);
  void offerToArmyList(int a);
  void mergeDiscoveries();
  void mergeKingdomValues();
  template <typename T>
  void mergeKingdomRaw(std::array<T, kKingdomSlots>& table, size_t n);
  void mergeTail();

  CVordaDoc& doc_;
  ByteReader& in_;
  Host& host_;
  const AllyHeader& ally_;
};

void XkMerger::mergeNames() {
  for (int k = 0; k < doc_.maxCharacters; ++k) {
    Name16 name{};
    in_.name(name.data(), name.size());
    if (!keepsOwnName(k, name)) doc_.charName[k] = name;
  }
}

// "Ldr-" names are the moderator's placeholders for leaders the ally does not know; the character being created
// this turn by the player is named by the player.
bool XkMerger::keepsOwnName(int k, const Name16& allysName) const {
  if (std::string_view(allysName.data()).starts_with("Ldr-")) return true;
  return k == doc_.characterCount() && kingdomOfCharacter(doc_, k) == doc_.playerKingdom;
}

void XkMerger::mergeCharacterRecords() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) mergeCharacterRecord(k);
}

void XkMerger::mergeCharacterRecord(int k) {
  const bool keep = k < kCharacterSlots;
  const int at = keep ? k : 0;
  const bool unknownPlace = keep && doc_.charCol[at] == 255 && doc_.charRow[at] == 255;
  auto fillUnknown = [keep](uint8_t& member, uint8_t value, uint8_t lowestUnknown) {
    if (keep && member >= lowestUnknown) member = value;
  };
  fillUnknown(doc_.charAuxKingdom[at], in_.byte(), 254);
  fillUnknown(doc_.charKingdom[at], in_.byte(), 254);
  const bool allys = keep && isAllysCharacter(at);
  std::array<uint8_t, 16> bytes16{};
  in_.raw(bytes16.data(), bytes16.size());
  if (allys) doc_.charSkill[at] = bytes16;
  in_.raw(bytes16.data(), bytes16.size());
  if (allys) doc_.charAptitude[at] = bytes16;
  for (uint8_t* place : {&doc_.charCol[at], &doc_.charRow[at], &doc_.charAuxCol[at], &doc_.charAuxRow[at]}) {
    fillUnknown(*place, in_.byte(), 255);
  }
  for (int16_t* word : {&doc_.charWord1[at], &doc_.charWord2[at], &doc_.charWord3[at]}) {
    const int16_t value = in_.word();
    if (keep) *word = value;
  }
  for (auto& table : doc_.charBytes) {
    const uint8_t value = in_.byte();
    if (keep) table[at] = value;
  }
  const bool takesNature = allys || unknownPlace;
  const int16_t temper = in_.widened();
  if (takesNature) doc_.charTemper[at] = temper;
  const int16_t align = in_.widened();
  if (takesNature) doc_.charAlign[at] = align;
  const uint16_t flags = in_.uword();
  if (takesNature) doc_.charFlags[at] = flags;
  // The ally's orders are his own business: actions, targets, details and the two phases are passed over.
  in_.skip(5 + 10 + (doc_.isLargeGame() ? 10 : 5) + 2);
  if (unknownPlace) clearOrders(doc_.charOrders[at]);
}

void XkMerger::mergeLocatedCharacters() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) {
    const bool unknownPlace = k < kCharacterSlots && doc_.charCol[k] == 255 && doc_.charRow[k] == 255;
    const uint8_t col = in_.byte();
    if (unknownPlace) doc_.charCol[k] = col;
    const uint8_t row = in_.byte();
    if (unknownPlace) doc_.charRow[k] = row;
  }
}

void XkMerger::mergeRacesAndStatuses() {
  for (int k = 0; k <= doc_.maxCharacters; ++k) doc_.charRace[k] = in_.widened();
  for (int k = 0; k <= doc_.maxCharacters; ++k) {
    const int16_t status = in_.widened();
    if (doc_.charStatus[k] == 7) doc_.charStatus[k] = status;
    if (isAllysCharacter(k) && doc_.charStatus[k] != 0) addToMyCharacters(k);
  }
}

void XkMerger::addToMyCharacters(int k) {
  const auto end = doc_.myCharacters.begin() + doc_.myCharacterCount;
  if (std::find(doc_.myCharacters.begin(), end, k) != end || doc_.myCharacterCount >= kCharacterSlots) return;
  doc_.myCharacters[doc_.myCharacterCount++] = static_cast<uint8_t>(k);
}

void XkMerger::mergeKingTexts() {
  const int entries = kingdomEntries();
  in_.raw(doc_.kingGender.data(), entries);
  in_.skip(2);  // the ally's own word
  in_.raw(doc_.kingTitle.data(), entries * sizeof(Name16));
  in_.raw(doc_.kingSuffix.data(), entries * sizeof(Name16));
  for (int kd = 0; kd < entries; ++kd) {
    for (Name16* slot : {&doc_.kingTitle[kd], &doc_.kingSuffix[kd]}) {
      convertPaddedName(reinterpret_cast<uint8_t*>(slot->data()), 15);
      slot->back() = '\0';
    }
  }
}

void XkMerger::mergeHirePrices() {
  for (int k = 0; k < kCharacterSlots; ++k) {
    if (doc_.charHirePrice[k] == 0) doc_.charHirePrice[k] = ally_.hirePrices[k];
  }
}

void XkMerger::mergeProvinces() {
  for (int c = in_.byte(); c != kEndKey; c = in_.byte()) mergeProvince(c, in_.widened());
}

void XkMerger::mergeProvince(int c, int r) {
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
  in_.byte();  // how far the ally explored it says nothing about the player's exploration
  const uint8_t mark = in_.byte();
  uint8_t& owner = doc_.provinceOwner[pc][pr];
  if (mark == ally_.kingdom) {
    if (keep && owner >= 254) owner = static_cast<uint8_t>(ally_.kingdom);
    // The ally knows his own tax exactly: stored in the exact-value form.
    const uint8_t tax = in_.byte();
    if (keep) doc_.provinceTax[pc][pr] = static_cast<int8_t>(255 - tax);
    for (int i = 0; i < 2; ++i) {
      const int16_t type = in_.widened();
      if (keep) doc_.provinceArmyType[pc][pr][i] = type;
    }
  } else if (mark == 255) {
    const uint8_t seenOwner = in_.byte();
    if (keep && owner >= 254) owner = seenOwner;
  }
}

void XkMerger::mergeFeatures() {
  for (int f = in_.byte(); f != kEndKey; f = in_.byte()) {
    const bool keep = f < kFeatureSlots;
    const int at = keep ? f : 0;
    const bool knownBefore = keep && doc_.featureKnown[at] != 0;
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
    if (keep && !knownBefore && doc_.knownFeatureCount < kFeatureSlots) {
      doc_.knownFeatures[doc_.knownFeatureCount++] = static_cast<uint8_t>(f);
    }
  }
  std::sort(doc_.knownFeatures.begin(), doc_.knownFeatures.begin() + doc_.knownFeatureCount);
}

void XkMerger::mergeTreasures() {
  const int endKey = ally_.version < 13 ? 92 : kEndKey;
  for (int t = in_.byte(); t != endKey; t = in_.byte()) {
    const bool keep = t < kTreasureSlots;
    const int at = keep ? t : 0;
    const bool heldByNoOne = keep && doc_.treasureHolder[at] >= 254;
    const int16_t type = in_.widened();
    if (keep) doc_.treasureType[at] = type;
    if (type >= 70) {
      const int16_t value = in_.widened();
      if (keep) doc_.treasureValue[at] = value;
    }
    const int16_t holder = in_.word();
    if (heldByNoOne) doc_.treasureHolder[at] = holder;
    Name31 name{};
    in_.name(name.data(), name.size());
    if (heldByNoOne && type < kTreasureTypes) doc_.treasureTypeName[type] = name;
    if (heldByNoOne && holder < 254 && doc_.heldTreasureCount < kTreasureSlots) {
      doc_.heldTreasures[doc_.heldTreasureCount++] = static_cast<uint8_t>(t);
    }
  }
}

void XkMerger::mergeArmies() {
  for (int a = 0; a < ally_.armyCount; ++a) {
    if (a != 255) mergeArmy(a);  // army 255 has no record
  }
  // Ties keep ascending army number, as after the reader's sort.
  std::sort(doc_.armyList.begin(), doc_.armyList.begin() + doc_.armyListCount, [this](int16_t x, int16_t y) {
    const int order = compareArmies(doc_, x, y);
    return order != 0 ? order < 0 : x < y;
  });
}

// An army the player's file did not place (column, row and quality all 0: absent, or beyond his army count) is
// taken from the ally; an absent one stays unknown for the next ally.
void XkMerger::mergeArmy(int a) {
  const bool unknown = doc_.armyCol[a] == 0 && doc_.armyRow[a] == 0 && doc_.armyQuality[a] == 0;
  const int16_t race = in_.widened();
  if (unknown) doc_.armyRace[a] = race;
  const int16_t type = in_.widened();
  if (unknown) doc_.armyType[a] = type;
  deriveArmyClass(doc_, a);
  const int16_t quality = in_.widened();
  if (unknown) doc_.armyQuality[a] = quality;
  const int16_t kind = in_.widened();
  if (unknown) doc_.armyKind[a] = kind;
  const uint8_t mark = in_.byte();
  if (mark == 254) {
    if (unknown) {
      doc_.armyQuality[a] = 0;
      doc_.armyCommander[a] = 254;
      doc_.armyKind[a] = 1;
      doc_.armyCol[a] = doc_.armyRow[a] = 0;
    }
    return;
  }
  if (unknown) doc_.armyCol[a] = mark;
  const uint8_t row = in_.byte();
  if (unknown) doc_.armyRow[a] = row;
  const uint8_t commander = in_.byte();
  if (unknown) doc_.armyCommander[a] = commander;
  const int16_t secondKind = in_.widened();
  if (unknown) {
    doc_.armyKind[a] = secondKind;
    offerToArmyList(a);
  }
}

// The ally's turn lists the armies it sees; an army already listed is not listed twice.
void XkMerger::offerToArmyList(int a) {
  if (!armySeenBy(doc_, a, ally_.kingdom)) return;
  const auto end = doc_.armyList.begin() + doc_.armyListCount;
  if (std::find(doc_.armyList.begin(), end, a) != end || doc_.armyListCount >= kArmySlots) return;
  doc_.armyList[doc_.armyListCount++] = static_cast<int16_t>(a);
}

void XkMerger::mergeDiscoveries() {
  for (int d = in_.byte(); d != kEndKey; d = in_.byte()) {
    const bool keep = d < kDiscoverySlots;
    in_.name(keep ? doc_.discoveryName[d].data() : nullptr, sizeof(Name41));
    if (keep) doc_.discoveryKnownBy[d] |= kingdomBit(ally_.kingdom);
  }
}

// Raw bytes into the low end of the ally's entry.
template <typename T>
void XkMerger::mergeKingdomRaw(std::array<T, kKingdomSlots>& table, size_t n) {
  T value = allyHasSlot() ? table[ally_.kingdom] : T{};
  in_.raw(&value, n);
  if (allyHasSlot()) table[ally_.kingdom] = value;
}

void XkMerger::mergeKingdomValues() {
  mergeKingdomRaw(doc_.kingdomByte1, 1);
  mergeKingdomRaw(doc_.kingdomOverdrawn, 1);
  in_.skip(kingdomEntries());  // the kingdom groups: the player's own file sent them all
  mergeKingdomRaw(doc_.kingVote, 2);
  mergeKingdomRaw(doc_.kingHeaderValue8, 2);
  mergeKingdomRaw(doc_.kingHeaderValue5, 2);
  mergeKingdomRaw(doc_.kingdomLong1, doc_.isLargeGame() ? 4 : 2);
  mergeKingdomRaw(doc_.kingHeaderValue6, 2);
  mergeKingdomRaw(doc_.treatMask, 2);
  mergeKingdomRaw(doc_.breakMask, 2);
  if (allyHasSlot()) doc_.treatMask[ally_.kingdom] = doc_.breakMask[ally_.kingdom] = 0;
}

// Only the army types and the allegiances are taken from the tail; ability tables and heraldry stay the player's.
void XkMerger::mergeTail() {
  if (in_.atEnd()) return;
  for (int c = doc_.minCol(); c <= doc_.maxCol(); ++c) {
    for (int r = doc_.minRow(); r <= doc_.maxRow(); ++r) {
      for (int i = 0; i < 2; ++i) {
        const int16_t type = in_.widened();
        if (type != 15) doc_.provinceArmyType[c][r][i] = type;
      }
    }
  }
  if (in_.word() != 16004) return;
  for (int k = in_.widened(); k != 255; k = in_.widened()) {
    const uint8_t kingdom = in_.byte();
    if (k < kCharacterSlots) doc_.charKingdom[k] = kingdom;
  }
}

void XkMerger::mergeBody() {
  mergeNames();
  mergeCharacterRecords();
  mergeLocatedCharacters();
  mergeRacesAndStatuses();
  mergeKingTexts();
  mergeHirePrices();
  mergeProvinces();
  mergeFeatures();
  mergeTreasures();
  mergeArmies();
  mergeDiscoveries();
  mergeKingdomValues();
  const int16_t marker = in_.word();
  if (marker != 16001) host_.tell(cformat("Grr != %d", marker));
  mergeTail();
}

void warnPrematureEnd(std::string_view caption, Host& host) {
  host.messageBox(kMergePrematureEndMessage, caption, MessageIcon::Warning, MessageButtons::Ok);
}

}  // namespace

bool mergeXkBytes(CVordaDoc& doc, std::span<const uint8_t> bytes, std::string_view caption, Host& host) {
  ByteReader in(bytes);
  // The ally's header is read into a scratch document so that a refused file changes nothing.
  const auto header = std::make_unique<CVordaDoc>();
  try {
    readHeaderStart(in, *header);
    if (!judgeFileVersion(header->fileVersion, host)) return false;
    readHeaderRest(in, *header);
  } catch (const PrematureEnd&) {
    warnPrematureEnd(caption, host);
    return true;
  }
  if (header->gameNumber() != doc.gameNumber()) {
    host.tell(cformat("Sorry, this file belongs to game %d, not game %d", header->gameNumber(), doc.gameNumber()));
    return false;
  }
  if (header->armyCount() < 0 || header->armyCount() > kArmySlots) {
    host.messageBox(kDamagedHeaderMessage, caption, MessageIcon::Warning, MessageButtons::Ok);
    return false;
  }
  doc.headerGrid = header->headerGrid;
  doc.headerBlock = header->headerBlock;
  const AllyHeader ally{header->playerKingdom, header->fileVersion, header->armyCount(), header->headerBlock};
  XkMerger merger(doc, in, host, ally);
  try {
    merger.mergeBody();
  } catch (const PrematureEnd&) {
    warnPrematureEnd(caption, host);
  }
  return true;
}

bool mergeXkStream(CVordaDoc& doc, std::istream& stream, std::string_view caption, Host& host) {
  const std::vector<char> bytes((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  return mergeXkBytes(doc, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), caption, host);
}

}  // namespace vorda

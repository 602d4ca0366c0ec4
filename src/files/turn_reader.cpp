/*
 * Decodes the bytes of one XK file into a document and decides whether the result can be used.
 * readTurnBytes reads and checks the header first, because later loops and indexes depend on its
 * counts. Only then does readBody set the defaults and run decodeXkSections, which calls back into
 * TurnSections as the sections arrive. The handlers write straight into the document and rely on
 * what earlier sections stored. An early end in the header refuses the file; one in the body warns
 * and keeps what was read.
 */
#include "files/turn_reader.h"

#include <algorithm>
#include <array>
#include <utility>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "files/byte_reader.h"
#include "files/xk_header.h"
#include "files/xk_sections.h"

namespace vorda {

namespace {

// Class 3 gives 100 characters and 160 treasures, class 4 gives 250 of both with a province code
// base of 20, and class 5 differs from class 4 only in that base, 30.
void setSizeClassLimits(CVordaDoc& doc) {
  const int16_t sizeClass = doc.gameSizeClass();
  doc.maxCharacters = sizeClass <= 3 ? 100 : 250;
  doc.maxTreasures = sizeClass <= 3 ? 160 : 250;
  doc.provinceCodeBase = sizeClass <= 3 ? 10 : (sizeClass == 4 ? 20 : 30);
  doc.noKingdom = sizeClass <= 3 ? 15 : 255;
}

void setDefaults(CVordaDoc& doc) {
  // The highest index filled is featureSlots() - 2: a value of 10 fills 0 to 8, and 0 or 1 fills
  // nothing. That is why headerFitsTables lets it reach kFeatureSlots + 1.
  for (int f = 0; f <= doc.featureSlots() - 2; ++f) {
    doc.featureCol[f] = doc.featureRow[f] = 0;
    doc.featureWord1[f] = 0;
    doc.featureMonster[f] = 60;
    doc.featureWord2[f] = 0;
    doc.featureType[f] = 31;
    doc.featureKnown[f] = 0;
    doc.knownFeatures[f] = 0;
  }
  for (int t = 0; t <= doc.maxTreasures; ++t) {
    doc.treasureHolder[t] = kUnknownOwner;
    doc.treasureType[t] = 92;
    doc.treasureValue[t] = 1;
    doc.heldTreasures[t] = 0;
  }
  for (Name31& name : doc.treasureTypeName) setSlotText(name, "?Treasure?");
  for (int d = 0; d < kDiscoverySlots; ++d) {
    doc.discoveryKnownBy[d] = 0;
    setSlotText(doc.discoveryName[d], "?Discovery?");
  }
}

// The tax levels come from the header's grid, the hire prices from its block; every province of the map starts
// unknown until its record is read.
void deriveProvinces(CVordaDoc& doc) {
  // Large games pack two tax levels in a byte, 16 bytes to a row after the first 16. Column 5 of
  // row 2 lies in byte 16 + 32 + 2 = 50, in the high half because 5 is odd; 0xA3 there gives
  // column 5 the level 10 and column 4 the level 3.
  if (doc.isLargeGame()) {
    for (int c = doc.minCol(); c <= doc.maxCol(); ++c) {
      for (int r = doc.minRow(); r <= doc.maxRow(); ++r) {
        const uint8_t pair = doc.headerGrid[16 + 16 * r + c / 2];
        doc.provinceTax[c][r] = static_cast<int8_t>((c % 2 == 1) ? (pair >> 4) : (pair & 0x0F));
      }
    }
  } else {
    // Other games hold one byte per level, nine rows to a column, so column 3 row 4 is byte 31. A
    // column that would run past the grid's end is skipped whole.
    auto column = [&doc](int c) {
      if (9 * c + 8 >= static_cast<int>(doc.headerGrid.size())) return;
      for (int r = 0; r <= 8; ++r) doc.provinceTax[c][r] = static_cast<int8_t>(doc.headerGrid[9 * c + r]);
    };
    column(0);
    for (int c = doc.minCol(); c <= doc.maxCol(); ++c) column(c);
  }
  std::copy_n(doc.headerBlock.begin(), kCharacterSlots, doc.charHirePrice.begin());
  for (int c = doc.minCol(); c <= doc.maxCol(); ++c) {
    for (int r = doc.minRow(); r <= doc.maxRow(); ++r) {
      doc.provinceExplored[c][r] = 0;
      doc.provinceWord[c][r] = 0;
      setSlotText(doc.provinceName[c][r], "?Province?");
      doc.provinceTerrain[c][r] = 6;
      doc.provinceRace[c][r] = 7;
      doc.provinceOwner[c][r] = kUnknownOwner;
      doc.provinceArmyType[c][r] = {15, 15};
    }
  }
}

// Stores every section of the player's own file as the file gives it, with the defaults for what it does not
// mention and the derived lists.
class TurnSections : public XkSections {
 public:
  explicit TurnSections(CVordaDoc& doc) : doc_(doc) {}

  // Character k's defaults are set once its name is read.
  void characterName(int k, std::string_view name) override {
    setSlotText(doc_.charName[k], name);
    doc_.myCharacters[k] = 0;
    doc_.charKingdom[k] = k < doc_.kingdomCount() ? kNoKingdom : kUnknownOwner;
    doc_.charAuxKingdom[k] = 255;
    doc_.charStatus[k] = 7;
    doc_.charCol[k] = doc_.charRow[k] = kUnknownPosition;
    std::fill_n(doc_.charSkill[k].begin(), kSkillCount, uint8_t{0});
    doc_.charOrders[k].specialPlan.clear();
  }

  void characterRecord(const CharacterRecord& r) override {
    const int k = r.k;
    store(doc_.charAuxKingdom[k], r.auxKingdom);
    store(doc_.charKingdom[k], r.kingdom);
    store(doc_.charSkill[k], r.skills);
    store(doc_.charAptitude[k], r.aptitudes);
    store(doc_.charCol[k], r.col);
    store(doc_.charRow[k], r.row);
    store(doc_.charAuxCol[k], r.auxCol);
    store(doc_.charAuxRow[k], r.auxRow);
    storeCharacterWordsAndBytes(doc_, r);
    store(doc_.charTemper[k], r.temper);
    store(doc_.charAlign[k], r.align);
    store(doc_.charFlags[k], r.flags);
    CharacterOrders& orders = doc_.charOrders[k];
    for (int p = 0; p < kPhaseCount; ++p) {
      store(orders.action[p], r.actions[p]);
      store(orders.target[p], r.targets[p]);
      store(orders.detail[p], r.details[p]);
    }
    store(orders.firstPhase, r.firstPhase);
    store(orders.lastPhase, r.lastPhase);
  }

  // Positions follow the character records in the file, so the 255 stored here replaces a kingdom
  // given there, but only when both position bytes were read.
  void locatedCharacter(const LocatedCharacter& r) override {
    store(doc_.charCol[r.k], r.col);
    store(doc_.charRow[r.k], r.row);
    if (r.complete) doc_.charKingdom[r.k] = 255;
  }

  void race(int k, int16_t race) override { doc_.charRace[k] = race; }

  // Lists the player's characters in ascending number, as the statuses arrive that way. The
  // records and positions that set a kingdom have been read by now; an allegiance in the tail
  // comes later and leaves the list as it is. Status 0 is stored but not listed.
  void status(int k, int16_t status) override {
    doc_.charStatus[k] = status;
    if (kingdomOfCharacter(doc_, k) == player() && status != 0 && doc_.myCharacterCount < kCharacterSlots) {
      doc_.myCharacters[doc_.myCharacterCount++] = static_cast<uint8_t>(k);
    }
  }

  // deriveProvinces must run here, ahead of the first province record: it resets every province on
  // the map, so a later run would wipe what the records stored. It does not run when the file ends
  // inside these texts.
  void kingTexts(const KingTexts& texts) override {
    storeKingTexts(doc_, texts);
    store(doc_.kingdomWord0[player()], texts.playerWord);
    if (texts.complete) deriveProvinces(doc_);
  }

  void province(const ProvinceRecord& r) override {
    storeProvinceDescription(doc_, r);
    store(doc_.provinceExplored[r.col][r.row], r.explored);
    if (r.markIsFileKingdom) doc_.provinceOwner[r.col][r.row] = *r.mark;
    store(doc_.provinceTax[r.col][r.row], r.tax);
    for (size_t i = 0; i < r.armyTypes.size(); ++i) store(doc_.provinceArmyType[r.col][r.row][i], r.armyTypes[i]);
    store(doc_.provinceOwner[r.col][r.row], r.seenOwner);
  }

  // A feature is listed once its whole record is read.
  void feature(const FeatureRecord& r) override {
    storeFeature(doc_, r);
    if (r.complete && doc_.knownFeatureCount < kFeatureSlots) {
      doc_.knownFeatures[doc_.knownFeatureCount++] = static_cast<uint8_t>(r.f);
    }
  }

  // Records may come in any order, so the list is sorted by number once the end key is met. A file
  // that ends among the features never gets here, and its list stays in file order.
  void featuresEnd() override {
    std::stable_sort(doc_.knownFeatures.begin(), doc_.knownFeatures.begin() + doc_.knownFeatureCount);
  }

  void treasure(const TreasureRecord& r) override {
    store(doc_.treasureType[r.t], r.type);
    store(doc_.treasureValue[r.t], r.value);
    store(doc_.treasureHolder[r.t], r.holder);
    // A name belongs to the treasure's type, so the last one read for a type stands. Testing
    // r.name covers *r.type too, as the type is read before the name.
    if (r.name && *r.type < kTreasureTypes) setSlotText(doc_.treasureTypeName[*r.type], *r.name);
    if (r.complete && *r.holder < kUnknownOwner && doc_.heldTreasureCount < kTreasureSlots) {
      doc_.heldTreasures[doc_.heldTreasureCount++] = static_cast<uint8_t>(r.t);
    }
  }

  void armiesBegin() override {
    for (int a = 0; a < doc_.armyCount(); ++a) {
      doc_.armyRace[a] = 7;
      doc_.armyType[a] = 15;
      doc_.armyQuality[a] = 0;
      doc_.armyKind[a] = 7;
      doc_.armyCol[a] = doc_.armyRow[a] = kUnknownPosition;
    }
    doc_.armyListCount = 0;
  }

  // storeArmy goes first because armySeenBy is given the document, not the record. The list needs
  // no bound check: the decoder delivers a number at most once, and headerFitsTables keeps
  // armyCount within kArmySlots.
  void army(const ArmyRecord& r) override {
    storeArmy(doc_, r);
    if (r.complete && !r.absent() && armySeenBy(doc_, r.a, player())) {
      doc_.armyList[doc_.armyListCount++] = static_cast<int16_t>(r.a);
    }
  }

  // Each army's place in the order is worked out once, not at every comparison. Armies of one key keep the order
  // the file lists them in: the place in the list breaks the tie, so a plain sort needs no merge buffer.
  void armiesEnd() override {
    // Keys 5, 3, 5 at places 0, 1, 2 sort to (3,1), (5,0), (5,2), so the list takes its old
    // entries 1, 0, 2. They are read from a copy, since writing in place would overwrite entries
    // still to be moved.
    const int count = std::clamp<int>(doc_.armyListCount, 0, kArmySlots);
    std::vector<std::pair<uint64_t, int>> keyed;
    keyed.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) keyed.emplace_back(armyOrderKey(doc_, doc_.armyList[i]), i);
    std::sort(keyed.begin(), keyed.end());
    const std::array<int16_t, kArmySlots> listed = doc_.armyList;
    for (size_t i = 0; i < keyed.size(); ++i) doc_.armyList[i] = listed[static_cast<size_t>(keyed[i].second)];
  }

  void discovery(int d, std::string_view name) override { storeDiscovery(doc_, d, name, player()); }

  void kingdomValues(const KingdomValues& values) override {
    storeKingdomValues(doc_, player(), values);
    std::copy(values.groups.begin(), values.groups.end(), doc_.kingdomGroup.begin());
  }

  // Comes after the province records and replaces the army types they stored.
  void tailArmyType(int c, int r, int i, int16_t type) override { doc_.provinceArmyType[c][r][i] = type; }
  void allegiance(int k, uint8_t kingdom) override { doc_.charKingdom[k] = kingdom; }

  void levelAbilities(const std::array<std::array<uint8_t, 6>, kSkillCount>& table) override {
    doc_.levelAbility = table;
  }

  // Sized before the first record; the decoder stops at a number not below the kingdom count, so
  // the new entries are enough.
  void heraldryBegins() override { doc_.heraldry.assign(static_cast<size_t>(doc_.kingdomCount()), {}); }
  void heraldry(int kd, const HeraldryRecord& record) override { doc_.heraldry[kd] = record; }

 private:
  int player() const { return doc_.playerKingdom; }

  CVordaDoc& doc_;
};

// Reads the variable part of the file; may throw PrematureEnd.
void readBody(CVordaDoc& doc, ByteReader& in, Host& host) {
  // The order matters: setDefaults runs up to the limits set just before it, and xkLayout copies
  // maxCharacters from the document.
  setSizeClassLimits(doc);
  setDefaults(doc);
  TurnSections sections(doc);
  decodeXkSections(in, xkLayout(doc, doc.playerKingdom, doc.fileVersion, doc.armyCount()), sections, host);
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

// Only versions above 35 are refused: 36 returns false, 35 returns true with a message. Versions
// 17 to 28 and those below 14 pass without one.
bool judgeFileVersion(int16_t fileVersion, Host& host) {
  if (fileVersion > 35) {
    host.tell(
        "The Raduz Izodive you are using may be too old to read the data file.  The most current version is "
        "up on CompuServe, GEnie, or you can get it from us.");
    return false;
  }
  if (fileVersion >= 29) {
    host.tell(
        "The Raduz Izodive you are using is somewhat old (but will still work on the Moves Datafile).  The "
        "most current version is up on CompuServe, GEnie, or you can get it from us.");
  } else if (fileVersion >= 14 && fileVersion <= 16) {
    host.tell(
        "You are using a newer version of this program than the moderator is aware of.  The program will "
        "work, but if you contact the game moderator, we can format your Moves Datafile to makeyour program "
        "work better.");
  }
  return true;
}

// The section handlers index tables by these values, so they must be checked before the body is
// read. A kingdom count of 1 admits only player 0, and each maximum is checked against its
// minimum, so columns 8 to 5 are refused.
bool headerFitsTables(const CVordaDoc& doc) {
  auto within = [](int v, int lo, int hi) { return lo <= v && v <= hi; };
  return within(doc.kingdomCount(), 1, kKingdomSlots) && within(doc.playerKingdom, 0, doc.kingdomCount() - 1) &&
         within(doc.armyCount(), 0, kArmySlots) && within(doc.featureSlots(), 0, kFeatureSlots + 1) &&
         within(doc.treasureCount(), 0, kTreasureSlots) && within(doc.characterCount(), 0, kCharacterSlots) &&
         within(doc.minCol(), 0, kColumns - 1) && within(doc.maxCol(), doc.minCol(), kColumns - 1) &&
         within(doc.minRow(), 0, kRows - 1) && within(doc.maxRow(), doc.minRow(), kRows - 1);
}

bool readTurnBytes(CVordaDoc& doc, std::span<const uint8_t> bytes, Host& host) {
  // TurnSections appends at these counts, so a count left over would put new entries behind old
  // ones.
  doc.armyListCount = 0;
  doc.heldTreasureCount = 0;
  doc.knownFeatureCount = 0;
  doc.myCharacterCount = 0;
  ByteReader in(bytes);
  try {
    readHeaderStart(in, doc);
    // Judged between the two header parts, so a refused file is left before the rest is read.
    if (!judgeFileVersion(doc.fileVersion, host)) return false;
    readHeaderRest(in, doc);
  } catch (const PrematureEnd&) {
    warnPrematureEnd(doc, host);
    return false;
  }
  // A due year outside 1989 to 2089, both ends accepted, is taken as the sign of a file still
  // encoded.
  if (doc.dueYear() < 1989 || doc.dueYear() > 2089) {
    host.tell("First, decode the data file!");
    return false;
  }
  if (!headerFitsTables(doc)) {
    host.messageBox(kDamagedHeaderMessage, doc.pathName, MessageIcon::Warning, MessageButtons::Ok);
    return false;
  }
  // An early end here is no refusal: the sections read so far are already in the document, and
  // finishReading returns true for them.
  try {
    readBody(doc, in, host);
  } catch (const PrematureEnd&) {
    warnPrematureEnd(doc, host);
  }
  return finishReading(doc, host);
}

bool readTurnFile(CVordaDoc& doc, std::istream& stream, Host& host) {
  // No turn file comes near this size; a device or pipe chosen by mistake must not read forever.
  std::vector<char> bytes;
  std::array<char, 65536> chunk;
  // The last read is usually short and leaves the stream in a failed state, so the loop asks how
  // many characters arrived, not whether the read succeeded. The limit equals 256 full chunks;
  // shorter ones can overshoot it, and the resize cuts the excess.
  while (bytes.size() < kMaxTurnFileBytes && stream.read(chunk.data(), chunk.size()).gcount() > 0) {
    bytes.insert(bytes.end(), chunk.data(), chunk.data() + stream.gcount());
  }
  if (bytes.size() > kMaxTurnFileBytes) bytes.resize(kMaxTurnFileBytes);
  return readTurnBytes(doc, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), host);
}

}  // namespace vorda

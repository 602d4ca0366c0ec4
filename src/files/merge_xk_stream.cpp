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
#include "files/xk_sections.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

// What the merge takes from the ally's header.
struct AllyHeader {
  int kingdom = 0;  // signed, as the file's byte is
  int16_t version = 0;
  int armyCount = 0;
  std::array<uint8_t, 256> hirePrices{};
};

// Applies the merge rule of each field of the ally's sections: what the ally knows is added, what the player's
// own file reported more exactly is kept.
class AllySections : public XkSections {
 public:
  AllySections(CVordaDoc& doc, const AllyHeader& ally) : doc_(doc), ally_(ally) {}

  // "Ldr-" names are the moderator's placeholders for leaders the ally does not know; the character being
  // created this turn by the player is named by the player.
  void characterName(int k, std::string_view name) override {
    const bool playersNewCharacter = k == doc_.characterCount() && kingdomOfCharacter(doc_, k) == doc_.playerKingdom;
    if (!name.starts_with("Ldr-") && !playersNewCharacter) setSlotText(doc_.charName[k], name);
  }

  // Where the player knows a value (a kingdom, a place) his file's value stays; what only the ally's own
  // characters tell (skills, nature) is taken for them, and for characters whose place the player does not know.
  // The ally's orders are his own business and are passed over.
  void characterRecord(const CharacterRecord& r) override {
    const int k = r.k;
    const bool placeUnknown = unknownPlace(k);
    fillUnknown(doc_.charAuxKingdom[k], r.auxKingdom, 254);
    fillUnknown(doc_.charKingdom[k], r.kingdom, 254);
    const bool allys = isAllysCharacter(k);
    if (allys) {
      store(doc_.charSkill[k], r.skills);
      store(doc_.charAptitude[k], r.aptitudes);
    }
    for (auto [member, value] : {std::pair{&doc_.charCol[k], r.col}, std::pair{&doc_.charRow[k], r.row},
                                 std::pair{&doc_.charAuxCol[k], r.auxCol}, std::pair{&doc_.charAuxRow[k], r.auxRow}}) {
      fillUnknown(*member, value, 255);
    }
    storeCharacterWordsAndBytes(doc_, r);
    if (allys || placeUnknown) {
      store(doc_.charTemper[k], r.temper);
      store(doc_.charAlign[k], r.align);
      store(doc_.charFlags[k], r.flags);
    }
    if (r.complete && placeUnknown) clearOrders(doc_.charOrders[k]);
  }

  void locatedCharacter(const LocatedCharacter& r) override {
    if (!unknownPlace(r.k)) return;
    store(doc_.charCol[r.k], r.col);
    store(doc_.charRow[r.k], r.row);
  }

  void race(int k, int16_t race) override { doc_.charRace[k] = race; }

  void status(int k, int16_t status) override {
    if (doc_.charStatus[k] == 7) doc_.charStatus[k] = status;
    if (!isAllysCharacter(k) || doc_.charStatus[k] == 0) return;
    const auto end = doc_.myCharacters.begin() + doc_.myCharacterCount;
    if (std::find(doc_.myCharacters.begin(), end, k) != end || doc_.myCharacterCount >= kCharacterSlots) return;
    doc_.myCharacters[doc_.myCharacterCount++] = static_cast<uint8_t>(k);
  }

  // The ally's own word is passed over; once his titles are in, the hire prices the player lacks are his.
  void kingTexts(const KingTexts& texts) override {
    storeKingTexts(doc_, texts);
    if (!texts.complete) return;
    for (int k = 0; k < kCharacterSlots; ++k) {
      if (doc_.charHirePrice[k] == 0) doc_.charHirePrice[k] = ally_.hirePrices[k];
    }
  }

  // How far the ally explored a province says nothing about the player's exploration. The ally knows his own
  // tax exactly: it is stored in the exact-value form.
  void province(const ProvinceRecord& r) override {
    storeProvinceDescription(doc_, r);
    uint8_t& owner = doc_.provinceOwner[r.col][r.row];
    if (!r.markIsFileKingdom) {
      if (owner >= kUnknownOwner) store(owner, r.seenOwner);
      return;
    }
    if (owner >= kUnknownOwner) owner = static_cast<uint8_t>(ally_.kingdom);
    if (r.tax) doc_.provinceTax[r.col][r.row] = static_cast<int8_t>(255 - *r.tax);
    for (size_t i = 0; i < r.armyTypes.size(); ++i) store(doc_.provinceArmyType[r.col][r.row][i], r.armyTypes[i]);
  }

  void feature(const FeatureRecord& r) override {
    const bool knownBefore = doc_.featureKnown[r.f] != 0;
    storeFeature(doc_, r);
    if (r.complete && !knownBefore && doc_.knownFeatureCount < kFeatureSlots) {
      doc_.knownFeatures[doc_.knownFeatureCount++] = static_cast<uint8_t>(r.f);
    }
  }

  void featuresEnd() override {
    std::sort(doc_.knownFeatures.begin(), doc_.knownFeatures.begin() + doc_.knownFeatureCount);
  }

  // A treasure the player's file saw held by no one takes the ally's holder and the name of its type.
  void treasure(const TreasureRecord& r) override {
    const bool heldByNoOne = doc_.treasureHolder[r.t] >= kUnknownOwner;
    store(doc_.treasureType[r.t], r.type);
    store(doc_.treasureValue[r.t], r.value);
    if (!heldByNoOne) return;
    store(doc_.treasureHolder[r.t], r.holder);
    if (r.name && *r.type < kTreasureTypes) setSlotText(doc_.treasureTypeName[*r.type], *r.name);
    if (r.complete && *r.holder < kUnknownOwner && doc_.heldTreasureCount < kTreasureSlots) {
      doc_.heldTreasures[doc_.heldTreasureCount++] = static_cast<uint8_t>(r.t);
    }
  }

  // An army the player's file did not place (column, row and quality all 0: absent, or beyond his army count)
  // is taken from the ally; an absent one stays unknown for the next ally. Every army read gets its class anew.
  void army(const ArmyRecord& r) override {
    const int a = r.a;
    if (doc_.armyCol[a] != 0 || doc_.armyRow[a] != 0 || doc_.armyQuality[a] != 0) {
      if (r.type) deriveArmyClass(doc_, a);
      return;
    }
    storeArmy(doc_, r);
    if (r.complete && !r.absent()) offerToArmyList(a);
  }

  // Ties keep ascending army number, as after the reader's sort.
  void armiesEnd() override {
    std::sort(doc_.armyList.begin(), doc_.armyList.begin() + doc_.armyListCount, [this](int16_t x, int16_t y) {
      const int order = compareArmies(doc_, x, y);
      return order != 0 ? order < 0 : x < y;
    });
  }

  void discovery(int d, std::string_view name) override { storeDiscovery(doc_, d, name, ally_.kingdom); }
  void kingdomValues(const KingdomValues& values) override { storeKingdomValues(doc_, ally_.kingdom, values); }

  // Of the tail only the army types and the allegiances are taken; ability tables and heraldry stay the player's.
  void tailArmyType(int c, int r, int i, int16_t type) override {
    if (type != 15) doc_.provinceArmyType[c][r][i] = type;
  }
  void allegiance(int k, uint8_t kingdom) override { doc_.charKingdom[k] = kingdom; }

 private:
  bool isAllysCharacter(int k) const { return kingdomOfCharacter(doc_, k) == ally_.kingdom; }
  bool unknownPlace(int k) const { return doc_.charCol[k] == kUnknownPosition && doc_.charRow[k] == kUnknownPosition; }

  static void fillUnknown(uint8_t& member, const std::optional<uint8_t>& value, uint8_t lowestUnknown) {
    if (member >= lowestUnknown) store(member, value);
  }

  // The ally's turn lists the armies it sees; an army already listed is not listed twice.
  void offerToArmyList(int a) {
    if (!armySeenBy(doc_, a, ally_.kingdom)) return;
    const auto end = doc_.armyList.begin() + doc_.armyListCount;
    if (std::find(doc_.armyList.begin(), end, a) != end || doc_.armyListCount >= kArmySlots) return;
    doc_.armyList[doc_.armyListCount++] = static_cast<int16_t>(a);
  }

  CVordaDoc& doc_;
  const AllyHeader& ally_;
};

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
  AllySections sections(doc, ally);
  try {
    XkLayout layout = xkLayout(doc, ally.kingdom, ally.version, ally.armyCount);
    layout.wholeTail = false;
    decodeXkSections(in, layout, sections, host);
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

#pragma once
// The variable part of an XK turn file (everything after the fixed header), decoded section by section into plain
// records. The turn reader stores the records and the merge applies its rules to them; both get the same records
// in file order.
//
// Every field is one read. A record the file ends inside is handed over as far as it was read: the fields not
// read are empty (nullopt, or an empty vector) and `complete` is false; then the decoding ends with PrematureEnd.
// A field that is empty stores nothing, so what was read before the end keeps its value and nothing after it
// changes. A record whose number lies outside the document's tables is consumed in full and not handed over.

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/document.h"
#include "core/host.h"
#include "files/byte_reader.h"

namespace vorda {

// What the decoder must know of the file and the document to find its way through the sections.
struct XkLayout {
  bool largeGame = false;  // 33-entry kingdom tables, word-sized order details, a 4-byte kingdom value
  int maxCharacters = 0;
  int fileKingdom = 0;  // the kingdom the file was written for (signed): its provinces carry tax and army types
  int16_t fileVersion = 0;
  int armyCount = 0;
  int minCol = 0, maxCol = -1, minRow = 0, maxRow = -1;
  int kingdomCount = 0;   // a heraldry record of a kingdom at or above it ends the file
  bool wholeTail = true;  // false: the decoding ends after the allegiance pairs of the tail

  int kingdomEntries() const { return largeGame ? kKingdomSlots : 12; }
};

// The layout of a file of the document's game (its size class, map bounds and kingdoms) with the file's own
// kingdom, version and army count.
XkLayout xkLayout(const CVordaDoc& doc, int fileKingdom, int16_t fileVersion, int armyCount);

// Section 2.
struct CharacterRecord {
  int k = 0;
  std::optional<uint8_t> auxKingdom, kingdom;
  std::optional<std::array<uint8_t, 16>> skills, aptitudes;
  std::optional<uint8_t> col, row, auxCol, auxRow;
  std::array<std::optional<int16_t>, 3> words;
  std::array<std::optional<uint8_t>, 3> bytes;
  std::optional<int16_t> temper, align;
  std::optional<uint16_t> flags;
  std::array<std::optional<int16_t>, kPhaseCount> actions, targets, details;
  std::optional<uint8_t> firstPhase, lastPhase;
  bool complete = false;
};

// Section 3.
struct LocatedCharacter {
  int k = 0;
  std::optional<uint8_t> col, row;
  bool complete = false;
};

// Sections 6 to 8: the kingdom tables hold the file's kingdom entries each.
struct KingTexts {
  std::vector<char> genders;
  std::optional<int16_t> playerWord;
  std::vector<Name16> rawTitles, rawSuffixes;  // the padded fields as the file holds them
  std::vector<Name16> titles, suffixes;        // converted, once both tables are read
  bool complete = false;
};

// Section 9.
struct ProvinceRecord {
  int col = 0, row = 0;
  std::optional<std::string_view> name;  // in the file's bytes, as every name of a record
  std::optional<int16_t> terrain, race, word;
  std::optional<uint8_t> explored, mark;
  bool markIsFileKingdom = false;  // then tax and the army types follow
  std::optional<uint8_t> tax;
  std::array<std::optional<int16_t>, 2> armyTypes;
  std::optional<uint8_t> seenOwner;  // follows a mark of 255
  bool complete = false;
};

// Section 10.
struct FeatureRecord {
  int f = 0;
  std::optional<uint8_t> col, row;
  std::optional<int16_t> word1, monster, word2, type;
  bool complete = false;
};

// Section 11.
struct TreasureRecord {
  int t = 0;
  std::optional<int16_t> type, value, holder;  // a value only for types of 70 and above
  std::optional<std::string_view> name;        // the name of the treasure's type
  bool complete = false;
};

// Section 12.
struct ArmyRecord {
  int a = 0;
  std::optional<int16_t> race, type, quality, kind;
  std::optional<uint8_t> mark;  // 254: absent, nothing follows; otherwise the column
  std::optional<uint8_t> row, commander;
  std::optional<int16_t> secondKind;
  bool complete = false;
  bool absent() const { return mark == 254; }
};

// Sections 14 to 16.
struct KingdomValues {
  std::optional<uint8_t> byte1, overdrawn;
  std::vector<uint8_t> groups;
  std::optional<int16_t> vote, value8, value5;
  std::optional<uint32_t> long1;  // into the low long1Bytes bytes of the member
  int long1Bytes = 4;
  std::optional<int16_t> value6;
  std::optional<uint16_t> treat, breaks;
  bool complete = false;
};

using HeraldryRecord = std::array<uint8_t, kHeraldryRecordSize>;

// Receives the decoded sections, in file order. The sections the merge passes over have empty defaults.
class XkSections {
 public:
  virtual ~XkSections() = default;

  virtual void characterName(int k, std::string_view name) = 0;
  virtual void characterRecord(const CharacterRecord& record) = 0;
  virtual void locatedCharacter(const LocatedCharacter& record) = 0;
  virtual void race(int k, int16_t race) = 0;
  virtual void status(int k, int16_t status) = 0;
  virtual void kingTexts(const KingTexts& texts) = 0;
  virtual void province(const ProvinceRecord& record) = 0;
  virtual void feature(const FeatureRecord& record) = 0;
  virtual void featuresEnd() = 0;
  virtual void treasure(const TreasureRecord& record) = 0;
  virtual void armiesBegin() {}
  virtual void army(const ArmyRecord& record) = 0;
  virtual void armiesEnd() = 0;
  virtual void discovery(int d, std::string_view name) = 0;
  virtual void kingdomValues(const KingdomValues& values) = 0;
  virtual void tailArmyType(int c, int r, int i, int16_t type) = 0;
  virtual void allegiance(int k, uint8_t kingdom) = 0;
  virtual void levelAbilities(const std::array<std::array<uint8_t, 6>, kSkillCount>& /*table*/) {}
  virtual void heraldryBegins() {}
  virtual void heraldry(int /*kd*/, const HeraldryRecord& /*record*/) {}
};

// Decodes sections 1 to 21 from the reader's position, handing each record to `sections`. An end marker other
// than 16001 is told to the user ("Grr != %d") and the decoding goes on. Throws PrematureEnd when the file ends
// before the decoding does.
void decodeXkSections(ByteReader& in, const XkLayout& layout, XkSections& sections, Host& host);

// A read field stores into its member; a field not read stores nothing.
template <typename Member, typename Value>
void store(Member& member, const std::optional<Value>& value) {
  if (value) member = static_cast<Member>(*value);
}

// What the reader and the merge store alike: every king's gender, title and suffix; a character's three words
// and three bytes; the name, terrain, race and word of a province; every field of a feature; an army (its class
// derived once its type is read); a discovery's name and the kingdom's bit; a kingdom's values (dropped for a
// kingdom outside the tables).
void storeKingTexts(CVordaDoc& doc, const KingTexts& texts);
void storeCharacterWordsAndBytes(CVordaDoc& doc, const CharacterRecord& record);
void storeProvinceDescription(CVordaDoc& doc, const ProvinceRecord& record);
void storeFeature(CVordaDoc& doc, const FeatureRecord& record);
void storeArmy(CVordaDoc& doc, const ArmyRecord& record);
void storeDiscovery(CVordaDoc& doc, int d, std::string_view name, int kingdom);
void storeKingdomValues(CVordaDoc& doc, int kingdom, const KingdomValues& values);

}  // namespace vorda

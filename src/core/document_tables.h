#pragma once
// The tables of a kingdom's turn: the header of the turn file, every character, kingdom, province, feature,
// treasure, army and discovery it reports, and the lists derived from them. Plain values only, so that the
// tables can be copied and compared byte for byte (the edit history keeps what a change altered that way).
// CVordaDoc (core/document.h) is these tables plus the orders, the texts and the views.

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace vorda {

inline constexpr int kCharacterSlots = 251;
inline constexpr int kKingdomSlots = 33;
inline constexpr int kColumns = 30;
inline constexpr int kRows = 15;
inline constexpr int kFeatureSlots = 231;
inline constexpr int kTreasureSlots = 251;
inline constexpr int kTreasureTypes = 93;
inline constexpr int kArmySlots = 1001;
inline constexpr int kDiscoverySlots = 64;
inline constexpr int kSkillCount = 15;
inline constexpr int kHeraldryRecordSize = 190;
inline constexpr int kHeraldryMottoOffset = 129;

// A character number that names no character.
inline constexpr int16_t kNoCharacter = 254;
// An order's leader value, and an army's commander, that stands for the province's garrison commander.
inline constexpr int16_t kGarrisonCommander = 255;
// An army list of one entry of this value means all armies.
inline constexpr int16_t kAllArmies = 255;
// A province owner, treasure holder or character's kingdom that the turn did not report.
inline constexpr int16_t kUnknownOwner = 254;
// The kingdom of a character who serves none (a wandering hero), and a province owned by no one.
inline constexpr int16_t kNoKingdom = 255;
// A column or row that names no province: the place is not known.
inline constexpr int kUnknownPosition = 255;

using Name16 = std::array<char, 16>;
using Name31 = std::array<char, 31>;
using Name41 = std::array<char, 41>;

template <typename T>
using Grid = std::array<std::array<T, kRows>, kColumns>;  // indexed [column][row]

struct DocumentTables {
  // ---- header -------------------------------------------------------------------------------------------
  int16_t fileVersion = 0;
  uint8_t fileByte2 = 0;
  int8_t playerKingdom = 0;
  uint8_t fileByte4 = 0;
  std::array<int16_t, 41> headerWords{};
  std::array<uint8_t, 10> headerBytes{};
  std::array<uint8_t, 20> headerText{};
  uint8_t headerFlag = 0;
  std::array<std::array<int16_t, 11>, 3> headerTables{};
  std::array<int16_t, 5> headerWords2{};
  std::array<uint8_t, 4> headerBytes2{};
  std::array<int16_t, 29> headerWords3{};
  std::array<int16_t, 11> headerWords4{};
  std::array<uint8_t, 256> headerGrid{};
  std::array<uint8_t, 256> headerBlock{};

  // Aliases of single header words.
  int16_t& turnNumber() { return headerWords[6]; }
  int16_t& minCol() { return headerWords[11]; }
  int16_t& maxCol() { return headerWords[12]; }
  int16_t& maxRow() { return headerWords[13]; }
  int16_t& minRow() { return headerWords[14]; }
  int16_t& gameSizeClass() { return headerWords[15]; }
  int16_t& voteState() { return headerWords[17]; }
  int16_t& gameNumber() { return headerWords[21]; }
  int16_t& dueDay() { return headerWords[22]; }
  int16_t& dueMonth() { return headerWords[23]; }
  int16_t& dueYear() { return headerWords[24]; }
  int16_t& featureSlots() { return headerWords[27]; }
  int16_t& armyCount() { return headerWords[33]; }
  int16_t& kingdomCount() { return headerWords[34]; }
  int16_t& characterCount() { return headerWords[35]; }
  int16_t& treasureCount() { return headerWords2[0]; }
  int16_t turnNumber() const { return headerWords[6]; }
  int16_t minCol() const { return headerWords[11]; }
  int16_t maxCol() const { return headerWords[12]; }
  int16_t maxRow() const { return headerWords[13]; }
  int16_t minRow() const { return headerWords[14]; }
  int16_t gameSizeClass() const { return headerWords[15]; }
  int16_t voteState() const { return headerWords[17]; }
  int16_t gameNumber() const { return headerWords[21]; }
  int16_t dueDay() const { return headerWords[22]; }
  int16_t dueMonth() const { return headerWords[23]; }
  int16_t dueYear() const { return headerWords[24]; }
  int16_t featureSlots() const { return headerWords[27]; }
  int16_t armyCount() const { return headerWords[33]; }
  int16_t kingdomCount() const { return headerWords[34]; }
  int16_t characterCount() const { return headerWords[35]; }
  int16_t treasureCount() const { return headerWords2[0]; }

  // A large game is one whose size class is above 3.
  bool isLargeGame() const { return gameSizeClass() > 3; }

  // ---- size-class values ---------------------------------------------------------------------------------
  int16_t maxCharacters = 0;
  int16_t maxTreasures = 0;
  int16_t provinceCodeBase = 0;
  uint8_t noKingdom = 0;

  // ---- characters (index k) ------------------------------------------------------------------------------
  std::array<Name16, kCharacterSlots> charName{};
  std::array<uint8_t, kCharacterSlots> charKingdom{};
  std::array<uint8_t, kCharacterSlots> charAuxKingdom{};
  std::array<std::array<uint8_t, 16>, kCharacterSlots> charSkill{};
  std::array<std::array<uint8_t, 16>, kCharacterSlots> charAptitude{};
  std::array<uint8_t, kCharacterSlots> charCol{};
  std::array<uint8_t, kCharacterSlots> charRow{};
  std::array<uint8_t, kCharacterSlots> charAuxCol{};
  std::array<uint8_t, kCharacterSlots> charAuxRow{};
  std::array<int16_t, kCharacterSlots> charRace{};
  std::array<int16_t, kCharacterSlots> charTemper{};
  std::array<int16_t, kCharacterSlots> charAlign{};
  std::array<int16_t, kCharacterSlots> charStatus{};
  std::array<int16_t, kCharacterSlots> charWord1{};
  std::array<int16_t, kCharacterSlots> charWord2{};
  std::array<int16_t, kCharacterSlots> charWord3{};
  std::array<uint16_t, kCharacterSlots> charFlags{};
  std::array<std::array<uint8_t, kCharacterSlots>, 3> charBytes{};
  std::array<uint8_t, kCharacterSlots> charHirePrice{};

  // ---- kingdoms (index kd) -------------------------------------------------------------------------------
  std::array<char, kKingdomSlots> kingGender{};
  std::array<Name16, kKingdomSlots> kingTitle{};
  std::array<Name16, kKingdomSlots> kingSuffix{};
  std::array<uint8_t, kKingdomSlots> kingdomGroup{};
  std::array<uint8_t, kKingdomSlots> kingdomOverdrawn{};
  std::array<int16_t, kKingdomSlots> kingVote{};
  std::array<int16_t, kKingdomSlots> kingHeaderValue5{};
  std::array<int16_t, kKingdomSlots> kingHeaderValue6{};
  std::array<int16_t, kKingdomSlots> kingHeaderValue8{};
  std::array<uint32_t, kKingdomSlots> treatMask{};
  std::array<uint32_t, kKingdomSlots> breakMask{};
  std::array<int16_t, kKingdomSlots> kingdomWord0{};
  std::array<uint8_t, kKingdomSlots> kingdomByte1{};
  std::array<int32_t, kKingdomSlots> kingdomLong1{};

  // ---- provinces (index [c][r]) --------------------------------------------------------------------------
  Grid<Name31> provinceName{};
  Grid<int16_t> provinceTerrain{};
  Grid<int16_t> provinceRace{};
  Grid<uint8_t> provinceOwner{};
  Grid<int8_t> provinceTax{};
  Grid<std::array<int16_t, 2>> provinceArmyType{};
  Grid<uint8_t> provinceExplored{};
  Grid<int16_t> provinceWord{};

  // ---- features (index f) --------------------------------------------------------------------------------
  std::array<uint8_t, kFeatureSlots> featureCol{};
  std::array<uint8_t, kFeatureSlots> featureRow{};
  std::array<int16_t, kFeatureSlots> featureType{};
  std::array<int16_t, kFeatureSlots> featureMonster{};
  std::array<uint8_t, kFeatureSlots> featureKnown{};
  std::array<int16_t, kFeatureSlots> featureWord1{};
  std::array<int16_t, kFeatureSlots> featureWord2{};

  // ---- treasures (index t) -------------------------------------------------------------------------------
  std::array<int16_t, kTreasureSlots> treasureType{};
  std::array<int16_t, kTreasureSlots> treasureHolder{};
  std::array<int16_t, kTreasureSlots> treasureValue{};
  std::array<Name31, kTreasureTypes> treasureTypeName{};

  // ---- armies (index a) ----------------------------------------------------------------------------------
  std::array<uint8_t, kArmySlots> armyCommander{};
  std::array<uint8_t, kArmySlots> armyCol{};
  std::array<uint8_t, kArmySlots> armyRow{};
  std::array<int16_t, kArmySlots> armyRace{};
  std::array<int16_t, kArmySlots> armyType{};
  std::array<int16_t, kArmySlots> armyQuality{};
  std::array<int16_t, kArmySlots> armyKind{};
  std::array<uint8_t, kArmySlots> armyClass{};

  // ---- sage discoveries (index d) ------------------------------------------------------------------------
  std::array<Name41, kDiscoverySlots> discoveryName{};
  std::array<uint32_t, kDiscoverySlots> discoveryKnownBy{};

  // Special ability granted at each of the levels 5..10 of every skill.
  std::array<std::array<uint8_t, 6>, kSkillCount> levelAbility{};

  // ---- derived lists: the first count entries are valid ---------------------------------------------------
  std::array<uint8_t, kCharacterSlots> myCharacters{};
  uint8_t myCharacterCount = 0;
  std::array<uint8_t, kFeatureSlots> knownFeatures{};
  uint8_t knownFeatureCount = 0;
  std::array<uint8_t, kTreasureSlots> heldTreasures{};
  uint8_t heldTreasureCount = 0;
  std::array<int16_t, kArmySlots> armyList{};
  int16_t armyListCount = 0;  // stays the last member: kDocumentTablesBytes ends with it
};

static_assert(std::is_trivially_copyable_v<DocumentTables> && std::is_standard_layout_v<DocumentTables>);

// The bytes of the tables up to the end of their last member. Only these are compared and copied: the padding
// after them may hold a member of the document that derives from the tables.
inline constexpr std::size_t kDocumentTablesBytes =
    offsetof(DocumentTables, armyListCount) + sizeof(DocumentTables::armyListCount);
static_assert(sizeof(DocumentTables) - kDocumentTablesBytes < alignof(DocumentTables));

}  // namespace vorda

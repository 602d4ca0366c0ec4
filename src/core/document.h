#pragma once
// CVordaDoc: everything known about one kingdom's turn. Plain data in fixed-capacity tables sized for the largest
// game, zero-filled on construction; the turn reader fills it, merges and the auxiliary file add to it, the order
// editors change the orders. The document owns every table, list and text it holds; views and dialogs keep only
// references to it and register as observers to hear about changes.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/order_record.h"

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

using Name16 = std::array<char, 16>;
using Name31 = std::array<char, 31>;
using Name41 = std::array<char, 41>;

template <typename T>
using Grid = std::array<std::array<T, kRows>, kColumns>;  // indexed [column][row]

// A kingdom's banner: the bitmap description and the 32 x 32 pixels the heraldry code fills in.
struct Banner {
  std::array<uint8_t, 76> info{};
  std::vector<uint8_t> pixels;
};

// A view of the document: told to update with a hint after every change.
class DocumentObserver {
 public:
  virtual void onUpdate(int hint) = 0;

 protected:
  ~DocumentObserver() = default;
};

// Update hints sent to the views.
inline constexpr int kHintAll = 0;
inline constexpr int kHintDialogOrder = 1;
inline constexpr int kHintMapOrder = 3;
inline constexpr int kHintTurn = 7;

class CVordaDoc {
 public:
  CVordaDoc() = default;
  CVordaDoc(const CVordaDoc&) = delete;
  CVordaDoc& operator=(const CVordaDoc&) = delete;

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
  std::array<CharacterOrders, kCharacterSlots> charOrders{};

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
  int16_t armyListCount = 0;

  // ---- kingdom extras, text and flags --------------------------------------------------------------------
  std::vector<std::array<uint8_t, kHeraldryRecordSize>> heraldry;  // kingdomCount records once read
  std::vector<Banner> banners;                                    // kingdomCount banners once read
  uint8_t newKing = 0;
  std::vector<std::string> resultsLines;
  int16_t treasuryGold = 0;
  int16_t expectedRevenues = 0;
  int16_t expectedExpenses = 0;
  bool modified = false;
  // The player's comments found below the terminator of this turn's Moves file; saving writes them back.
  std::vector<std::string> movesComments;
  int16_t auxLoaded = 0;
  // Why this turn's Moves file, which exists, could not be read (or not whole) when the turn was opened; empty when
  // it was read or there was none. Saving would replace the player's orders in it, so Save Moves asks first.
  std::string movesFileUnread;
  // The turn file ended early ("Premature End Of File"): characters it lost are missing from a Moves file saved now.
  bool turnReadIncomplete = false;

  // The path of the opened turn file; the reader's premature-end warning uses it as its caption.
  std::string pathName;

  // ---- views -----------------------------------------------------------------------------------------------
  void addObserver(DocumentObserver* observer);
  void removeObserver(DocumentObserver* observer);
  void updateAllViews(int hint);

 private:
  std::vector<DocumentObserver*> observers_;
};

// The text of a NUL-terminated slot, up to its NUL or the slot's end.
template <size_t N>
std::string slotText(const std::array<char, N>& slot) {
  size_t n = 0;
  while (n < N && slot[n] != '\0') ++n;
  return std::string(slot.data(), n);
}

// Stores text in a slot followed by a NUL, cut to N - 1 characters so that the last byte stays NUL; the bytes
// after the NUL keep what they held.
template <size_t N>
void setSlotText(std::array<char, N>& slot, std::string_view text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  for (size_t i = 0; i < n; ++i) slot[i] = text[i];
  slot[n] = '\0';
}

}  // namespace vorda

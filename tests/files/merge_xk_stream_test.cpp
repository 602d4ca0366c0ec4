#include "files/merge_xk_stream.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "files/turn_reader.h"
#include "support/recording_host.h"
#include "support/xk_writer.h"

namespace vorda {
namespace {

using test::RecordingHost;
using test::XkContent;

constexpr int kPlayer = 3;
constexpr int kAlly = 5;

// The player's turn (kingdom 3) and an ally's file of the same game and turn (kingdom 5), built so that every
// merge rule has something to decide.
struct MergeCase {
  explicit MergeCase(int sizeClass = 5)
      : own(test::makeTurnSource(sizeClass)), allySource(test::makeTurnSource(sizeClass)) {
    setUp();
  }

  std::unique_ptr<CVordaDoc> own;
  std::unique_ptr<CVordaDoc> allySource;
  XkContent ownContent{*own};
  XkContent allyContent{*allySource};
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  RecordingHost host;

  void setUp() {
    own->armyCount() = 8;
    allySource->armyCount() = 12;
    allySource->playerKingdom = kAlly;
    for (CVordaDoc* d : {own.get(), allySource.get()}) {
      setSlotText(d->charName[kPlayer], "Aldric");
      setSlotText(d->charName[kAlly], "Ysolde");
      d->charStatus[kPlayer] = d->charStatus[kAlly] = 7;
      for (int a = 0; a < d->armyCount(); ++a) d->armyCol[a] = 254;  // absent unless placed below
    }
    setUpCharacters();
    setUpProvinces();
    setUpArmies();
    setUpTreasuresAndFeatures();
    allySource->kingVote[kAlly] = 7;
    allySource->kingdomLong1[kAlly] = 123456;
    allySource->kingdomByte1[kAlly] = 9;
    allySource->treatMask[kAlly] = 0x0F;
  }

  void setUpCharacters() {
    // 40 is the player's, placed; 41 the player's with no known place and orders; 60 the ally's; 70 a stranger
    // both have seen.
    own->charKingdom[40] = own->charKingdom[41] = kPlayer;
    own->charStatus[40] = own->charStatus[41] = 7;
    own->charCol[40] = 4;
    own->charRow[40] = 4;
    own->charTemper[40] = 1;
    own->charOrders[41].action = {1, 2, 3, 4, 5};
    own->charOrders[41].firstPhase = 0;
    own->charOrders[41].lastPhase = 4;
    own->charCol[70] = 8;
    own->charRow[70] = 9;
    own->charStatus[70] = 6;
    own->charStatus[60] = 7;  // the player's file gives characters he knows nothing of the default status
    ownContent.characterRecords = {kPlayer, 40, 41};
    ownContent.locatedCharacters = {70};

    CVordaDoc& a = *allySource;
    a.charKingdom[60] = kAlly;
    a.charStatus[60] = 6;
    setSlotText(a.charName[60], "Gawain");
    a.charSkill[60][2] = 4;
    a.charAptitude[60][2] = 3;
    a.charCol[60] = 10;
    a.charRow[60] = 11;
    a.charTemper[60] = 3;
    a.charFlags[60] = 0x20;
    a.charWord1[40] = 77;
    a.charKingdom[40] = 9;  // the ally believes 40 serves kingdom 9
    a.charCol[40] = 6;
    a.charRow[40] = 6;
    a.charTemper[40] = 2;
    a.charCol[41] = 12;
    a.charRow[41] = 13;
    a.charAlign[41] = 8;
    a.charKingdom[41] = kPlayer;
    a.charCol[70] = 1;
    a.charRow[70] = 1;
    a.charStatus[70] = 2;
    a.charStatus[41] = 3;  // replaces the default 7
    allyContent.characterRecords = {kAlly, 60, 40, 41};
    allyContent.locatedCharacters = {70};
    allyContent.nameText[kPlayer] = "Ldr-3";
    allyContent.nameText[40] = "Sir Bors";
  }

  void setUpProvinces() {
    // (2,2): the ally's, unknown to the player. (3,2): the ally's, but the player saw kingdom 7 own it.
    // (4,2): a province only the ally has seen, owned by kingdom 8. (5,2): the player's own.
    setSlotText(own->provinceName[3][2], "Brisk");
    own->provinceOwner[3][2] = 7;
    own->provinceOwner[5][2] = kPlayer;
    own->provinceTax[5][2] = 12;
    setSlotText(own->provinceName[5][2], "Home");
    own->provinceExplored[5][2] = 80;
    ownContent.provinces = {{3, 2}, {5, 2}};
    CVordaDoc& a = *allySource;
    for (int c : {2, 3}) {
      a.provinceOwner[c][2] = kAlly;
      a.provinceTax[c][2] = 9;
      a.provinceArmyType[c][2] = {4, 5};
    }
    setSlotText(a.provinceName[2][2], "Camelot");
    a.provinceTerrain[2][2] = 3;
    a.provinceExplored[2][2] = 90;
    setSlotText(a.provinceName[4][2], "Lyonesse");
    a.provinceOwner[4][2] = 8;
    allyContent.provinces = {{2, 2}, {3, 2}, {4, 2}};
  }

  void setUpArmies() {
    // Army 0: placed by the player. Army 1: absent in the player's file. Army 9: beyond the player's count.
    own->armyCol[0] = 5;
    own->armyRow[0] = 2;
    own->armyCommander[0] = kPlayer;
    own->armyKind[0] = 1;
    own->armyType[0] = 1;
    own->armyQuality[0] = 3;
    CVordaDoc& a = *allySource;
    for (int n : {0, 1, 9}) {
      a.armyCol[n] = 2;
      a.armyRow[n] = 2;
      a.armyCommander[n] = 60;
      a.armyKind[n] = 1;
      a.armyType[n] = 6;
      a.armyQuality[n] = 4;
    }
    a.armyCol[9] = 9;  // in nobody's province, led by the ally's character
  }

  void setUpTreasuresAndFeatures() {
    own->treasureType[4] = 3;
    own->treasureHolder[4] = 40;
    setSlotText(own->treasureTypeName[3], "Bow");
    ownContent.treasures = {4};
    CVordaDoc& a = *allySource;
    a.treasureType[4] = 3;
    a.treasureHolder[4] = 60;
    setSlotText(a.treasureTypeName[3], "Ally's Bow");
    a.treasureType[6] = 75;
    a.treasureValue[6] = 30;
    a.treasureHolder[6] = 60;
    setSlotText(a.treasureTypeName[75], "Gold Crown");
    allyContent.treasures = {4, 6};
    own->featureType[7] = 2;
    ownContent.features = {7};
    a.featureType[3] = 5;
    a.featureType[7] = 2;
    allyContent.features = {7, 3};
    setSlotText(a.discoveryName[10], "Telescope");
    allyContent.discoveries = {10};
  }

  void readOwn() {
    ASSERT_TRUE(readTurnBytes(*doc, test::writeXk(ownContent).bytes, host));
    host.messages.clear();
  }

  bool merge(const std::vector<uint8_t>& bytes) { return mergeXkBytes(*doc, bytes, "/games/XK42T5.K5", host); }
  bool merge() { return merge(test::writeXk(allyContent).bytes); }
};

TEST(MergeXkStream, CharactersKeepWhatThePlayerKnowsBetter) {
  MergeCase m;
  m.readOwn();
  ASSERT_TRUE(m.merge());
  const CVordaDoc& d = *m.doc;
  EXPECT_TRUE(m.host.messages.empty());
  // The ally's character comes whole and joins the list of characters the reports show as the player's side.
  EXPECT_EQ(slotText(d.charName[60]), "Gawain");
  EXPECT_EQ(d.charKingdom[60], kAlly);
  EXPECT_EQ(d.charSkill[60][2], 4);
  EXPECT_EQ(d.charAptitude[60][2], 3);
  EXPECT_EQ(d.charCol[60], 10);
  EXPECT_EQ(d.charTemper[60], 3);
  EXPECT_EQ(d.charFlags[60], 0x20);
  EXPECT_EQ(d.charStatus[60], 6);
  const std::vector<uint8_t> mine(d.myCharacters.begin(), d.myCharacters.begin() + d.myCharacterCount);
  EXPECT_EQ(mine, (std::vector<uint8_t>{kPlayer, 40, 41, kAlly, 60}));
  // A placed character of the player's keeps his place, allegiance and nature; the kept words follow the ally.
  EXPECT_EQ(d.charCol[40], 4);
  EXPECT_EQ(d.charRow[40], 4);
  EXPECT_EQ(d.charKingdom[40], kPlayer);
  EXPECT_EQ(d.charTemper[40], 1);
  EXPECT_EQ(d.charWord1[40], 77);
  // Names: the ally's name replaces the player's, but never a "Ldr-" placeholder.
  EXPECT_EQ(slotText(d.charName[40]), "Sir Bors");
  EXPECT_EQ(slotText(d.charName[kPlayer]), "Aldric");
  // A character of unknown place takes the ally's place and nature, and his orders are cleared.
  EXPECT_EQ(d.charCol[41], 12);
  EXPECT_EQ(d.charRow[41], 13);
  EXPECT_EQ(d.charAlign[41], 8);
  EXPECT_EQ(d.charOrders[41].firstPhase, -1);
  EXPECT_EQ(d.charOrders[41].action[0], kNoOrder);
  // A located stranger: the player's sighting stands; status only replaces the default 7.
  EXPECT_EQ(d.charCol[70], 8);
  EXPECT_EQ(d.charRow[70], 9);
  EXPECT_EQ(d.charStatus[70], 6);
  EXPECT_EQ(d.charStatus[41], 3);
}

TEST(MergeXkStream, TheCharacterBeingCreatedKeepsThePlayersName) {
  MergeCase m;
  const int created = m.own->characterCount();
  m.own->charKingdom[created] = kPlayer;
  m.own->charStatus[created] = 7;
  setSlotText(m.own->charName[created], "Newcomer");
  m.ownContent.characterRecords.push_back(created);
  m.allyContent.nameText[created] = "Stranger";
  m.allyContent.nameText[created + 1] = "Someone";
  m.readOwn();
  ASSERT_TRUE(m.merge());
  EXPECT_EQ(slotText(m.doc->charName[created]), "Newcomer");
  EXPECT_EQ(slotText(m.doc->charName[created + 1]), "Someone");
}

TEST(MergeXkStream, ProvincesOfTheAllyGetExactTaxesAndKeepAKnownOwner) {
  MergeCase m;
  m.readOwn();
  ASSERT_TRUE(m.merge());
  const CVordaDoc& d = *m.doc;
  EXPECT_EQ(slotText(d.provinceName[2][2]), "Camelot");
  EXPECT_EQ(d.provinceTerrain[2][2], 3);
  EXPECT_EQ(d.provinceOwner[2][2], kAlly);
  EXPECT_EQ(d.provinceTax[2][2], ~9);
  EXPECT_EQ(d.provinceArmyType[2][2], (std::array<int16_t, 2>{4, 5}));
  EXPECT_EQ(d.provinceExplored[2][2], 0);  // the ally's exploration is not the player's
  EXPECT_EQ(d.provinceOwner[3][2], 7);
  EXPECT_EQ(d.provinceTax[3][2], ~9);
  EXPECT_EQ(slotText(d.provinceName[4][2]), "Lyonesse");
  EXPECT_EQ(d.provinceOwner[4][2], 8);
  // The player's own province is not in the ally's file; the ally's tax grid replaces the header's only.
  EXPECT_EQ(d.provinceTax[5][2], 12);
  EXPECT_EQ(d.provinceOwner[5][2], kPlayer);
}

TEST(MergeXkStream, OnlyArmiesThePlayerDidNotPlaceAreTaken) {
  MergeCase m;
  m.readOwn();
  ASSERT_EQ(m.doc->armyListCount, 1);
  ASSERT_TRUE(m.merge());
  const CVordaDoc& d = *m.doc;
  EXPECT_EQ(d.armyCol[0], 5);
  EXPECT_EQ(d.armyType[0], 1);
  EXPECT_EQ(d.armyQuality[0], 3);
  for (int a : {1, 9}) {
    EXPECT_EQ(d.armyType[a], 6) << a;
    EXPECT_EQ(d.armyQuality[a], 4) << a;
    EXPECT_EQ(d.armyCommander[a], 60) << a;
  }
  EXPECT_EQ(d.armyCol[1], 2);
  EXPECT_EQ(d.armyCol[9], 9);
  // Army 1 stands in the ally's province, army 9 is led by his character; the list stays in army order.
  const std::vector<int16_t> listed(d.armyList.begin(), d.armyList.begin() + d.armyListCount);
  EXPECT_EQ(listed, (std::vector<int16_t>{1, 0, 9}));
  // An absent army of the ally's leaves the slot unknown for the next ally.
  EXPECT_EQ(d.armyCol[5], 0);
  EXPECT_EQ(d.armyQuality[5], 0);
  EXPECT_EQ(d.armyCommander[5], 254);
}

TEST(MergeXkStream, ARealArmyAtTheFirstProvinceIsNotListedTwice) {
  MergeCase m;
  for (CVordaDoc* d : {m.own.get(), m.allySource.get()}) {
    d->armyCol[2] = d->armyRow[2] = 0;
    d->armyQuality[2] = 0;  // a depleted army in 0101
    d->armyKind[2] = 2;
    d->armyCommander[2] = 254;
  }
  m.readOwn();
  ASSERT_TRUE(m.merge());
  ASSERT_TRUE(m.merge());
  const auto end = m.doc->armyList.begin() + m.doc->armyListCount;
  EXPECT_EQ(std::count(m.doc->armyList.begin(), end, 2), 1);
}

// A small game's file has narrower order details, king tables and kingdom values; the sections after them must
// stay in step.
TEST(MergeXkStream, TreasuresFeaturesDiscoveriesAndKingdomValues) {
  const std::pair<int, int32_t> sizeClasses[] = {{5, 123456}, {3, 123456 & 0xFFFF}};
  for (const auto& [sizeClass, long1] : sizeClasses) {
    SCOPED_TRACE(sizeClass);
    MergeCase m(sizeClass);
    m.readOwn();
    ASSERT_TRUE(m.merge());
    const CVordaDoc& d = *m.doc;
    EXPECT_TRUE(m.host.messages.empty());
    EXPECT_EQ(d.charSkill[60][2], 4);
    // A held treasure keeps its holder and name; one nobody held takes the ally's and is listed.
    EXPECT_EQ(d.treasureHolder[4], 40);
    EXPECT_EQ(slotText(d.treasureTypeName[3]), "Bow");
    EXPECT_EQ(d.treasureHolder[6], 60);
    EXPECT_EQ(d.treasureValue[6], 30);
    EXPECT_EQ(slotText(d.treasureTypeName[75]), "Gold Crown");
    EXPECT_EQ(std::vector<uint8_t>(d.heldTreasures.begin(), d.heldTreasures.begin() + d.heldTreasureCount),
              (std::vector<uint8_t>{4, 6}));
    EXPECT_EQ(std::vector<uint8_t>(d.knownFeatures.begin(), d.knownFeatures.begin() + d.knownFeatureCount),
              (std::vector<uint8_t>{3, 7}));
    EXPECT_EQ(d.featureType[3], 5);
    EXPECT_EQ(slotText(d.discoveryName[10]), "Telescope");
    EXPECT_EQ(d.discoveryKnownBy[10], 1u << kAlly);
    EXPECT_EQ(d.kingVote[kAlly], 7);
    EXPECT_EQ(d.kingdomLong1[kAlly], long1);
    EXPECT_EQ(d.kingdomByte1[kAlly], 9);
    EXPECT_EQ(d.treatMask[kAlly], 0u);
  }
}

TEST(MergeXkStream, HirePricesFillOnlyTheUnknownOnes) {
  MergeCase m;
  m.own->charHirePrice[40] = 3;
  m.allySource->charHirePrice[40] = 8;
  m.allySource->charHirePrice[60] = 5;
  m.readOwn();
  ASSERT_TRUE(m.merge());
  EXPECT_EQ(m.doc->charHirePrice[40], 3);
  EXPECT_EQ(m.doc->charHirePrice[60], 5);
}

TEST(MergeXkStream, TheTailGivesArmyTypesOtherThanNoneAndAllegiances) {
  MergeCase m;
  m.own->provinceArmyType[6][6] = {1, 2};
  m.allySource->provinceArmyType[6][6] = {15, 7};
  m.allyContent.tail.allegiances = {{70, 9}};
  m.allyContent.tail.levelAbility = true;
  m.allySource->levelAbility[0][0] = 42;
  m.readOwn();
  ASSERT_TRUE(m.merge());
  EXPECT_EQ(m.doc->provinceArmyType[6][6], (std::array<int16_t, 2>{1, 7}));
  EXPECT_EQ(m.doc->charKingdom[70], 9);
  EXPECT_EQ(m.doc->levelAbility[0][0], 0);
}

TEST(MergeXkStream, MergingTheSameFileAgainChangesNothingMore) {
  MergeCase m;
  m.readOwn();
  ASSERT_TRUE(m.merge());
  const std::string names = slotText(m.doc->charName[60]);
  const uint8_t count = m.doc->myCharacterCount;
  const int16_t listed = m.doc->armyListCount;
  const uint8_t features = m.doc->knownFeatureCount;
  ASSERT_TRUE(m.merge());
  EXPECT_EQ(slotText(m.doc->charName[60]), names);
  EXPECT_EQ(m.doc->myCharacterCount, count);
  EXPECT_EQ(m.doc->armyListCount, listed);
  EXPECT_EQ(m.doc->knownFeatureCount, features);
}

void putWord(std::vector<uint8_t>& bytes, size_t offset, int value) {
  bytes[offset] = static_cast<uint8_t>(value & 0xFF);
  bytes[offset + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

constexpr size_t kVersionOffset = 0;
constexpr size_t kGameNumberOffset = 5 + 2 * 21;
constexpr size_t kArmyCountOffset = 5 + 2 * 33;

struct Refusal {
  const char* name;
  std::vector<std::pair<size_t, int>> words;  // header words patched into the ally's file
  const char* message;
};

TEST(MergeXkStream, RefusedFilesChangeNothing) {
  const Refusal cases[] = {
      {"another game", {{kGameNumberOffset, 43}}, "Sorry, this file belongs to game 43, not game 42"},
      {"too new",
       {{kVersionOffset, 36}},
       "The Raduz Izodive you are using may be too old to read the data file.  The most current version is up on "
       "CompuServe, GEnie, or you can get it from us."},
      {"army count", {{kArmyCountOffset, 1002}}, kDamagedHeaderMessage},
      {"negative army count", {{kArmyCountOffset, -1}}, kDamagedHeaderMessage},
      {"army count of another game",
       {{kArmyCountOffset, 1002}, {kGameNumberOffset, 1}},
       "Sorry, this file belongs to game 1, not game 42"},
  };
  for (const Refusal& c : cases) {
    MergeCase m;
    m.readOwn();
    test::XkFile file = test::writeXk(m.allyContent);
    for (const auto& [offset, value] : c.words) putWord(file.bytes, offset, value);
    const auto grid = m.doc->headerGrid;
    std::fill_n(file.bytes.begin() + 267, 256, 0xEE);
    EXPECT_FALSE(m.merge(file.bytes)) << c.name;
    EXPECT_EQ(m.host.messageTexts(), std::vector<std::string>{c.message}) << c.name;
    EXPECT_EQ(m.doc->headerGrid, grid) << c.name;
    EXPECT_EQ(slotText(m.doc->charName[60]), "") << c.name;
  }
}

TEST(MergeXkStream, AnotherTurnOfTheSameGameMerges) {
  MergeCase m;
  m.allySource->turnNumber() = 4;
  m.readOwn();
  EXPECT_TRUE(m.merge());
  EXPECT_EQ(slotText(m.doc->charName[60]), "Gawain");
}

TEST(MergeXkStream, APrematureEndWarnsAndKeepsWhatWasMerged) {
  MergeCase m;
  m.readOwn();
  const test::XkFile file = test::writeXk(m.allyContent);
  // Cut inside the header: nothing changes, and the merge still counts as done.
  EXPECT_TRUE(m.merge({file.bytes.begin(), file.bytes.begin() + 300}));
  ASSERT_EQ(m.host.messages.size(), 1u);
  EXPECT_EQ(m.host.messages[0].text, kMergePrematureEndMessage);
  EXPECT_EQ(m.host.messages[0].caption, "/games/XK42T5.K5");
  EXPECT_EQ(m.host.messages[0].icon, MessageIcon::Warning);
  EXPECT_EQ(slotText(m.doc->charName[60]), "");
  // Cut in the armies: the characters and provinces are merged, the discoveries are not.
  m.host.messages.clear();
  EXPECT_TRUE(m.merge({file.bytes.begin(), file.bytes.begin() + file.sectionStart.at("armies") + 9}));
  EXPECT_EQ(m.host.messageTexts(), std::vector<std::string>{kMergePrematureEndMessage});
  EXPECT_EQ(slotText(m.doc->charName[60]), "Gawain");
  EXPECT_EQ(m.doc->provinceOwner[2][2], kAlly);
  EXPECT_EQ(m.doc->discoveryKnownBy[10], 0u);
}

TEST(MergeXkStream, TitlesLeftUnconvertedByACutHoldFifteenCharactersAtMost) {
  MergeCase m;
  m.readOwn();
  setSlotText(m.allySource->kingTitle[kAlly], "Grand Archduke!");
  const test::XkFile file = test::writeXk(m.allyContent);
  const size_t suffixes = file.sectionStart.at("titles") + kKingdomSlots * sizeof(Name16);
  EXPECT_TRUE(m.merge({file.bytes.begin(), file.bytes.begin() + static_cast<std::ptrdiff_t>(suffixes + 3)}));
  EXPECT_EQ(slotText(m.doc->kingTitle[kAlly]), "\x0FGrand Archduke");
}

TEST(MergeXkStream, EveryCutOfTheAllysFileEndsCleanly) {
  MergeCase m;
  const test::XkFile file = test::writeXk(m.allyContent);
  for (size_t cut = 0; cut < file.bytes.size(); cut += 97) {
    m.doc = std::make_unique<CVordaDoc>();
    m.readOwn();
    EXPECT_TRUE(m.merge({file.bytes.begin(), file.bytes.begin() + static_cast<std::ptrdiff_t>(cut)})) << cut;
  }
}

TEST(MergeXkStream, AWrongEndMarkerIsReported) {
  MergeCase m;
  m.allyContent.endMarker = 16000;
  m.readOwn();
  EXPECT_TRUE(m.merge());
  EXPECT_EQ(m.host.messageTexts(), std::vector<std::string>{"Grr != 16000"});
}

TEST(MergeXkStream, AnAllyNumberOutsideTheTablesStoresNothingPerKingdom) {
  MergeCase m;
  m.allyContent.provinces = {{4, 2}};  // the ally's own provinces would carry his mark
  m.readOwn();
  test::XkFile file = test::writeXk(m.allyContent);
  file.bytes[3] = 200;  // kingdom -56
  ASSERT_TRUE(m.merge(file.bytes));
  EXPECT_EQ(m.doc->discoveryKnownBy[10], 0u);
  EXPECT_EQ(m.doc->myCharacterCount, 3);
}

TEST(MergeXkStream, ReadsFromAStream) {
  MergeCase m;
  m.readOwn();
  const test::XkFile file = test::writeXk(m.allyContent);
  std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
  EXPECT_TRUE(mergeXkStream(*m.doc, in, "ally", m.host));
  EXPECT_EQ(slotText(m.doc->charName[60]), "Gawain");
}

}  // namespace
}  // namespace vorda

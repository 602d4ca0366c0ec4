/*
 * Writes turn files in memory from a filled source document, reads them back and compares the new
 * document and the recorded messages with what went in. A test sets fields in the source, chooses
 * the records in an XkContent and lets writeXk make the bytes, which it may then cut or patch
 * before read() takes them. The source must be complete before writeXk runs, since later changes
 * do not reach the bytes. The cases cover large and small table layouts, file versions, refused
 * headers, records outside the tables, early ends and the tail after the end marker.
 */
#include "files/turn_reader.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "core/document_queries.h"
#include "files/xk_header.h"
#include "support/recording_host.h"
#include "support/xk_writer.h"

namespace vorda {
namespace {

using test::RecordingHost;
using test::XkContent;
using test::XkFile;

struct ReadResult {
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  RecordingHost host;
  bool ok = false;
};

ReadResult read(const std::vector<uint8_t>& bytes) {
  ReadResult result;
  // The warnings about a damaged header and a premature end use this path as their caption, so the
  // tests that check captions rely on it.
  result.doc->pathName = "/games/XK12T5.K3";
  result.ok = readTurnBytes(*result.doc, bytes, result.host);
  return result;
}

// A large game with something in every section.
struct LargeGame {
  std::unique_ptr<CVordaDoc> src = test::makeTurnSource(5);
  // Must stay declared after src, because members are initialised in declaration order and this
  // one takes *src. It gets the document before the constructor body fills it, and the file still
  // carries the values set there.
  XkContent content{*src};

  LargeGame() {
    CVordaDoc& d = *src;
    d.armyCount() = 260;
    setSlotText(d.charName[3], "Aldric");
    setSlotText(d.charName[40], "Bertha");
    setSlotText(d.charName[41], "Spy");
    for (int k : {3, 40}) d.charStatus[k] = 7;
    d.charStatus[41] = 4;
    d.charStatus[42] = 0;
    d.charKingdom[40] = 3;
    d.charKingdom[42] = 3;  // dead: not one of the player's characters
    d.charSkill[3] = {1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 9};
    d.charCol[3] = 4;
    d.charRow[3] = 5;
    d.charFlags[3] = 0x8001;
    d.charOrders[3].action = {0, 1, 19, 19, 19};
    d.charOrders[3].target = {125, -1, 0, 0, 0};
    // 300 does not fit in a byte, so it comes back intact only if a large game's order details are
    // read as words.
    d.charOrders[3].detail = {300, 0, 0, 0, 0};
    d.charOrders[3].firstPhase = 0;
    d.charOrders[3].lastPhase = 4;
    d.charCol[41] = 7;
    d.charRow[41] = 8;
    content.characterRecords = {3, 40};
    content.locatedCharacters = {41};
    setSlotText(d.kingTitle[3], "Queen");
    setSlotText(d.kingSuffix[3], "the Bold");
    d.kingGender[3] = 'F';
    // Entry 32 lies beyond the game's 12 kingdoms, but a large file's table holds it all the same
    // and the reader keeps it.
    d.kingGender[32] = 'M';
    setSlotText(d.provinceName[4][5], "Avalon");
    d.provinceOwner[4][5] = 3;
    d.provinceTax[4][5] = 12;
    d.provinceArmyType[4][5] = {1, 5};
    d.provinceTerrain[4][5] = 3;
    setSlotText(d.provinceName[5][5], "Mare Nostrum");
    d.provinceOwner[5][5] = 7;
    d.provinceTerrain[5][5] = 5;
    setSlotText(d.provinceName[6][5], "Fog");
    content.ownerMarks[{6, 5}] = 9;  // another kingdom's mark: the owner stays unknown
    content.provinces = {{4, 5}, {5, 5}, {6, 5}};
    // No record is written for province (7,3), so this 9 can arrive only through the separate tax
    // grid. Its name and terrain must keep their defaults, "?Province?" and 6.
    d.provinceTax[7][3] = 9;
    d.charHirePrice[40] = 3;
    d.featureCol[12] = 4;
    d.featureRow[12] = 5;
    d.featureType[12] = 10;
    d.featureMonster[12] = 5;
    d.featureType[2] = 0;
    // Written as 12 and then 2, but the list of known features must come back in number order, 2
    // before 12.
    content.features = {12, 2};
    d.treasureType[0] = 69;
    d.treasureHolder[0] = 3;
    setSlotText(d.treasureTypeName[69], "Sword");
    d.treasureType[1] = 75;
    d.treasureValue[1] = 40;
    // Holder 254 means nobody: the treasure is stored with its value of 40 but does not enter
    // heldTreasures, which ends up with treasure 0 alone.
    d.treasureHolder[1] = 254;
    setSlotText(d.treasureTypeName[75], "Crown");
    content.treasures = {0, 1};
    // Column 254 marks an army as absent, so the armies not placed below stay out of the player's
    // list.
    for (int a = 0; a < 260; ++a) d.armyCol[a] = 254;
    auto army = [&d](int a, int col, int row, int commander, int kind, int type) {
      d.armyCol[a] = static_cast<uint8_t>(col);
      d.armyRow[a] = static_cast<uint8_t>(row);
      d.armyCommander[a] = static_cast<uint8_t>(commander);
      d.armyKind[a] = static_cast<int16_t>(kind);
      d.armyType[a] = static_cast<int16_t>(type);
      d.armyRace[a] = 0;
      d.armyQuality[a] = 3;
    };
    army(0, 9, 9, 3, 1, 2);     // the player's king leads it
    army(1, 4, 5, 254, 1, 0);   // garrison in the player's province
    army(2, 20, 1, 254, 2, 1);  // mercenaries
    army(3, 20, 1, 250, 1, 1);  // someone else's
    army(4, 9, 9, 40, 0, 4);    // kind 0 is never shown
    army(254, 4, 5, 40, 1, 14);
    // Has to follow the army() call for 254, which sets the race to 0.
    d.armyRace[254] = 6;         // a whale fleet
    army(256, 4, 5, 40, 3, 14);  // skeletal, follows 254 directly
    setSlotText(d.discoveryName[6], "Composite Bow");
    content.discoveries = {6};
    d.kingdomByte1[3] = 17;
    d.kingdomGroup[3] = 2;
    d.kingdomGroup[32] = 5;
    d.kingVote[3] = 31000;
    d.kingHeaderValue8[3] = 8;
    d.kingHeaderValue5[3] = 5;
    d.kingHeaderValue6[3] = 6;
    d.kingdomLong1[3] = 0x12345678;
    d.treatMask[3] = 0x0F0F;
    d.provinceArmyType[4][5] = {2, 6};
    d.levelAbility[2][1] = 13;
    content.tail.allegiances = {{41, 8}};
    content.tail.levelAbility = true;
    content.tail.skippedBlocks = true;
    d.heraldry.assign(12, {});
    d.heraldry[3][0] = 7;
    const char motto[] = "Fortune favours.";
    // sizeof counts the closing NUL, so 17 bytes are copied for the 16 characters, and the motto
    // can be compared as a C string after the read.
    std::copy(motto, motto + sizeof(motto), d.heraldry[3].begin() + kHeraldryMottoOffset);
    d.heraldry[3][189] = 0;
    content.tail.heraldryKingdoms = {3};
  }
};

TEST(ReadTurnFile, ALargeGameFillsEveryTable) {
  LargeGame game;
  const ReadResult r = read(test::writeXk(game.content).bytes);
  ASSERT_TRUE(r.ok);
  // The streamed text is evaluated only when the check fails, and then the list has a message, so
  // front() is valid here.
  EXPECT_TRUE(r.host.messages.empty()) << r.host.messages.front().text;
  const CVordaDoc& d = *r.doc;
  // These limits follow from the size class. The class 3 file of the small game test gives 100, 10
  // and 15 for the same three fields.
  EXPECT_EQ(d.maxCharacters, 250);
  EXPECT_EQ(d.provinceCodeBase, 30);
  EXPECT_EQ(d.noKingdom, 255);
  EXPECT_EQ(slotText(d.charName[3]), "Aldric");
  EXPECT_EQ(d.charSkill[3][15], 9);
  EXPECT_EQ(d.charFlags[3], 0x8001);
  EXPECT_EQ(d.charOrders[3].target[0], 125);
  EXPECT_EQ(d.charOrders[3].detail[0], 300);
  EXPECT_EQ(d.charOrders[3].lastPhase, 4);
  EXPECT_EQ(d.charKingdom[41], 8) << "the tail's allegiance pairs come after the located record's 255";
  EXPECT_EQ(d.charCol[41], 7);
  EXPECT_EQ(d.charKingdom[60], 254);
  EXPECT_EQ(d.charKingdom[5], 255);
  EXPECT_EQ(d.charStatus[60], 0);
  ASSERT_EQ(d.myCharacterCount, 2);
  EXPECT_EQ(d.myCharacters[0], 3);
  EXPECT_EQ(d.myCharacters[1], 40);
  EXPECT_EQ(slotText(d.kingTitle[3]), "Queen");
  EXPECT_EQ(slotText(d.kingSuffix[3]), "the Bold");
  EXPECT_EQ(d.kingGender[32], 'M');
  EXPECT_EQ(slotText(d.provinceName[4][5]), "Avalon");
  EXPECT_EQ(d.provinceTax[4][5], 12);
  EXPECT_EQ(d.provinceOwner[5][5], 7);
  EXPECT_EQ(d.provinceOwner[6][5], 254);
  EXPECT_EQ(d.provinceTax[7][3], 9);
  EXPECT_EQ(slotText(d.provinceName[7][3]), "?Province?");
  EXPECT_EQ(d.provinceTerrain[7][3], 6);
  EXPECT_EQ(d.provinceArmyType[4][5][0], 2) << "the tail replaces the army types";
  EXPECT_EQ(d.charHirePrice[40], 3);
  ASSERT_EQ(d.knownFeatureCount, 2);
  EXPECT_EQ(d.knownFeatures[0], 2);
  EXPECT_EQ(d.knownFeatures[1], 12);
  EXPECT_EQ(d.featureMonster[12], 5);
  EXPECT_EQ(d.featureMonster[30], 60);
  EXPECT_EQ(d.featureType[30], 31);
  EXPECT_EQ(d.treasureValue[0], 1);
  EXPECT_EQ(d.treasureValue[1], 40);
  EXPECT_EQ(slotText(d.treasureTypeName[75]), "Crown");
  EXPECT_EQ(slotText(d.treasureTypeName[0]), "?Treasure?");
  ASSERT_EQ(d.heldTreasureCount, 1);
  EXPECT_EQ(d.heldTreasures[0], 0);
  EXPECT_EQ(d.armyClass[254], 3) << "a whale fleet has the class of type 16";
  EXPECT_EQ(d.armyClass[0], 2);
  EXPECT_EQ(d.armyCommander[256], 40);
  // The file has no record for army 255, since 256 follows 254 directly, so this slot keeps the
  // default type. A reader that expected a record here would shift each later army by one.
  EXPECT_EQ(d.armyType[255], 15);
  EXPECT_EQ(d.armyKind[5], 1);
  EXPECT_EQ(d.armyCommander[5], 254);
  const std::vector<int16_t> armies(d.armyList.begin(), d.armyList.begin() + d.armyListCount);
  // Column 4 comes first: 254 and 256 share commander 40, ahead of army 1 with 254, and kind 1
  // ranks before kind 3. Army 0 in column 9 and army 2 in column 20 follow. Army 3 has a foreign
  // commander and army 4 has kind 0, so neither is listed.
  EXPECT_EQ(armies, (std::vector<int16_t>{254, 256, 1, 0, 2})) << "sorted by column, row, commander, kind rank, type";
  // The mask has one bit per kingdom, and reading a discovery sets the bit of the player's
  // kingdom, here 3.
  EXPECT_EQ(d.discoveryKnownBy[6], 1u << 3);
  EXPECT_EQ(slotText(d.discoveryName[7]), "?Discovery?");
  EXPECT_EQ(d.kingdomByte1[3], 17);
  EXPECT_EQ(d.kingdomGroup[32], 5);
  EXPECT_EQ(d.kingVote[3], 31000);
  EXPECT_EQ(d.kingHeaderValue8[3], 8);
  EXPECT_EQ(d.kingdomLong1[3], 0x12345678);
  EXPECT_EQ(d.treatMask[3], 0u) << "the treat field is consumed and dropped";
  EXPECT_EQ(d.levelAbility[2][1], 13);
  ASSERT_EQ(d.heraldry.size(), 12u);
  EXPECT_EQ(d.heraldry[3][0], 7);
  EXPECT_STREQ(reinterpret_cast<const char*>(d.heraldry[3].data() + kHeraldryMottoOffset), "Fortune favours.");
  EXPECT_EQ(d.banners.size(), 12u);
  // The 6 is 1 + 2 + 3 from the first three skill slots. The 9 in slot 15 is not part of it.
  EXPECT_EQ(d.newKing, 1) << "the king's skills add up to 6";
}

// Enough armies that every byte of their order key varies, with many of one key.
TEST(ReadTurnFile, ManyArmiesAreListedInKeyOrderAndThoseOfOneKeyInFileOrder) {
  LargeGame game;
  CVordaDoc& s = *game.src;
  constexpr int kArmies = 900;
  s.armyCount() = kArmies;
  uint32_t seed = 7;
  // A fixed seed makes each run give the same armies. The unsigned product wraps at 32 bits by
  // definition, and the upper half is used because the low bits of such a generator repeat after a
  // short cycle.
  const auto pick = [&seed](uint32_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % n);
  };
  for (int a = 0; a < kArmies; ++a) {
    // The picks allow 3 columns, 2 rows, 2 commanders, 2 kinds and 3 types, so 72 combinations at
    // most for 899 listed armies. Some key must therefore be shared by 13 or more of them, which
    // puts the rule for equal keys to work.
    s.armyCol[a] = static_cast<uint8_t>(2 + 9 * pick(3));
    s.armyRow[a] = static_cast<uint8_t>(1 + 6 * pick(2));
    s.armyCommander[a] = pick(2) == 0 ? 3 : 40;  // the king and one of his characters: the player sees them all
    s.armyKind[a] = static_cast<int16_t>(1 + 2 * pick(2));
    s.armyType[a] = static_cast<int16_t>(3 * pick(3));
    // Also clears the race 6 that LargeGame gave army 254.
    s.armyRace[a] = 0;
  }
  const ReadResult r = read(test::writeXk(game.content).bytes);
  ASSERT_TRUE(r.ok);
  const CVordaDoc& d = *r.doc;
  ASSERT_EQ(d.armyListCount, kArmies - 1) << "army 255 has no record";
  for (int i = 1; i < d.armyListCount; ++i) {
    const int before = d.armyList[i - 1];
    const int after = d.armyList[i];
    const uint64_t x = armyOrderKey(d, before);
    const uint64_t y = armyOrderKey(d, after);
    // Equal keys are accepted only with rising army numbers, so a sort that does not keep the file
    // order of equal entries fails here.
    EXPECT_TRUE(x < y || (x == y && before < after)) << i << ": " << before << " before " << after;
  }
}

TEST(ReadTurnFile, ASmallGameUsesTwelveEntryTablesAndTheColumnTaxGrid) {
  auto src = test::makeTurnSource(3);
  CVordaDoc& s = *src;
  s.armyCount() = 1;
  s.armyCol[0] = 254;
  s.kingGender[11] = 'F';
  s.kingGender[12] = 'X';  // beyond the 12 entries: not written
  setSlotText(s.kingTitle[11], "Lord");
  s.kingdomGroup[11] = 4;
  s.provinceTax[2][8] = 7;
  s.provinceTax[9][0] = 5;
  s.charStatus[100] = 3;
  s.charRace[100] = 12;
  // 200 fits in a byte but not in a signed one, so it shows that the single byte details are read
  // as unsigned.
  s.charOrders[20].detail = {200, 1, 2, 3, 4};
  s.charOrders[20].action = {19, 19, 19, 19, 19};
  s.kingdomLong1[3] = 0x4321;
  XkContent content(s);
  content.characterRecords = {20};
  const ReadResult r = read(test::writeXk(content).bytes);
  ASSERT_TRUE(r.ok);
  const CVordaDoc& d = *r.doc;
  EXPECT_EQ(d.maxCharacters, 100);
  EXPECT_EQ(d.maxTreasures, 160);
  EXPECT_EQ(d.provinceCodeBase, 10);
  EXPECT_EQ(d.noKingdom, 15);
  EXPECT_EQ(d.kingGender[11], 'F');
  EXPECT_EQ(d.kingGender[12], 0);
  EXPECT_EQ(slotText(d.kingTitle[11]), "Lord");
  EXPECT_EQ(d.kingdomGroup[11], 4);
  EXPECT_EQ(d.provinceTax[2][8], 7);
  EXPECT_EQ(d.provinceTax[9][0], 5);
  EXPECT_EQ(d.charOrders[20].detail[0], 200) << "details are single bytes in a small game";
  EXPECT_EQ(d.charRace[100], 12) << "races run one past the last character";
  EXPECT_EQ(d.charStatus[100], 3);
  EXPECT_EQ(d.kingdomLong1[3], 0x4321);
  EXPECT_EQ(d.treasureHolder[160], 254);
  // The default holder 254 is filled in up to and including index 160, which is maxTreasures. The
  // slot after it keeps the 0 of a fresh document.
  EXPECT_EQ(d.treasureHolder[161], 0);
}

TEST(ReadTurnFile, TheVersionDecidesTheMessageAndTheTreasureEnd) {
  struct Case {
    int version;
    bool ok;
    const char* message;  // the start of the one message shown, or null
  };
  // Of these versions 36 alone stops the read; the other messages are shown and reading goes on.
  // -1 passes without a message, so a negative version does not count as old.
  const Case cases[] = {
      {12, true, nullptr},
      {13, true, nullptr},
      {14, true, "You are using a newer version of this program than the moderator is aware of."},
      {15, true, "You are using a newer version"},
      {17, true, nullptr},
      {29, true, "The Raduz Izodive you are using is somewhat old"},
      {30, true, "The Raduz Izodive you are using is somewhat old"},
      {35, true, "The Raduz Izodive you are using is somewhat old"},
      {36, false, "The Raduz Izodive you are using may be too old to read the data file."},
      {-1, true, nullptr},
  };
  for (const Case& c : cases) {
    auto src = test::makeTurnSource(5);
    src->fileVersion = static_cast<int16_t>(c.version);
    src->treasureType[92] = 3;
    src->treasureHolder[92] = 3;
    XkContent content(*src);
    // For version 12 the number 92 ends the treasure section, so a record of that number cannot be
    // written there. From 13 on it is an ordinary treasure.
    if (c.version >= 13) content.treasures = {92};  // a treasure number from version 13 on
    const ReadResult r = read(test::writeXk(content).bytes);
    EXPECT_EQ(r.ok, c.ok) << c.version;
    if (c.message) {
      ASSERT_EQ(r.host.messages.size(), 1u) << c.version;
      // rfind with position 0 can match only at the start, so this is a prefix test.
      EXPECT_EQ(r.host.messages[0].text.rfind(c.message, 0), 0u) << c.version;
      EXPECT_EQ(r.host.messages[0].caption, "Vorda");
    } else {
      EXPECT_TRUE(r.host.messages.empty()) << c.version;
    }
  }
}

TEST(ReadTurnFile, BeforeVersionThirteenNinetyTwoEndsTheTreasures) {
  auto src = test::makeTurnSource(5);
  src->fileVersion = 12;
  src->treasureType[5] = 3;
  src->treasureHolder[5] = 3;
  XkContent content(*src);
  content.treasures = {5};
  ReadResult r = read(test::writeXk(content).bytes);
  ASSERT_TRUE(r.ok);
  // The empty list shows that the sections after the treasures stayed in step as far as the end
  // marker, which would otherwise be reported.
  EXPECT_TRUE(r.host.messages.empty());
  EXPECT_EQ(r.doc->heldTreasureCount, 1);
  EXPECT_EQ(r.doc->treasureType[5], 3);
}

TEST(ReadTurnFile, AnEncodedFileIsRefused) {
  // The due year is how the reader tells that a file is still encoded: one too early, one too late
  // and zero are each refused, with this message alone.
  for (int year : {1988, 2090, 0}) {
    auto src = test::makeTurnSource(5);
    src->dueYear() = static_cast<int16_t>(year);
    const ReadResult r = read(test::writeXk(XkContent(*src)).bytes);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.host.messageTexts(), std::vector<std::string>{"First, decode the data file!"});
  }
}

TEST(ReadTurnFile, AHeaderThatWouldIndexOutsideTheTablesIsRefused) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*damage)(CVordaDoc&);
  };
  const Case cases[] = {
      {"no kingdoms", [](CVordaDoc& d) { d.kingdomCount() = 0; }},
      {"34 kingdoms", [](CVordaDoc& d) { d.kingdomCount() = 34; }},
      {"player beyond the kingdoms", [](CVordaDoc& d) { d.playerKingdom = 12; }},
      {"negative player", [](CVordaDoc& d) { d.playerKingdom = -1; }},
      {"1002 armies", [](CVordaDoc& d) { d.armyCount() = 1002; }},
      {"negative armies", [](CVordaDoc& d) { d.armyCount() = -1; }},
      {"233 feature slots", [](CVordaDoc& d) { d.featureSlots() = 233; }},
      {"252 treasures", [](CVordaDoc& d) { d.treasureCount() = 252; }},
      {"252 characters", [](CVordaDoc& d) { d.characterCount() = 252; }},
      {"column 30", [](CVordaDoc& d) { d.maxCol() = 30; }},
      {"row 15", [](CVordaDoc& d) { d.maxRow() = 15; }},
      {"min above max", [](CVordaDoc& d) { d.minCol() = 5, d.maxCol() = 4; }},
      {"negative row", [](CVordaDoc& d) { d.minRow() = -1; }},
  };
  for (const Case& c : cases) {
    auto src = test::makeTurnSource(5);
    c.damage(*src);
    const ReadResult r = read(test::writeXk(XkContent(*src)).bytes);
    EXPECT_FALSE(r.ok) << c.what;
    ASSERT_EQ(r.host.messages.size(), 1u) << c.what;
    EXPECT_EQ(r.host.messages[0].text, kDamagedHeaderMessage) << c.what;
    EXPECT_EQ(r.host.messages[0].caption, "/games/XK12T5.K3");
    EXPECT_EQ(r.host.messages[0].icon, MessageIcon::Warning);
  }
  // The other side of the limits above: 33 kingdoms, 1001 armies, 232 feature slots, 251 treasures
  // and 251 characters are each one less than a refused count, and player 32 is the last number
  // within 33 kingdoms.
  auto edge = test::makeTurnSource(5);
  edge->kingdomCount() = 33;
  edge->playerKingdom = 32;
  edge->armyCount() = 1001;
  edge->featureSlots() = 232;
  edge->treasureCount() = 251;
  edge->characterCount() = 251;
  for (int a = 0; a < 1001; ++a) edge->armyCol[a] = 254;
  EXPECT_TRUE(read(test::writeXk(XkContent(*edge)).bytes).ok) << "the largest counts still fit";
}

TEST(ReadTurnFile, AFileCutAtASectionBoundaryKeepsWhatWasRead) {
  LargeGame game;
  const XkFile file = test::writeXk(game.content);
  for (const auto& [section, start] : file.sectionStart) {
    std::vector<uint8_t> cut(file.bytes.begin(), file.bytes.begin() + static_cast<long>(start));
    const ReadResult r = read(cut);
    if (section == "tail") {
      EXPECT_TRUE(r.ok);
      EXPECT_TRUE(r.host.messages.empty()) << "a file that ends after its marker has no tail";
      EXPECT_EQ(r.doc->provinceArmyType[4][5][0], 2) << "the army types of the province record stay";
      EXPECT_EQ(r.doc->provinceArmyType[7][3][0], 15);
      EXPECT_EQ(r.doc->heraldry.size(), 12u);
      continue;
    }
    EXPECT_TRUE(r.ok) << section;
    // An early end is no failure: the read returns true, warns once and still sets up the 12
    // banners, so what was read can be used.
    ASSERT_EQ(r.host.messages.size(), 1u) << section;
    EXPECT_EQ(r.host.messages[0].text, kPrematureEndMessage);
    EXPECT_EQ(r.host.messages[0].caption, "/games/XK12T5.K3");
    EXPECT_EQ(r.host.messages[0].icon, MessageIcon::Warning);
    EXPECT_EQ(r.doc->banners.size(), 12u) << section;
  }
  // Cut in the middle of the armies: the later armies keep their defaults, the discoveries theirs.
  const size_t midArmies = file.sectionStart.at("armies") + 5 * 8 + 2;
  // The cut leaves 5 * 8 + 2 = 42 bytes of the section: the whole records of armies 0 to 4 and the
  // two bytes of army 5's type.
  const ReadResult r =
      read(std::vector<uint8_t>(file.bytes.begin(), file.bytes.begin() + static_cast<long>(midArmies)));
  EXPECT_EQ(r.doc->armyCommander[4], 40);
  EXPECT_EQ(r.doc->armyType[5], 0) << "army 5's first field was the last read";
  EXPECT_EQ(r.doc->armyType[6], 15);
  EXPECT_EQ(r.doc->armyCol[6], 255);
  EXPECT_EQ(r.doc->discoveryKnownBy[6], 0u);
  // These are armies 0, 1 and 2. Armies 3 and 4 were read as well, but the player is not shown
  // them.
  EXPECT_EQ(r.doc->armyListCount, 3) << "no sort runs after the cut, but the armies read are listed";
}

TEST(ReadTurnFile, EveryCutOfASmallFileEndsCleanly) {
  auto src = test::makeTurnSource(3);
  src->armyCount() = 3;
  // Puts the armies in column 0, a real place, instead of marking them absent with 254.
  src->armyCol = {};
  src->charStatus[5] = 7;
  src->charKingdom[5] = 3;
  XkContent content(*src);
  content.characterRecords = {5};
  content.treasures = {1};
  content.tail.heraldryKingdoms = {};
  const XkFile file = test::writeXk(content);
  for (size_t n = 0; n < file.bytes.size(); ++n) {
    if (n == file.sectionStart.at("tail")) continue;  // a file may end right after its marker
    const ReadResult r = read(std::vector<uint8_t>(file.bytes.begin(), file.bytes.begin() + static_cast<long>(n)));
    // A file shorter than the header fails. From the full header on the read counts as done,
    // whichever byte is the last, and the warning comes in both cases.
    EXPECT_EQ(r.ok, n >= kXkHeaderSize) << n;
    ASSERT_FALSE(r.host.messages.empty()) << n;
    EXPECT_EQ(r.host.messages.back().text, kPrematureEndMessage) << n;
  }
}

TEST(ReadTurnFile, RecordsNumberedOutsideTheTablesAreReadAndDropped) {
  auto src = test::makeTurnSource(5);
  CVordaDoc& s = *src;
  s.treasureType[0] = 95;  // a type without a name slot
  s.treasureHolder[0] = 3;
  // The file's discovery record holds a number and a name but no mask, so the bit checked at the
  // end can come only from the reader.
  s.discoveryKnownBy[5] = 0;
  setSlotText(s.discoveryName[5], "Sextant");
  XkContent content(s);
  content.characterRecords = {3};
  content.treasures = {0};
  content.discoveries = {5};
  XkFile file = test::writeXk(content);
  // Put records numbered 252, column 31, feature 240, treasure 253 and discovery 70 in front of the real ones,
  // the last section first so that the earlier offsets stay valid.
  auto insert = [&file](const char* section, std::vector<uint8_t> record) {
    const auto at = file.bytes.begin() + static_cast<long>(file.sectionStart.at(section));
    file.bytes.insert(at, record.begin(), record.end());
  };
  // The sum is 79 bytes, one character record of a large game. The reader has to consume the whole
  // of a record it cannot store, or it would take the next record's number from the middle of this
  // one.
  std::vector<uint8_t> character(1 + 2 + 32 + 4 + 6 + 3 + 2 + 2 + 5 + 10 + 10 + 2, 1);
  character[0] = 252;
  insert("discoveries", {70, 3, 'B', 'a', 'd'});
  insert("treasures", {253, 80, 9, 3, 0, 2, 'N', 'o'});
  insert("features", {240, 1, 2, 0, 0, 3, 4, 5});
  insert("provinces", {31, 2, 1, 'X', 0, 0, 0, 0, 0, 255, 3});
  insert("characters", character);
  ReadResult r = read(file.bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.host.messages.empty());
  EXPECT_EQ(r.doc->knownFeatureCount, 0);
  EXPECT_EQ(r.doc->treasureType[0], 95);
  // Type 80 is a valid type, but its name came with treasure 253 and is dropped together with that
  // record.
  EXPECT_EQ(slotText(r.doc->treasureTypeName[80]), "?Treasure?");
  EXPECT_EQ(r.doc->heldTreasureCount, 1);
  EXPECT_EQ(slotText(r.doc->discoveryName[5]), "Sextant");
  EXPECT_EQ(r.doc->discoveryKnownBy[5], 1u << 3);
}

TEST(ReadTurnFile, LongNamesKeepWhatFits) {
  auto src = test::makeTurnSource(5);
  XkContent content(*src);
  // The name has 19 characters and a slot holds 15, so it is cut after "Ma". The rest must still
  // be consumed, and the next character's name must stay empty.
  content.nameText[7] = "Maximilianus Magnus";
  setSlotText(src->provinceName[1][1], "x");
  content.provinceNameText[{1, 1}] = std::string(40, 'p');
  content.ownerMarks[{1, 1}] = 254;
  content.provinces = {{1, 1}};
  const ReadResult r = read(test::writeXk(content).bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(slotText(r.doc->charName[7]), "Maximilianus Ma");
  EXPECT_EQ(slotText(r.doc->provinceName[1][1]), std::string(30, 'p'));
  EXPECT_EQ(slotText(r.doc->charName[8]), "");
}

// A file that ends after the titles, before the suffixes are complete, leaves the titles as the file holds them
// (the length byte first); a full 16-byte field still shows no more than the 15 characters a slot can hold.
TEST(ReadTurnFile, TitlesLeftUnconvertedByACutHoldFifteenCharactersAtMost) {
  auto src = test::makeTurnSource(5);
  setSlotText(src->kingTitle[2], "Grand Archduke!");
  setSlotText(src->kingTitle[4], "Lord");
  const XkFile file = test::writeXk(XkContent(*src));
  const size_t suffixes = file.sectionStart.at("titles") + kKingdomSlots * sizeof(Name16);
  // The suffixes are missing wholly, but for one byte, or by one byte. In each case the conversion
  // has not run: the length byte 15 shows as the first character and takes the place of the "!",
  // leaving 14 letters and blanks of the title.
  for (const size_t cut : {suffixes, suffixes + 1, suffixes + kKingdomSlots * sizeof(Name16) - 1}) {
    const ReadResult r = read({file.bytes.begin(), file.bytes.begin() + static_cast<long>(cut)});
    EXPECT_EQ(slotText(r.doc->kingTitle[2]), "\x0FGrand Archduke") << cut;
    EXPECT_EQ(slotText(r.doc->kingTitle[4]), "\x04Lord") << cut;
    EXPECT_EQ(slotText(r.doc->kingSuffix[2]), "") << cut;
  }
}

TEST(ReadTurnFile, AWrongEndMarkerIsReportedAndTheTailStillRead) {
  auto src = test::makeTurnSource(5);
  src->levelAbility[0][0] = 4;
  XkContent content(*src);
  content.endMarker = 123;
  content.tail.levelAbility = true;
  const ReadResult r = read(test::writeXk(content).bytes);
  ASSERT_TRUE(r.ok);
  // The marker is reported with the value found, but it does not stop the read: the level table
  // behind it still arrives.
  EXPECT_EQ(r.host.messageTexts(), std::vector<std::string>{"Grr != 123"});
  EXPECT_EQ(r.doc->levelAbility[0][0], 4);
}

TEST(ReadTurnFile, HeraldryRecordsEndAtAKingdomOutsideTheGame) {
  auto src = test::makeTurnSource(5);
  src->heraldry.assign(12, {});
  src->heraldry[1][5] = 9;
  XkContent content(*src);
  content.tail.heraldryKingdoms = {1};
  // The game's kingdoms are 0 to 11, so 12 is the first number that ends the heraldry records. The
  // file may stop right there without a warning.
  content.tail.heraldryEndKingdom = 12;
  XkFile file = test::writeXk(content);
  file.bytes.pop_back();
  file.bytes.pop_back();  // nothing follows the ending record
  const ReadResult r = read(file.bytes);
  ASSERT_TRUE(r.ok);
  EXPECT_TRUE(r.host.messages.empty());
  EXPECT_EQ(r.doc->heraldry[1][5], 9);
}

TEST(ReadTurnFile, The16005RightAfterTheArmyTypesIsPassedOver) {
  auto src = test::makeTurnSource(5);
  src->levelAbility[0][0] = 4;
  XkContent content(*src);
  content.tail.levelAbility = true;
  XkFile file = test::writeXk(content);
  // Drop the word between the army types and the 16005 block: the 16005 is now the word read into m first.
  const auto at = file.bytes.begin() + static_cast<long>(file.sectionStart.at("tail") + 2 * 30 * 15);
  // The tail starts with 2 * 30 * 15 = 900 bytes of army types, two for each province of the 30 by
  // 15 grid, and the two bytes erased are the ones after them.
  file.bytes.erase(at, at + 2);
  const ReadResult r = read(file.bytes);
  // The 4 in the file is not stored, because a 16005 taken as that first word no longer announces
  // the level table.
  EXPECT_EQ(r.doc->levelAbility[0][0], 0);
}

TEST(ReadTurnFile, AnOverdrawnAccountIsReportedFromVersionSeventeen) {
  for (int version : {16, 17}) {
    auto src = test::makeTurnSource(5);
    src->fileVersion = static_cast<int16_t>(version);
    src->kingdomOverdrawn[3] = 1;
    const ReadResult r = read(test::writeXk(XkContent(*src)).bytes);
    ASSERT_TRUE(r.ok);
    const std::vector<std::string> messages = r.host.messageTexts();
    // Comparing with version == 17 checks both directions in one line: the message must be the
    // last one for 17 and must not be for 16.
    EXPECT_EQ(messages.back() == " ARG! Your account dropped below $0.00!", version == 17) << version;
  }
}

// A stream of zeros that never ends, as a device chosen by mistake gives.
class EndlessZeros : public std::streambuf {
 protected:
  // Each refill hands out the same 4096 zeros. The returned 0 is a character and not the
  // end-of-file value, so a reader that waited for the end of this stream would never return.
  int_type underflow() override {
    setg(zeros_, zeros_, zeros_ + sizeof(zeros_));
    return 0;
  }

 private:
  char zeros_[4096] = {};
};

TEST(ReadTurnFile, AnEndlessStreamIsReadOnlyAsFarAsATurnFileCanReach) {
  EndlessZeros zeros;
  std::istream in(&zeros);
  CVordaDoc doc;
  RecordingHost host;
  EXPECT_FALSE(readTurnFile(doc, in, host));
  // A header of zeros has the due year 0. It also has a kingdom count of 0, so this message shows
  // that the year is checked before the counts.
  EXPECT_EQ(host.messageTexts(), std::vector<std::string>{"First, decode the data file!"});
}

TEST(ReadTurnFile, ReadsFromAStream) {
  auto src = test::makeTurnSource(5);
  const XkFile file = test::writeXk(XkContent(*src));
  std::istringstream in(std::string(file.bytes.begin(), file.bytes.end()));
  CVordaDoc doc;
  RecordingHost host;
  // Goes through the stream function, while read() above hands over the bytes directly. The game
  // number 42 is a header value that makeTurnSource sets.
  EXPECT_TRUE(readTurnFile(doc, in, host));
  EXPECT_EQ(doc.gameNumber(), 42);
}

}  // namespace
}  // namespace vorda

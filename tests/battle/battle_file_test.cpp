/*
 * Pins the layout of a saved battle to one example, byte for byte, and checks how damaged input
 * and failing disk access are handled. battleFileBytes and readBattleFile convert between the
 * set-up with its two army lists and a string in memory, while saveBattleFile and loadBattleFile
 * do the same with a file on disk. The game number goes into the bytes and must match on reading.
 * Refusals are reported through the host, whose recorded messages the tests compare, and must
 * leave the caller's set-up and lists as they were.
 */
#include "battle/battle_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

CBattleArmy army(int16_t race, int16_t type, int16_t quality, int16_t fanatical) {
  CBattleArmy a;
  a.race = race;
  a.type = type;
  a.quality = quality;
  a.fanatical = fanatical;
  return a;
}

// Reading with >> skips any run of blanks, so the pieces of a long literal may be joined with or
// without extra spaces as long as two digits stay together.
std::string bytesOf(const std::string& hex) {
  std::istringstream in(hex);
  std::string out;
  std::string pair;
  while (in >> pair) out += static_cast<char>(std::stoi(pair, nullptr, 16));
  return out;
}

// Binary mode keeps line-end bytes from being translated on platforms that do so. A file that
// cannot be opened gives an empty string.
std::string readAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every stored field holds a different value, so that a field written in the wrong place shows.
struct Example {
  Example() {
    s.attacker.commander = "12";
    s.defender.commander = "254";
    s.provinceCol = 11;
    s.provinceRow = 2;
    s.frontMin = 3;
    s.frontMax = 6;
    s.attacker.leaderRace = 1;
    s.defender.leaderRace = 3;
    s.attacker.exploration = 40;
    s.defender.exploration = 100;
    s.attacker.fanaticalFrontUnit = 1;
    s.attacker.homeProvince = 1;
    s.duelChance = 30;
    s.attacker.oratory = 25;
    s.defender.oratory = 5;
    s.attacker.phantasmChance = 50;
    s.attacker.spellLevel = 3;
    s.defender.phantasmChance = 10;
    s.defender.spellLevel = 2;
    s.attackerDuelVictory = 70;
    s.defender.alignment = 5;
    s.attacker.alignment = 1;
    s.attacker.tana = 4;
    s.terrain = 3;
    // As a word with the low byte first, 1203 is b3 04, since 4 x 256 + 179 = 1203.
    s.provinceNumber = 1203;
    s.attacker.dr = 2;
    s.defender.dr = 1;
    attackers.append(army(1, 1, 3, 0));
    attackers.append(army(0, 4, 2, 25));
    attackers.append(army(2, 2, 4, 0));
    attackers.append(army(4, 11, 5, 0));
    defenders.append(army(3, 3, 2, 0));
    defenders.append(army(0, 0, 2, 0));
    defenders.append(army(6, 13, 8, 100));
  }
  CBattleSetup s;
  BattleArmyList attackers;
  BattleArmyList defenders;
};

// Words are two bytes, low byte first, and a commander's text follows its length. The sides do not
// always alternate: the defender's alignment comes before the attacker's, and each side's phantasm
// chance is followed by its own spell level. An army takes four words: race, type, quality and
// fanatical chance.
const char* const kExampleHex =
    "01 00 00 10 0c 00"                                             // format words, game 12
    " 02 31 32 03 32 35 34"                                         // "12", "254"
    " 0b 00 02 00 03 00 06 00 01 00 03 00 28 00 64 00 01 00 00 00"  // words 1..10
    " 01 00 00 00 1e 00 19 00 05 00 32 00 03 00 0a 00 02 00 46 00"  // words 11..20
    " 05 00 01 00 04 00 00 00 03 00 b3 04 02 00 01 00"              // words 21..28
    " 04 00 01 00 01 00 03 00 00 00 00 00 04 00 02 00 19 00"        // attackers
    " 02 00 02 00 04 00 00 00 04 00 0b 00 05 00 00 00"
    " 03 00 03 00 03 00 02 00 00 00 00 00 00 00 02 00 00 00"  // defenders
    " 06 00 0d 00 08 00 64 00"
    " 4f 53 49 52";  // "OSIR"

void expectSameSetUp(const CBattleSetup& a, const CBattleSetup& b) {
  // Comparing the written bytes covers exactly the fields the file stores, so a field added to the
  // format is compared here without a change. The lists and the game number are the same on both
  // sides and cannot cause a difference.
  EXPECT_EQ(battleFileBytes(a, {}, {}, 0), battleFileBytes(b, {}, {}, 0));
}

void expectSameLists(const BattleArmyList& a, const BattleArmyList& b) {
  // The assertion guards the loop against unequal lengths. It leaves only this helper, so the
  // calling test goes on after a failure.
  ASSERT_EQ(a.count, b.count);
  for (int i = 0; i < a.count; ++i) {
    const CBattleArmy& x = a.entries[static_cast<size_t>(i)];
    const CBattleArmy& y = b.entries[static_cast<size_t>(i)];
    EXPECT_EQ(x.race, y.race);
    EXPECT_EQ(x.type, y.type);
    EXPECT_EQ(x.quality, y.quality);
    EXPECT_EQ(x.fanatical, y.fanatical);
  }
}

class BattleFile : public ::testing::Test {
 protected:
  // For a path that ends in a separator, parent_path removes just that separator and keeps the
  // folder itself.
  BattleFile() { dir = std::filesystem::path(temp_.dir()).parent_path(); }

  test::TempDir temp_;
  fs::path dir;
  test::RecordingHost host;
  // GoogleTest builds a new fixture for each test, so tests may change the example freely.
  Example example;
};

TEST_F(BattleFile, ExampleIsPinnedByteForByte) {
  const std::string bytes = battleFileBytes(example.s, example.attackers, example.defenders, 12);
  // 6 bytes of header, 7 for the two commanders, 56 for the 28 words, 2 + 32 for four attackers, 2
  // + 24 for three defenders and 4 for the end marker make 133.
  EXPECT_EQ(bytes.size(), 133U);
  EXPECT_EQ(bytes, bytesOf(kExampleHex));
}

TEST_F(BattleFile, SavesAndLoadsBack) {
  const fs::path path = dir / "battle.war";
  ASSERT_TRUE(saveBattleFile(path.string(), example.s, example.attackers, example.defenders, 12, host));
  EXPECT_EQ(readAll(path), bytesOf(kExampleHex));
  // A successful save must not leave its temporary file beside the result.
  EXPECT_FALSE(fs::exists(dir / "battle.war.tmp"));

  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  defenders.entries[0].appearances = 77;  // a working value: loading leaves it
  ASSERT_TRUE(loadBattleFile(path.string(), 12, setup, attackers, defenders, host));
  EXPECT_TRUE(host.messages.empty());
  expectSameSetUp(setup, example.s);
  expectSameLists(attackers, example.attackers);
  expectSameLists(defenders, example.defenders);
  EXPECT_EQ(defenders.entries[0].appearances, 77);
}

TEST_F(BattleFile, EmptyCommandersAndNoArmies) {
  CBattleSetup setup;
  const std::string bytes = battleFileBytes(setup, {}, {}, 7);
  // The parts are the header, two length bytes of zero, the 28 words, two army counts of zero and
  // the end marker: 72 bytes in all.
  EXPECT_EQ(bytes.size(), 6U + 2 + 56 + 2 + 2 + 4);
  EXPECT_EQ(bytes.substr(6, 2), std::string(2, '\0'));
  // The target starts with a commander and armies, so a reader that skipped empty values instead
  // of storing them would leave the old ones behind.
  example.s.attacker.commander = "x";
  ASSERT_TRUE(readBattleFile(bytes, 7, example.s, example.attackers, example.defenders, host));
  EXPECT_EQ(example.s.attacker.commander, "");
  EXPECT_EQ(example.attackers.count, 0);
  EXPECT_EQ(example.defenders.count, 0);
}

TEST_F(BattleFile, LongCommanderTextIsCountedWithSixteenBits) {
  example.s.attacker.commander = std::string(300, '7');
  const std::string bytes = battleFileBytes(example.s, example.attackers, example.defenders, 12);
  // A short text has a single length byte, as in the example. Here ff announces a 16-bit length,
  // and 300 is 0x012c, stored as 2c 01.
  EXPECT_EQ(bytes.substr(6, 3), bytesOf("ff 2c 01"));
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  ASSERT_TRUE(readBattleFile(bytes, 12, setup, attackers, defenders, host));
  EXPECT_EQ(setup.attacker.commander, example.s.attacker.commander);
  // The defender's text comes right after the 300 characters, so it reads correctly only if the
  // long length was taken in full.
  EXPECT_EQ(setup.defender.commander, "254");
}

TEST_F(BattleFile, SpellLevelsAreHeldToNine) {
  example.s.attacker.spellLevel = 40;
  example.s.defender.spellLevel = -3;
  const std::string bytes = battleFileBytes(example.s, example.attackers, example.defenders, 12);
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  ASSERT_TRUE(readBattleFile(bytes, 12, setup, attackers, defenders, host));
  // The limits are checked over a round trip, 40 becoming 9 and -3 becoming 0, so the test does
  // not fix whether writing or reading applies them.
  EXPECT_EQ(setup.attacker.spellLevel, 9);
  EXPECT_EQ(setup.defender.spellLevel, 0);
}

TEST_F(BattleFile, EndMarkerIsNotExamined) {
  std::string bytes = bytesOf(kExampleHex);
  // This leaves 129 bytes, the shortest form of the example that is accepted.
  bytes.resize(bytes.size() - 4);
  CBattleSetup setup;
  BattleArmyList attackers;
  BattleArmyList defenders;
  EXPECT_TRUE(readBattleFile(bytes, 12, setup, attackers, defenders, host));
}

// Each damaged file is refused with its message and changes nothing.
TEST_F(BattleFile, RefusalsLeaveTheSetUpUnchanged) {
  struct Case {
    const char* name;
    size_t offset;      // where to patch the example
    const char* patch;  // hex bytes written there
    std::string_view message;
  };
  // Offsets: 0 format words, 4 game number, 13 the 28 words, 69 attacker count, 71 the first attacker entry,
  // 103 defender count.
  const Case cases[] = {
      {"first word 2", 0, "02 00", kBattleFileWrongFormat},    {"second word", 2, "00 00", kBattleFileWrongFormat},
      {"other game", 4, "0d 00", kBattleFileOtherGame},        {"33 attackers", 69, "21 00", kBattleFileWrongFormat},
      {"negative count", 69, "ff ff", kBattleFileWrongFormat}, {"33 defenders", 103, "21 00", kBattleFileWrongFormat},
      {"race 13", 71, "0d 00", kBattleFileWrongFormat},        {"negative race", 71, "ff ff", kBattleFileWrongFormat},
      {"type 21", 73, "15 00", kBattleFileWrongFormat},        {"quality 9", 75, "09 00", kBattleFileWrongFormat},
  };
  // The example itself holds an army of quality 8 and is accepted, so quality 9 is the first value
  // past the limit. The bytes ff ff read as -1, which shows that counts and races are checked from
  // below as well.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string bytes = bytesOf(kExampleHex);
    const std::string patch = bytesOf(c.patch);
    // The patch replaces as many bytes as it brings, so the offsets of everything behind it stay
    // valid.
    bytes.replace(c.offset, patch.size(), patch);
    Example target;
    // The file says 12 here. The commander comes before the army lists, so a reader that stored
    // values as it went would already have overwritten 99 when it met a bad race or quality.
    target.s.attacker.commander = "99";
    test::RecordingHost recorder;
    EXPECT_FALSE(readBattleFile(bytes, 12, target.s, target.attackers, target.defenders, recorder));
    ASSERT_EQ(recorder.messages.size(), 1U);
    EXPECT_EQ(recorder.messages[0].text, c.message);
    EXPECT_EQ(recorder.messages[0].caption, "Vorda");
    const Example untouched;
    EXPECT_EQ(target.s.attacker.commander, "99");
    expectSameLists(target.attackers, untouched.attackers);
    expectSameLists(target.defenders, untouched.defenders);
  }
}

TEST_F(BattleFile, EveryCutShortFileIsRefused) {
  const std::string whole = bytesOf(kExampleHex);
  // The sizes run from 0 to 128. At 129 only the end marker is gone, and that is accepted, as the
  // test of the marker shows.
  for (size_t size = 0; size < whole.size() - 4; ++size) {
    Example target;
    test::RecordingHost recorder;
    // An assertion stops at the first size that is wrongly accepted instead of reporting each
    // further one.
    ASSERT_FALSE(readBattleFile(whole.substr(0, size), 12, target.s, target.attackers, target.defenders, recorder))
        << size;
    EXPECT_EQ(recorder.messageTexts(), std::vector<std::string>{std::string(kBattleFileWrongFormat)}) << size;
    expectSameSetUp(target.s, Example().s);
  }
}

TEST_F(BattleFile, MissingFileCannotBeOpened) {
  EXPECT_FALSE(loadBattleFile((dir / "none.war").string(), 12, example.s, example.attackers, example.defenders, host));
  // The message is the fixed text, a line break and the system's own reason, here the POSIX
  // wording for a missing file.
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{std::string(kBattleFileCantOpen) + "\r\nNo such file or directory"});
}

TEST_F(BattleFile, AFolderIsNeitherLoadedNorReplaced) {
  const fs::path path = dir / "folder.war";
  // The inner folder makes the target non-empty, and its survival shows that the failed save did
  // not clear the way for itself.
  fs::create_directories(path / "inside");
  EXPECT_FALSE(loadBattleFile(path.string(), 12, example.s, example.attackers, example.defenders, host));
  EXPECT_FALSE(saveBattleFile(path.string(), example.s, example.attackers, example.defenders, 12, host));
  EXPECT_TRUE(fs::exists(path / "inside"));
  EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{std::string(kBattleFileCantOpen) + "\r\nIs a directory",
                                                           std::string(kBattleFileCantWrite) + "\r\nIs a directory"}));
}

TEST_F(BattleFile, AFailedSaveGivesTheReasonAndLeavesNoTemporaryFile) {
  EXPECT_FALSE(
      saveBattleFile((dir / "no" / "such.war").string(), example.s, example.attackers, example.defenders, 12, host));
  EXPECT_EQ(host.messageTexts(),
            std::vector<std::string>{std::string(kBattleFileCantWrite) + "\r\nNo such file or directory"});
  // Neither the missing folder nor any part of the file may have been created on the way to the
  // failure.
  EXPECT_TRUE(fs::is_empty(dir));
}

}  // namespace
}  // namespace vorda

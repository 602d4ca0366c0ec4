/*
 * Compares two turns of one game and kingdom and checks the list of differences. turnNine() builds
 * the starting state, and a test alters the newer copy before compareTurns() is given the newer
 * turn first and the older second. The result holds either a refusal or changes in group order,
 * with the place and character they concern. turnChangesText() then turns that result into lines
 * under a title and group headings.
 */
#include "reports/turn_changes.h"

#include <gtest/gtest.h>

#include "check_test_document.h"

namespace vorda {
namespace {

using test::addArmy;
using test::addOwnCharacter;
using test::kPlayer;
using test::setProvince;

constexpr int kBob = 40;
constexpr int kSpy = 80;
constexpr int kStranger = 81;

// Turn 9 of game 7, with the province 0605, Bob and his army, a foreign spy in sight and a treasure.
std::unique_ptr<CVordaDoc> turnNine() {
  auto doc = test::makeCheckDocument();
  CVordaDoc& d = *doc;
  d.gameNumber() = 7;
  d.pathName = "/games/XK7T9.K3";
  // Without any results lines the treasury figures count as not known, whatever the fields below
  // hold.
  d.resultsLines = {"the moderator's text"};
  d.treasuryGold = 500;
  d.expectedRevenues = 120;
  setProvince(d, 5, 4, "Westmarch", 0);
  setProvince(d, 6, 4, "Eastmarch", 0, kPlayer);
  d.provinceTax[6][4] = 9;
  addOwnCharacter(d, kPlayer, "Aldric", 6, 4);
  addOwnCharacter(d, kBob, "Bob", 6, 4);
  setSlotText(d.charName[kSpy], "Spy");
  d.charCol[kSpy] = 5;
  d.charRow[kSpy] = 4;
  // He has a name but no place yet, so putting him in 0705 later makes him come into sight.
  setSlotText(d.charName[kStranger], "Stranger");
  addArmy(d, kBob, 6, 4, 1);
  addArmy(d, 254, 6, 4, 0);
  d.treasureCount() = 3;
  d.treasureHolder = {};
  // 254 means that no one holds the treasure, so treasure 1 is the one held at the start.
  d.treasureHolder.fill(254);
  d.treasureHolder[1] = kBob;
  d.treasureType[1] = 20;
  setSlotText(d.treasureTypeName[20], "Elven Bow");
  return doc;
}

std::vector<std::string> texts(const TurnComparison& comparison) {
  std::vector<std::string> out;
  for (const TurnChange& change : comparison.changes) out.push_back(change.text);
  return out;
}

TEST(TurnChanges, ATurnAgainstItselfHasNoChanges) {
  const auto doc = turnNine();
  const TurnComparison comparison = compareTurns(*doc, *doc);
  EXPECT_TRUE(comparison.refusal.empty());
  EXPECT_TRUE(comparison.changes.empty());
  EXPECT_EQ(turnChangesText(*doc, comparison),
            (std::vector<std::string>{"What changed from turn 9 to turn 9 (game 7, kingdom 3)", "Nothing changed."}));
}

TEST(TurnChanges, TurnsOfAnotherGameOrKingdomAreRefused) {
  const auto older = turnNine();
  auto newer = turnNine();
  newer->pathName = "/games/XK8T10.K3";
  newer->gameNumber() = 8;
  TurnComparison comparison = compareTurns(*newer, *older);
  EXPECT_EQ(comparison.refusal, "The turns cannot be compared: XK8T10.K3 belongs to game 8 and XK7T9.K3 to game 7");
  EXPECT_TRUE(comparison.changes.empty());
  // A refusal is the whole text; no title goes before it.
  EXPECT_EQ(turnChangesText(*newer, comparison), std::vector<std::string>{comparison.refusal});
  newer->gameNumber() = 7;
  newer->playerKingdom = 4;
  newer->pathName = "/games/XK7T10.K4";
  comparison = compareTurns(*newer, *older);
  EXPECT_EQ(comparison.refusal, "The turns cannot be compared: XK7T10.K4 is kingdom 4's turn and XK7T9.K3 kingdom 3's");
}

TEST(TurnChanges, ListsEveryKindOfChangeByGroupWithWhereToLook) {
  const auto older = turnNine();
  auto newer = turnNine();
  CVordaDoc& d = *newer;
  d.turnNumber() = 10;
  d.treasuryGold = 430;
  d.provinceOwner[5][4] = 5;
  // A negative value carries an exact tax one below its size, so -13 reads as 12, while the older
  // 0 is shown by word and level.
  d.provinceTax[5][4] = -13;
  d.provinceTax[6][4] = 11;
  d.charCol[kBob] = 5;
  d.armyCol[0] = 5;
  d.armyQuality[0] = 0;
  // The list is cut to one army but the numbering goes on, so the army added next is number 2 and
  // is not taken for the garrison, number 1.
  d.armyListCount = 1;  // the garrison is out of sight
  addArmy(d, 254, 5, 4, 2, 2);
  // 255 in both coordinates puts him out of sight; the change then names the province where the
  // older turn had him.
  d.charCol[kSpy] = d.charRow[kSpy] = 255;
  d.charCol[kStranger] = 6;
  d.charRow[kStranger] = 4;
  d.charKingdom[90] = kPlayer;
  setSlotText(d.charName[90], "Hireling");
  d.charCol[90] = 6;
  d.charRow[90] = 4;
  // Treasure 1 passes from Bob to no one and treasure 2 from no one to the king. They share type
  // 20 but are matched by number, so this is one loss and one gain, not a change of holder.
  d.treasureHolder[1] = 254;
  d.treasureHolder[2] = kPlayer;
  d.treasureType[2] = 20;
  // The mask has one bit per kingdom; setting the player's bit makes discovery 4 count as gained.
  d.discoveryKnownBy[4] = 1u << kPlayer;
  const TurnComparison comparison = compareTurns(d, *older);
  const std::vector<std::string> expected = {
      "Gold in treasury: 500 -> 430",
      "0605 Westmarch: owner unknown -> 5; tax Poor (level 0) -> 12",
      "0705 Eastmarch: tax 9 -> 11",
      "Dpl 0th Bowmen: quality Avg -> Dpl; moved from 0705 Eastmarch to 0605 Westmarch",
      "Avg 1st Garrison: vanished, last seen in 0705 Eastmarch",
      "Avg 2nd Axemen: appeared in 0605 Westmarch, mercenaries",
      "Bob (#40) moved from 0705 Eastmarch to 0605 Westmarch",
      "Hireling (#90) joined the kingdom in 0705 Eastmarch",
      "Spy (#80) went out of sight, last seen in 0605 Westmarch",
      "Stranger (#81) came into sight in 0705 Eastmarch",
      "2 Elven Bow gained, held by Aldric (#3)",
      "1 Elven Bow lost, last held by Bob (#40)",
      "Gained: Greek Fire (+1 skill in Navigation)",
  };
  EXPECT_EQ(texts(comparison), expected);
  const std::vector<ChangeGroup> groups = {ChangeGroup::Treasury,
                                           ChangeGroup::Provinces,
                                           ChangeGroup::Provinces,
                                           ChangeGroup::Armies,
                                           ChangeGroup::Armies,
                                           ChangeGroup::Armies,
                                           ChangeGroup::OwnCharacters,
                                           ChangeGroup::OwnCharacters,
                                           ChangeGroup::ForeignCharacters,
                                           ChangeGroup::ForeignCharacters,
                                           ChangeGroup::Treasures,
                                           ChangeGroup::Treasures,
                                           ChangeGroup::Discoveries};
  // A failed comparison above does not stop the test, so the second bound keeps this loop from
  // reading past the end of a short list.
  for (size_t i = 0; i < groups.size() && i < comparison.changes.size(); ++i) {
    EXPECT_EQ(comparison.changes[i].group, groups[i]) << expected[i];
  }
  // A thing that is gone points to where it was last seen; an own army selects its leader.
  const TurnChange& spy = comparison.changes[8];
  // Column 5 comes from the older turn, as the newer one holds 255 for him.
  EXPECT_EQ(spy.col, 5);
  EXPECT_EQ(spy.character, kSpy);
  const TurnChange& bowmen = comparison.changes[3];
  // For an army that moved, the place is the new column 5, not the old column 6.
  EXPECT_EQ(bowmen.col, 5);
  EXPECT_EQ(bowmen.character, kBob);
  EXPECT_EQ(comparison.changes[1].character, kNoCharacter);
  const std::vector<std::string> text = turnChangesText(d, comparison);
  EXPECT_EQ(text[0], "What changed from turn 9 to turn 10 (game 7, kingdom 3)");
  // A group's heading follows an empty line, and its changes are indented by two blanks.
  EXPECT_EQ(std::vector<std::string>(text.begin() + 1, text.begin() + 5),
            (std::vector<std::string>{"", "Treasury", "  Gold in treasury: 500 -> 430", ""}));
}

TEST(TurnChanges, TreasuryFiguresWithoutAResultsTextAreNotKnown) {
  const auto older = turnNine();
  auto newer = turnNine();
  // Clearing the lines is enough: the newer figures still equal the older ones, yet all three are
  // listed as changed.
  newer->resultsLines.clear();
  EXPECT_EQ(texts(compareTurns(*newer, *older)),
            (std::vector<std::string>{"Gold in treasury: 500 -> not known", "Expected revenues: 120 -> not known",
                                      "Expected expenses: 0 -> not known"}));
}

}  // namespace
}  // namespace vorda

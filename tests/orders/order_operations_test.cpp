/*
 * Exercises the life of an order record: set-up, clearing, copying of lists, records nested for
 * characters brought in during a phase, and the map position at each phase. A nested record hangs
 * on the attachment of the phase that brings its character in and starts one phase later.
 * Positions follow from the moves of earlier phases, and placeNestedOrders carries them down
 * through the nested records, so its tests arrange all moves before calling it.
 */
#include "orders/order_operations.h"

#include <gtest/gtest.h>

#include "orders/order_fixture.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::kFixtureLord;
using test::makeOrdersDoc;
using test::setOrder;

// Both phases at -1 mark a record as not yet set up. If either differs, initialiseOrders leaves
// the record alone, as the test with lastPhase 4 shows.
CharacterOrders neverSetUp() {
  CharacterOrders record;
  record.firstPhase = -1;
  record.lastPhase = -1;
  return record;
}

TEST(InitialiseOrders, GivesFivePhasesOfNoOrder) {
  auto doc = makeOrdersDoc();
  CharacterOrders record = neverSetUp();
  // A leftover move order, which set-up must replace with kNoOrder.
  record.action[2] = 0;
  initialiseOrders(*doc, record, kFixtureLord);
  EXPECT_EQ(record.firstPhase, 0);
  EXPECT_EQ(record.lastPhase, 4);
  for (int p = 0; p < kPhaseCount; ++p) {
    EXPECT_EQ(record.action[p], kNoOrder);
    EXPECT_EQ(record.target[p], 0);
    EXPECT_EQ(record.attachment[p].listKind, 255);
  }
}

TEST(InitialiseOrders, LeavesARecordThatWasSetUp) {
  auto doc = makeOrdersDoc();
  CharacterOrders record = neverSetUp();
  record.lastPhase = 4;  // acts in no phase, but was set up
  record.action[0] = 0;
  initialiseOrders(*doc, record, kFixtureLord);
  EXPECT_EQ(record.firstPhase, -1);
  EXPECT_EQ(record.action[0], 0);
}

TEST(InitialiseOrders, LimitsTheCharacterCreatedThisTurnInEarlyTurns) {
  struct Case {
    int turn;
    int expectedLast;
  };
  // The expected last phase equals (turn - 1) / 2 held within 0 to 4: turn 6 gives 2, turn 9 gives
  // 4, and turns of zero or below give 0.
  for (const Case& c :
       {Case{1, 0}, Case{2, 0}, Case{3, 1}, Case{4, 1}, Case{6, 2}, Case{8, 3}, Case{9, 4}, Case{0, 0}, Case{-7, 0}}) {
    auto doc = makeOrdersDoc();
    doc->turnNumber() = static_cast<int16_t>(c.turn);
    CharacterOrders created = neverSetUp();
    // The index equal to characterCount(), 90 here, stands for the character created this turn.
    // Index 89 below is an ordinary character and gets all five phases on any of these turns.
    initialiseOrders(*doc, created, doc->characterCount());
    EXPECT_EQ(created.lastPhase, c.expectedLast) << "turn " << c.turn;
    CharacterOrders other = neverSetUp();
    initialiseOrders(*doc, other, doc->characterCount() - 1);
    EXPECT_EQ(other.lastPhase, 4) << "turn " << c.turn;
  }
}

TEST(ClearOrders, ReleasesNestedHeroesAndKeepsTheSpecialPlan) {
  CharacterOrders record;
  record.firstPhase = 0;
  record.lastPhase = 4;
  record.specialPlan = {{9, 0, std::nullopt}};
  setOrder(record, 0, 5, 57, 2);
  CharacterOrders* hero = createNestedOrders(record, 0, 1, 1);
  ASSERT_NE(hero, nullptr);
  setOrder(*hero, 1, 5, 58, 1);
  // A second level below the hero, so clearing the outer record has to release a chain and not
  // just one record.
  ASSERT_NE(createNestedOrders(*hero, 1, 1, 1), nullptr);
  record.attachment[3].list = OrderList{{12, 0, std::nullopt}};
  record.attachment[3].extra = 9;

  // Clearing is not the same as set-up: targets become -1 and listKind 0, where initialiseOrders
  // leaves 0 and 255. The phases return to -1, so the record counts as never set up again.
  clearOrders(record);

  EXPECT_EQ(record.firstPhase, -1);
  EXPECT_EQ(record.lastPhase, -1);
  for (int p = 0; p < kPhaseCount; ++p) {
    EXPECT_EQ(record.action[p], kNoOrder);
    EXPECT_EQ(record.target[p], -1);
    EXPECT_EQ(record.detail[p], -1);
    EXPECT_FALSE(record.attachment[p].list.has_value());
    EXPECT_EQ(record.attachment[p].nested, nullptr);
    EXPECT_EQ(record.attachment[p].listKind, 0);
    EXPECT_EQ(record.attachment[p].extra, 0);
  }
  ASSERT_EQ(record.specialPlan.size(), 1u);
  EXPECT_EQ(record.specialPlan[0].value, 9);
}

TEST(CopyOrderList, DuplicatesSayTextsOfPlansOnly) {
  const OrderList plan = {{4, 0, std::string("I yield")}, {9, 0, std::nullopt}};
  // The second argument is the list kind. Kind 2 keeps the Say text, while kind 0 copies the same
  // entries without it.
  const OrderList planCopy = copyOrderList(plan, 2);
  EXPECT_EQ(planCopy.size(), 2u);
  EXPECT_EQ(planCopy[0].text, std::optional<std::string>("I yield"));
  EXPECT_FALSE(copyOrderList(plan, 0)[0].text.has_value());
}

TEST(CreateNestedOrders, StartsTheBroughtInCharacterInTheNextPhase) {
  CharacterOrders record;
  setOrder(record, 1, 5, 57, 3);
  record.attachment[1].nested = std::make_unique<CharacterOrders>();
  // A nested record with an old order is already attached; the call must leave none of it behind.
  record.attachment[1].nested->action[3] = 0;
  CharacterOrders* hero = createNestedOrders(record, 1, 6, 2);
  ASSERT_EQ(hero, record.attachment[1].nested.get());
  EXPECT_EQ(hero->firstPhase, 2);
  EXPECT_EQ(hero->lastPhase, 4);
  EXPECT_EQ(hero->startCol, 6);
  EXPECT_EQ(hero->startRow, 2);
  EXPECT_TRUE(hero->specialPlan.empty());
  for (int p = 0; p < kPhaseCount; ++p) EXPECT_EQ(hero->action[p], kNoOrder);
}

TEST(CreateNestedOrders, AttachesNothingInTheLastPhase) {
  CharacterOrders record;
  record.attachment[4].nested = std::make_unique<CharacterOrders>();
  // A character brought in during phase 4 would start in phase 5, which does not exist. The result
  // is null, and the record attached before is dropped as well.
  EXPECT_EQ(createNestedOrders(record, 4, 1, 1), nullptr);
  EXPECT_EQ(record.attachment[4].nested, nullptr);
}

TEST(PositionAtPhase, FollowsTheMovesOfEarlierPhases) {
  auto doc = makeOrdersDoc();  // code base 20; the lord stands at 4,4
  CharacterOrders& lord = doc->charOrders[kFixtureLord];
  lord.firstPhase = 0;
  lord.lastPhase = 4;
  // Action 0 is a move to a province code: 5 * 20 + 6 = 106 is column 5, row 6. The position asked
  // for is the one before the phase's own order, so phase 2 still gives 5,6 and only later phases
  // see 8,1.
  setOrder(lord, 0, 0, 5 * 20 + 6, 0);
  setOrder(lord, 1, 1, 0, 0);
  setOrder(lord, 2, 0, 8 * 20 + 1, 0);
  EXPECT_EQ(positionAtPhase(*doc, lord, kFixtureLord, 0).col, 4);
  EXPECT_EQ(positionAtPhase(*doc, lord, kFixtureLord, 2).col, 5);
  EXPECT_EQ(positionAtPhase(*doc, lord, kFixtureLord, 2).row, 6);
  EXPECT_EQ(positionAtPhase(*doc, lord, kFixtureLord, 4).col, 8);
  EXPECT_EQ(positionAtPhase(*doc, lord, kFixtureLord, 4).row, 1);
}

TEST(PositionAtPhase, StartsANestedRecordAtItsStart) {
  auto doc = makeOrdersDoc();
  CharacterOrders& lord = doc->charOrders[kFixtureLord];
  setOrder(lord, 0, 5, 57, 1);
  CharacterOrders* hero = createNestedOrders(lord, 0, 9, 8);
  // Character 57 has no place on the fixture's map, so 9,8 can only come from the start stored in
  // the nested record.
  const MapPosition at = positionAtPhase(*doc, *hero, 57, 2);
  EXPECT_EQ(at.col, 9);
  EXPECT_EQ(at.row, 8);
}

TEST(PlaceNestedOrders, PassesEachRecordThePositionBeforeItsPhase) {
  auto doc = makeOrdersDoc();  // the king stands at 2,3
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  king.firstPhase = 0;
  king.lastPhase = 4;
  for (int p = 0; p < kPhaseCount; ++p) setOrder(king, p, kNoOrder, 0, 0);
  setOrder(king, 0, 0, 5 * 20 + 5, 0);
  setOrder(king, 1, 5, 57, 1);
  // Nested records are created at 0,0 so that the later checks prove placeNestedOrders wrote the
  // positions.
  CharacterOrders* hero = createNestedOrders(king, 1, 0, 0);
  setOrder(*hero, 2, 0, 7 * 20 + 7, 0);
  setOrder(*hero, 3, 5, 58, 1);
  CharacterOrders* second = createNestedOrders(*hero, 3, 0, 0);
  setOrder(king, 4, 0, 1 * 20 + 1, 0);
  setOrder(king, 3, 5, 59, 1);
  CharacterOrders* third = createNestedOrders(king, 3, 0, 0);

  // The king moves to 5,5 in phase 0, so the hero of phase 1 starts there. The hero moves to 7,7
  // in phase 2, which is where his own recruit of phase 3 starts. The king's move in phase 4 comes
  // too late to affect anyone.
  placeNestedOrders(*doc);

  EXPECT_EQ(hero->startCol, 5);
  EXPECT_EQ(hero->startRow, 5);
  EXPECT_EQ(second->startCol, 7);
  EXPECT_EQ(second->startRow, 7);
  // The hero's move does not move the king who hired him.
  EXPECT_EQ(third->startCol, 5);
  EXPECT_EQ(third->startRow, 5);
}

TEST(PlaceNestedOrders, StopsAtTheFirstCharacterOfAnotherKingdom) {
  auto doc = makeOrdersDoc();
  // The player's list runs 3, 20, 41. With 20 in another kingdom the walk ends there, so the
  // scout's hero keeps 0,0 instead of getting the scout's 7,1.
  doc->charKingdom[test::kFixtureLord] = 5;
  CharacterOrders& scout = doc->charOrders[test::kFixtureScout];
  scout.firstPhase = 0;
  scout.lastPhase = 4;
  setOrder(scout, 0, 5, 57, 1);
  CharacterOrders* hero = createNestedOrders(scout, 0, 0, 0);
  placeNestedOrders(*doc);
  EXPECT_EQ(hero->startCol, 0);
  EXPECT_EQ(hero->startRow, 0);
}

TEST(PlaceNestedOrders, NeverWalksPastTheLastPhase) {
  auto doc = makeOrdersDoc();
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  // Phase limits far outside 0 to 4 must not lead to reads beyond the five phases. The king's
  // start is still taken from his place on the map, 2,3.
  king.firstPhase = -5;
  king.lastPhase = 100;
  placeNestedOrders(*doc);
  king.firstPhase = 2;
  placeNestedOrders(*doc);
  EXPECT_EQ(king.startCol, 2);
  EXPECT_EQ(king.startRow, 3);
}

}  // namespace
}  // namespace vorda

/*
 * Checks where characters stand after each phase of their orders and whom they meet there. Each
 * test starts from makeDocument, writes orders into the records and calls computeTimeline, which
 * gives one line per character with a position, a refused flag and a stopped flag for every step.
 * Step 0 is the position before any order, and step n + 1 shows the result of phase n.
 * findMeetings then compares one step of the timeline with a list of sightings, and meetingText
 * puts a meeting into words.
 */
#include "map/phase_timeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/order_codes.h"
#include "map_test_document.h"
#include "reports/foreign_sightings.h"

namespace vorda {
namespace {

using test::kPlayer;

constexpr int kLord = 20;
constexpr int kHero = 60;
constexpr int kRival = 50;  // a hero of kingdom 5

int code(int col, int row) { return col * 20 + row; }

// Resets the actions of all phases, so it has to come before the order() calls for the same
// record.
void giveOrders(CharacterOrders& record, int firstPhase = 0) {
  record.firstPhase = static_cast<int8_t>(firstPhase);
  record.lastPhase = 4;
  record.action.fill(kNoOrder);
}

// What target means depends on the action: a packed province code for a move, a character number
// for pursuing, trailing and hiring.
void order(CharacterOrders& record, int phase, int16_t action, int target, int detail = 0) {
  record.action[phase] = action;
  record.target[phase] = static_cast<int16_t>(target);
  record.detail[phase] = static_cast<int16_t>(detail);
}

// The king (3) and a lord (20) of the player's kingdom stand in 0606 (column 5, row 5, an odd row); the rival
// hero of kingdom 5 stands two hexes east, in 0806.
std::unique_ptr<CVordaDoc> makeDocument() {
  auto doc = test::makeMapDocument();
  test::knowWholeMap(*doc);
  setSlotText(doc->charName[kPlayer], "Aldric");
  setSlotText(doc->charName[kLord], "Osric");
  setSlotText(doc->charName[kHero], "Fingal");
  setSlotText(doc->charName[kRival], "Red Ivar");
  // The lord is added before the king and so comes first in myCharacters. The pursuit case needs
  // this order.
  test::placeMyCharacter(*doc, kLord, 5, 5);
  test::placeMyCharacter(*doc, kPlayer, 5, 5);
  test::placeCharacter(*doc, kRival, 7, 5, 5);
  giveOrders(doc->charOrders[kPlayer]);
  giveOrders(doc->charOrders[kLord]);
  return doc;
}

// The pointer leads into the given timeline, so the timeline must outlive it. A character without
// a line gives null.
const CharacterTimeline* lineOf(const PhaseTimeline& timeline, int character) {
  for (const CharacterTimeline& line : timeline.characters) {
    if (line.character == character) return &line;
  }
  return nullptr;
}

struct Place {
  int col;
  int row;
};

TEST(PhaseTimeline, OrdersMoveTheCharactersPhaseByPhase) {
  struct Case {
    const char* name;
    void (*orders)(CVordaDoc&);
    int character;
    std::vector<Place> at;  // steps 0..5
    int refusedStep;        // -1: none
  };
  const std::vector<Case> cases = {
      {"standing still", [](CVordaDoc&) {}, kPlayer, {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}}, -1},
      {"moves to neighbours",
       [](CVordaDoc& doc) {
         // The move of phase 0 shows from step 1 and that of phase 2 from step 3; in between the
         // character stays where he is.
         order(doc.charOrders[kPlayer], 0, order_code::kMove, code(6, 5));
         order(doc.charOrders[kPlayer], 2, order_code::kMove, code(6, 6));
       },
       kPlayer,
       {{5, 5}, {6, 5}, {6, 5}, {6, 6}, {6, 6}, {6, 6}},
       -1},
      {"a move to a province that is not a neighbour is refused",
       [](CVordaDoc& doc) { order(doc.charOrders[kPlayer], 1, order_code::kMove, code(8, 5)); },
       kPlayer,
       {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
       2},
      {"phases before the first phase do not count",
       [](CVordaDoc& doc) {
         giveOrders(doc.charOrders[kPlayer], 2);
         // Written after the reset but before first phase 2, so it must have no effect. Were it
         // followed, step 1 would show column 6 instead of 5.
         order(doc.charOrders[kPlayer], 0, order_code::kMove, code(6, 5));
         order(doc.charOrders[kPlayer], 2, order_code::kMove, code(4, 5));
       },
       kPlayer,
       {{5, 5}, {5, 5}, {5, 5}, {4, 5}, {4, 5}, {4, 5}},
       -1},
      {"a pursuer listed before the pursued follows him",
       [](CVordaDoc& doc) {
         // The lord is handled first, when the king has not yet moved, but must still end the same
         // phase in the king's new province: both stand at 6, 6 in step 1.
         order(doc.charOrders[kLord], 0, order_code::kPursue, kPlayer);
         order(doc.charOrders[kPlayer], 0, order_code::kMove, code(6, 6));
       },
       kLord,
       {{5, 5}, {6, 6}, {6, 6}, {6, 6}, {6, 6}, {6, 6}},
       -1},
      {"a foreign hero out of reach cannot be trailed",
       [](CVordaDoc& doc) { order(doc.charOrders[kLord], 3, order_code::kTrail, kRival); },
       kLord,
       {{5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}, {5, 5}},
       4},
      {"a hired hero appears with his hirer and follows his own orders",
       [](CVordaDoc& doc) {
         CharacterOrders& king = doc.charOrders[kPlayer];
         order(king, 1, order_code::kMove, code(6, 5));
         // The king moves in phase 1 and hires in phase 2, so the hero first appears at step 3, in
         // the king's new province 6, 5. Until then his position is 255, off the map.
         order(king, 2, order_code::kHire, kHero, 1);
         auto hero = std::make_unique<CharacterOrders>();
         giveOrders(*hero, 3);
         order(*hero, 3, order_code::kMove, code(7, 5));
         // The hero's orders hang on the attachment of the phase that hired him, which takes
         // ownership of them. They begin one phase later, so his own move shows at step 4.
         king.attachment[2].nested = std::move(hero);
       },
       kHero,
       {{255, 255}, {255, 255}, {255, 255}, {6, 5}, {7, 5}, {7, 5}},
       -1},
  };
  for (const Case& c : cases) {
    auto doc = makeDocument();
    c.orders(*doc);
    const PhaseTimeline timeline = computeTimeline(*doc);
    const CharacterTimeline* line = lineOf(timeline, c.character);
    // Ends the test before a missing line is dereferenced below.
    ASSERT_NE(line, nullptr) << c.name;
    for (int step = 0; step < kTimelineSteps; ++step) {
      EXPECT_EQ(line->at[step].col, c.at[step].col) << c.name << ", step " << step;
      EXPECT_EQ(line->at[step].row, c.at[step].row) << c.name << ", step " << step;
      // A refusal is flagged on the step after its phase: the bad move of phase 1 at step 2.
      // Comparing every step also catches flags set elsewhere.
      EXPECT_EQ(line->refused[step], step == c.refusedStep) << c.name << ", step " << step;
    }
  }
}

TEST(PhaseTimeline, ACharacterHasStoppedWhenNoOrderIsLeft) {
  auto doc = makeDocument();
  order(doc->charOrders[kPlayer], 1, order_code::kMove, code(6, 5));
  const PhaseTimeline timeline = computeTimeline(*doc);
  const CharacterTimeline& king = *lineOf(timeline, kPlayer);
  // The only order is in phase 1, so it still lies ahead at steps 0 and 1 and is done at step 2.
  // The lord has no orders and counts as stopped from the start.
  EXPECT_FALSE(king.stopped[0]);
  EXPECT_FALSE(king.stopped[1]);
  EXPECT_TRUE(king.stopped[2]);
  EXPECT_TRUE(lineOf(timeline, kLord)->stopped[0]);
}

TEST(PhaseTimeline, MeetingsNameTheForeignersSeenRecentlyWhereACharacterStands) {
  auto doc = makeDocument();
  // Two moves bring the king to column 7, row 5, where the rival stands, at step 2; at step 1 he
  // is one province short and meets no one.
  order(doc->charOrders[kPlayer], 0, order_code::kMove, code(6, 5));
  order(doc->charOrders[kPlayer], 1, order_code::kMove, code(7, 5));
  test::addArmy(*doc, kRival, 7, 5, 2);
  test::addArmy(*doc, kRival, 7, 5, 3);
  setSlotText(doc->provinceName[7][5], "Isric");
  std::vector<ForeignSighting> sightings = sightingsInTurn(*doc);
  // The rival himself and his two armies.
  ASSERT_EQ(sightings.size(), 3U);
  // One sighting is exactly at the age limit and the next is one turn past it. Only character 70
  // may therefore turn up in the text.
  sightings.push_back({SightingKind::Character, 70, 7, 7, 5, kMeetingMaxAge});
  sightings.push_back({SightingKind::Character, 71, 7, 7, 5, kMeetingMaxAge + 1});
  setSlotText(doc->charName[70], "Old Spy");
  const PhaseTimeline timeline = computeTimeline(*doc);

  EXPECT_TRUE(findMeetings(timeline, sightings, 1).empty());
  const std::vector<Meeting> met = findMeetings(timeline, sightings, 2);
  ASSERT_EQ(met.size(), 1U);
  // The step number serves as the phase number for the reader, counted from 1. Characters are
  // named one by one, while the armies of a kingdom are added up.
  EXPECT_EQ(meetingText(*doc, met[0]),
            "After phase 2: Aldric (3) in Isric (0806) meets Red Ivar (50), seen this turn, Old Spy (70), seen 2 "
            "turns ago, and 2 armies of kingdom 5");
}

TEST(PhaseTimeline, AHiredHeroIsNoLongerAForeignerToMeet) {
  auto doc = makeDocument();
  test::placeCharacter(*doc, kHero, 5, 5);
  CharacterOrders& king = doc->charOrders[kPlayer];
  order(king, 0, order_code::kHire, kHero, 1);
  // The nested record has to exist before giveOrders fills it in. It starts at phase 1, right
  // after the hire in phase 0.
  king.attachment[0].nested = std::make_unique<CharacterOrders>();
  giveOrders(*king.attachment[0].nested, 1);
  const PhaseTimeline timeline = computeTimeline(*doc);
  const std::vector<ForeignSighting> sightings = sightingsInTurn(*doc);
  EXPECT_EQ(findMeetings(timeline, sightings, 0).size(), 2U);  // the king and the lord meet the wandering hero
  // The sighting list has not changed; the hero drops out because the timeline has him hired by
  // step 1.
  EXPECT_TRUE(findMeetings(timeline, sightings, 1).empty());
}

}  // namespace
}  // namespace vorda

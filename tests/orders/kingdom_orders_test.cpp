/*
 * Checks the king's own orders: the list of kings, treaties, the vote and a new king's abilities.
 * The dialog models are filled from the document when built, changed in memory, and written back
 * by ok, which in the new abilities case can refuse and leave the document alone. The tests
 * therefore look at the document's fields, its modified flag, the hints sent to observers and the
 * messages shown by the host. The fixture's king is kingdom 3 of 12.
 */
#include "orders/kingdom_orders.h"

#include <gtest/gtest.h>

#include "orders/new_abilities_model.h"
#include "orders/order_fixture.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::makeOrdersDoc;

// Lives on the test's stack and is registered by pointer, so a test takes it off the document
// again before it goes out of scope.
struct HintRecorder : DocumentObserver {
  std::vector<int> hints;
  void onUpdate(int hint) override { hints.push_back(hint); }
};

std::vector<int> kingdomsOf(const std::vector<KingLine>& lines) {
  std::vector<int> kingdoms;
  for (const KingLine& line : lines) kingdoms.push_back(line.kingdom);
  return kingdoms;
}

// Clears first because a new model starts with the document's mask selected. Lines are found by
// kingdom number, since the player's own kingdom is missing from the list and shifts the later
// indexes; a number that is not listed is passed over.
void choose(TreatyModel& model, std::initializer_list<int> kingdoms) {
  model.clearAll();
  for (std::size_t i = 0; i < model.lines().size(); ++i) {
    for (int kd : kingdoms) {
      if (model.lines()[i].kingdom == kd) model.setSelected(i, true);
    }
  }
}

// With an empty title two blanks meet in front of "King4" and become one, and the empty suffix
// leaves its blank at the end. The blanks that pad the number to three places stay.
TEST(KingList, MakesEveryRunOfBlanksAfterTheNumberOne) {
  auto doc = makeOrdersDoc();
  setSlotText(doc->kingTitle[4], "");
  setSlotText(doc->kingSuffix[4], "");
  setSlotText(doc->charName[11], "Old  Tom");
  EXPECT_EQ(kingListLine(*doc, 2), "  2 Lord King2 the Bold");
  EXPECT_EQ(kingListLine(*doc, 4), "  4 King4 ");
  EXPECT_EQ(kingListLine(*doc, 11), " 11 Lord Old Tom the Bold");
}

TEST(TreatyModel, OffersTheOtherKingsWithTheMaskSelected) {
  auto doc = makeOrdersDoc();
  doc->breakMask[kFixtureKing] = (1u << 1) | (1u << 7);
  const TreatyModel model(*doc, TreatyOrder::Break);
  EXPECT_STREQ(model.caption(), "Break With Kings");
  EXPECT_EQ(kingdomsOf(model.lines()), (std::vector<int>{0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11}));
  EXPECT_FALSE(model.isSelected(0));
  EXPECT_TRUE(model.isSelected(1));
  // Index 6 is kingdom 7, because kingdom 3 is left out; below 3 the index and the kingdom agree.
  EXPECT_TRUE(model.isSelected(6));
}

TEST(TreatyModel, AKingdomIsNeverInBothMasks) {
  auto doc = makeOrdersDoc();
  HintRecorder views;
  doc->addObserver(&views);
  TreatyModel treat(*doc, TreatyOrder::Treat);
  choose(treat, {2, 5});
  treat.ok(*doc);
  TreatyModel breaks(*doc, TreatyOrder::Break);
  choose(breaks, {5});
  breaks.ok(*doc);
  // Kingdom 5 was in the treat mask until the second ok moved it to the break mask, leaving only
  // bit 2 here.
  EXPECT_EQ(doc->treatMask[kFixtureKing], 1u << 2);
  EXPECT_EQ(doc->breakMask[kFixtureKing], 1u << 5);
  EXPECT_TRUE(doc->modified);
  EXPECT_EQ(views.hints, (std::vector<int>{kHintDialogOrder, kHintDialogOrder}));
  doc->removeObserver(&views);
}

TEST(TreatyModel, AddsThePlayersBitToAMaskOfKingdom31Alone) {
  auto doc = makeOrdersDoc();
  doc->kingdomCount() = 33;
  TreatyModel breaks(*doc, TreatyOrder::Break);
  choose(breaks, {31});
  breaks.ok(*doc);
  // Bit 31 alone would be 0x80000000; with the player's bit 3 the stored mask is 0x80000008.
  EXPECT_EQ(doc->breakMask[kFixtureKing], 0x80000000u | (1u << kFixtureKing));
  TreatyModel treat(*doc, TreatyOrder::Treat);
  choose(treat, {31, 32});  // kingdom 32 has no bit
  treat.ok(*doc);
  EXPECT_EQ(doc->treatMask[kFixtureKing], 0x80000000u | (1u << kFixtureKing));
  // Moving kingdom 31 to the treat mask leaves nothing here, so the player's added bit goes with
  // it.
  EXPECT_EQ(doc->breakMask[kFixtureKing], 0u);
}

TEST(TreatyModel, SelectsAllNoneOrTheOthers) {
  auto doc = makeOrdersDoc();
  TreatyModel model(*doc, TreatyOrder::Treat);
  model.setSelected(0, true);
  model.reverseAll();
  EXPECT_FALSE(model.isSelected(0));
  EXPECT_TRUE(model.isSelected(1));
  model.selectAll();
  model.ok(*doc);
  // Twelve kingdoms give 0xFFF, and without the player's bit 3 the mask is 0xFF7.
  EXPECT_EQ(doc->treatMask[kFixtureKing], 0xFFFu & ~(1u << kFixtureKing));
}

TEST(Vote, CallsForAVoteAndCancelsTheCall) {
  auto doc = makeOrdersDoc();
  test::RecordingHost host;
  ASSERT_FALSE(voteUnderWay(*doc));
  toggleCallForVote(*doc, host);
  // 31000 stands in the vote field in place of a kingdom number. The second toggle finds it there
  // and puts noKingdom back.
  EXPECT_EQ(doc->kingVote[kFixtureKing], 31000);
  toggleCallForVote(*doc, host);
  EXPECT_EQ(doc->kingVote[kFixtureKing], doc->noKingdom);
  EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{"Your kingdom will call for a vote next turn",
                                                           "Your request for a vote has been cancelled"}));
  EXPECT_TRUE(doc->modified);
}

TEST(Vote, ChoosesTheKingVotedForAmongAllKings) {
  auto doc = makeOrdersDoc();
  doc->voteState() = 31000;
  ASSERT_TRUE(voteUnderWay(*doc));
  EXPECT_EQ(VoteModel(*doc).selected(), std::nullopt);
  doc->kingVote[kFixtureKing] = kFixtureKing;
  VoteModel model(*doc);
  // Unlike the treaty list, this one includes the player's own king, so index and kingdom number
  // are the same.
  EXPECT_EQ(model.lines().size(), 12u);
  EXPECT_EQ(model.selected(), std::optional<std::size_t>(kFixtureKing));
  model.select(7);
  model.ok(*doc);
  EXPECT_EQ(doc->kingVote[kFixtureKing], 7);
  model.select(std::nullopt);
  model.ok(*doc);
  // Confirming with nothing selected stores -1, which is a different value from the noKingdom that
  // dontVote stores.
  EXPECT_EQ(doc->kingVote[kFixtureKing], -1);
  model.dontVote(*doc);
  EXPECT_EQ(doc->kingVote[kFixtureKing], doc->noKingdom);
}

// A Divine king with Tactics 2, Marches 1, Archery 1, Meleeing 1, White Magic 1 and Sageness 2.
std::unique_ptr<CVordaDoc> divineKing() {
  auto doc = makeOrdersDoc();
  doc->newKing = 1;
  doc->charAlign[kFixtureKing] = 0;
  doc->charSkill[kFixtureKing] = {};
  // The first pair is spelled out because the list takes its element type from it.
  for (auto [skill, level] : {std::pair{0, 2}, {1, 1}, {3, 1}, {4, 1}, {5, 1}, {14, 2}}) {
    doc->charSkill[kFixtureKing][skill] = static_cast<uint8_t>(level);
  }
  return doc;
}

TEST(NewAbilities, PreselectsThePointsBeyondTheStartingSkills) {
  auto doc = divineKing();
  ASSERT_TRUE(canSetNewAbilities(*doc));
  const NewAbilitiesModel model(*doc);
  // The starting level of 1 in skills 3, 4, 5 and 14 is taken off first. What remains is 2 in
  // skill 0, 1 in skill 1 and 2 - 1 = 1 in skill 14, which makes the four points 0, 0, 1, 14.
  EXPECT_EQ(model.abilities, (std::array<std::optional<int>, 4>{0, 0, 1, 14}));
  EXPECT_STREQ(model.startingSkillsText(),
               "Your king starts with Melee 1, Archery 1, Sage 1, and a bonus White Magic 1");
  EXPECT_EQ(model.name, "Aldric");
  doc->charSkill[kFixtureKing] = {};
  EXPECT_EQ(NewAbilitiesModel(*doc).abilities, (std::array<std::optional<int>, 4>{}));
}

TEST(NewAbilities, RefusesAnIncompleteOrLopsidedChoice) {
  auto doc = divineKing();
  test::RecordingHost host;
  NewAbilitiesModel model(*doc);
  model.abilities[1] = std::nullopt;
  EXPECT_FALSE(model.ok(*doc, host));
  // Three points on one ability are refused; the next test puts two on ability 9 and passes.
  model.abilities = {0, 0, 0, 14};
  EXPECT_FALSE(model.ok(*doc, host));
  EXPECT_EQ(host.messageTexts(),
            (std::vector<std::string>{"You must make a selection for all four of your ability points",
                                      "You may only put two points on any one ability"}));
  EXPECT_FALSE(doc->modified);
  EXPECT_EQ(doc->charSkill[kFixtureKing][0], 2);
}

TEST(NewAbilities, GivesTheKingHisNewSkillsAndLooks) {
  auto doc = divineKing();
  test::RecordingHost host;
  HintRecorder views;
  doc->addObserver(&views);
  NewAbilitiesModel model(*doc);
  model.abilities = {9, 9, 12, 3};
  model.name = "Hildegard the Wise";
  model.title = "Queen";
  model.temper = 3;
  model.female = true;
  ASSERT_TRUE(model.ok(*doc, host));
  // The skills are rebuilt from the starting levels, not added to the old ones: skills 0 and 1
  // drop to 0, skill 3 is 1 + 1 = 2, skill 9 gets 2, skill 12 gets 1, and skill 14 falls back to
  // 1.
  const std::array<uint8_t, 16> expected = {0, 0, 0, 2, 1, 1, 0, 0, 0, 2, 0, 0, 1, 0, 1, 0};
  EXPECT_EQ(doc->charSkill[kFixtureKing], expected);
  // The name is cut to 15 characters.
  EXPECT_EQ(slotText(doc->charName[kFixtureKing]), "Hildegard the W");
  EXPECT_EQ(slotText(doc->kingTitle[kFixtureKing]), "Queen");
  EXPECT_EQ(doc->charTemper[kFixtureKing], 3);
  EXPECT_EQ(doc->kingGender[kFixtureKing], 'F');
  EXPECT_TRUE(doc->modified);
  EXPECT_EQ(views.hints, std::vector<int>{kHintTurn});
  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(doc->charAptitude[kFixtureKing][6], 0);  // a Divine king has no Necromancy
  EXPECT_EQ(doc->charAptitude[kFixtureKing][5], 4);  // White Magic 1 + 2, and one more
  doc->removeObserver(&views);
}

TEST(KingAbilityCheck, WarnsOfMoreSkillsThanANewKingMayHave) {
  for (auto [alignment, warned] : {std::pair{3, true}, {0, false}, {7, false}}) {
    auto doc = makeOrdersDoc();
    test::RecordingHost host;
    doc->charAlign[kFixtureKing] = static_cast<int16_t>(alignment);
    doc->charSkill[kFixtureKing] = {};
    doc->charSkill[kFixtureKing][9] = 8;
    checkKingAbilities(*doc, kFixtureKing, host);
    EXPECT_EQ(host.messages.size(), warned ? 1u : 0u) << alignment;
    EXPECT_EQ(doc->charAptitude[kFixtureKing][9], 5) << alignment;
    EXPECT_EQ(doc->charAptitude[kFixtureKing][0], alignment == 9 ? 4 : 2) << alignment;
    // The check only warns: the level of 8 stays as it was, although the aptitude stops at 5.
    EXPECT_EQ(doc->charSkill[kFixtureKing][9], 8) << alignment;
  }
}

}  // namespace
}  // namespace vorda

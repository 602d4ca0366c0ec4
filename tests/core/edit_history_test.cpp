// The edit history on a document changed by hand: what a step takes back, the clean point and the modified flag,
// the redo steps a new change drops, the step limit, and the nested records views point at.
#include "core/edit_history.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/document.h"

namespace vorda {
namespace {

// Character 20 starts with all five phases, 0 to 4, set to action 19, so any other value shows a
// change. The reset comes last: it takes the filled document as the starting state, with no steps
// and the modified flag off. Values written after it would count as a change.
std::unique_ptr<CVordaDoc> openedDoc() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->kingdomCount() = 12;
  setSlotText(doc->provinceName[2][3], "Holmgard");
  doc->charOrders[20].firstPhase = 0;
  doc->charOrders[20].lastPhase = 4;
  doc->charOrders[20].action = {19, 19, 19, 19, 19};
  doc->history.reset();
  return doc;
}

// One recorded change: sets phase 0 of character 20 to the action.
void changeOrder(CVordaDoc& doc, int16_t action, const std::string& label = "Order") {
  // The history does not see writes to the document; record gives the label, and commit compares
  // the tables and stores a step only if something differs. Callers therefore pass an action other
  // than the current one. Without a kind the step counts as Orders.
  doc.history.record(label);
  doc.charOrders[20].action[0] = action;
  doc.history.commit();
}

// A merge-like change of what the document knows.
void changeKnowledge(CVordaDoc& doc, const char* name) {
  // The Knowledge kind keeps this step from setting the modified flag.
  doc.history.record("Merge", ChangeKind::Knowledge);
  setSlotText(doc.provinceName[2][3], name);
  doc.history.commit();
}

// Three steps each touch a different kind of storage: the plain tables, the order records with
// their lists and texts, and the extras a merge brings. They are undone from the newest to the
// oldest and then all redone, so each value is checked in both directions.
TEST(EditHistory, UndoAndRedoExchangeTablesOrdersAndExtras) {
  auto doc = openedDoc();
  doc->history.record("Treaties");
  doc->treatMask[3] = 0x22;
  setSlotText(doc->provinceName[29][14], "Far Corner");  // the last province: the tables' far end
  doc->armyListCount = 7;                                // the tables' last member
  EXPECT_TRUE(doc->history.commit());
  doc->history.record("Recruit order for Lord, phase 2");
  CharacterOrders& lord = doc->charOrders[20];
  lord.action[1] = 3;
  lord.attachment[1].listKind = 1;
  lord.attachment[1].list = OrderList{{4, 0, std::nullopt}, {7, 0, std::nullopt}};
  lord.specialPlan.push_back({26, 0, std::string("Greetings")});
  EXPECT_TRUE(doc->history.commit());
  doc->history.record("Merge Aux Info", ChangeKind::Knowledge);
  doc->auxLoaded = 1;
  doc->heraldry.assign(12, {});
  doc->heraldry[3][121] = 5;
  EXPECT_TRUE(doc->history.commit());
  EXPECT_EQ(doc->history.stepCount(), 3u);
  EXPECT_EQ(doc->history.undoLabel(), "Merge Aux Info");

  // undo answers the kind of step it took back and gives an empty result when none is left, which
  // the check after canUndo relies on.
  EXPECT_EQ(doc->history.undo(), ChangeKind::Knowledge);
  EXPECT_EQ(doc->auxLoaded, 0);
  EXPECT_TRUE(doc->heraldry.empty());
  EXPECT_EQ(doc->history.undoLabel(), "Recruit order for Lord, phase 2");
  EXPECT_EQ(doc->history.redoLabel(), "Merge Aux Info");
  EXPECT_EQ(doc->history.undo(), ChangeKind::Orders);
  EXPECT_EQ(doc->charOrders[20].action[1], 19);
  EXPECT_FALSE(doc->charOrders[20].attachment[1].list);
  EXPECT_TRUE(doc->charOrders[20].specialPlan.empty());
  EXPECT_EQ(doc->history.undo(), ChangeKind::Orders);
  EXPECT_EQ(doc->treatMask[3], 0u);
  EXPECT_EQ(slotText(doc->provinceName[29][14]), "");
  EXPECT_EQ(doc->armyListCount, 0);
  EXPECT_EQ(slotText(doc->provinceName[2][3]), "Holmgard");
  EXPECT_FALSE(doc->history.canUndo());
  EXPECT_FALSE(doc->history.undo());
  EXPECT_EQ(doc->history.undoLabel(), "");

  // redo ends the loop the same way, with an empty result after the third step.
  while (doc->history.redo()) {
  }
  EXPECT_EQ(doc->treatMask[3], 0x22u);
  EXPECT_EQ(slotText(doc->provinceName[29][14]), "Far Corner");
  EXPECT_EQ(doc->armyListCount, 7);
  EXPECT_EQ(doc->charOrders[20].attachment[1].list->size(), 2u);
  EXPECT_EQ(doc->charOrders[20].specialPlan.at(0).text, "Greetings");
  EXPECT_EQ(doc->heraldry.at(3)[121], 5);
  EXPECT_EQ(doc->auxLoaded, 1);
  EXPECT_FALSE(doc->history.canRedo());
}

TEST(EditHistory, AChangeThatAltersNothingLeavesNoStepAndTheFlagAsItWas) {
  auto doc = openedDoc();
  doc->history.record("Move order for Lord, phase 1");
  doc->charOrders[20].action[0] = 19;  // what it was
  EXPECT_FALSE(doc->history.commit());
  EXPECT_FALSE(doc->history.canUndo());
  EXPECT_FALSE(doc->modified);
  // The name of a change that stored nothing does not pass to the next one.
  doc->charOrders[20].action[0] = 0;
  // No record came before this change. commit still finds it by comparison and gives it the
  // default name, because the label of the empty change was dropped with it.
  EXPECT_TRUE(doc->history.commit());
  EXPECT_EQ(doc->history.undoLabel(), "Change");
  EXPECT_TRUE(doc->modified);
}

TEST(EditHistory, TheModifiedFlagFollowsTheCleanPoint) {
  auto doc = openedDoc();
  EXPECT_FALSE(doc->modified);
  changeOrder(*doc, 0);
  EXPECT_TRUE(doc->modified);
  doc->history.undo();
  EXPECT_FALSE(doc->modified) << "back where the turn was opened";
  doc->history.redo();
  changeOrder(*doc, 1);
  // The clean point moves from the opened state to the state after two steps, so going back one
  // step now sets the flag.
  doc->history.markClean();  // saved after two changes
  EXPECT_FALSE(doc->modified);
  doc->history.undo();
  EXPECT_TRUE(doc->modified) << "undone past the save";
  doc->history.redo();
  EXPECT_FALSE(doc->modified) << "back at the save";
  // The document now stands one step past the save, but that step is Knowledge only, so both sides
  // of it count as clean.
  changeKnowledge(*doc, "Merged");
  EXPECT_FALSE(doc->modified) << "a merge changes nothing the Moves file holds";
  doc->history.undo();
  EXPECT_FALSE(doc->modified);
  // These two undos cross the order steps and end at the opened state, which is no longer the
  // clean point.
  doc->history.undo();
  doc->history.undo();
  EXPECT_TRUE(doc->modified);
}

TEST(EditHistory, ANewChangeDropsTheStepsThatCouldHaveBeenRedone) {
  auto doc = openedDoc();
  changeOrder(*doc, 0, "First");
  changeOrder(*doc, 1, "Second");
  doc->history.undo();
  // One step is left after the undo, and "Third" takes the place of "Second", so the count is 2
  // and not 3.
  changeOrder(*doc, 2, "Third");
  EXPECT_FALSE(doc->history.canRedo());
  EXPECT_EQ(doc->history.stepCount(), 2u);
  EXPECT_EQ(doc->history.undoLabel(), "Third");
  doc->history.undo();
  EXPECT_EQ(doc->charOrders[20].action[0], 0);
  EXPECT_EQ(doc->history.undoLabel(), "First");
  EXPECT_EQ(doc->history.redoLabel(), "Third");
}

TEST(EditHistory, ASavePointInTheDroppedStepsIsGoneUnlessOnlyMergesLayBetween) {
  auto doc = openedDoc();
  changeOrder(*doc, 0);
  doc->history.markClean();
  doc->history.undo();
  // The saved state, with action 0, was in the step dropped here. Undoing this change leads to
  // action 19, which was never saved, so the flag must stay set even where no step is left.
  changeOrder(*doc, 1);
  doc->history.undo();
  EXPECT_TRUE(doc->modified) << "the saved orders can no longer be reached";

  auto merged = openedDoc();
  changeKnowledge(*merged, "Merged");
  merged->history.markClean();
  // Only a merge lies between the save and this state, so the orders here equal the saved ones.
  // The clean point has to survive at this position when the next change drops the merge.
  merged->history.undo();
  changeOrder(*merged, 1);
  EXPECT_TRUE(merged->modified);
  merged->history.undo();
  EXPECT_FALSE(merged->modified) << "the orders are those that were saved";
}

TEST(EditHistory, KeepsTheLatestStepsUpToItsLimit) {
  auto doc = openedDoc();
  const int changes = static_cast<int>(EditHistory::kStepLimit) + 5;
  // Step i sets the action to i, so the value left at the end tells which state was reached. With
  // five steps too many, undoing everything stops at the state after step 5, and the first step to
  // redo is "Step 6"; the opening action 19 is out of reach.
  for (int i = 1; i <= changes; ++i) changeOrder(*doc, static_cast<int16_t>(i), "Step " + std::to_string(i));
  EXPECT_EQ(doc->history.stepCount(), EditHistory::kStepLimit);
  int undone = 0;
  while (doc->history.undo()) ++undone;
  EXPECT_EQ(undone, static_cast<int>(EditHistory::kStepLimit));
  EXPECT_EQ(doc->charOrders[20].action[0], 5) << "the five oldest steps went first";
  EXPECT_TRUE(doc->modified) << "the opened state is gone with them";
  EXPECT_EQ(doc->history.redoLabel(), "Step 6");
}

TEST(EditHistory, UndoKeepsAHeroRecordWhereAViewPointsAtIt) {
  auto doc = openedDoc();
  CharacterOrders& lord = doc->charOrders[20];
  lord.action[1] = 5;
  lord.attachment[1].nested = std::make_unique<CharacterOrders>();
  lord.attachment[1].nested->firstPhase = 2;
  lord.attachment[1].nested->lastPhase = 4;
  // Reset after the nested record is in place, so that the record belongs to the starting state
  // and is not part of the first step.
  doc->history.reset();
  const CharacterOrders* hero = lord.attachment[1].nested.get();

  doc->history.record("Move order for Hero, phase 3");
  lord.attachment[1].nested->action[2] = 15;
  doc->history.commit();
  doc->history.record("Move order for Lord, phase 4");
  lord.action[3] = 0;
  doc->history.commit();
  doc->history.undo();
  doc->history.undo();
  // The address must be the same, not only the contents: undo has to write into the existing
  // record, or a view holding this pointer would be left with a freed one. The action returns to
  // 0, the value of a new record.
  EXPECT_EQ(lord.attachment[1].nested.get(), hero);
  EXPECT_EQ(hero->action[2], 0);
  EXPECT_EQ(lord.action[3], 19);
  doc->history.redo();
  EXPECT_EQ(lord.attachment[1].nested.get(), hero);
  EXPECT_EQ(hero->action[2], 15);

  doc->history.record("Fire Hero order for Lord, phase 2");
  lord.action[1] = 6;
  // This frees the record, so hero must not be used from here on. The undo below makes the record
  // again, and only its contents are checked, not its address.
  lord.attachment[1].nested.reset();
  doc->history.commit();
  doc->history.undo();
  ASSERT_NE(lord.attachment[1].nested, nullptr) << "the hero's record comes back";
  EXPECT_EQ(lord.attachment[1].nested->action[2], 15);
  EXPECT_EQ(lord.attachment[1].nested->firstPhase, 2);
}

TEST(EditHistory, ARecordSetUpBetweenTwoStepsIsTakenBackWithTheNextStep) {
  auto doc = openedDoc();
  doc->charOrders[41].firstPhase = -1;
  doc->charOrders[41].lastPhase = -1;
  doc->history.reset();
  // The map sets a record up when it first shows the character's route; no step of its own.
  doc->charOrders[41].firstPhase = 0;
  doc->charOrders[41].lastPhase = 4;
  // The step takes in everything that differs from the last stored state, not just what was
  // written after record. That is why the undo below also returns character 41 to -1.
  changeOrder(*doc, 0);
  doc->history.undo();
  EXPECT_EQ(doc->charOrders[41].firstPhase, -1);
  EXPECT_EQ(doc->charOrders[20].action[0], 19);
}

TEST(EditHistory, AChangeBeforeTheHistoryBeganIsNotKnownToBeSaved) {
  CVordaDoc doc;
  doc.charOrders[20].action[0] = 0;
  // Without a reset the history has no state to compare with, so this commit stores no step and
  // cannot tell what was changed before. It takes the present state as its start and leaves the
  // flag set.
  EXPECT_FALSE(doc.history.commit());
  EXPECT_TRUE(doc.modified);
  changeOrder(doc, 1);
  // The undo reaches the first state the history knows, with action 0. That state was never marked
  // clean, so the flag stays on with nothing left to undo.
  doc.history.undo();
  EXPECT_EQ(doc.charOrders[20].action[0], 0);
  EXPECT_TRUE(doc.modified);
}

}  // namespace
}  // namespace vorda

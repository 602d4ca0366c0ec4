#include <gtest/gtest.h>

#include <functional>

#include "orders/moves_writer.h"
#include "orders/order_entry_model.h"
#include "orders/order_fixture.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::kFixtureKing;
using test::kFixtureLord;
using test::makeOrdersDoc;

constexpr int kWanderer = 60;      // a hero for hire in the lord's province 0505
constexpr int16_t kLordHere = 84;  // 0505: column 4, row 4 with the code base 20
// These are positions in the action combo, not action codes. The two agree for entries 0 to 3 and
// then part: entry 4 is code 5 and entry 5 is code 4.
constexpr std::size_t kMoveEntry = 0;
constexpr std::size_t kSearchEntry = 2;

// Keeps the calls in order instead of drawing or checking anything, so a test can assert both that
// an effect happened and that it did not.
struct RecordingEffects : OrderEntryEffects {
  struct Shown {
    int col, row, character;
    // Held as an address so a test can tell the document's own record from a copy with equal
    // contents.
    CharacterOrders* record;
  };
  void showOnMap(int col, int row, int character, CharacterOrders& record) override {
    shown.push_back({col, row, character, &record});
  }
  void checkOrders(int character, const CharacterOrders&) override { checked.push_back(character); }
  std::vector<Shown> shown;
  std::vector<int> checked;
};

// Collects the hints sent to the document's observers. An empty list after a refused or cancelled
// edit shows that no view was told to refresh.
struct HintRecorder : DocumentObserver {
  void onUpdate(int hint) override { hints.push_back(hint); }
  std::vector<int> hints;
};

class OrderEntry : public testing::Test {
 protected:
  // The base setup gives the lord a hireable hero in his own province and lets the king, lord and
  // scout act in phases 0 to 4. Tests narrow that range or add items, armies and names as they
  // need them.
  OrderEntry() : doc(makeOrdersDoc()) {
    // Even with 232 slots, a typed feature number of 231 is refused in the search test below, so
    // the slot count is not what sets that limit.
    doc->featureSlots() = 232;
    setSlotText(doc->charName[kWanderer], "Wanderer");
    doc->charKingdom[kWanderer] = 255;
    doc->charCol[kWanderer] = 4;
    doc->charRow[kWanderer] = 4;
    for (int k : {kFixtureKing, kFixtureLord, test::kFixtureScout}) {
      doc->charOrders[k].firstPhase = 0;
      doc->charOrders[k].lastPhase = 4;
    }
    doc->addObserver(&views);
  }
  // The destructor body runs before the members are destroyed, so the observer is taken off while
  // both it and the document still exist.
  ~OrderEntry() override { doc->removeObserver(&views); }

  CharacterOrders& lord() { return doc->charOrders[kFixtureLord]; }

  // Yields null when the phase comes before the character's first. Without a preset the model
  // starts from the order already stored for that phase; with one, the stored order is passed
  // over.
  std::unique_ptr<OrderEntryModel> open(int phase, std::optional<OrderEntryPreset> preset = std::nullopt,
                                        int character = kFixtureLord) {
    return OrderEntryModel::open(*doc, host, effects, character, doc->charOrders[character], phase, preset);
  }
  // Starts from the given action and arguments with an empty list, as though the order had been
  // picked elsewhere. Nothing is written to the document until the model is told to store it.
  std::unique_ptr<OrderEntryModel> openWith(int phase, int16_t action, int16_t target = 0, int16_t detail = 0) {
    return open(phase, OrderEntryPreset{action, target, detail});
  }

  // Adds an encounter choice that needs no sub-dialog.
  static void addChoice(OrderEntryModel& model, std::string_view letters) {
    // ASSERT_EQ returns from this helper alone, which is why it must be void. After a failure here
    // the calling test carries on with the entry missing, so later mismatches may be consequences.
    model.typeMainText(letters);
    ASSERT_EQ(model.add(), AddReply::Added) << letters;
  }

  std::unique_ptr<CVordaDoc> doc;
  test::RecordingHost host;
  RecordingEffects effects;
  HintRecorder views;
};

// ---- opening ---------------------------------------------------------------------------------------------

TEST_F(OrderEntry, APhaseBeforeTheFirstOnlyBeeps) {
  lord().firstPhase = 2;
  EXPECT_EQ(open(1), nullptr);
  // The count is still 1 after the two later opens, so neither beeped. The special plan opens
  // although it is no ordinary phase, and firstPhase does not bar it.
  EXPECT_EQ(host.beeps, 1);
  EXPECT_NE(open(2), nullptr);
  EXPECT_NE(open(kSpecialPlanPhase), nullptr);
  EXPECT_EQ(host.beeps, 1);
}

TEST_F(OrderEntry, CaptionsNameTheCharacterAndTheShownPhase) {
  // Phases are zero-based in code and one-based on screen, so index 2 reads as phase 3.
  EXPECT_EQ(open(2)->caption(), "Orders for: Brenna, phase 3");
  auto special = open(kSpecialPlanPhase);
  EXPECT_EQ(special->caption(), "Special Encounter Plan for Brenna");
  EXPECT_TRUE(special->isSpecialPlan());
  EXPECT_EQ(special->helperText(), "Use the encounter choices to set your special encounter plan");
  EXPECT_EQ(special->visibleGroups(), 7);
}

TEST_F(OrderEntry, WorksOnACopyOfThePhaseAtThePositionThePhaseBeginsIn) {
  // Phase 0 moves the lord to column 6, row 6 (code 126). Phase 1 must therefore begin there and
  // not at column 4, row 4, where the document has him standing.
  test::setOrder(lord(), 0, 0, 6 * 20 + 6, 0);
  test::setOrder(lord(), 1, 2, 17, 0);
  lord().attachment[1].listKind = 2;
  lord().attachment[1].list = OrderList{test::item(3), test::say("Hail")};
  auto model = open(1);
  EXPECT_EQ(model->action(), 2);
  EXPECT_EQ(model->target(), 17);
  EXPECT_EQ(model->position().col, 6);
  EXPECT_EQ(model->position().row, 6);
  // List entries show by their letters: value 3 is TA, and a say entry gets a star after SA
  // because it carries text.
  EXPECT_EQ(model->listBox().entries, (std::vector<std::string>{"TA", "SA*"}));
  EXPECT_EQ(model->actionCombo().selected, std::optional<std::size_t>(kSearchEntry));
  addChoice(*model, "FL");
  // The working list now has three entries, yet the stored one still has two. If the model shared
  // the list with the record, cancel could not undo the addition.
  EXPECT_EQ(lord().attachment[1].list->size(), 2u);
}

TEST_F(OrderEntry, APresetStartsWithAnEmptyListOfItsKind) {
  // The stored search and its Talk entry are there to be ignored: the preset must bring in neither
  // the old feature 17 nor the old list.
  test::setOrder(lord(), 0, 2, 17, 0);
  lord().attachment[0].list = OrderList{test::item(3)};
  auto model = openWith(0, 16, kWanderer);
  EXPECT_EQ(model->action(), 16);
  EXPECT_EQ(model->target(), kWanderer);
  EXPECT_EQ(model->listKind(), 2);
  EXPECT_TRUE(model->workingList().empty());
  EXPECT_EQ(model->secondCombo().text, "60  Wanderer");
}

TEST_F(OrderEntry, NextPhaseIsOfferedBeforeTheLastPhaseOnly) {
  // With a last phase of 3, phase 2 still has a successor and phase 3 has none. The special plan
  // is judged differently: it leads to the first phase, if there is one.
  lord().lastPhase = 3;
  EXPECT_TRUE(open(2)->nextPhaseEnabled());
  EXPECT_FALSE(open(3)->nextPhaseEnabled());
  EXPECT_TRUE(open(kSpecialPlanPhase)->nextPhaseEnabled());
  lord().firstPhase = -1;  // acts in no phase: the special plan has no phase to go on to
  EXPECT_FALSE(open(kSpecialPlanPhase)->nextPhaseEnabled());
}

// ---- layout ----------------------------------------------------------------------------------------------

TEST_F(OrderEntry, EachActionShowsItsGroupsAndLabel) {
  struct Case {
    std::size_t entry;
    int16_t code;
    int groups;
    const char* label;
  };
  const Case cases[] = {{0, 0, 1, ""},           {1, 1, 0, ""},
                        {2, 2, 15, "&Feature:"}, {3, 3, 15, "&For Leader:"},
                        {4, 5, 3, ""},           {5, 4, 7, ""},
                        {6, 6, 1, ""},           {7, 7, 15, "&For Leader:"},
                        {8, 8, 7, ""},           {9, 9, 33, ""},
                        {10, 10, 1, ""},         {11, 11, 15, "&Character:"},
                        {12, 12, 1, ""},         {13, 13, 0, ""},
                        {14, 15, 1, ""},         {15, 16, 15, "&Character:"},
                        {16, 17, 1, ""},         {17, 14, 25, "&To Leader:"}};
  // One model serves all the rows, so a row also shows that the groups and label of the action
  // before it are gone, not just that its own appear.
  auto model = open(0);
  ASSERT_EQ(model->actionCombo().entries.size(), 18u);
  for (const Case& c : cases) {
    model->chooseAction(c.entry);
    EXPECT_EQ(model->action(), c.code) << c.entry;
    EXPECT_EQ(model->visibleGroups(), c.groups) << model->actionCombo().entries[c.entry];
    EXPECT_EQ(model->secondLabel(), c.label) << model->actionCombo().entries[c.entry];
  }
}

TEST_F(OrderEntry, EachActionFillsItsListsFromWhereTheCharacterStands) {
  struct Case {
    const char* action;
    std::size_t mainCount;
    const char* mainFirst;
    std::vector<std::string> second;
  };
  // Recruit and Leave put the garrison commander first, ahead of the characters in the province.
  // Encounter and Give leave out both the commander and the acting lord, so Wanderer alone
  // remains.
  const std::vector<std::string> leaders = {"GC  Garr. Cmdr", "20  Brenna", "60  Wanderer"};
  const std::vector<std::string> wanderer = {"60  Wanderer"};
  const Case cases[] = {
      {"MO", 7, "0404 ?Province?", {}},
      {"DE", 19, "0403 ?Province?", {}},
      {"SE", 11, "CA Cast", {}},
      {"RE", 19, "Ga Garrison", leaders},
      {"HI", 1, "60  Wanderer", {}},
      {"DI", 1, "ALL", {}},
      {"FI", 1, "20  Brenna", {}},
      {"LE", 1, "ALL", leaders},
      {"PI", 1, "ALL", {}},
      {"CA", 15, "RE Resurrection", {}},
      {"US", 0, "", {}},
      {"EN", 11, "CA Cast", wanderer},
      {"PR", 15, "TA Tactics", {}},
      {"SP", 0, "", {}},
      {"GI", 0, "", wanderer},
      {"PU", 11, "CA Cast", {}},
      {"TR", 250, "0   King0", {}},
  };
  for (const Case& c : cases) {
    auto model = open(0);
    model->typeActionText(c.action);
    const EntryControl& main = model->mainList();
    EXPECT_EQ(main.entries.size(), c.mainCount) << c.action;
    EXPECT_EQ(main.entries.empty() ? "" : main.entries[0], c.mainFirst) << c.action;
    // Pursue offers 250 characters in its second combo, too many to spell out in the table. Its
    // size is checked separately below.
    if (std::string(c.action) != "PU") {
      EXPECT_EQ(model->secondCombo().entries, c.second) << c.action;
    }
  }
  auto pursue = open(0);
  pursue->typeActionText("PU");
  EXPECT_EQ(pursue->secondCombo().entries.size(), 250u);
}

TEST_F(OrderEntry, ExploreAndSpyNameTheirProvinceInTheHelperText) {
  setSlotText(doc->provinceName[4][4], "Mare Dunmere");
  doc->provinceTerrain[4][4] = 5;  // the helper shows the name itself, not the display name "Dunmere Sea"
  auto model = open(0);
  // Action text is matched without regard to case: lower-case ex selects Explore just as SP
  // selects Spy.
  model->typeActionText("ex");
  EXPECT_EQ(model->helperText(), "Exploring 0505 (Mare Dunmere)");
  model->typeActionText("SP");
  EXPECT_EQ(model->helperText(), "Spying on 0505 (Mare Dunmere)");
  EXPECT_EQ(model->actionCombo().entries[*model->actionCombo().selected], "SP  Spy Province");
}

// ---- changing the action ---------------------------------------------------------------------------------

TEST_F(OrderEntry, ChangingASearchToMoveAndCancellingLeavesTheSearch) {
  test::setOrder(lord(), 0, 2, 17, 0);
  lord().attachment[0].listKind = 2;
  lord().attachment[0].list = OrderList{test::item(3)};
  auto model = open(0);
  model->chooseAction(kMoveEntry);
  // Changing the action drops the search's encounter list and feature and points the move at the
  // lord's own province. That happens in the working copy, which is why cancelling leaves feature
  // 17 and its one entry stored.
  EXPECT_TRUE(model->workingList().empty());
  EXPECT_EQ(model->target(), kLordHere);
  EXPECT_EQ(model->mainList().text, "0505 ?Province?");
  model->cancel();
  EXPECT_EQ(lord().action[0], 2);
  EXPECT_EQ(lord().target[0], 17);
  EXPECT_EQ(lord().attachment[0].list->size(), 1u);
  EXPECT_FALSE(doc->modified);
}

TEST_F(OrderEntry, ChoosingTheActionAlreadySetChangesNothing) {
  test::setOrder(lord(), 0, 2, 17, 0);
  lord().attachment[0].listKind = 2;
  lord().attachment[0].list = OrderList{test::item(3)};
  auto model = open(0);
  // Choosing an entry normally resets the target and list. When it names the action already set,
  // the reset must be skipped, or merely reopening the combo would wipe the player's plan.
  model->chooseAction(kSearchEntry);
  EXPECT_EQ(model->target(), 17);
  EXPECT_EQ(model->workingList().size(), 1u);
}

TEST_F(OrderEntry, ANewActionStartsWithItsOwnArguments) {
  auto model = open(0);
  model->typeActionText("RE");
  EXPECT_EQ(model->target(), kFixtureLord);
  EXPECT_EQ(model->listKind(), 1);
  EXPECT_EQ(model->secondCombo().text, "20  Brenna");
  model->typeActionText("HI");
  EXPECT_EQ(model->target(), 0);
  EXPECT_EQ(model->detail(), 1);
  EXPECT_EQ(model->listBox().selected, std::optional<std::size_t>(0));
  model->typeActionText("DI");
  // The list kind follows the action: 1 for recruits, 0 for armies and 2 for encounter choices. A
  // stale kind would make the list's numbers read as something else.
  EXPECT_EQ(model->listKind(), 0);
  model->typeActionText("PU");
  EXPECT_EQ(model->listKind(), 2);
}

// ---- typing ----------------------------------------------------------------------------------------------

TEST_F(OrderEntry, AMoveFromTheFirstColumnOfANarrowMapTakesOnlyProvincesOnIt) {
  // A maximum column of 2 leaves columns 0 to 2. From column 0 the map wraps, so column 2, shown
  // as 03, counts as a neighbour.
  doc->maxCol() = 2;
  doc->charCol[kFixtureLord] = 0;
  auto model = openWith(0, 0, 4);
  EXPECT_EQ(model->mainList().entries[0].substr(0, 4), "0304");  // the last column is a neighbour
  // Column 04 is index 3, which is off this map, so the text is refused and the target stays 4
  // (column 0, row 4). The next text, 0305, gives 2 * 20 + 4 = 44.
  model->typeMainText("0412");
  EXPECT_EQ(model->target(), 4);
  model->typeMainText("0305");
  EXPECT_EQ(model->target(), 2 * 20 + 4);
  // Leaving the field replaces the bare digits with the full text of the province they stand for.
  model->leaveMainList();
  EXPECT_EQ(model->mainList().text, "0305 ?Province?");
}

TEST_F(OrderEntry, TypedCharacterNumbersCountOnlyForCharacterSlots) {
  auto model = openWith(0, 5, kWanderer, 1);
  EXPECT_EQ(model->mainList().selected, std::optional<std::size_t>(0));
  struct Case {
    const char* typed;
    int16_t target;
  };
  // The rows build on each other through one model: after 17 is taken, the next four texts must
  // leave it alone. The last text is too large for an int and must be refused as well, not wrapped
  // into some valid number.
  for (const Case c : {Case{"17", 17}, Case{"251", 17}, Case{"254", 17}, Case{"-3", 17}, Case{"abc", 17},
                       Case{"250", 250}, Case{"99999999999", 250}}) {
    model->typeMainText(c.typed);
    EXPECT_EQ(model->target(), c.target) << c.typed;
  }
  model->leaveMainList();
  // Slot 250 is a valid target even though it has no name, so the completed text is just the
  // number and its padding.
  EXPECT_EQ(model->mainList().text, "250 ");
}

TEST_F(OrderEntry, AGiveItemMustFitItsSixteenBitField) {
  auto model = openWith(0, 14);
  model->typeMainText("300");
  EXPECT_EQ(model->target(), 300);
  // 70000 does not fit an int16_t; cut to sixteen bits it would turn into item 4464. 300 is kept,
  // so the limit here is the field's width.
  model->typeMainText("70000");
  EXPECT_EQ(model->target(), 300);
}

TEST_F(OrderEntry, PracticeTakesTheSkillTheTextBegins) {
  auto model = openWith(0, 12);
  // The target is a skill code, not a list position, and mixed-case letters are enough to find it.
  // The full entry text is filled in when the field is left.
  model->typeMainText("Sp");
  EXPECT_EQ(model->target(), 13);
  model->leaveMainList();
  EXPECT_EQ(model->mainList().text, "SP Spying");
}

TEST_F(OrderEntry, ACastSpellIsTakenByItsLettersWhenItHasATargetKind) {
  struct Case {
    const char* typed;
    int16_t spell;
    int16_t detail;
    int groups;
  };
  // Detail must restart with the spell, since its meaning changes: -1 is no character chosen yet
  // for Charm, a province code for Bless, and item 1 for Locate-style LO.
  const Case cases[] = {
      {"SK", 4, 0, 1},   {"il", 16, kLordHere, 97}, {"CH Charm", 12, -1, 33}, {"GA", 25, 0, 1},
      {"LO", 31, 1, 33}, {"HI Hide", 18, 0, 33},    {"BL", 2, kLordHere, 33},
  };
  for (const Case& c : cases) {
    // Opening on spell 14 with detail 7 gives both fields values that no row expects, so a typed
    // spell that was silently ignored would fail the row.
    auto model = openWith(0, 9, 14, 7);
    model->typeMainText(c.typed);
    EXPECT_EQ(model->target(), c.spell) << c.typed;
    EXPECT_EQ(model->detail(), c.detail) << c.typed;
    EXPECT_EQ(model->visibleGroups(), c.groups) << c.typed;
  }
  // HO is a real spell, accepted later as a combat entry, but it cannot be cast as an action. A
  // refusal must keep the old detail as well, or spell 14 would be left with another spell's
  // argument.
  for (const char* refused : {"HO", "K", "", "NS", "zz"}) {
    auto model = openWith(0, 9, 14, 7);
    model->typeMainText(refused);
    EXPECT_EQ(model->target(), 14) << refused;
    EXPECT_EQ(model->detail(), 7) << refused;
  }
}

TEST_F(OrderEntry, ASpellShowsItsPromptAndTargetList) {
  auto model = openWith(0, 9, 14, -1);
  EXPECT_EQ(model->spellTargetPrompt(),
            "Select the leader you wish to view from the list below or type any hero number");
  EXPECT_EQ(model->spellTargetCombo().entries.size(), 11u);  // the other kings
  // 99 is not among the eleven kings listed, yet it is accepted: the list is a convenience and the
  // number range is the rule. 251 lies beyond that range and leaves 99 in place.
  model->typeSpellTargetText("99");
  EXPECT_EQ(model->detail(), 99);
  model->typeSpellTargetText("251");
  EXPECT_EQ(model->detail(), 99);
  model->typeMainText("IL");
  EXPECT_EQ(model->spellTargetCombo().text, "0505 ?Province?");
  // The province where the caster stands is preselected, and it sits at index 3 among the
  // provinces offered, not at the top.
  EXPECT_EQ(model->spellTargetCombo().selected, std::optional<std::size_t>(3));
  model->typeSpellTargetText("0606");
  // 0606 is one-based, so the code is 5 * 20 + 5 = 105. Compare 126, the 6 * 20 + 6 used
  // elsewhere, which is typed as 0707.
  EXPECT_EQ(model->detail(), 5 * 20 + 5);
  model->chooseTerrain(4);
  EXPECT_EQ(model->extra(), 4);
  EXPECT_EQ(model->terrainCombo().text, "Mountain");
}

TEST_F(OrderEntry, AProvinceTargetShowsTheNameItsListShows) {
  setSlotText(doc->provinceName[4][4], "Mare Dunmere");
  doc->provinceTerrain[4][4] = 5;
  // Bless lists the kingdom's own provinces, so this province must belong to the king to be
  // offered at all.
  doc->provinceOwner[4][4] = kFixtureKing;
  struct Case {
    const char* spell;
    const char* text;
  };
  // The two spells' lists name the same sea province differently. The field must copy the wording
  // of its own list, or the text would match no entry and nothing would be selected.
  for (const Case c : {Case{"PA", "0505 Mare Dunmere"}, Case{"BL", "0505 Dunmere Sea"}}) {
    auto model = openWith(0, 9, 14, -1);
    model->typeMainText(c.spell);
    EXPECT_EQ(model->spellTargetCombo().text, c.text) << c.spell;
    ASSERT_TRUE(model->spellTargetCombo().selected) << c.spell;
    EXPECT_EQ(model->spellTargetCombo().entries[*model->spellTargetCombo().selected], c.text) << c.spell;
  }
}

TEST_F(OrderEntry, AUsedItemCastsItsSpellAndAnItemOutsideTheTableCastsNone) {
  // The item type is not the spell number: 27 stands for spell 12, and a later test uses 15 for
  // Resurrection.
  doc->treasureType[7] = 27;  // Charm
  auto model = openWith(0, 10);
  model->typeMainText("7");
  EXPECT_EQ(model->detail(), -1);
  EXPECT_EQ(model->visibleGroups(), 33);
  EXPECT_EQ(model->spellTargetPrompt(), "Select the leader you wish to charm from the list below");
  // Item 300 is kept as the target, but it has no spell. The detail must fall from -1 to 0 and the
  // target group must vanish, or Charm's leftovers would stay with the new item.
  model->typeMainText("300");
  EXPECT_EQ(model->target(), 300);
  EXPECT_EQ(model->detail(), 0);
  EXPECT_EQ(model->visibleGroups(), 1);
}

TEST_F(OrderEntry, TheSecondComboTakesLeadersFeaturesAndCharacters) {
  auto model = openWith(0, 3, kFixtureLord);
  struct Case {
    const char* typed;
    int16_t leader;
  };
  // GC and Garrison both mean the garrison commander, whose code is 255. The numbers between them
  // move the target away, so the word has to set it again.
  for (const Case c : {Case{"GC", 255}, Case{"55", 55}, Case{"Garrison", 255}, Case{"250", 255}, Case{"12", 12}}) {
    model->typeSecondText(c.typed);
    EXPECT_EQ(model->target(), c.leader) << c.typed;
  }
  model->chooseSecondEntry(0);
  model->leaveSecondCombo();
  EXPECT_EQ(model->target(), 255);
  EXPECT_EQ(model->secondCombo().text, "GC  Garr. Cmdr");

  auto leave = openWith(0, 7);
  leave->typeSecondText("GC  Garr. Cmdr");
  // Leave keeps its leader in the detail, whereas Recruit keeps it in the target. The same combo
  // therefore writes to a different field depending on the action.
  EXPECT_EQ(leave->detail(), 255);
  auto search = openWith(0, 2);
  search->typeSecondText("231");
  EXPECT_EQ(search->target(), 0);
  search->typeSecondText("17");
  EXPECT_EQ(search->target(), 17);
}

TEST_F(OrderEntry, GiveGoldTakesZeroToTwoHundredFiftyFive) {
  lord().action[0] = 14;
  // A stored 255 appears as an empty field, not as an amount.
  lord().attachment[0].extra = 255;
  auto model = open(0);
  EXPECT_EQ(model->goldText(), "");
  model->typeGoldText("200");
  EXPECT_EQ(model->extra(), 200);
  model->typeGoldText("256");
  EXPECT_EQ(model->extra(), 200);
  // A refused amount beeps and puts the last accepted one back in the field, so what the player
  // sees is what would be stored.
  EXPECT_EQ(model->goldText(), "200") << "the field shows the amount given";
  model->typeGoldText("-1");
  EXPECT_EQ(model->extra(), 200);
  EXPECT_EQ(host.beeps, 2);
}

TEST_F(OrderEntry, AHirePriceIsTheChosenLinePlusOne) {
  auto model = openWith(0, 5, kWanderer, 1);
  model->chooseListEntry(2);
  EXPECT_EQ(model->detail(), 3);
  EXPECT_EQ(model->listBox().selected, std::optional<std::size_t>(2));
}

// ---- Add and Del -----------------------------------------------------------------------------------------

TEST_F(OrderEntry, TalkIsNoLongerOfferedOncePlanned) {
  auto model = openWith(0, 11, kWanderer);
  model->typeMainText("ta");
  EXPECT_EQ(model->mainList().text, "TA Talk");
  EXPECT_EQ(model->add(), AddReply::Added);
  // Talk had been the last entry of the list. Once it is planned it drops out and SC Scout becomes
  // the last.
  EXPECT_EQ(model->mainList().entries.back(), "SC Scout");
  model->typeMainText("TA");
  // With Talk gone from the list there is nothing to complete the letters to, so they stay as
  // typed and Add finds no choice to add.
  EXPECT_EQ(model->mainList().text, "TA");
  EXPECT_EQ(model->add(), AddReply::Nothing);
  EXPECT_EQ(model->workingList().size(), 1u);
  model->typeMainText("XY");
  EXPECT_EQ(model->add(), AddReply::Nothing);
}

TEST_F(OrderEntry, TheSpecialPlanOffersNeitherScoutNorTalk) {
  auto model = open(kSpecialPlanPhase);
  // An ordinary encounter list has 11 choices; without Scout and Talk the special plan has 9.
  EXPECT_EQ(model->mainList().entries.size(), 9u);
  model->typeMainText("SC");
  EXPECT_EQ(model->add(), AddReply::Nothing);
}

TEST_F(OrderEntry, ACastEntryTakesAPersonalCombatSpellNotYetCast) {
  auto model = openWith(0, 11, kWanderer);
  model->typeMainText("CA Cast");
  // Cast needs a spell as well, so Add opens a second dialog and appends nothing yet. The entry is
  // made when that dialog is accepted; cancelling discards it and leaves the list empty.
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  ASSERT_NE(model->planEntryDialog(), nullptr);
  EXPECT_EQ(model->planEntryDialog()->resource(), 110);
  EXPECT_EQ(model->planEntryDialog()->entries().size(), 12u);
  model->cancelPlanEntryDialog();
  EXPECT_EQ(model->planEntryDialog(), nullptr);
  EXPECT_TRUE(model->workingList().empty());

  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  model->planEntryDialog()->type("ki");
  EXPECT_EQ(model->planEntryDialog()->text(), "KI Kill Enemy");
  EXPECT_TRUE(model->acceptPlanEntryDialog());
  EXPECT_EQ(model->listBox().entries, std::vector<std::string>{"CA-KI"});
  // The main field keeps its text after the entry is added, which lets the next add() open the
  // dialog again without retyping.
  EXPECT_EQ(model->mainList().text, "CA Cast");

  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  const std::vector<std::string>& offered = model->planEntryDialog()->entries();
  EXPECT_EQ(std::count(offered.begin(), offered.end(), "KI Kill Enemy"), 0);
  // Leaving a spell out of the list is not enough, because it can still be typed in full.
  // Accepting has to check for the duplicate too.
  model->planEntryDialog()->type("KI Kill Enemy");
  EXPECT_FALSE(model->acceptPlanEntryDialog());
  for (const char* refused : {"HO", "BL Bless", "x"}) {
    ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
    // HO goes through despite the loop's name, because it is a combat spell not yet planned. Bless
    // can be cast as an action but not in combat, and x names no spell.
    if (std::string(refused) == "HO") {
      model->planEntryDialog()->type("HO");
      ASSERT_TRUE(model->acceptPlanEntryDialog());  // Holy Symbol, the first time
      continue;
    }
    model->planEntryDialog()->type(refused);
    EXPECT_FALSE(model->acceptPlanEntryDialog()) << refused;
  }
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  model->planEntryDialog()->type("WH");  // Words of Healing is not listed but may be cast
  EXPECT_TRUE(model->acceptPlanEntryDialog());
  EXPECT_EQ(model->listBox().entries, (std::vector<std::string>{"CA-KI", "CA-HO", "CA-WH"}));
}

TEST_F(OrderEntry, UseAndGiveEntriesTakeAnItemNumberUpTo255) {
  // The dialog lists items the character holds, so the item needs both a holder and a place in the
  // document's held list.
  doc->treasureHolder[12] = kFixtureLord;
  doc->heldTreasures[doc->heldTreasureCount++] = 12;
  auto model = openWith(0, 11, kWanderer);
  model->typeMainText("GI");
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  PlanEntryModel& dialog = *model->planEntryDialog();
  EXPECT_EQ(dialog.resource(), 128);
  EXPECT_EQ(dialog.caption(), "Give Item");
  EXPECT_EQ(dialog.prompt(), "&What item will you give?");
  EXPECT_EQ(dialog.entries(), std::vector<std::string>{"12  ?Treasure?"});
  dialog.type("12");  // an item number is not completed: the player may go on to type 120
  EXPECT_EQ(dialog.text(), "12");
  dialog.type("256");
  EXPECT_FALSE(model->acceptPlanEntryDialog());
  for (const char* typed : {"abc", "-1"}) {
    // A refused accept is followed by a fresh add(), and the dialog is fetched again instead of
    // going through the earlier reference.
    ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
    model->planEntryDialog()->type(typed);
    EXPECT_FALSE(model->acceptPlanEntryDialog()) << typed;
  }
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  model->planEntryDialog()->choose(0);
  EXPECT_TRUE(model->acceptPlanEntryDialog());
  model->typeMainText("US");
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  EXPECT_EQ(model->planEntryDialog()->caption(), "Use Item");
  // 255 is the highest number accepted, and as a Use entry it is shown as All, not as an item
  // number.
  model->planEntryDialog()->type("255");
  EXPECT_TRUE(model->acceptPlanEntryDialog());
  EXPECT_EQ(model->listBox().entries, (std::vector<std::string>{"GI-12", "US-All"}));
}

TEST_F(OrderEntry, ASayEntryRefusesLineEndsAndKeeps128Characters) {
  auto model = openWith(0, 11, kWanderer);
  model->typeMainText("SA");
  ASSERT_EQ(model->add(), AddReply::OpenPlanDialog);
  PlanEntryModel& dialog = *model->planEntryDialog();
  EXPECT_EQ(dialog.resource(), 111);
  EXPECT_EQ(dialog.caption(), "Say Something Interesting During Combat");
  EXPECT_EQ(dialog.prompt(), "What will you say?");
  // The result is false because characters were dropped: the carriage return, the line feed and
  // the 0x1A. The rest closes up without a space, giving yieldtono.
  EXPECT_FALSE(dialog.type("I yield\r\nto\x1Ano one"));
  EXPECT_EQ(dialog.text(), "I yieldtono one");
  // Cutting 130 characters down to 128 does not count as a refusal, so the result is true here.
  EXPECT_TRUE(dialog.type(std::string(130, 'x')));
  EXPECT_EQ(dialog.text().size(), 128u);
  dialog.type("I yield");
  EXPECT_TRUE(model->acceptPlanEntryDialog());
  ASSERT_EQ(model->workingList().size(), 1u);
  EXPECT_EQ(model->workingList()[0].text, std::optional<std::string>("I yield"));
}

TEST_F(OrderEntry, AllReplacesAnArmyListAndANumberReplacesAll) {
  // The king starts with a disband order for armies 3 and 7, so that ALL has separate entries to
  // replace.
  test::setOrder(doc->charOrders[kFixtureKing], 0, 4, 0, 0);
  doc->charOrders[kFixtureKing].attachment[0].listKind = 0;
  doc->charOrders[kFixtureKing].attachment[0].list = OrderList{test::item(3), test::item(7)};
  auto model = open(0, std::nullopt, kFixtureKing);
  model->typeMainText("ALL");
  EXPECT_EQ(model->add(), AddReply::Added);
  EXPECT_EQ(model->listBox().entries, std::vector<std::string>{"ALL"});
  model->typeMainText("9");
  EXPECT_EQ(model->add(), AddReply::Added);
  ASSERT_EQ(model->workingList().size(), 1u);
  EXPECT_EQ(model->workingList()[0].value, 9);
  model->typeMainText("400");  // the fixture's game has armies 0..399
  EXPECT_EQ(model->add(), AddReply::Nothing);
  model->typeMainText("ALL");
  model->add();
  // An invalid number must be rejected before ALL is removed. Otherwise a typing slip would empty
  // the list and the order would then be refused for having no armies.
  model->typeMainText("400");
  model->add();
  EXPECT_EQ(model->listBox().entries, std::vector<std::string>{"ALL"});
}

TEST_F(OrderEntry, RecruitsMayRepeatAType) {
  auto model = openWith(0, 3, kFixtureLord);
  model->chooseMainEntry(1);
  EXPECT_EQ(model->add(), AddReply::Added);
  EXPECT_EQ(model->add(), AddReply::Added);
  // Two Bowmen entries are both kept: recruit entries are amounts of work, not a set. Typed
  // letters add League, after which entry 1, Bowmen, is again the selected one.
  model->typeMainText("wh");
  EXPECT_EQ(model->add(), AddReply::Added);
  EXPECT_EQ(model->listBox().entries, (std::vector<std::string>{"Bo Bowmen", "Bo Bowmen", "Wh League"}));
  EXPECT_EQ(model->mainList().selected, std::optional<std::size_t>(1));
}

TEST_F(OrderEntry, DelRemovesTheSelectedEntryAndBeepsWithoutOne) {
  test::setOrder(lord(), 0, 2, 17, 0);
  lord().attachment[0].listKind = 2;
  lord().attachment[0].list = OrderList{test::item(3), test::item(9), test::item(10)};
  auto model = open(0);
  // Opening an order selects no list line, so Del has nothing to remove until one is chosen.
  EXPECT_FALSE(model->del());
  EXPECT_EQ(host.beeps, 1);
  model->chooseListEntry(2);
  EXPECT_TRUE(model->del());
  EXPECT_EQ(model->listBox().entries, (std::vector<std::string>{"TA", "ME"}));
  EXPECT_EQ(model->listBox().selected, std::optional<std::size_t>(1));
  model->chooseListEntry(0);
  EXPECT_TRUE(model->del());
  EXPECT_EQ(model->listBox().entries, std::vector<std::string>{"ME"});
  EXPECT_EQ(model->listBox().selected, std::optional<std::size_t>(0));
  EXPECT_EQ(model->mainList().entries.back(), "TA Talk");  // offered again
  EXPECT_TRUE(model->del());
  EXPECT_EQ(model->listBox().selected, std::nullopt);
  EXPECT_FALSE(model->del());
  EXPECT_EQ(host.beeps, 2);
}

// ---- checking and storing --------------------------------------------------------------------------------

TEST_F(OrderEntry, OrdersWithoutTheirListAreRefusedWithAMessage) {
  struct Case {
    int16_t action;
    const char* message;
  };
  const char* plan = "You must specify an encounter plan for Search/Pursue/Encounter actions";
  const char* armies = "You must Recruit/PickUp/Leave/Disband at least one army";
  for (const Case c : {Case{2, plan}, Case{11, plan}, Case{16, plan}, Case{3, armies}, Case{4, armies}, Case{7, armies},
                       Case{8, armies}}) {
    // The host outlives the loop's models, so its messages are cleared to count those of the
    // current action alone.
    host.messages.clear();
    auto model = openWith(1, c.action, kFixtureLord);
    EXPECT_FALSE(model->ok().stored) << c.action;
    ASSERT_EQ(host.messages.size(), 1u) << c.action;
    EXPECT_EQ(host.messages[0].text, c.message);
    EXPECT_EQ(host.messages[0].caption, "Error Entering Actions");
    EXPECT_EQ(host.messages[0].icon, MessageIcon::Warning);
    // A refusal must write nothing at all; the checks after the loop confirm that the document,
    // the map and the views were left untouched as well.
    EXPECT_EQ(lord().action[1], kNoOrder);
  }
  EXPECT_FALSE(doc->modified);
  EXPECT_TRUE(effects.shown.empty());
  EXPECT_TRUE(views.hints.empty());
}

TEST_F(OrderEntry, OkStoresTheOrderAnnouncesItAndChecksIt) {
  // The move in phase 0 makes phase 1 begin at column 6, row 6. The map effect must report that
  // position and not where the lord stands in the document.
  test::setOrder(lord(), 0, 0, 6 * 20 + 6, 0);
  auto model = openWith(1, 2, 17);
  addChoice(*model, "TA");
  addChoice(*model, "FL");
  const CloseResult result = model->ok();
  EXPECT_TRUE(result.stored);
  EXPECT_EQ(result.nextPhase, std::nullopt);
  EXPECT_EQ(lord().action[1], 2);
  EXPECT_EQ(lord().target[1], 17);
  EXPECT_EQ(lord().attachment[1].listKind, 2);
  ASSERT_TRUE(lord().attachment[1].list);
  EXPECT_EQ(lord().attachment[1].list->size(), 2u);
  EXPECT_TRUE(doc->modified);
  EXPECT_EQ(views.hints, std::vector<int>{kHintDialogOrder});
  ASSERT_EQ(effects.shown.size(), 1u);
  EXPECT_EQ(effects.shown[0].col, 6);
  EXPECT_EQ(effects.shown[0].row, 6);
  EXPECT_EQ(effects.shown[0].character, kFixtureLord);
  // The effect receives the document's record, so it sees the order just stored instead of the
  // model's working copy.
  EXPECT_EQ(effects.shown[0].record, &lord());
  EXPECT_EQ(effects.checked, std::vector<int>{kFixtureLord});
  const std::string moves = movesFileText(*doc, kFixtureKing, "AK7T12.K3");
  // A phase is written as action, target and detail, then its list closed by -1. P1 here is search
  // (2), feature 17, detail 0, Talk (3) and FL (10).
  EXPECT_NE(moves.find("AP: 0 4 SP: -1 P0 : 0 126 0 P1 : 2 17 0 3 10 -1 "), std::string::npos) << moves;
}

TEST_F(OrderEntry, TheSpecialPlanIsStoredWithoutTheQuietCheck) {
  // The special plan is a list of its own, separate from the phases. The new choice is appended to
  // the entry already there, and the character's orders are not checked afterwards.
  lord().specialPlan = {test::item(9)};
  auto model = open(kSpecialPlanPhase);
  addChoice(*model, "FL");
  EXPECT_TRUE(model->ok().stored);
  ASSERT_EQ(lord().specialPlan.size(), 2u);
  EXPECT_EQ(lord().specialPlan[1].value, 10);
  EXPECT_EQ(effects.shown.size(), 1u);
  EXPECT_TRUE(effects.checked.empty());
  EXPECT_EQ(views.hints, std::vector<int>{kHintDialogOrder});
}

TEST_F(OrderEntry, HireInTheLastPhaseCarriesNoNestedRecord) {
  // A hero hired in phase 4 has no phase left to act in, so there is nothing to hold orders for.
  // Hired in phase 1 he gets a record that begins in phase 2, at the lord's position.
  EXPECT_TRUE(openWith(4, 5, kWanderer, 2)->ok().stored);
  EXPECT_EQ(lord().action[4], 5);
  EXPECT_EQ(lord().attachment[4].nested, nullptr);
  EXPECT_TRUE(openWith(1, 5, kWanderer, 2)->ok().stored);
  ASSERT_NE(lord().attachment[1].nested, nullptr);
  EXPECT_EQ(lord().attachment[1].nested->firstPhase, 2);
  EXPECT_EQ(lord().attachment[1].nested->startCol, 4);
  EXPECT_EQ(lord().attachment[1].nested->startRow, 4);
}

TEST_F(OrderEntry, ConfirmingAnUnchangedHireKeepsTheHerosOrders) {
  ASSERT_TRUE(openWith(1, 5, kWanderer, 2)->ok().stored);
  // This order is a marker: if the nested record were rebuilt, action 3 would go back to no order.
  lord().attachment[1].nested->action[3] = 1;
  EXPECT_TRUE(open(1)->ok().stored);
  ASSERT_NE(lord().attachment[1].nested, nullptr);
  EXPECT_EQ(lord().attachment[1].nested->action[3], 1);
  EXPECT_TRUE(openWith(1, 5, kWanderer, 2)->ok().stored);  // the same hire chosen on the map again
  EXPECT_EQ(lord().attachment[1].nested->action[3], 1);

  auto dearer = open(1);
  dearer->chooseListEntry(3);
  EXPECT_TRUE(dearer->ok().stored);
  ASSERT_NE(lord().attachment[1].nested, nullptr);
  EXPECT_EQ(lord().attachment[1].nested->action[3], kNoOrder);
}

TEST_F(OrderEntry, CharmAndResurrectionBringTheirLeaderInAndOtherSpellsDoNot) {
  EXPECT_TRUE(openWith(0, 9, 12, kWanderer)->ok().stored);
  EXPECT_NE(lord().attachment[0].nested, nullptr);
  // Replacing Charm with Bless in the same phase must also drop the charmed leader's record, or
  // his orders would stay attached to a spell that brings nobody in.
  auto bless = open(0);
  bless->typeMainText("BL");
  EXPECT_TRUE(bless->ok().stored);
  EXPECT_EQ(lord().attachment[0].nested, nullptr);
  doc->treasureType[7] = 15;  // an item that casts Resurrection
  EXPECT_TRUE(openWith(2, 10, 7, kWanderer)->ok().stored);
  EXPECT_NE(lord().attachment[2].nested, nullptr);
}

TEST_F(OrderEntry, NextPhaseStoresAndGoesOnEvenWhenNothingWasStored) {
  auto model = openWith(1, 0, kLordHere);
  CloseResult result = model->nextPhase();
  EXPECT_TRUE(result.stored);
  EXPECT_EQ(result.nextPhase, std::optional<int>(2));
  // A search without an encounter plan is refused, yet the dialog still moves to phase 3. A caller
  // must read stored and nextPhase separately.
  result = openWith(2, 2, 17)->nextPhase();
  EXPECT_FALSE(result.stored);
  EXPECT_EQ(result.nextPhase, std::optional<int>(3));
  lord().firstPhase = 1;
  // From the special plan the next phase is the character's first, here 1. From the last phase
  // there is none, so the result is empty.
  result = open(kSpecialPlanPhase)->nextPhase();
  EXPECT_EQ(result.nextPhase, std::optional<int>(1));
  EXPECT_EQ(open(4)->nextPhase().nextPhase, std::nullopt);
}

TEST_F(OrderEntry, ClearStoresNoOrderAndReleasesTheListAndNestedRecord) {
  ASSERT_TRUE(openWith(1, 5, kWanderer, 2)->ok().stored);
  // A hire has no list of its own, so one is planted here to give clear() both a list and a nested
  // record to release.
  lord().attachment[1].list = OrderList{test::item(1)};
  const CloseResult result = open(1)->clear();
  EXPECT_TRUE(result.stored);
  EXPECT_EQ(lord().action[1], kNoOrder);
  EXPECT_EQ(lord().target[1], 0);
  EXPECT_EQ(lord().detail[1], 0);
  EXPECT_FALSE(lord().attachment[1].list);
  EXPECT_EQ(lord().attachment[1].nested, nullptr);
  // One check comes from storing the hire and one from clearing it: clearing counts as a change to
  // the orders.
  EXPECT_EQ(effects.checked.size(), 2u);
}

// The Moves file text with the writer's line breaks taken out, so that a block reads as one line.
std::string unbrokenMoves(const CVordaDoc& doc) {
  std::string text = movesFileText(doc, kFixtureKing, "AK7T12.K3");
  // The space that starts a continuation line is removed along with the break. The search restarts
  // from the beginning each time and ends because an erase always shortens the text.
  for (std::size_t at; (at = text.find("\r\n ")) != std::string::npos;) text.erase(at, 3);
  return text;
}

TEST_F(OrderEntry, EveryActionIsEnteredThroughTheModelAndWrittenToTheMovesFile) {
  // Army 12 stands in the lord's province so that Disband and Pick Up can name it. Its kind, 1, is
  // what makes it appear as 12th Bowmen.
  doc->armyCol[12] = 4;
  doc->armyRow[12] = 4;
  doc->armyKind[12] = 1;
  doc->armyList[doc->armyListCount++] = 12;
  // Item 7 is the first item the lord can use, and because it casts Charm, using it must also
  // write a nested record for the leader.
  doc->treasureType[7] = 27;  // casts Charm
  doc->treasureHolder[7] = kFixtureLord;
  doc->heldTreasures[doc->heldTreasureCount++] = 7;
  using Steps = std::function<void(OrderEntryModel&)>;
  struct Case {
    const char* action;
    Steps steps;
    const char* block;
  };
  // The blocks show where an action keeps its arguments. Leave writes target 0, leader 255 and
  // then ALL as 255; Give writes item, character and gold. Hire and the Charm item are followed by
  // the newcomer's own record, which starts in phase 1 with an unfilled phase written as 19 0 0.
  const Case cases[] = {
      {"MO", [](OrderEntryModel& m) { m.typeMainText("0606"); }, "P0 : 0 105 0 P1"},
      {"EX", [](OrderEntryModel&) {}, "P0 : 1 84 0 P1"},
      {"SE",
       [](OrderEntryModel& m) {
         m.typeSecondText("17");
         addChoice(m, "TA");
       },
       "P0 : 2 17 0 3 -1 P1"},
      {"RE",
       [](OrderEntryModel& m) {
         m.typeSecondText("GC");
         addChoice(m, "Bo");
         addChoice(m, "Wh");
       },
       "P0 : 3 255 0 1 13 -1 P1"},
      {"HI",
       [](OrderEntryModel& m) {
         m.typeMainText("60");
         m.chooseListEntry(1);
       },
       "P0 : 5 60 2 AP: 1 4 SP: -1 P1 : 19 0 0 "},
      {"DI", [](OrderEntryModel& m) { addChoice(m, "12th Bowmen"); }, "P0 : 4 0 0 12 -1 P1"},
      {"FI", [](OrderEntryModel& m) { m.typeMainText("41"); }, "P0 : 6 41 0 P1"},
      {"LE",
       [](OrderEntryModel& m) {
         m.typeSecondText("GC");
         addChoice(m, "ALL");
       },
       "P0 : 7 0 255 255 -1 P1"},
      {"PI", [](OrderEntryModel& m) { addChoice(m, "12"); }, "P0 : 8 0 0 12 -1 P1"},
      {"CA",
       [](OrderEntryModel& m) {
         m.typeMainText("IL Illusory Terrain");
         m.typeSpellTargetText("0606");
         m.chooseTerrain(2);
       },
       "P0 : 9 16 105 2 P1"},
      {"US",
       [](OrderEntryModel& m) {
         m.chooseMainEntry(0);
         m.typeSpellTargetText("60");
       },
       "P0 : 10 7 60 AP: 1 4 SP: -1 P1 : 19 0 0 "},
      {"EN",
       [](OrderEntryModel& m) {
         m.typeSecondText("60");
         addChoice(m, "FL");
       },
       "P0 : 11 60 0 10 -1 P1"},
      {"PR", [](OrderEntryModel& m) { m.typeMainText("Ar"); }, "P0 : 12 3 0 P1"},
      {"SP", [](OrderEntryModel&) {}, "P0 : 13 84 0 P1"},
      {"GI",
       [](OrderEntryModel& m) {
         m.typeMainText("7");
         m.typeSecondText("41");
         m.typeGoldText("50");
       },
       "P0 : 14 7 41 50 P1"},
      {"DE", [](OrderEntryModel& m) { m.typeMainText("0707"); }, "P0 : 15 126 0 P1"},
      {"PU",
       [](OrderEntryModel& m) {
         m.typeSecondText("60");
         addChoice(m, "ME");
       },
       "P0 : 16 60 0 9 -1 P1"},
      {"TR", [](OrderEntryModel& m) { m.typeMainText("60"); }, "P0 : 17 60 0 P1"},
  };
  for (const Case& c : cases) {
    // No preset is used, so from the second row on the model opens on the order the previous row
    // stored. Typing the action therefore has to clear that order's arguments, list and nested
    // record as well.
    auto model = open(0);
    model->typeActionText(c.action);
    c.steps(*model);
    EXPECT_TRUE(model->ok().stored) << c.action;
    // The SP: -1 in front ties the match to the start of a record's phases, with its special plan
    // empty, so the same numbers elsewhere in the file cannot satisfy it.
    EXPECT_NE(unbrokenMoves(*doc).find(std::string("SP: -1 ") + c.block), std::string::npos) << c.action << "\n"
                                                                                             << unbrokenMoves(*doc);
  }
}

TEST_F(OrderEntry, HideAndUnhideChangeNothingElse) {
  auto model = openWith(0, 0, kLordHere);
  // Hiding is not closing: the working order survives, and nothing is stored on the way out or
  // back.
  model->hide();
  EXPECT_TRUE(model->hidden());
  model->unhide();
  EXPECT_FALSE(model->hidden());
  EXPECT_EQ(model->target(), kLordHere);
  EXPECT_FALSE(doc->modified);
}

}  // namespace
}  // namespace vorda

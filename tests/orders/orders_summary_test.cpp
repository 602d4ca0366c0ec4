#include "orders/orders_summary.h"

#include <gtest/gtest.h>

#include "orders/order_fixture.h"
#include "orders/order_operations.h"
#include "orders/summary_cells.h"
#include "orders/summary_plan_text.h"

namespace vorda {
namespace {

using test::item;
using test::kFixtureKing;
using test::kFixtureLord;
using test::makeOrdersDoc;
using test::say;
using test::setOrder;

// Resets all five phases to no order, so call it before setOrder. Attachments are not touched.
void activate(CharacterOrders& record, int first, int last) {
  record.firstPhase = static_cast<int8_t>(first);
  record.lastPhase = static_cast<int8_t>(last);
  for (int p = 0; p < kPhaseCount; ++p) setOrder(record, p, kNoOrder, 0, 0);
}

TEST(OrdersSummary, ShowsEveryBlockKingdomOrderAndSayText) {
  auto doc = makeOrdersDoc();
  // Terrain 5 makes the summary shorten this name to "Nostrum Sea".
  setSlotText(doc->provinceName[2][5], "Mare Nostrum");
  doc->provinceTerrain[2][5] = 5;
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king, 0, 4);
  // Code 45 is 2 * 20 + 5, column 2 and row 5, shown counted from one as 0306.
  setOrder(king, 0, 0, 45, 0);
  setOrder(king, 1, 5, 57, 3);
  // Gives character 57 a block of his own, printed directly after the king's and before that of
  // the next character in the player's list.
  createNestedOrders(king, 1, 2, 5);
  setOrder(king, 2, 4, 0, 0);
  // "12,305" fills the first row of the cell, so the 7 moves to the row below.
  king.attachment[2].list = OrderList{item(12), item(305), item(7)};
  setOrder(king, 3, 11, kFixtureLord, 0);
  king.attachment[3].list = OrderList{item(0, 3), say("I yield"), item(10)};
  king.specialPlan = {item(0, 3), say("Mercy"), item(10)};
  // One bit for each kingdom. Bit 3 is the player's own kingdom and is left out, so only 2 and 5
  // appear.
  doc->treatMask[kFixtureKing] = (1u << 2) | (1u << 5) | (1u << 3);
  // Neither bit names another kingdom in a game of 12: 31 is out of range and 3 is the player's
  // own. The heading is still printed, with nothing after it.
  doc->breakMask[kFixtureKing] = (1u << 31) | (1u << 3);
  doc->voteState() = 31000;
  doc->kingVote[kFixtureKing] = 7;
  doc->modified = true;
  CharacterOrders& lord = doc->charOrders[kFixtureLord];
  // Active in phases 2 and 3 only, counted from zero. Phases before the first show as Unemployed,
  // those after the last as blank cells.
  activate(lord, 2, 3);
  setOrder(lord, 2, 14, 9, 41);
  lord.attachment[2].extra = 20;
  setOrder(lord, 3, 9, 16, 45);
  // For this spell the extra value is a terrain, printed as "->Forest". For the gift above, it is
  // the number after "For".
  lord.attachment[3].extra = 3;

  const std::vector<std::string> expected = {
      "  Character:    Phase 1:     Phase 2:     Phase 3:     Phase 4:     Phase 5:  ",
      " 3__________ (MO)_to 0306 (HI)_57_____ (DI)_12,305_ (EN)_20_____ (__)________ ",
      "(Aldric_____)(Nostrum Sea)(___________)(7__________)(Brenna_____)(___________)",
      " Enctr Plans: ___________  For 3 gold_  ___________  CA-HO,SA*,_  ___________ ",
      "                                                     FL                       ",
      " Spec Plan:   CA-HO,SA*,FL",
      " Treat: 2,5",
      " Break: ",
      " Vote: King7 (7)",
      " The game turn for this kingdom has changed and needs to be saved",
      "* I yield",
      "* Mercy",
      " ",
      " 57_________ (--)________ (--)________ (__)________ (__)________ (__)________ ",
      "(___________)(Unemployed_)(Unemployed_)(___________)(___________)(___________)",
      " Enctr Plans: ___________  ___________  ___________  ___________  ___________ ",
      " Spec Plan:   _?_________",
      " ",
      " 20_________ (--)________ (--)________ (GI)_9______ (CA)_IL_____ (__)________ ",
      "(Brenna_____)(Unemployed_)(Unemployed_)(?Treasure?_)(0306-Nostru)(___________)",
      " Enctr Plans: ___________  ___________  To 41______  ->Forest___  ___________ ",
      "                                        For 20                                ",
      " Spec Plan:   _?_________",
      " ",
      " 41_________ (__)________ (__)________ (__)________ (__)________ (__)________ ",
      "(Cobb_______)(___________)(___________)(___________)(___________)(___________)",
      " Enctr Plans: ___________  ___________  ___________  ___________  ___________ ",
      " Spec Plan:   _?_________",
      " ",
  };
  EXPECT_EQ(buildOrdersSummary(*doc), expected);
}

TEST(OrdersSummary, CutsTheNameColumnAndALongSpecialPlan) {
  auto doc = makeOrdersDoc();
  setSlotText(doc->charName[kFixtureKing], "Bartholomew Oak");
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  king.specialPlan = OrderList(30, item(9));
  std::string plan = " Spec Plan:   ";
  for (int i = 0; i < 24; ++i) plan += "ME,";
  plan += "...";
  const std::vector<std::string> lines = buildOrdersSummary(*doc);
  EXPECT_EQ(lines[1].substr(0, 13), " 3__________ ");
  EXPECT_EQ(lines[2].substr(0, 13), "(Bartholomew)");
  EXPECT_EQ(lines[4], plan);
}

TEST(OrdersSummary, ShowsTheKingsVoteLines) {
  struct Case {
    int16_t voteState;
    int16_t vote;
    const char* line;  // empty: no vote line
  };
  // 255 is the fixture's noKingdom and reads "No one", while -1 finds no name but still prints its
  // number. With voteState 0, a vote line appears only when the vote itself is 31000.
  for (const Case& c : {Case{31000, 255, " Vote: No one"}, Case{31000, -1, " Vote:  (-1)"},
                        Case{0, 31000, " Call for Vote"}, Case{0, 255, ""}}) {
    auto doc = makeOrdersDoc();
    doc->voteState() = c.voteState;
    doc->kingVote[kFixtureKing] = c.vote;
    const std::string afterPlan = buildOrdersSummary(*doc)[5];
    EXPECT_EQ(afterPlan, *c.line ? c.line : " ") << c.vote;
  }
}

// One order and the four strings its cell must give. Each string is 13 characters wide, padding
// included, so that the phases line up in columns.
struct CellCase {
  const char* what;
  int action, target, detail;
  std::optional<OrderList> list;
  uint8_t extra;
  SummaryCell cell;
};

TEST(OrdersSummary, FormatsEachKindOfOrder) {
  const OrderList nine = {item(1), item(2), item(3), item(4), item(5), item(6), item(7), item(8), item(9)};
  const std::vector<CellCase> cases = {
      {"explore", 1, 45, 0, {}, 0, {"(EX)_0306___ ", "(?Province?_)", " ___________ ", "             "}},
      {"explore off the map", 1, -5, 0, {}, 0, {"(EX)_01-4___ ", "(?Unknown?__)", " ___________ ", "             "}},
      {"move past a hundred columns",
       0,
       2100,
       0,
       {},
       0,
       {"(MO)_to 1060 ", "(?Unknown?__)", " ___________ ", "             "}},
      {"search", 2, 7, 0, {}, 0, {"(SE)_7______ ", "(Tomb_______)", " _?_________ ", "             "}},
      {"recruit for the garrison",
       3,
       255,
       0,
       OrderList{item(1), item(2), item(6), item(9), item(20), item(15)},
       0,
       {"(RE)_for the ", "(Garr Cmdr__)", " Bo,Ax,HC,CC ", " Di,         "}},
      {"recruit for a leader",
       3,
       20,
       0,
       OrderList{item(1)},
       0,
       {"(RE)_for 20_ ", "(Brenna_____)", " Bo_________ ", "             "}},
      {"disband nine", 4, 0, 0, nine, 0, {"(DI)_1,2____ ", "(3,4,5______)", " 6,7,8______ ", " 9           "}},
      {"disband all",
       4,
       0,
       0,
       OrderList{item(255)},
       0,
       {"(DI)_ALL____ ", "(___________)", " ___________ ", "             "}},
      {"pick up without a list", 8, 0, 0, {}, 0, {"(PI)________ ", "(___________)", " ___________ ", "             "}},
      {"leave to the garrison",
       7,
       0,
       255,
       nine,
       0,
       {"(LE)_to GC__ ", "(1,2,3______)", " 4,5,6______ ", " 7,8,9       "}},
      {"fire", 6, 41, 0, {}, 0, {"(FI)_41_____ ", "(Cobb_______)", " ___________ ", "             "}},
      {"practice", 12, 13, 0, {}, 0, {"(PR)_SP_____ ", "(___________)", " ___________ ", "             "}},
      {"practice no skill", 12, 40, 0, {}, 0, {"(PR)________ ", "(___________)", " ___________ ", "             "}},
      {"cast on a feature", 9, 18, 7, {}, 0, {"(CA)_HI_____ ", "(7-Tomb_____)", " ___________ ", "             "}},
      {"cast locate", 9, 31, 12, {}, 0, {"(CA)_LO_____ ", "(12_________)", " ___________ ", "             "}},
      {"cast on a leader", 9, 5, 41, {}, 0, {"(CA)_KI_____ ", "(Cobb_______)", " ___________ ", "             "}},
      {"cast gate angel", 9, 25, 41, {}, 0, {"(CA)_GA_____ ", "(___________)", " ___________ ", "             "}},
      {"cast no such spell", 9, 60, 41, {}, 0, {"(CA)________ ", "(___________)", " ___________ ", "             "}},
      {"use a charm item", 10, 1, 41, {}, 0, {"(US)_1______ ", "(Cobb_______)", " ___________ ", "             "}},
      {"use an item without a spell",
       10,
       2,
       41,
       {},
       0,
       {"(US)_2______ ", "(___________)", " ___________ ", "             "}},
      {"give no gold", 14, 1, 41, {}, 255, {"(GI)_1______ ", "(Rod of Char)", " To 41______ ", "             "}},
      {"wait", 18, 9, 9, {}, 0, {"(WA)_9______ ", "(___________)", " ___________ ", "             "}},
      {"a plan code as an order",
       25,
       9,
       9,
       {},
       0,
       {"(TA)________ ", "(___________)", " ___________ ", "             "}},
      {"no such order", 40, 9, 9, {}, 0, {"(?\?)________ ", "(___________)", " ___________ ", "             "}},
  };
  for (const CellCase& c : cases) {
    auto doc = makeOrdersDoc();
    doc->featureType[7] = 1;
    doc->treasureType[1] = 27;
    setSlotText(doc->treasureTypeName[27], "Rod of Charming");
    doc->treasureType[2] = 40;
    CharacterOrders record;
    activate(record, 0, 4);
    setOrder(record, 0, c.action, c.target, c.detail);
    record.attachment[0].list = c.list;
    record.attachment[0].extra = c.extra;
    SayTexts says;
    const SummaryCell cell = phaseCell(*doc, record, 0, says);
    EXPECT_EQ(cell.a, c.cell.a) << c.what;
    EXPECT_EQ(cell.b, c.cell.b) << c.what;
    EXPECT_EQ(cell.c, c.cell.c) << c.what;
    EXPECT_EQ(cell.d, c.cell.d) << c.what;
  }
}

TEST(PlanText, FitsEntriesIntoOneOrTwoLines) {
  struct Case {
    const char* what;
    OrderList plan;
    std::size_t width;
    bool twoLines;
    const char* first;
    const char* second;
    std::vector<std::string_view> says;
  };
  const std::vector<Case> cases = {
      {"empty", {}, 11, true, "_?_________", "", {}},
      {"a comma too many is dropped", {item(1, 12), item(1, 13), item(9)}, 11, true, "US-12,US-13", "ME", {}},
      {"the rest goes to the second line",
       {item(5, 100), item(9), item(0, 5), item(9)},
       11,
       true,
       "GI-100,ME,",
       "CA-KI,ME",
       {}},
      {"the second line ends with ...",
       {item(9), item(9), item(9), item(10), item(10), item(10), item(8), item(7)},
       11,
       true,
       "ME,ME,ME,FL",
       "FL,FL,...",
       {}},
      {"a special plan ends with ...",
       {item(9), say("one"), item(9), say("two"), item(9), item(9), say("three"), item(9), item(9), item(9)},
       30,
       false,
       "ME,SA*,ME,SA*,ME,ME,SA*,ME,...",
       "",
       {"one", "two", "three"}},
      {"an entry that does not fit ends the text", {item(9), item(1, 200)}, 8, false, "ME,", "", {}},
      {"unknown codes keep the columns", {item(14), item(-3)}, 11, true, "??,??", "", {}},
  };
  for (const Case& c : cases) {
    SayTexts says;
    const PlanText text = formatPlanText(&c.plan, c.width, c.twoLines, says);
    EXPECT_EQ(text.first, c.first) << c.what;
    EXPECT_EQ(text.second, c.second) << c.what;
    EXPECT_EQ(says.texts(), c.says) << c.what;
  }
}

TEST(OrdersSummary, FindsTheBlockOfALine) {
  auto doc = makeOrdersDoc();
  CharacterOrders& king = doc->charOrders[kFixtureKing];
  activate(king, 0, 4);
  setOrder(king, 0, 5, 57, 1);
  CharacterOrders* hero = createNestedOrders(king, 0, 1, 1);
  const std::vector<std::string> lines = buildOrdersSummary(*doc);
  EXPECT_EQ(summaryEntryAt(*doc, 0), std::nullopt);
  // Without vote or Say lines each block takes five lines: the king has 1 to 5, his hero 6 to 10,
  // the lord starts at 11. A line past the end, such as 500, gives the last block. The pointers
  // are compared because the entry must refer to the document's own record, nested ones included,
  // and not to a copy.
  const struct {
    int line;
    int character;
    const CharacterOrders* orders;
  } cases[] = {{1, kFixtureKing, &king},
               {5, kFixtureKing, &king},
               {6, 57, hero},
               {10, 57, hero},
               {11, kFixtureLord, &doc->charOrders[kFixtureLord]},
               {500, test::kFixtureScout, &doc->charOrders[test::kFixtureScout]}};
  for (const auto& c : cases) {
    const std::optional<SummaryEntry> entry = summaryEntryAt(*doc, c.line);
    ASSERT_TRUE(entry.has_value()) << c.line;
    EXPECT_EQ(entry->character, c.character) << c.line;
    EXPECT_EQ(entry->orders, c.orders) << c.line;
  }
  EXPECT_EQ(lines[6].substr(0, 13), " 57_________ ");
}

}  // namespace
}  // namespace vorda

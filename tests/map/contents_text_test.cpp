/*
 * Checks the short text that sums up what a map province holds, and how such text is cut into
 * lines. The fixture's tests fill a fresh document, and for route marks a view, then ask for the
 * contents of province 4,4. Most compare the whole string, so the order of pieces, the blanks and
 * the kingdom suffixes all count. The splitter is tested apart from any document, on literal
 * strings.
 */
#include "map/contents_text.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "map_test_document.h"

namespace vorda {
namespace {

using test::addArmy;
using test::addFeature;
using test::kPlayer;
using test::makeMapDocument;
using test::placeCharacter;
using test::placeMyCharacter;
using test::setProvince;

constexpr int kLightCavalry = 5;
constexpr int kHeavyCavalry = 6;
constexpr int kBowmen = 1;

class ContentsText : public ::testing::Test {
 protected:
  void SetUp() override { setProvince(*doc, 4, 4, "Here", 0, kPlayer); }
  ProvinceContents contents(bool printing = false) { return provinceContents(*doc, view, 4, 4, printing); }

  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
  MapView view;
};

TEST_F(ContentsText, LeaderWithGroupedArmies) {
  placeMyCharacter(*doc, 12, 4, 4);
  addArmy(*doc, 12, 4, 4, kLightCavalry);
  addArmy(*doc, 12, 4, 4, kLightCavalry);
  // Two armies of one kind merge into 2LC, while a single one carries no count, so HC stands
  // alone.
  addArmy(*doc, 12, 4, 4, kHeavyCavalry);
  const ProvinceContents c = contents();
  EXPECT_EQ(c.text, "L12=2LCHC");
  EXPECT_EQ(c.tags, kTagLeader);
}

TEST_F(ContentsText, PiecesInOrderWithKingdomsAndTags) {
  placeMyCharacter(*doc, kPlayer, 4, 4);
  placeMyCharacter(*doc, 20, 4, 4);
  placeCharacter(*doc, 21, 4, 4, 7);  // an ally's leader merged into the list
  // The entry in myCharacters makes 21 an L piece; without one, character 62 below is left out
  // altogether.
  doc->myCharacters[doc->myCharacterCount++] = 21;
  // Armies group by the second argument, 254 under G and 255 under M, not by the order of adding:
  // the bowmen added last still join G=2GaBo.
  addArmy(*doc, 254, 4, 4, 0);
  addArmy(*doc, 254, 4, 4, 0);
  addArmy(*doc, 255, 4, 4, kBowmen, 3);
  addArmy(*doc, 254, 4, 4, kBowmen, 2);
  placeCharacter(*doc, 5, 4, 4);            // a foreign king
  placeCharacter(*doc, 60, 4, 4, 5);        // a hero of kingdom 5
  placeCharacter(*doc, 61, 4, 4, 5, 0);     // a dead one
  placeCharacter(*doc, 62, 4, 4, kPlayer);  // serves the player but is not in his list: not shown
  addFeature(*doc, 30, 4, 4, 12);
  addFeature(*doc, 31, 4, 4, 60);
  const ProvinceContents c = contents();
  EXPECT_EQ(c.text, "L3 L20 L21:7 G=2GaBo M=Bo H5 H60:5 h61 F30 f31");
  EXPECT_EQ(c.tags, kTagLeader | kTagHero | kTagMercenary);
}

TEST_F(ContentsText, ProvinceRulerIsNotListedButAKingOwningItIs) {
  placeCharacter(*doc, 70, 4, 4, 5);
  placeCharacter(*doc, 5, 4, 4);
  setProvince(*doc, 4, 4, "Here", 0, 70);
  EXPECT_EQ(contents().text, "H5");
  // Only the owner changes here; both characters stay placed, so 70 reappears once it no longer
  // owns the province.
  setProvince(*doc, 4, 4, "Here", 0, 5);
  EXPECT_EQ(contents().text, "H5 H70:5");
}

TEST_F(ContentsText, RouteMarksComeFirstAndNotOnPaper) {
  placeMyCharacter(*doc, 12, 4, 4);
  view.routeCharacter = 12;
  view.routeLength = 3;
  // Position 0 lies in row 3, positions 1 and 2 lie here, giving <1> and <2>. The end mark shows
  // the last index, routeLength - 1 = 2.
  view.routeCols = {4, 4, 4};
  view.routeRows = {3, 4, 4};
  EXPECT_EQ(contents().text, "<<< L12_After_2 >>> <1> <2> L12");
  EXPECT_EQ(contents(true).text, "L12");
}

TEST_F(ContentsText, RouteMarksOnAnUnexploredProvinceAndNothingElse) {
  setProvince(*doc, 4, 4, "?Province?");
  placeCharacter(*doc, 60, 4, 4, 5);
  view.routeCharacter = 12;
  view.routeLength = 2;
  view.routeCols = {3, 4};
  view.routeRows = {4, 4};
  EXPECT_EQ(contents().text, "<<< L12_After_1 >>> <1>");
}

// The character being created in an early turn has fewer phases, so a route reaching its last phase has no end mark.
TEST_F(ContentsText, RouteEndMarkOnlyBeforeTheLastPhase) {
  view.routeCharacter = 12;
  view.routeCols = {4, 4, 4, 4, 4, 4};
  view.routeRows = {4, 4, 4, 4, 4, 4};
  // The length equals the phase count of 6, so there is no end mark; position 0 gets no number
  // even though it lies here.
  view.routeLength = 6;
  EXPECT_EQ(contents().text, "<1> <2> <3> <4> <5>");
  doc->characterCount() = 12;
  doc->turnNumber() = 3;  // phases 0 and 1: the route can show 3 phase starts
  EXPECT_EQ(routePhaseCount(*doc, 12), 3);
  EXPECT_EQ(routePhaseCount(*doc, 11), 6);
  view.routeLength = 2;
  EXPECT_EQ(contents().text, "<<< L12_After_1 >>> <1>");
  view.routeLength = 3;
  EXPECT_EQ(contents().text, "<1> <2>");
  doc->turnNumber() = 9;
  EXPECT_EQ(routePhaseCount(*doc, 12), 6);
}

// The text grows with what the province holds; nothing is cut before it is split into lines.
TEST_F(ContentsText, ManyPiecesAreAllKept) {
  for (int k = 100; k < 200; ++k) placeCharacter(*doc, k, 4, 4, 5);
  const std::string text = contents().text;
  // Each piece, from H100:5 to H199:5, has 6 characters, and 99 blanks join them: 699 in all.
  EXPECT_EQ(text.size(), 100 * 6 + 99u);
  EXPECT_TRUE(text.ends_with("H199:5"));
}

struct SplitCase {
  const char* text;
  std::vector<std::string> lines;
};

TEST(SplitContentsLines, BreaksAtBlanksEqualsDigitsOrPositionTen) {
  // A blank at the break is dropped, while an equals sign or digit opens the next line. The third
  // case breaks at the equals sign at index 14, not at the 2 after it, and its remaining 20
  // characters are split again. In the fifth, the digit at index 9 comes too early, so the cut
  // falls at 10.
  const SplitCase cases[] = {
      {"", {}},
      {"L12=2LCHC", {"L12=2LCHC"}},
      {"L3 L20 L21:7 G=2GaBo M=Bo H5 H60:5", {"L3 L20 L21:7 G", "=2GaBo M=Bo H5", "H60:5"}},
      {"<<< L12_After_2 >>> <1> <2> L12", {"<<< L12_After_2 >>>", "<1> <2> L12"}},
      {"L12=2LCHC3BoLeLeLeLeLe", {"L12=2LCHC3", "BoLeLeLeLeLe"}},
      {"L12=2LCHC H5 H6 H7 H8 H9", {"L12=2LCHC H5 H6 H7", "H8 H9"}},
      {"ABCDEFGHIJK1LMNOPQRSTUV", {"ABCDEFGHIJK", "1LMNOPQRSTUV"}},
      {"ABCDEFGHIJ LMNOPQRSTUVW", {"ABCDEFGHIJ", "LMNOPQRSTUVW"}},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", {"ABCDEFGHIJ", "KLMNOPQRSTUVWXYZ"}},
      {"<<< L12_After_2", {"<<< L12_After_2"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(splitContentsLines(c.text), c.lines) << c.text;
}

}  // namespace
}  // namespace vorda

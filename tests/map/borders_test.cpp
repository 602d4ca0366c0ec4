#include "map/borders.h"

#include <gtest/gtest.h>

#include "core/settings.h"
#include "map_test_document.h"

namespace vorda {
namespace {

using test::makeMapDocument;
using test::setProvince;

constexpr int kSea = 5;

// The edges 0..5 of a province drawn under a border type, as a string of 0 and 1.
std::string edges(const CVordaDoc& doc, BorderType type, int col, int row) {
  std::string out;
  for (int edge = 0; edge < 6; ++edge) out += isBorderEdge(doc, static_cast<int>(type), col, row, edge) ? '1' : '0';
  return out;
}

class Borders : public ::testing::Test {
 protected:
  void SetUp() override {
    setProvince(*doc, 4, 0, "West", 0, 5);
    setProvince(*doc, 5, 0, "Middle", 0, 3);
    setProvince(*doc, 6, 0, "East", kSea, 4);
    setProvince(*doc, 5, 1, "South", 0, 40);
    doc->kingdomGroup[3] = 1;
    doc->kingdomGroup[4] = 1;
    doc->kingdomGroup[5] = 2;
  }
  std::unique_ptr<CVordaDoc> doc = makeMapDocument();
};

TEST_F(Borders, EachTypeOnTheTopRow) {
  EXPECT_EQ(edges(*doc, BorderType::None, 5, 0), "000000");
  // Land draws the map's edge and its sea neighbour; the sea draws only its land neighbours.
  EXPECT_EQ(edges(*doc, BorderType::SeaAndLand, 5, 0), "111000");
  EXPECT_EQ(edges(*doc, BorderType::SeaAndLand, 6, 0), "000011");
  // Kingdom 4 is an ally of 3; 5 is in another group; owner 40 is no kingdom at all.
  EXPECT_EQ(edges(*doc, BorderType::AlliesAndEnemies, 5, 0), "110101");
  EXPECT_EQ(edges(*doc, BorderType::Kingdoms, 5, 0), "111101");
}

TEST_F(Borders, UnknownOwnerHasNoOwnerBorders) {
  setProvince(*doc, 5, 0, "Middle", 0, 254);
  EXPECT_EQ(edges(*doc, BorderType::AlliesAndEnemies, 5, 0), "000000");
  EXPECT_EQ(edges(*doc, BorderType::Kingdoms, 5, 0), "000000");
}

TEST_F(Borders, OutOfRangeTypeDrawsNothing) { EXPECT_EQ(edges(*doc, static_cast<BorderType>(9), 5, 0), "000000"); }

TEST(BorderNeighbours, OffsetsByRowParityWithColumnsWrapping) {
  auto doc = makeMapDocument();
  const Neighbour evenNorthWest = neighbourAcross(*doc, 0, 2, 0);
  EXPECT_EQ(evenNorthWest.col, 29);
  EXPECT_EQ(evenNorthWest.row, 1);
  const Neighbour oddNorthEast = neighbourAcross(*doc, 29, 3, 1);
  EXPECT_EQ(oddNorthEast.col, 0);
  EXPECT_EQ(oddNorthEast.row, 2);
  const Neighbour oddSouthWest = neighbourAcross(*doc, 7, 3, 4);
  EXPECT_EQ(oddSouthWest.col, 7);
  EXPECT_EQ(oddSouthWest.row, 4);
  EXPECT_FALSE(neighbourAcross(*doc, 7, 14, 3).onMap);
  EXPECT_TRUE(neighbourAcross(*doc, 7, 13, 3).onMap);
}

}  // namespace
}  // namespace vorda

#include "app/text_reference.h"

#include <gtest/gtest.h>

namespace vorda::app {
namespace {

// A 10 x 8 map with character 12 in province 0305 and characters 3 and 40 off the map.
class TextReferenceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    doc.minCol() = 0;
    doc.maxCol() = 9;
    doc.minRow() = 0;
    doc.maxRow() = 7;
    doc.charCol[12] = 2;
    doc.charRow[12] = 4;
    doc.charCol[3] = 255;
    doc.charRow[3] = 255;
    doc.charCol[40] = 255;
    doc.charRow[40] = 255;
  }
  CVordaDoc doc;
};

struct ReferenceCase {
  const char* line;
  int column;
  std::optional<MapReference> expected;
};

TEST_F(TextReferenceTest, FindsTheReferenceUnderThePointerOrTheLinesFirst) {
  const ReferenceCase cases[] = {
      {"(12) leads 3 armies in 0507", 1, MapReference{2, 4, 12}},    // the leader number in parentheses
      {"(12) leads 3 armies in 0507", 24, MapReference{4, 6, 254}},  // the province number in the same line
      {"(12) leads 3 armies in 0507", 11, MapReference{2, 4, 12}},   // a digit naming no one: the line's first
      {"  12 Aldric", 3, MapReference{2, 4, 12}},                    // a bare character number
      {"Seen (40) in 0203", 6, MapReference{1, 2, 254}},             // off the map: the line's first province
      {"Army 1299 marches", 6, std::nullopt},                        // 12 99 lies outside the map
      {"nothing to see here", 3, std::nullopt},
      {"Kingdom (#12) rules", 0, MapReference{2, 4, 12}},  // "(#n" counts too
      {"Province 252", 10, std::nullopt},                  // 251..254 are nobody
      {"Value 305", 7, MapReference{2, 4, 254}},           // above 254: read as a province number
      {"12345 and 0101", 2, std::nullopt},                 // four digits under the pointer decide alone
      {"x 12345 and 0101", 0, MapReference{0, 0, 254}},    // a five-digit run is no province number
  };
  for (const ReferenceCase& c : cases) {
    EXPECT_EQ(referenceAt(doc, c.line, c.column), c.expected) << c.line << " @" << c.column;
  }
}

}  // namespace
}  // namespace vorda::app

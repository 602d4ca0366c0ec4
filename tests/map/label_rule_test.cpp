/*
 * Checks which parts of a centred text drawLabel inverts. The marks ask for the whole label or for
 * one character's pieces; step marks such as "<1>" are inverted in either case. The recording
 * canvas keeps the texts and the inverted rectangles, compared here in order.
 */
#include "map/label_rule.h"

#include <gtest/gtest.h>

#include "recording_canvas.h"

namespace vorda {
namespace {

struct LabelCase {
  const char* text;
  LabelMarks marks;
  std::vector<Rect> inverted;
};

// Font height 10: every character is 5 wide; texts are centred on x = 100 with their top at 0.
TEST(LabelRule, InvertsWholeLabelsRouteMarksAndTheHighlightedPiece) {
  // "0101" is 20 wide from x = 90, and a whole label is inverted one unit beyond both ends. A
  // marked piece keeps its own width and must match the full number at its start: L123 is not L12,
  // and the h5 inside "L7=Ch5Bo" does not count.
  const LabelCase cases[] = {
      {"0101", {true, kNoCharacter}, {{89, 1, 111, 10}}},
      {"<<< L12_After_2 >>>", {false, 12}, {{52, 1, 149, 10}}},
      {"<1> <2> L12", {false, 12}, {{73, 1, 88, 10}, {93, 1, 108, 10}, {113, 1, 128, 10}}},
      {"<1> <2> L12", {false, kNoCharacter}, {{73, 1, 88, 10}, {93, 1, 108, 10}}},
      {"L123 L12=2LC", {false, 12}, {{95, 1, 110, 10}}},
      {"H5 L5", {false, 5}, {{103, 1, 113, 10}}},
      {"h9 H90", {false, 9}, {{85, 1, 95, 10}}},
      {"L7=Ch5Bo", {false, 5}, {}},
      {"Gondal", {false, 12}, {}},
  };
  for (const LabelCase& c : cases) {
    test::RecordingCanvas canvas;
    canvas.setFont({"Small Fonts", 10});
    drawLabel(canvas, c.text, 100, 0, c.marks);
    ASSERT_EQ(canvas.texts.size(), 1u) << c.text;
    EXPECT_EQ(canvas.texts[0].at.x, 100 - static_cast<int>(std::string_view(c.text).size()) * 5 / 2) << c.text;
    EXPECT_EQ(canvas.inverted, c.inverted) << c.text;
  }
}

TEST(LabelRule, EmptyTextDrawsNothing) {
  test::RecordingCanvas canvas;
  drawLabel(canvas, "", 100, 0, {true, 3});
  EXPECT_TRUE(canvas.texts.empty());
  EXPECT_TRUE(canvas.inverted.empty());
}

}  // namespace
}  // namespace vorda

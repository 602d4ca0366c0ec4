// The map's faces on this system: the installed stand-ins for the game's faces, and every text line of the demo
// map drawn at scale 1 within its hexagon's width.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "files/open_turn_file.h"
#include "map/hex_geometry.h"
#include "map/map_drawing.h"
#include "map/map_view.h"
#include "qtcanvas/qpainter_canvas.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

// Draws as the screen does and notes each text with the width it takes in the font it is drawn in.
class MeasuringCanvas : public app::QPainterCanvas {
 public:
  using QPainterCanvas::QPainterCanvas;
  void textOut(Point p, std::string_view text) override {
    texts.push_back({std::string(text), textExtent(text).width});
    QPainterCanvas::textOut(p, text);
  }
  struct Text {
    std::string text;
    int width;
  };
  std::vector<Text> texts;
};

TEST(MapFontsTest, TheGamesFacesAreDrawnInTheirInstalledStandIns) {
  struct Case {
    const char* face;
    const char* installed;
  };
  for (const Case& c : {Case{"Arial", "Liberation Sans"}, Case{"Courier New", "Liberation Mono"},
                        Case{"Small Fonts", "Liberation Sans Narrow"}}) {
    const QFont font = app::canvasFont(Font{c.face, 12});
    EXPECT_EQ(QFontInfo(font).family(), QString::fromLatin1(c.installed)) << c.face;
    EXPECT_LE(QFontMetrics(font).height(), 12) << c.face;
  }
}

TEST(MapFontsTest, EveryTextLineOfTheDemoMapFitsItsHexagon) {
  test::RecordingHost host;
  Settings settings;
  auto owned = std::make_unique<CVordaDoc>();
  CVordaDoc& doc = *owned;
  ASSERT_TRUE(openTurnFile(doc, VORDA_DEMO_TURN, settings, host));
  MapView view;
  computeMapExtent(view, doc);
  QImage image(view.totalWidth, view.totalHeight, QImage::Format_RGB32);
  QPainter painter(&image);
  MeasuringCanvas canvas(painter, false, QRegion(image.rect()));
  drawMap(canvas, doc, view, settings.map);
  ASSERT_FALSE(canvas.texts.empty());
  const int hexWidth = screenHexSize(view).width;
  for (const auto& text : canvas.texts) EXPECT_LE(text.width, hexWidth) << text.text;
}

}  // namespace
}  // namespace vorda

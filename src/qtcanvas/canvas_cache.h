#pragma once
// What the Qt canvas makes once and reuses from one map pass to the next: the fonts with their metrics, every text
// laid out in its font, and the filled hexagons. A view keeps one for its life and hands it to each canvas it paints
// with; a canvas made without one keeps its own for its single pass. Every entry is keyed by all it depends on
// (face, height, text; brush, shape, tile phase), so a change of scale or font only adds entries; each kind is
// bounded and dropped whole when full, and all of it when the device's resolution changes.

#include <QFont>
#include <QGlyphRun>
#include <QImage>
#include <QList>
#include <QPaintDevice>
#include <QPoint>
#include <QString>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "map/canvas.h"

namespace vorda::app {

// A text laid out once in one font: its width as the font's metrics give it, and its glyphs ready to draw.
struct ShapedText {
  QString text;
  int width = 0;
  QList<QGlyphRun> glyphs;  // placed with the baseline at the font's exact ascent below the top
};

struct CachedFont {
  CachedFont(const QFont& made, const QPaintDevice* device);
  QFont font;
  int ascent = 0;
  int height = 0;
  qreal exactAscent = 0;  // the baseline's place in a laid-out text, which may lie between pixels
  std::map<std::string, ShapedText, std::less<>> texts;
};

// A polygon's filled pixels (outline excluded) on a transparent ground, and where the ground's corner goes.
struct FilledShape {
  QImage image;
  QPoint offset;  // from the polygon's first corner to the image's top-left
};

class CanvasCache {
 public:
  // Forgets everything made for another resolution than dpi.
  void useResolution(int dpi);

  // The font and its metrics on device (of the resolution in use).
  CachedFont& font(const Font& font, const QPaintDevice* device);
  const ShapedText& shaped(CachedFont& font, std::string_view text, const QPaintDevice* device);

  // The key of a filled shape: what fills it (style, colour, tile), its corners relative to the first as x, y
  // pairs, and the tile's phase at the first corner.
  struct FillKey {
    int style = 0;
    uint32_t color = 0;
    uintptr_t tile = 0;
    std::vector<int> corners;
    int phaseX = 0;
    int phaseY = 0;
    friend auto operator<=>(const FillKey&, const FillKey&) = default;
  };
  // The polygon of key filled by brush (a solid or tile brush, as key says), made at the first request.
  const FilledShape& filled(const FillKey& key, const Brush& brush);

 private:
  const FilledShape& mask(const std::vector<int>& corners);

  int dpi_ = 0;
  std::map<std::pair<std::string, int>, std::unique_ptr<CachedFont>> fonts_;
  size_t textCount_ = 0;
  std::map<std::vector<int>, FilledShape> masks_;  // the pixels a polygon's fill covers, by its corners
  std::map<FillKey, FilledShape> fills_;
  qsizetype fillBytes_ = 0;
};

}  // namespace vorda::app

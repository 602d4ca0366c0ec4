#pragma once
// A Canvas that records every call as a line of text, with fixed font metrics: each character is half the font's
// height wide, and a line of text is exactly the font's height. The texts and inverted boxes are also kept as
// records, so a test can look for one without reading the whole dump.

#include <optional>
#include <string>
#include <vector>

#include "map/canvas.h"

namespace vorda::test {

struct RecordedText {
  Point at;
  std::string text;
  Font font;
};

class RecordingCanvas : public Canvas {
 public:
  explicit RecordingCanvas(bool printer = false) : printer_(printer) {}

  bool isPrinter() const override { return printer_; }
  void setPen(const Pen& pen) override;
  void setBrush(const Brush& brush) override;
  void setFont(const Font& font) override;
  void setBrushOrigin(Point origin) override;
  void setOpaqueBackground(bool opaque) override;
  void polygon(std::span<const Point> corners) override;
  void moveTo(Point p) override;
  void lineTo(Point p) override;
  void fillRect(const Rect& rect, const Brush& brush) override;
  void textOut(Point p, std::string_view text) override;
  TextSize textExtent(std::string_view text) override;
  int textHeight() override { return font_.height; }
  void invertRect(const Rect& rect) override;
  bool rectVisible(const Rect& rect) override;

  // Only what meets this rectangle counts as visible; everything when unset.
  std::optional<Rect> paintRegion;

  std::vector<std::string> calls;
  std::vector<RecordedText> texts;
  std::vector<Rect> inverted;

  // The recorded calls, one a line.
  std::string dump() const;
  // The first text record with exactly this text, or null.
  const RecordedText* findText(std::string_view text) const;
  // The texts drawn in order, without positions.
  std::vector<std::string> textStrings() const;

 private:
  bool printer_;
  Font font_;
};

// The width of text in a font under the recording canvas's metrics.
int recordedTextWidth(std::string_view text, int fontHeight);

}  // namespace vorda::test

/*
 * Splits the view's print area into pages of overlapping columns, or shrinks it onto one page, and
 * draws each page through a canvas shifted below the header. beginMapPrinting comes first: with
 * automatic scaling it writes the fitted scale into the options that printPageRange and
 * printMapPage then read, and endMapPrinting puts the user's scale back after the last page. Page
 * count and page ranges both rest on printedHexWidth and columnsPerPage, so view, options and page
 * size must stay the same through a job. setPrintArea and printAreaFields convert between
 * one-based dialog fields and the view's half-open ranges.
 */
#include "map/map_printing.h"

#include <algorithm>
#include <vector>

#include "core/cformat.h"
#include "core/vocabulary.h"
#include "map/hex_geometry.h"
#include "map/map_drawing.h"

namespace vorda {

namespace {

// A canvas that moves everything drawn on another canvas by an offset and limits what counts as visible to a
// rectangle: a printed page draws its map below the header this way.
class OffsetCanvas : public Canvas {
 public:
  // clip is in the inner canvas's coordinates. The inner canvas must outlive this one.
  OffsetCanvas(Canvas& inner, Point offset, Rect clip) : inner_(inner), offset_(offset), clip_(clip) {}

  bool isPrinter() const override { return inner_.isPrinter(); }
  void setPen(const Pen& pen) override { inner_.setPen(pen); }
  void setBrush(const Brush& brush) override { inner_.setBrush(brush); }
  void setFont(const Font& font) override { inner_.setFont(font); }
  void setBrushOrigin(Point origin) override { inner_.setBrushOrigin(origin); }
  void setOpaqueBackground(bool opaque) override { inner_.setOpaqueBackground(opaque); }
  void polygon(std::span<const Point> corners) override;
  void moveTo(Point p) override { inner_.moveTo(moved(p)); }
  void lineTo(Point p) override { inner_.lineTo(moved(p)); }
  void fillRect(const Rect& rect, const Brush& brush) override { inner_.fillRect(moved(rect), brush); }
  void textOut(Point p, std::string_view text) override { inner_.textOut(moved(p), text); }
  TextSize textExtent(std::string_view text) override { return inner_.textExtent(text); }
  int textHeight() override { return inner_.textHeight(); }
  void invertRect(const Rect& rect) override { inner_.invertRect(moved(rect)); }
  bool rectVisible(const Rect& rect) override;

 private:
  Point moved(Point p) const { return {p.x + offset_.x, p.y + offset_.y}; }
  Rect moved(const Rect& r) const {
    return {r.left + offset_.x, r.top + offset_.y, r.right + offset_.x, r.bottom + offset_.y};
  }

  Canvas& inner_;
  Point offset_;
  Rect clip_;
};

void OffsetCanvas::polygon(std::span<const Point> corners) {
  std::vector<Point> points;
  points.reserve(corners.size());
  for (const Point& p : corners) points.push_back(moved(p));
  inner_.polygon(points);
}

bool OffsetCanvas::rectVisible(const Rect& rect) {
  const Rect r = moved(rect);
  // Edges are half-open, so a rectangle that only touches the clip does not count. The clip
  // affects this answer alone; drawing calls are passed on without being cut to it.
  const bool meetsClip = r.left < clip_.right && clip_.left < r.right && r.top < clip_.bottom && clip_.top < r.bottom;
  return meetsClip && inner_.rectVisible(r);
}

// The smallest printed hexagon automatic scaling may choose.
constexpr int kSmallestHexagon = 4;

int areaColumns(const MapView& view, const CVordaDoc& doc) {
  // A wrapping range gives zero or a negative difference, which the map's width corrects: on a map
  // of 80 columns, 70 to 10 gives -60 + 80 = 20. Equal ends mean the full width.
  const int columns = view.printEndCol - view.printFirstCol;
  return columns <= 0 ? columns + mapColumns(doc) : columns;
}

// At least two columns count as fitting, so that with one column of overlap every page still moves on.
int columnsPerPage(int pageWidth, int hexWidth) {
  const int s = std::max(hexWidth, 1);
  // Half a hexagon is set aside before dividing: 1000 units at width 100 give 950 / 100 = 9
  // columns.
  return std::max((pageWidth - s / 2) / s, 2);
}

int printedHexWidth(const MapView& view, const MapDisplayOptions& options) {
  return scaledToMultipleOf4(view.hexWidth, options.mapScale);
}

double fittingScale(const MapView& view, const CVordaDoc& doc, PageSize page, int availableHeight) {
  const int columns = areaColumns(view, doc);
  const int rows = view.printEndRow - view.printFirstRow;
  // The area counts as its columns plus half a hexagon across, and as three quarters of a hexagon
  // per row plus one quarter down; the tighter direction decides. 20 columns of 100 on a page 2000
  // wide give 0.99 * 4000 / 4100, about 0.97.
  const double across = 0.99 * (2.0 * page.width) / ((2.0 * columns + 1) * view.hexWidth);
  const double down = 0.99 * (4.0 * availableHeight) / ((3.0 * rows + 1) * view.hexHeight);
  const double smallest = static_cast<double>(kSmallestHexagon) / view.hexWidth;
  return std::max(std::min(across, down), smallest);
}

// The C++ remainder keeps the sign of the dividend, so n is added and the sum reduced again: -1
// with n = 80 gives 79.
int floorMod(int value, int n) { return ((value % n) + n) % n; }

}  // namespace

int printHeaderHeight(const MapView& view, const MapDisplayOptions& options) {
  return scaledPrintSize(view.labelHeight, options.textScale);
}

MapPrintJob beginMapPrinting(MapDisplayOptions& options, const MapView& view, const CVordaDoc& doc, PageSize page) {
  const int available = page.height - (3 * printHeaderHeight(view, options)) / 2;
  MapPrintJob job;
  if (options.autoScale) {
    job.savedMapScale = options.mapScale;
    options.mapScale = fittingScale(view, doc, page, available);
    return job;
  }
  const int step = columnsPerPage(page.width, printedHexWidth(view, options)) - 1;
  int pages = 0;
  // One remaining column needs no page, because the page before has already drawn it as its
  // overlap. With 9 columns a page the step is 8, so 20 columns count down 20, 12, 4 and make
  // three pages.
  for (int columns = areaColumns(view, doc); columns > 1; columns -= step) ++pages;
  job.pageCount = std::max(pages, 1);
  return job;
}

void endMapPrinting(MapDisplayOptions& options, const MapPrintJob& job) {
  if (job.savedMapScale) options.mapScale = *job.savedMapScale;
}

PrintPageRange printPageRange(const MapView& view, const CVordaDoc& doc, const MapDisplayOptions& options,
                              PageSize page, int pageNumber) {
  const int n = mapColumns(doc);
  // A wrapping area gets an end beyond the last column, so that the ranges below can be compared
  // as plain numbers; they are folded back onto the map only on return.
  const int areaEnd = view.printEndCol + (view.printEndCol <= view.printFirstCol ? n : 0);
  int s = printedHexWidth(view, options);
  int first = 0;
  int end = 0;
  bool more = false;
  for (;;) {
    const int perPage = columnsPerPage(page.width, s);
    first = view.printFirstCol + (pageNumber - 1) * (perPage - 1);
    end = std::min(first + perPage, areaEnd);
    more = floorMod(end, n) != floorMod(areaEnd, n);
    // A scaled page must hold the whole area, whatever the rounding of the scale did.
    if (!options.autoScale || !more || s <= 1) break;
    --s;
  }
  return {static_cast<int16_t>(floorMod(first, n)), static_cast<int16_t>(floorMod(end, n)), view.printFirstRow,
          view.printEndRow, more};
}

std::string printHeader(const CVordaDoc& doc) {
  const int king = doc.playerKingdom;
  // A kingdom outside the slots leaves the names blank instead of indexing past the arrays; its
  // number is still printed.
  const bool known = king >= 0 && king < kKingdomSlots;
  const std::string title = known ? slotText(doc.kingTitle[king]) : "";
  const std::string name = known ? slotText(doc.charName[king]) : "";
  const std::string suffix = known ? slotText(doc.kingSuffix[king]) : "";
  const int month = doc.dueMonth();
  const char* monthText = month >= 1 && month <= 12 ? monthName[month] : "";
  return cformat("Game %d Turn %d King %d  - %s %s %s  (Due %s. %d)", doc.gameNumber(), doc.turnNumber(), king,
                 title.c_str(), name.c_str(), suffix.c_str(), monthText, doc.dueDay());
}

bool printMapPage(Canvas& printer, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
                  PageSize page, int pageNumber, const TimelineOverlay* overlay) {
  const int hh = printHeaderHeight(view, options);
  printer.setFont({"Arial", hh});
  printer.textOut({5 * hh, 0}, printHeader(doc));
  const PrintPageRange range = printPageRange(view, doc, options, page, pageNumber);
  // The draw range is set on a copy, so the caller's view keeps its own.
  MapView pageView = view;
  pageView.drawFirstCol = range.drawFirstCol;
  pageView.drawEndCol = range.drawEndCol;
  pageView.drawFirstRow = range.drawFirstRow;
  pageView.drawEndRow = range.drawEndRow;
  // With hh = 20 the map starts 30 units down. The clip is given in the printer's coordinates and
  // is not shifted along with the map.
  OffsetCanvas below(printer, {0, 3 * hh / 2}, {0, 0, page.width, page.height - hh});
  drawMap(below, doc, pageView, options);
  if (overlay != nullptr) drawTimeline(below, doc, pageView, options, *overlay);
  return range.morePages;
}

PrintAreaFields printAreaFields(const MapView& view) {
  return {view.printFirstCol + 1, view.printEndCol, view.printFirstRow + 1, view.printEndRow};
}

bool setPrintArea(MapView& view, const CVordaDoc& doc, const PrintAreaFields& fields) {
  const auto within = [](int value, int last) { return value >= 1 && value <= last; };
  const int columns = mapColumns(doc);
  const int rows = mapRows(doc);
  // Every field is checked before the first store, which is what leaves the view unchanged on
  // refusal.
  if (!within(fields.left, columns) || !within(fields.right, columns)) return false;
  if (!within(fields.top, rows) || !within(fields.bottom, rows) || fields.bottom < fields.top) return false;
  // A one-based inclusive end equals a zero-based exclusive one, so only the first values drop by
  // one: fields 3 to 5 become 2 and 5, three columns.
  view.printFirstCol = static_cast<int16_t>(fields.left - 1);
  view.printEndCol = static_cast<int16_t>(fields.right);
  view.printFirstRow = static_cast<int16_t>(fields.top - 1);
  view.printEndRow = static_cast<int16_t>(fields.bottom);
  return true;
}

}  // namespace vorda

/*
 * Works in two stages: timelineOverlay gathers what one step shows into plain data, and
 * drawTimeline paints that data without looking at the timeline again. The painting goes from back
 * to front: meeting outlines, paths, then labels. OverlayGeometry tells which hexagons are in view
 * and where they lie. One LabelStack serves the player's characters and the foreign heroes alike,
 * so labels in the same province do not cover each other.
 */
#include "map/timeline_drawing.h"

#include <algorithm>
#include <map>
#include <string>

#include "map/hex_geometry.h"

namespace vorda {

namespace {

constexpr Rgb kMarkerGrey{160, 160, 160};
constexpr Rgb kPathGrey{128, 128, 128};
constexpr Rgb kForeignRed{192, 0, 0};
constexpr Rgb kMeetingOrange{255, 128, 0};

bool samePlace(TimelinePlace a, TimelinePlace b) { return a.col == b.col && a.row == b.row; }

// The hexagons the view draws, and where on the canvas a province's hexagon lies.
class OverlayGeometry {
 public:
  OverlayGeometry(const CVordaDoc& doc, const MapView& view, const HexSize& size, bool printer)
      : layout_(view, doc, size, printer), drawn_(static_cast<size_t>(mapColumns(doc)), false) {
    // The layout may draw only some of the map's columns, so the ones it lists are marked for a
    // quick lookup in shown.
    for (int i = 0; i < layout_.columnCount(); ++i) drawn_[static_cast<size_t>(layout_.column(i))] = true;
  }

  bool shown(TimelinePlace p) const {
    // The column is checked against the vector's size before it is used as an index, so a place
    // off the map, such as the default 255, is simply not shown.
    return p.col >= 0 && p.col < static_cast<int>(drawn_.size()) && drawn_[static_cast<size_t>(p.col)] &&
           p.row >= layout_.firstRow() && p.row < layout_.endRow();
  }
  HexCorners corners(TimelinePlace p) const { return layout_.corners(p.col, p.row); }
  Point centre(TimelinePlace p) const {
    const HexCorners c = corners(p);
    return {(c[0].x + c[2].x) / 2, (c[1].y + c[4].y) / 2};
  }
  const HexSize& size() const { return layout_.size(); }

 private:
  HexLayout layout_;
  std::vector<bool> drawn_;
};

void drawPath(Canvas& canvas, const OverlayGeometry& geometry, const TimelineMarker& marker) {
  canvas.setPen(Pen{PenStyle::Dotted, 1, kPathGrey});
  for (size_t i = 1; i < marker.path.size(); ++i) {
    const TimelinePlace from = marker.path[i - 1];
    const TimelinePlace to = marker.path[i];
    // A phase in which he stayed has no line to draw. A leg with either end out of view is left
    // out whole, and the path resumes at the next leg with both ends in view.
    if (samePlace(from, to) || !geometry.shown(from) || !geometry.shown(to)) continue;
    canvas.moveTo(geometry.centre(from));
    canvas.lineTo(geometry.centre(to));
  }
}

// A boxed label centred at x with its top at y, in the current font.
void drawBoxedText(Canvas& canvas, const std::string& text, int x, int y, Rgb frame, Rgb fill) {
  const TextSize extent = canvas.textExtent(text);
  // Leaves a small margin round the text. A text 20 wide and 12 high at x = 100, y = 50 gets a box
  // from 88 to 113 and from 49 to 63.
  const Rect box{x - extent.width / 2 - 2, y - 1, x + extent.width / 2 + 3, y + extent.height + 1};
  // The frame is what remains visible of this larger rectangle after the inner one is filled one
  // unit smaller on each side.
  canvas.fillRect(box, Brush{BrushStyle::Solid, frame});
  canvas.fillRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, Brush{BrushStyle::Solid, fill});
  canvas.textOut({x - extent.width / 2, y}, text);
}

// Several labels in one province stack downwards from a little above the hexagon's middle.
class LabelStack {
 public:
  // Keeps a reference to the geometry, which must outlive the stack.
  LabelStack(const OverlayGeometry& geometry, int lineHeight) : geometry_(geometry), lineHeight_(lineHeight) {}

  Point next(TimelinePlace p) {
    // The map creates a count of 0 the first time a province is asked for.
    int& used = used_[{p.col, p.row}];
    const Point c = geometry_.centre(p);
    // The 3 added to the line height keeps stacked boxes apart. With a hexagon 80 high and lines
    // of 12, the labels start 10 above the centre, then 5 and 20 below it.
    const Point at{c.x, c.y - geometry_.size().height / 8 + used * (lineHeight_ + 3)};
    ++used;
    return at;
  }

 private:
  const OverlayGeometry& geometry_;
  int lineHeight_;
  std::map<std::pair<int, int>, int> used_;
};

}  // namespace

TimelineOverlay timelineOverlay(const PhaseTimeline& timeline, std::span<const ForeignSighting> sightings, int step) {
  TimelineOverlay overlay;
  overlay.step = step;
  // Must come before the arrays are indexed by step; an out-of-range step gives an overlay with
  // empty lists.
  if (step <= 0 || step >= kTimelineSteps) return overlay;
  for (const CharacterTimeline& line : timeline.characters) {
    // He has not come into play yet at this step, so he gets neither marker nor path.
    if (line.firstStep > step) continue;
    TimelineMarker marker{line.character, line.at[step], line.stopped[step], {}};
    for (int s = line.firstStep; s <= step; ++s) marker.path.push_back(line.at[s]);
    overlay.markers.push_back(std::move(marker));
  }
  // Keeps one sighting for each foreign hero, the one with the lowest age, and puts the heroes in
  // order of number.
  std::map<int, ForeignMarker> youngest;
  for (const ForeignSighting& seen : sightings) {
    if (seen.kind != SightingKind::Character) continue;
    const auto found = youngest.find(seen.number);
    // On equal ages the earlier entry stays: of ages 3, 1 and 1 the second is kept.
    if (found != youngest.end() && found->second.age <= seen.age) continue;
    youngest[seen.number] = ForeignMarker{seen.number, {seen.col, seen.row}, seen.age};
  }
  for (const auto& [number, marker] : youngest) overlay.foreign.push_back(marker);
  for (const Meeting& meeting : findMeetings(timeline, sightings, step)) {
    // Several characters can meet someone in the same province, but its outline is drawn once.
    const bool listed =
        std::ranges::any_of(overlay.meetings, [&](TimelinePlace p) { return samePlace(p, meeting.at); });
    if (!listed) overlay.meetings.push_back(meeting.at);
  }
  return overlay;
}

std::string foreignMarkerText(const ForeignMarker& marker) {
  return std::to_string(marker.number) + " (" + std::to_string(marker.age) + "t)";
}

void drawTimeline(Canvas& canvas, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
                  const TimelineOverlay& overlay) {
  if (overlay.step <= 0) return;
  const bool printer = canvas.isPrinter();
  const HexSize size = printer ? printerHexSize(view, options.mapScale) : screenHexSize(view);
  // Size and printer flag must be those the map itself was drawn with, or the overlay would not
  // lie on its hexagons.
  const OverlayGeometry geometry(doc, view, size, printer);
  canvas.setOpaqueBackground(false);
  canvas.setBrush(Brush{});
  canvas.setPen(Pen{PenStyle::Solid, 3, kMeetingOrange});
  for (const TimelinePlace& at : overlay.meetings) {
    if (geometry.shown(at)) canvas.polygon(geometry.corners(at));
  }
  for (const TimelineMarker& marker : overlay.markers) drawPath(canvas, geometry, marker);
  canvas.setFont(Font{printer ? "Arial" : "Small Fonts", size.labelHeight * 3 / 4});
  // The font has to be set before this, because the text height is measured in the current font.
  LabelStack stack(geometry, canvas.textHeight());
  for (const TimelineMarker& marker : overlay.markers) {
    if (!geometry.shown(marker.at)) continue;
    const Point at = stack.next(marker.at);
    drawBoxedText(canvas, std::to_string(marker.character), at.x, at.y, marker.stopped ? kMarkerGrey : kBlack,
                  marker.stopped ? Rgb{224, 224, 224} : kWhite);
  }
  // Foreign labels come after the player's own, so in a shared province they stack below them.
  for (const ForeignMarker& marker : overlay.foreign) {
    if (!geometry.shown(marker.at)) continue;
    const Point at = stack.next(marker.at);
    drawBoxedText(canvas, foreignMarkerText(marker), at.x, at.y, kForeignRed, kWhite);
  }
}

}  // namespace vorda

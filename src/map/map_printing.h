#pragma once
// Printing the map: the print area spread over as many pages as its width needs, one column overlapping from page
// to page, or shrunk onto one page with automatic scaling; each page has a header naming game, turn and kingdom.
// Page sizes are in the printer's device units, which are the printed map's logical units.

#include <optional>
#include <string>

#include "core/document.h"
#include "core/settings.h"
#include "map/canvas.h"
#include "map/map_view.h"
#include "map/timeline_drawing.h"

namespace vorda {

struct PageSize {
  int width = 0;
  int height = 0;
};

// One print job. With automatic scaling the job sets options.mapScale to fit the page and keeps the user's value
// here, for endMapPrinting to give back.
struct MapPrintJob {
  int pageCount = 1;
  std::optional<double> savedMapScale;
};

MapPrintJob beginMapPrinting(MapDisplayOptions& options, const MapView& view, const CVordaDoc& doc, PageSize page);
void endMapPrinting(MapDisplayOptions& options, const MapPrintJob& job);

// The columns and rows one page draws, and whether pages follow it.
struct PrintPageRange {
  int16_t drawFirstCol = 0;
  int16_t drawEndCol = 0;
  int16_t drawFirstRow = 0;
  int16_t drawEndRow = 0;
  bool morePages = false;
};

// Page numbers count from 1.
PrintPageRange printPageRange(const MapView& view, const CVordaDoc& doc, const MapDisplayOptions& options,
                              PageSize page, int pageNumber);

// "Game %d Turn %d King %d  - %s %s %s  (Due %s. %d)".
std::string printHeader(const CVordaDoc& doc);
// The header font's height: the large font under the text scale.
int printHeaderHeight(const MapView& view, const MapDisplayOptions& options);

// Prints one page: the header at the top, the page's part of the map below it, and over the map the phase
// timeline's overlay when one is given. Returns whether pages follow.
bool printMapPage(Canvas& printer, const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options,
                  PageSize page, int pageNumber, const TimelineOverlay* overlay = nullptr);

// The Set Print Area dialog's four fields, from 1 (Right and Bottom are the last column and row printed).
struct PrintAreaFields {
  int left = 1;
  int right = 1;
  int top = 1;
  int bottom = 1;
};

PrintAreaFields printAreaFields(const MapView& view);
// Stores the fields in the view; refuses, changing nothing, values outside the map and a Bottom above the Top. A Left
// beyond the Right prints an area that wraps through the last column.
bool setPrintArea(MapView& view, const CVordaDoc& doc, const PrintAreaFields& fields);

}  // namespace vorda

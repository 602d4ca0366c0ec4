#pragma once
// The map's share of the user's settings, as the map view hands them to the drawing. Kept apart from the settings
// record so that the map view's sources need not see the settings header, whose names clash with the map's.

namespace vorda::app {

class CVordaApp;

struct MapSettings {
  double mapScale = 2.0;
  double textScale = 2.0;
  bool autoScale = false;
  bool inColor = false;
  bool showEmptyHexes = false;
  int borderType = 0;
  bool thinBorders = false;
  int tagProvinces = 2;
  bool bigTags = false;
  bool emphasizeTags = true;
};

MapSettings mapSettings(CVordaApp& app);

}  // namespace vorda::app

#pragma once
// The display and printing preferences the map drawing and printing read. The application keeps the user's values
// and hands a copy to every drawing pass; the defaults are those of a first start without a settings file.

#include <cstdint>

namespace vorda {

enum class BorderType : int16_t { None = 0, SeaAndLand = 1, AlliesAndEnemies = 2, Kingdoms = 3 };

// Tag bits of a province: which of these it holds, and which the user wants tagged.
inline constexpr int kTagLeader = 1;
inline constexpr int kTagHero = 2;
inline constexpr int kTagMercenary = 4;

struct MapDisplayOptions {
  double mapScale = 2.0;   // hexagons and map labels when printing
  double textScale = 2.0;  // the page header when printing
  bool autoScale = false;
  bool inColor = false;
  bool showEmptyHexes = false;
  int16_t borderType = 0;  // a BorderType value; others draw no borders
  bool thinBorders = false;
  int16_t tagProvinces = kTagHero;
  bool bigTags = false;
  bool emphasizeTags = true;
};

}  // namespace vorda

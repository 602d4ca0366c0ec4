/*
 * Copies the map's settings into a separate set of options, so later changes to the settings need
 * a new call. Flags become booleans, with any nonzero value counting as on; scales, border type
 * and tagging pass unchanged.
 */
#include "app/map_settings.h"

namespace vorda::app {

MapDisplayOptions mapDisplayOptions(const Settings& s) {
  MapDisplayOptions options;
  options.mapScale = s.mapScale;
  options.textScale = s.textScale;
  options.autoScale = s.autoScale != 0;
  options.inColor = s.inColor != 0;
  options.showEmptyHexes = s.showEmptyHexes != 0;
  options.borderType = s.borderType;
  options.thinBorders = s.thinBorders != 0;
  options.tagProvinces = s.tagProvinces;
  options.bigTags = s.bigTags != 0;
  options.emphasizeTags = s.emphasizeTags != 0;
  return options;
}

}  // namespace vorda::app

#include "app/map_settings.h"

#include "app/vorda_app.h"

namespace vorda::app {

MapSettings mapSettings(CVordaApp& app) {
  const Settings& s = app.settings();
  return MapSettings{s.mapScale,         s.textScale,       s.autoScale != 0, s.inColor != 0,
                     s.showEmptyHexes != 0, s.borderType,   s.thinBorders != 0, s.tagProvinces,
                     s.bigTags != 0,     s.emphasizeTags != 0};
}

}  // namespace vorda::app

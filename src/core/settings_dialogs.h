#pragma once
// The models of the four settings dialogs of the Options menu: each opens with the current values, and its OK
// stores and writes them (Cancel is simply not calling ok). Whether the documents must be refreshed afterwards is
// the answer of ok().

#include <string>

#include "core/host.h"
#include "core/settings.h"

namespace vorda {

// "Set Scaling Factor For Printouts".
struct PrintoutScalingModel {
  explicit PrintoutScalingModel(const Settings& s)
      : mapScale(s.map.mapScale), textScale(s.map.textScale), autoScale(s.map.autoScale) {}
  double mapScale;
  double textScale;
  bool autoScale;
  // False (the dialog stays open) when a scale lies outside 0.1..10.0.
  bool ok(Settings& settings, SettingsStore& store) const;
};

// "Show Borders".
struct BorderDisplayModel {
  explicit BorderDisplayModel(const Settings& s) : borderType(s.map.borderType), thickerBorders(!s.map.thinBorders) {}
  int borderType;
  bool thickerBorders;  // "&Print &Thicker Borders" shows the inverse of thinBorders
  void ok(Settings& settings, SettingsStore& store) const;
};

// "Tag Provinces".
struct ProvinceTagsModel {
  explicit ProvinceTagsModel(const Settings& s)
      : leaders(s.map.tagProvinces & kTagLeader),
        foreignHeroes(s.map.tagProvinces & kTagHero),
        mercenaries(s.map.tagProvinces & kTagMercenary),
        bigTags(s.map.bigTags),
        emphasizeTags(s.map.emphasizeTags) {}
  bool leaders;
  bool foreignHeroes;
  bool mercenaries;
  bool bigTags;
  bool emphasizeTags;
  void ok(Settings& settings, SettingsStore& store) const;
};

// "Set Heraldry Directory".
struct HeraldryDirectoryModel {
  static constexpr size_t kMaxLength = 128;
  explicit HeraldryDirectoryModel(const Settings& s) : directory(s.heraldryDirectory) {}
  std::string directory;
  // An empty text stores nothing; otherwise the directory gets a trailing '/' and the reload message is shown.
  void ok(Settings& settings, SettingsStore& store, Host& host) const;
};

}  // namespace vorda

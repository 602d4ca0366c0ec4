/*
 * Reads the preferences out of the profile and writes a toggled one back. Loading starts from a
 * default Settings and replaces a value when the profile holds a usable one; flags pass through
 * the number reader, scales through text and a range check that the scaling dialog shares. Loading
 * writes nothing, so a rejected scale stays in the profile until it is overwritten.
 */
#include "core/settings.h"

#include <cstdlib>

namespace vorda {

namespace {

// The profile's flags are 16-bit numbers; any value but 0 sets a flag.
int16_t readNumber(SettingsStore& store, std::string_view section, std::string_view key, int16_t fallback) {
  const std::optional<int> value = store.readInt(section, key);
  // The cast keeps the low 16 bits: a stored 65537 reads as 1.
  return value ? static_cast<int16_t>(*value) : fallback;
}

bool readFlag(SettingsStore& store, std::string_view section, std::string_view key, bool fallback) {
  return readNumber(store, section, key, fallback ? 1 : 0) != 0;
}

// The scales are kept as text; a value that is not a number in range takes the default.
double readScale(SettingsStore& store, std::string_view key, double fallback) {
  const std::optional<std::string> text = store.readText("Printing", key);
  if (!text) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  // strtod stops at the first character it cannot use, so "1.5x" gives 1.5; "x" leaves end at the
  // start and "12" is out of range, and both give the fallback.
  return (end != text->c_str() && isValidScale(value)) ? value : fallback;
}

}  // namespace

// Both limits are accepted; NaN fails the comparisons and is refused.
bool isValidScale(double value) { return value >= 0.1 && value <= 10.0; }

Settings loadSettings(SettingsStore& store, const std::string& defaultHeraldryDirectory) {
  // Each fallback below is the member's own initial value, so a default is changed in the struct,
  // not here.
  Settings s;
  MapDisplayOptions& map = s.map;
  map.mapScale = readScale(store, "MapScale", map.mapScale);
  map.textScale = readScale(store, "TextScale", map.textScale);
  map.autoScale = readFlag(store, "Printing", "AutoScale", map.autoScale);
  map.inColor = readFlag(store, "Printing", "InColor", map.inColor);
  map.showEmptyHexes = readFlag(store, "Display", "ShowEmptyHexes", map.showEmptyHexes);
  map.borderType = readNumber(store, "Display", "BorderType", map.borderType);
  map.thinBorders = readFlag(store, "Display", "ThinBorders", map.thinBorders);
  map.tagProvinces = readNumber(store, "Display", "TagProvinces", map.tagProvinces);
  map.bigTags = readFlag(store, "Display", "BigTags", map.bigTags);
  map.emphasizeTags = readFlag(store, "Display", "EmphasizeTags", map.emphasizeTags);
  ReportFlags& report = s.report;
  report.showDiscoveries = readFlag(store, "Display", "ShowDiscoveries", report.showDiscoveries);
  report.showTreasures = readFlag(store, "Display", "ShowTreasures", report.showTreasures);
  report.showHeroes = readFlag(store, "Display", "ShowHeroes", report.showHeroes);
  s.checkBeforeSaving = readFlag(store, "Display", "CheckBeforeSaving", s.checkBeforeSaving);
  // Only a missing key gives the default; stored text is taken as it stands.
  s.heraldryDirectory = store.readText("Heraldry", "Directory").value_or(defaultHeraldryDirectory);
  return s;
}

void toggleSetting(Settings& settings, SettingsStore& store, SettingsToggle toggle) {
  struct Target {
    bool* member;
    const char* section;
    const char* key;
  };
  // Each enumerator needs a case below: without one, member stays null and is dereferenced after
  // the switch.
  Target target{};
  switch (toggle) {
    case SettingsToggle::EmptyHexes:
      target = {&settings.map.showEmptyHexes, "Display", "ShowEmptyHexes"};
      break;
    case SettingsToggle::Discoveries:
      target = {&settings.report.showDiscoveries, "Display", "ShowDiscoveries"};
      break;
    case SettingsToggle::Treasures:
      target = {&settings.report.showTreasures, "Display", "ShowTreasures"};
      break;
    case SettingsToggle::Heroes:
      target = {&settings.report.showHeroes, "Display", "ShowHeroes"};
      break;
    case SettingsToggle::InColor:
      target = {&settings.map.inColor, "Printing", "InColor"};
      break;
    case SettingsToggle::CheckBeforeSaving:
      target = {&settings.checkBeforeSaving, "Display", "CheckBeforeSaving"};
      break;
  }
  *target.member = !*target.member;
  store.writeInt(target.section, target.key, *target.member ? 1 : 0);
}

}  // namespace vorda

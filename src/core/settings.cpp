#include "core/settings.h"

#include <cstdlib>

namespace vorda {

namespace {

int16_t readFlag(SettingsStore& store, std::string_view section, std::string_view key, int16_t fallback) {
  const std::optional<int> value = store.readInt(section, key);
  return value ? static_cast<int16_t>(*value) : fallback;
}

// The scales are kept as text; a value that is not a number in range takes the default.
double readScale(SettingsStore& store, std::string_view key, double fallback) {
  const std::optional<std::string> text = store.readText("Printing", key);
  if (!text) return fallback;
  char* end = nullptr;
  const double value = std::strtod(text->c_str(), &end);
  return (end != text->c_str() && isValidScale(value)) ? value : fallback;
}

}  // namespace

bool isValidScale(double value) { return value >= 0.1 && value <= 10.0; }

Settings loadSettings(SettingsStore& store, const std::string& defaultHeraldryDirectory) {
  Settings s;
  s.mapScale = readScale(store, "MapScale", s.mapScale);
  s.textScale = readScale(store, "TextScale", s.textScale);
  s.autoScale = readFlag(store, "Printing", "AutoScale", s.autoScale);
  s.inColor = readFlag(store, "Printing", "InColor", s.inColor);
  s.showEmptyHexes = readFlag(store, "Display", "ShowEmptyHexes", s.showEmptyHexes);
  s.borderType = readFlag(store, "Display", "BorderType", s.borderType);
  s.thinBorders = readFlag(store, "Display", "ThinBorders", s.thinBorders);
  s.tagProvinces = readFlag(store, "Display", "TagProvinces", s.tagProvinces);
  s.bigTags = readFlag(store, "Display", "BigTags", s.bigTags);
  s.emphasizeTags = readFlag(store, "Display", "EmphasizeTags", s.emphasizeTags);
  s.showDiscoveries = readFlag(store, "Display", "ShowDiscoveries", s.showDiscoveries);
  s.showTreasures = readFlag(store, "Display", "ShowTreasures", s.showTreasures);
  s.showHeroes = readFlag(store, "Display", "ShowHeroes", s.showHeroes);
  s.checkBeforeSaving = readFlag(store, "Display", "CheckBeforeSaving", s.checkBeforeSaving);
  s.heraldryDirectory = store.readText("Heraldry", "Directory").value_or(defaultHeraldryDirectory);
  return s;
}

void toggleSetting(Settings& settings, SettingsStore& store, SettingsToggle toggle) {
  struct Target {
    int16_t* member;
    const char* section;
    const char* key;
  };
  Target target{};
  switch (toggle) {
    case SettingsToggle::EmptyHexes: target = {&settings.showEmptyHexes, "Display", "ShowEmptyHexes"}; break;
    case SettingsToggle::Discoveries: target = {&settings.showDiscoveries, "Display", "ShowDiscoveries"}; break;
    case SettingsToggle::Treasures: target = {&settings.showTreasures, "Display", "ShowTreasures"}; break;
    case SettingsToggle::Heroes: target = {&settings.showHeroes, "Display", "ShowHeroes"}; break;
    case SettingsToggle::InColor: target = {&settings.inColor, "Printing", "InColor"}; break;
    case SettingsToggle::CheckBeforeSaving:
      target = {&settings.checkBeforeSaving, "Display", "CheckBeforeSaving"};
      break;
  }
  *target.member = *target.member ? 0 : 1;
  store.writeInt(target.section, target.key, *target.member);
}

}  // namespace vorda

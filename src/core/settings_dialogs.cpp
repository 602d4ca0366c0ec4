/*
 * Carries the values of an accepted dialog into the settings in memory and into the profile, under
 * the keys loadSettings reads. Only the scaling dialog can refuse its input.
 */
#include "core/settings_dialogs.h"

#include "core/cformat.h"

namespace vorda {

bool PrintoutScalingModel::ok(Settings& settings, SettingsStore& store) const {
  // Both scales are checked before anything is stored, so a refusal changes neither the settings
  // nor the profile.
  if (!isValidScale(mapScale) || !isValidScale(textScale)) return false;
  settings.map.mapScale = mapScale;
  settings.map.textScale = textScale;
  settings.map.autoScale = autoScale;
  store.writeText("Printing", "MapScale", cformat("%f", mapScale));
  store.writeText("Printing", "TextScale", cformat("%f", textScale));
  store.writeInt("Printing", "AutoScale", autoScale ? 1 : 0);
  return true;
}

void BorderDisplayModel::ok(Settings& settings, SettingsStore& store) const {
  settings.map.borderType = static_cast<int16_t>(borderType);
  settings.map.thinBorders = !thickerBorders;
  store.writeInt("Display", "BorderType", settings.map.borderType);
  store.writeInt("Display", "ThinBorders", thickerBorders ? 0 : 1);
}

void ProvinceTagsModel::ok(Settings& settings, SettingsStore& store) const {
  // The mask is rebuilt from the three boxes: leaders and mercenaries give 1 | 4 = 5, and other
  // bits are dropped.
  settings.map.tagProvinces = static_cast<int16_t>((leaders ? kTagLeader : 0) | (foreignHeroes ? kTagHero : 0) |
                                                   (mercenaries ? kTagMercenary : 0));
  settings.map.bigTags = bigTags;
  settings.map.emphasizeTags = emphasizeTags;
  store.writeInt("Display", "TagProvinces", settings.map.tagProvinces);
  store.writeInt("Display", "BigTags", bigTags ? 1 : 0);
  store.writeInt("Display", "EmphasizeTags", emphasizeTags ? 1 : 0);
}

void HeraldryDirectoryModel::ok(Settings& settings, SettingsStore& store, Host& host) const {
  if (directory.empty()) return;
  // The cut comes before the slash is added, so 200 characters without slashes are stored as 129.
  std::string stored = directory.substr(0, kMaxLength);
  if (stored.back() != '/') stored += '/';
  settings.heraldryDirectory = stored;
  store.writeText("Heraldry", "Directory", stored);
  host.tell("Reload the XK files to see the new default heraldry");
}

}  // namespace vorda

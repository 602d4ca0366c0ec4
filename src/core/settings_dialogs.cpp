#include "core/settings_dialogs.h"

#include "core/cformat.h"

namespace vorda {

bool ScalingDialogModel::ok(Settings& settings, SettingsStore& store) const {
  if (!isValidScale(mapScale) || !isValidScale(textScale)) return false;
  settings.mapScale = mapScale;
  settings.textScale = textScale;
  settings.autoScale = autoScale ? 1 : 0;
  store.writeText("Printing", "MapScale", cformat("%f", mapScale));
  store.writeText("Printing", "TextScale", cformat("%f", textScale));
  store.writeInt("Printing", "AutoScale", settings.autoScale);
  return true;
}

void BordersDialogModel::ok(Settings& settings, SettingsStore& store) const {
  settings.borderType = static_cast<int16_t>(borderType);
  settings.thinBorders = thickerBorders ? 0 : 1;
  store.writeInt("Display", "BorderType", settings.borderType);
  store.writeInt("Display", "ThinBorders", settings.thinBorders);
}

void TagsDialogModel::ok(Settings& settings, SettingsStore& store) const {
  settings.tagProvinces = static_cast<int16_t>((leaders ? kTagLeaders : 0) | (foreignHeroes ? kTagForeignHeroes : 0) |
                                               (mercenaries ? kTagMercenaries : 0));
  settings.bigTags = bigTags ? 1 : 0;
  settings.emphasizeTags = emphasizeTags ? 1 : 0;
  store.writeInt("Display", "TagProvinces", settings.tagProvinces);
  store.writeInt("Display", "BigTags", settings.bigTags);
  store.writeInt("Display", "EmphasizeTags", settings.emphasizeTags);
}

void HeraldryDirectoryModel::ok(Settings& settings, SettingsStore& store, Host& host) const {
  if (directory.empty()) return;
  std::string stored = directory.substr(0, kMaxLength);
  if (stored.back() != '/') stored += '/';
  settings.heraldryDirectory = stored;
  store.writeText("Heraldry", "Directory", stored);
  host.tell("Reload the XK files to see the new default heraldry");
}

}  // namespace vorda

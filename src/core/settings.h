#pragma once
// The user's display and printing preferences, held for the life of the program and written back at once on every
// change. The values live in a profile of sections and keys behind SettingsStore: the desktop program backs it with
// its INI file, tests with a map.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vorda {

// The profile: sections of keys with text or integer values. A missing key reads as nothing.
class SettingsStore {
 public:
  virtual ~SettingsStore() = default;
  virtual std::optional<std::string> readText(std::string_view section, std::string_view key) = 0;
  virtual std::optional<int> readInt(std::string_view section, std::string_view key) = 0;
  // A write that fails is ignored.
  virtual void writeText(std::string_view section, std::string_view key, std::string_view value) = 0;
  virtual void writeInt(std::string_view section, std::string_view key, int value) = 0;
};

// Which borders the map draws (borderType).
inline constexpr int16_t kNoBorders = 0;
inline constexpr int16_t kSeaLandBorders = 1;
inline constexpr int16_t kAllyBorders = 2;
inline constexpr int16_t kKingdomBorders = 3;

// Which provinces get tags (bits of tagProvinces).
inline constexpr int16_t kTagLeaders = 1;
inline constexpr int16_t kTagForeignHeroes = 2;
inline constexpr int16_t kTagMercenaries = 4;

struct Settings {
  double mapScale = 2;
  double textScale = 2;
  int16_t autoScale = 0;
  int16_t inColor = 0;
  int16_t showEmptyHexes = 0;
  int16_t borderType = kNoBorders;
  int16_t thinBorders = 0;
  int16_t tagProvinces = kTagForeignHeroes;
  int16_t bigTags = 0;
  int16_t emphasizeTags = 1;
  int16_t showDiscoveries = 1;
  int16_t showTreasures = 1;
  int16_t showHeroes = 1;
  int16_t checkBeforeSaving = 1;  // Save Moves first shows the send check
  std::string heraldryDirectory;  // ends with '/'; the program's own heraldry folder by default
};

// The settings as the profile holds them; a missing key, or a scale outside 0.1..10.0, gives the default.
// defaultHeraldryDirectory is the program's own heraldry folder.
Settings loadSettings(SettingsStore& store, const std::string& defaultHeraldryDirectory);

// The four display toggles of the Options menu, Print in Color and Check Before Saving. Each inverts its member and
// writes it; the caller refreshes the documents after a display toggle (not after inColor, which only printing
// reads, nor after checkBeforeSaving, which only Save Moves reads).
enum class SettingsToggle { EmptyHexes, Discoveries, Treasures, Heroes, InColor, CheckBeforeSaving };
void toggleSetting(Settings& settings, SettingsStore& store, SettingsToggle toggle);

// Whether a scale factor typed in the scaling dialog is accepted.
bool isValidScale(double value);

}  // namespace vorda

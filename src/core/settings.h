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

// Which borders the map draws (borderType); another value draws none.
enum class BorderType : int16_t { None = 0, SeaAndLand = 1, AlliesAndEnemies = 2, Kingdoms = 3 };

// Tag bits of a province: which of these it holds, and which the user wants tagged (tagProvinces).
inline constexpr int16_t kTagLeader = 1;
inline constexpr int16_t kTagHero = 2;  // a hero of a foreign kingdom
inline constexpr int16_t kTagMercenary = 4;

// What the map drawing and printing read (sections Display and Printing of the profile).
struct MapDisplayOptions {
  double mapScale = 2.0;   // hexagons and map labels when printing
  double textScale = 2.0;  // the page header and the printed texts
  bool autoScale = false;
  bool inColor = false;
  bool showEmptyHexes = false;
  int16_t borderType = static_cast<int16_t>(BorderType::None);  // a BorderType value
  bool thinBorders = false;
  int16_t tagProvinces = kTagHero;
  bool bigTags = false;
  bool emphasizeTags = true;
};

// What the character report shows (section Display of the profile).
struct ReportFlags {
  bool showDiscoveries = true;  // the sage bonus lines of the kings and the SAGE DISCOVERIES section
  bool showTreasures = true;    // the treasures each character holds
  bool showHeroes = true;       // the OTHER CHARACTERS section
};

// The user's settings: the map's and the report's parts, and where the heraldry files are.
struct Settings {
  MapDisplayOptions map;
  ReportFlags report;
  bool checkBeforeSaving = true;  // Save Moves first shows the send check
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

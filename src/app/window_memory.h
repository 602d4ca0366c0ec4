#pragma once
// What the program remembers of its windows between runs, in section "Window" of the profile: the main window's
// geometry and tool bar state, the split of a document window's panes and whether document windows were
// maximised. A missing or damaged entry gives nothing, and the caller falls back to its first-run layout.

#include <QByteArray>
#include <QList>
#include <optional>
#include <string_view>

class QMainWindow;
class QSplitter;

namespace vorda {
class SettingsStore;
}

namespace vorda::app {

inline constexpr std::string_view kMainGeometryKey = "MainGeometry";
inline constexpr std::string_view kMainStateKey = "MainState";
inline constexpr std::string_view kMapSplitKey = "MapSplit";
inline constexpr std::string_view kTextSplitKey = "TextSplit";
inline constexpr std::string_view kMaximizedKey = "Maximized";

std::optional<QByteArray> readWindowBytes(SettingsStore& store, std::string_view key);
void writeWindowBytes(SettingsStore& store, std::string_view key, const QByteArray& bytes);
bool readWindowFlag(SettingsStore& store, std::string_view key);
void writeWindowFlag(SettingsStore& store, std::string_view key, bool value);

// A splitter's remembered sizes (their proportion is what counts); empty when none are remembered.
QList<int> readSplit(SettingsStore& store, std::string_view key);
void saveSplit(SettingsStore& store, std::string_view key, const QSplitter& splitter);

// The main window as it was left; on the first run (or when the remembered place lies off every screen) a size
// that fits the screen the window opens on, centred on it.
void restoreMainWindow(SettingsStore& store, QMainWindow& window);
void saveMainWindow(SettingsStore& store, const QMainWindow& window);

}  // namespace vorda::app

/*
 * Turns window geometry, tool bar state, splitter sizes and flags into text or numbers in one
 * settings section, and back again. Binary state travels as base64 through the byte helpers, which
 * the main window's save and restore share. Readers treat unusable entries as absent, while
 * writers compare with the stored value first and leave the store alone when nothing changed.
 */
#include "app/window_memory.h"

#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QSplitter>
#include <QStringList>
#include <algorithm>

#include "core/settings.h"

namespace vorda::app {

namespace {

constexpr std::string_view kSection = "Window";
// The main window's first size when the screen has room for it.
constexpr QSize kFirstSize(1180, 820);

}  // namespace

// An entry that is missing, empty or decodes to no bytes gives nullopt, so callers have a single
// case to handle.
std::optional<QByteArray> readWindowBytes(SettingsStore& store, std::string_view key) {
  const std::optional<std::string> text = store.readText(kSection, key);
  if (!text || text->empty()) return std::nullopt;
  const auto decoded = QByteArray::fromBase64Encoding(QByteArray::fromStdString(*text));
  if (!decoded || decoded.decoded.isEmpty()) return std::nullopt;
  return decoded.decoded;
}

void writeWindowBytes(SettingsStore& store, std::string_view key, const QByteArray& bytes) {
  const QByteArray text = bytes.toBase64();
  if (store.readText(kSection, key) == text.toStdString()) return;
  store.writeText(kSection, key, text.toStdString());
}

// A missing entry reads as false, and any number but 0 as true.
bool readWindowFlag(SettingsStore& store, std::string_view key) {
  return store.readInt(kSection, key).value_or(0) != 0;
}

void writeWindowFlag(SettingsStore& store, std::string_view key, bool value) {
  // A missing entry equals neither 0 nor 1, so the first call stores even a false.
  if (store.readInt(kSection, key) == static_cast<int>(value)) return;
  store.writeInt(kSection, key, value ? 1 : 0);
}

// Sizes as "633,412".
QList<int> readSplit(SettingsStore& store, std::string_view key) {
  const std::optional<std::string> text = store.readText(kSection, key);
  if (!text) return {};
  QList<int> sizes;
  for (const QString& part : QString::fromStdString(*text).split(QLatin1Char(','))) {
    bool ok = false;
    const int size = part.trimmed().toInt(&ok);
    if (!ok || size < 0) return {};
    sizes.append(size);
  }
  // Exactly two panes with some width between them are accepted: "0,500" passes with one pane
  // collapsed, while "633" and "0,0" give an empty list.
  if (sizes.size() != 2 || sizes[0] + sizes[1] <= 0) return {};
  return sizes;
}

void saveSplit(SettingsStore& store, std::string_view key, const QSplitter& splitter) {
  QStringList parts;
  for (int size : splitter.sizes()) parts.append(QString::number(size));
  const std::string text = parts.join(QLatin1Char(',')).toStdString();
  if (store.readText(kSection, key) == text) return;
  store.writeText(kSection, key, text);
}

void restoreMainWindow(SettingsStore& store, QMainWindow& window) {
  const std::optional<QByteArray> geometry = readWindowBytes(store, kMainGeometryKey);
  if (!geometry || !window.restoreGeometry(*geometry)) {
    const QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    // Logical pixels: at a device pixel ratio of 1.5 or 2 the available area is already divided by it.
    const QRect room = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), kFirstSize);
    // At most 95 % of the room is used. A room 1200 by 800 gives 1140 by 760, while 1920 by 1040
    // leaves the full 1180 by 820.
    const QSize size(std::min(kFirstSize.width(), room.width() * 19 / 20),
                     std::min(kFirstSize.height(), room.height() * 19 / 20));
    window.resize(size);
    // Subtracting the centre of a rectangle at the origin turns the room's centre into the
    // window's top left corner.
    window.move(room.center() - QRect(QPoint(0, 0), size).center());
  }
  // The tool bar state is restored even when the geometry was missing or refused.
  if (const std::optional<QByteArray> state = readWindowBytes(store, kMainStateKey)) window.restoreState(*state);
}

void saveMainWindow(SettingsStore& store, const QMainWindow& window) {
  writeWindowBytes(store, kMainGeometryKey, window.saveGeometry());
  writeWindowBytes(store, kMainStateKey, window.saveState());
}

}  // namespace vorda::app

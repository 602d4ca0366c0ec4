// vorda-cli-map: the map drawing program that vorda-cli hands its map command to. It takes vorda-cli's command line
// as it is and draws the map with Qt's painter, without a display; it is the only part of vorda-cli that loads Qt.
#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "cli/command.h"
#include "cli/map_command.h"
#include "core/message_paths.h"
#include "core/safe_save.h"
#include "map/hex_geometry.h"
#include "map/map_drawing.h"
#include "map/map_view.h"
#include "qtcanvas/qpainter_canvas.h"

namespace vorda::cli {

namespace {

// The size of the picture: every hexagon of the draw range with its outline.
Rect mapBounds(const CVordaDoc& doc, const MapView& view, const MapDisplayOptions& options, bool printer) {
  const HexSize size = printer ? printerHexSize(view, options.mapScale) : screenHexSize(view);
  const HexLayout layout(view, doc, size, printer);
  Rect all{0, 0, 1, 1};
  for (int i = 0; i < layout.columnCount(); ++i) {
    for (int r = layout.firstRow(); r < layout.endRow(); ++r) {
      const Rect box = layout.bounds(layout.corners(layout.column(i), r));
      all.right = std::max(all.right, box.right + 1);
      all.bottom = std::max(all.bottom, box.bottom + 1);
    }
  }
  return all;
}

// Renders the map without a display: Qt draws text only once it has a GUI application, so one is made offscreen.
bool renderMap(CVordaDoc& doc, const MapOptions& options, CliState& state) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  int argc = 1;
  char name[] = "vorda-cli";
  char* argv[] = {name, nullptr};
  QGuiApplication app(argc, argv);
  std::setlocale(LC_NUMERIC, "C");  // Qt took the user's locale; the map's texts keep the C formats

  MapView view;
  computeMapExtent(view, doc);
  if (options.select >= 0 && options.select < kCharacterSlots) {
    computeRoute(doc, view, options.select, &doc.charOrders[options.select]);
  }
  MapDisplayOptions display = state.settings.map;
  display.borderType = static_cast<int16_t>(options.borders);
  display.mapScale = options.scale;
  const Rect bounds = mapBounds(doc, view, display, options.printer);
  QImage image(bounds.right, bounds.bottom, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    app::QPainterCanvas canvas(painter, options.printer, QRegion(0, 0, bounds.right, bounds.bottom));
    drawMap(canvas, doc, view, display);
  }
  // The picture is made in memory and then saved safely: a failed save never leaves half a PNG in place.
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  std::optional<std::string> failure;
  if (!image.save(&buffer, "PNG")) failure = "the image could not be encoded";
  if (!failure)
    failure = saveFileSafely(options.out, std::string_view(png.constData(), static_cast<size_t>(png.size())));
  if (failure) {
    state.host.tell("The map could not be written to " + messagePath(options.out) + ": " + *failure);
    return false;
  }
  return true;
}

}  // namespace

}  // namespace vorda::cli

int main(int argc, char** argv) {
  using namespace vorda::cli;
  return runCommandLine(argc, argv, [](CLI::App& app, CliState& state) {
    addMapCommand(app, [&state](const MapOptions& options) {
      const auto opened = openTurn(options.turn, state);
      if (!opened || !renderMap(opened->doc, options, state)) state.exitCode = kExitFailed;
    });
  });
}

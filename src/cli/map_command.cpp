#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <algorithm>
#include <clocale>
#include <cstdlib>

#include "cli/command.h"
#include "core/message_paths.h"
#include "core/safe_save.h"
#include "map/hex_geometry.h"
#include "map/map_drawing.h"
#include "map/map_extent.h"
#include "map/map_route.h"
#include "qtcanvas/qpainter_canvas.h"

namespace vorda::cli {

namespace {

struct MapOptions {
  std::string out;
  bool printer = false;
  double scale = 2.0;
  int borders = 0;
  int select = -1;
};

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

void addMapCommand(CLI::App& app, CliState& state) {
  auto options = std::make_shared<MapOptions>();
  auto* cmd =
      addTurnCommand(app, state, "map", "render the map of TURN into a PNG image", [options, &state](CVordaDoc& doc) {
        if (!renderMap(doc, *options, state)) state.exitCode = kExitFailed;
      });
  cmd->add_option("OUT", options->out, "the PNG file to write")->required();
  cmd->add_flag("--printer", options->printer, "draw as the printer does: terrain symbols instead of fill tiles");
  cmd->add_option("--scale", options->scale, "the printer's map scale")->check(CLI::Range(0.1, 10.0));
  cmd->add_option("--borders", options->borders, "0 none, 1 sea and land, 2 allies and enemies, 3 kingdoms")
      ->check(CLI::Range(0, 3));
  cmd->add_option("--select", options->select, "show this character's route");
}

}  // namespace vorda::cli

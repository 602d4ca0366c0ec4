// Draws the program's icon, a hexagon of the map with the kingdom's flag, at every size the desktop's icon theme
// asks for, and as a scalable SVG from the same outlines: vorda-make-icons OUTDIR writes
// OUTDIR/NxN/apps/vorda.png for each size and OUTDIR/scalable/apps/vorda.svg.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QTextStream>
#include <array>
#include <cstdio>

namespace {

// The outlines in a 128 × 128 box: a hexagon standing on its point, as the map draws provinces, and a pennant.
constexpr double kBox = 128;
const QPolygonF kHexagon({{64, 4}, {116, 34}, {116, 94}, {64, 124}, {12, 94}, {12, 34}});
const QPolygonF kPole({{46, 30}, {53, 30}, {53, 102}, {46, 102}});
const QPolygonF kFlag({{53, 30}, {92, 46}, {53, 62}});

const QColor kField(0x3d, 0x9b, 0x35);
const QColor kRim(0x1e, 0x5a, 0x1a);
const QColor kPoleColour(0x20, 0x20, 0x20);
const QColor kFlagColour(0xd0, 0x1c, 0x1c);
constexpr double kRimWidth = 6;

QImage drawIcon(int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.scale(size / kBox, size / kBox);
  painter.setPen(QPen(kRim, kRimWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  painter.setBrush(kField);
  painter.drawPolygon(kHexagon);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kPoleColour);
  painter.drawPolygon(kPole);
  painter.setBrush(kFlagColour);
  painter.drawPolygon(kFlag);
  return image;
}

QString svgPoints(const QPolygonF& polygon) {
  QString points;
  for (const QPointF& p : polygon) points += QString("%1,%2 ").arg(p.x()).arg(p.y());
  return points.trimmed();
}

QString svgIcon() {
  return QString(
             "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" viewBox=\"0 0 %1 %1\">\n"
             "  <polygon points=\"%2\" fill=\"%3\" stroke=\"%4\" stroke-width=\"%5\" stroke-linejoin=\"miter\"/>\n"
             "  <polygon points=\"%6\" fill=\"%7\"/>\n"
             "  <polygon points=\"%8\" fill=\"%9\"/>\n"
             "</svg>\n")
      .arg(kBox)
      .arg(svgPoints(kHexagon), kField.name(), kRim.name())
      .arg(kRimWidth)
      .arg(svgPoints(kPole), kPoleColour.name(), svgPoints(kFlag), kFlagColour.name());
}

bool writeSvg(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QTextStream(&file) << svgIcon();
  return file.flush();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda-make-icons OUTDIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  constexpr std::array kSizes{16, 22, 24, 32, 48, 64, 128, 256};
  for (int size : kSizes) {
    const QString folder = QString("%1/%2x%2/apps").arg(out).arg(size);
    if (!QDir().mkpath(folder) || !drawIcon(size).save(folder + "/vorda.png")) {
      std::fprintf(stderr, "vorda-make-icons: cannot write %s\n", qPrintable(folder));
      return 1;
    }
  }
  const QString scalable = out + "/scalable/apps";
  if (!QDir().mkpath(scalable) || !writeSvg(scalable + "/vorda.svg")) {
    std::fprintf(stderr, "vorda-make-icons: cannot write %s\n", qPrintable(scalable));
    return 1;
  }
  return 0;
}

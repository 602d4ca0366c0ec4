/*
 * Paints the tool bar pictures and the program icon with vector shapes on a grid of 24 by 24
 * units. toolBarIcon prepares a transparent pixmap and a painter with a thin black pen, then hands
 * it to the drawing function for the command. These functions change pen, brush and even the
 * transform without restoring them, which works because a painter serves a single picture. Within
 * a picture, later shapes cover earlier ones, so the order of the calls matters.
 */
#include "app/toolbar_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

namespace vorda::app {

namespace {

constexpr int kSide = 24;

void drawFolder(QPainter& p) {
  p.setBrush(QColor(230, 190, 80));
  p.drawPolygon(QPolygonF({{2, 7}, {9, 7}, {11, 9}, {21, 9}, {21, 20}, {2, 20}}));
  // The front is drawn second so that it covers the lower part of the back.
  p.setBrush(QColor(250, 215, 110));
  p.drawPolygon(QPolygonF({{5, 12}, {23, 12}, {20, 20}, {2, 20}}));
}

void drawDisk(QPainter& p) {
  p.setBrush(QColor(40, 70, 160));
  p.drawRect(QRectF(3, 3, 18, 18));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(6, 3, 12, 7));
  p.setBrush(QColor(190, 190, 190));
  p.drawRect(QRectF(7, 14, 10, 7));
}

void drawPrinter(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 3, 10, 7));
  p.setBrush(QColor(150, 150, 150));
  p.drawRect(QRectF(3, 10, 18, 8));
  // The lower sheet starts at 15, above the body's bottom edge at 18, so it must follow the body
  // to seem to come out of it.
  p.setBrush(Qt::white);
  p.drawRect(QRectF(7, 15, 10, 6));
  p.setBrush(QColor(40, 200, 40));
  p.drawEllipse(QPointF(18, 12.5), 1, 1);
}

// Uses the pen the caller has set for both outline and text lines, so callers draw their sheets
// before they change the pen.
void drawSheet(QPainter& p, QPointF at, QColor colour) {
  p.setBrush(colour);
  p.drawRect(QRectF(at, QSizeF(10, 13)));
  // For a sheet at (2, 2) the lines lie at y = 5, 8 and 11 and run from x = 4 to 10.
  for (int i = 0; i < 3; ++i)
    p.drawLine(QPointF(at.x() + 2, at.y() + 3 + 3 * i), QPointF(at.x() + 8, at.y() + 3 + 3 * i));
}

void drawMerge(QPainter& p) {
  drawSheet(p, {2, 2}, Qt::white);
  drawSheet(p, {12, 9}, QColor(255, 255, 200));
  p.setPen(QPen(QColor(180, 0, 0), 2));
  p.drawLine(QPointF(8, 18), QPointF(12, 14));
}

void drawBatchMerge(QPainter& p) {
  drawSheet(p, {2, 2}, Qt::white);
  drawSheet(p, {5, 5}, Qt::white);
  drawSheet(p, {12, 9}, QColor(255, 255, 200));
}

void drawSwords(QPainter& p) {
  p.setPen(QPen(QColor(90, 90, 110), 2.5));
  p.drawLine(QPointF(4, 4), QPointF(19, 19));
  p.drawLine(QPointF(20, 4), QPointF(5, 19));
  p.setPen(QPen(QColor(150, 90, 30), 3));
  p.drawLine(QPointF(14, 19), QPointF(20, 13));
  p.drawLine(QPointF(10, 19), QPointF(4, 13));
}

void drawCheck(QPainter& p) {
  drawSheet(p, {4, 3}, Qt::white);
  p.setPen(QPen(QColor(0, 150, 0), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPolyline(QPolygonF({{9, 14}, {13, 19}, {21, 7}}));
}

void drawLens(QPainter& p) {
  // Partly transparent, so the figure under the lens shows through.
  p.setBrush(QColor(200, 230, 255, 180));
  p.setPen(QPen(Qt::black, 2));
  p.drawEllipse(QPointF(15, 15), 4.5, 4.5);
  p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(18.5, 18.5), QPointF(22, 22));
}

void drawHero(QPainter& p) {
  p.setBrush(QColor(230, 180, 140));
  p.drawEllipse(QPointF(8, 6), 3.5, 3.5);
  p.setBrush(QColor(180, 30, 30));
  p.drawRect(QRectF(4, 10, 8, 9));
  // Comes last: it overlaps the body and leaves a thick pen behind that would coarsen the
  // outlines.
  drawLens(p);
}

void drawHexagon(QPainter& p) {
  p.setBrush(QColor(120, 200, 120));
  p.drawPolygon(QPolygonF({{2, 6}, {8, 2}, {14, 6}, {14, 14}, {8, 18}, {2, 14}}));
  drawLens(p);
}

void drawBallot(QPainter& p) {
  p.setBrush(Qt::white);
  p.drawRect(QRectF(8, 2, 9, 10));
  // The box begins at y = 10 and hides the last two units of the paper, which ends at 12, so the
  // paper seems to be going in.
  p.setBrush(QColor(120, 80, 40));
  p.drawRect(QRectF(3, 10, 18, 11));
  p.setPen(QPen(Qt::black, 2));
  p.drawLine(QPointF(7, 12), QPointF(17, 12));
}

// A bent arrow pointing left (Undo) or, mirrored, right (Redo).
void drawTurnArrow(QPainter& p, bool right) {
  if (right) {
    // Together these two steps map x to 24 - x: the arrow's tip at 2 moves to 22. Scaling alone
    // would put the arrow at negative x, outside the picture.
    p.translate(kSide, 0);
    p.scale(-1, 1);
  }
  QPainterPath bend;
  bend.moveTo(7, 10);
  bend.cubicTo(15, 4, 23, 10, 19, 20);
  // With a brush set, drawPath would also fill the area between the open curve and its chord.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(30, 80, 170), 2.5, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(bend);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(30, 80, 170));
  p.drawPolygon(QPolygonF({{2, 11}, {10, 5}, {10, 16}}));
}

void drawQuestion(QPainter& p) {
  p.setBrush(QColor(40, 90, 200));
  p.drawEllipse(QPointF(12, 12), 10, 10);
  QFont font = p.font();
  font.setBold(true);
  // A size in pixels keeps the sign in proportion to the circle whatever the screen's resolution.
  font.setPixelSize(15);
  p.setFont(font);
  p.setPen(Qt::white);
  p.drawText(QRectF(2, 2, 20, 20), Qt::AlignCenter, QStringLiteral("?"));
}

}  // namespace

QIcon toolBarIcon(CommandId command) {
  QPixmap picture(kSide, kSide);
  picture.fill(Qt::transparent);
  QPainter p(&picture);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1));
  switch (command) {
    case kCmdOpen:
      drawFolder(p);
      break;
    case kCmdSaveMoves:
      drawDisk(p);
      break;
    case kCmdUndo:
    case kCmdRedo:
      drawTurnArrow(p, command == kCmdRedo);
      break;
    case kCmdPrint:
      drawPrinter(p);
      break;
    case kCmdMerge:
      drawMerge(p);
      break;
    case kCmdBatchMerge:
      drawBatchMerge(p);
      break;
    case kCmdSimulateBattle:
      drawSwords(p);
      break;
    case kCmdCheckActions:
      drawCheck(p);
      break;
    case kCmdLocateHero:
      drawHero(p);
      break;
    case kCmdLocateProvince:
      drawHexagon(p);
      break;
    case kCmdVote:
      drawBallot(p);
      break;
    case kCmdAbout:
      drawQuestion(p);
      break;
    // A command without a picture gets a fully transparent icon.
    default:
      break;
  }
  // Painting must end before the pixmap is handed to the icon.
  p.end();
  return QIcon(picture);
}

QIcon programIcon() {
  QIcon icon;
  // Each size is drawn afresh, so the small icon is not a shrunken copy of a large one.
  for (int side : {16, 32, 64}) {
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor must stay a floating-point number, as 16 / 24 in integers is 0. Pen widths scale
    // too: the 1.5 outline is 1 pixel wide at size 16 and 4 pixels at size 64.
    p.scale(side / 24.0, side / 24.0);
    p.setPen(QPen(QColor(20, 60, 20), 1.5));
    p.setBrush(QColor(90, 170, 70));
    p.drawPolygon(QPolygonF({{2, 7}, {12, 1}, {22, 7}, {22, 17}, {12, 23}, {2, 17}}));
    p.setPen(QPen(QColor(160, 20, 20), 2));
    p.drawLine(QPointF(12, 5), QPointF(12, 18));
    p.setBrush(QColor(200, 30, 30));
    p.drawPolygon(QPolygonF({{12, 5}, {19, 8}, {12, 11}}));
    p.end();
    icon.addPixmap(picture);
  }
  return icon;
}

}  // namespace vorda::app

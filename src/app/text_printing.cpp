/*
 * Prints lines of text on a QPrinter. The page division is worked out by textPageLayout from plain
 * measurements, apart from the drawing, and printTextLines then fills each page column by column,
 * left before right.
 */
#include "app/text_printing.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "app/text_view.h"
#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

constexpr size_t kPrintedLineLength = 82;
constexpr const char* kSampleLine = "123456789.123456789.123456789.123456789.123456789.123456789.123456789.123456789.";

}  // namespace

TextPageLayout textPageLayout(int lineCount, int pageHeight, int pageWidth, int fontHeight, int sampleWidth) {
  // With 130 lines, a page height of 600 and a font height of 10, a column holds 60 lines; two
  // columns make 120 a page, and (130 + 119) / 120 gives 2 pages. No lines give 0 pages.
  TextPageLayout layout;
  layout.linesPerColumn = std::max(1, pageHeight / std::max(1, fontHeight));
  // A sample exactly half the page wide still gives one column.
  layout.columns = sampleWidth < pageWidth / 2 ? 2 : 1;
  layout.linesPerPage = layout.linesPerColumn * layout.columns;
  layout.pageCount = (lineCount + layout.linesPerPage - 1) / layout.linesPerPage;
  return layout;
}

int printFontHeight(int screenFontHeight, double textScale) {
  // Adding 0.5 before the cut rounds to the nearest: 13 * 1.5 = 19.5 becomes 20.
  return static_cast<int>(screenFontHeight * textScale + 0.5);
}

void printTextLines(QPrinter& printer, const std::vector<std::string>& lines, int fontHeight) {
  QPainter painter;
  if (!painter.begin(&printer)) return;
  const QFont font = textViewFont(fontHeight);
  painter.setFont(font);
  const QFontMetrics metrics(font, painter.device());
  const QRect page = painter.viewport();
  const TextPageLayout layout = textPageLayout(static_cast<int>(lines.size()), page.height(), page.width(), fontHeight,
                                               metrics.horizontalAdvance(QString::fromLatin1(kSampleLine)));
  for (int p = 0; p < layout.pageCount; ++p) {
    // The painter starts on the first page, so only later ones are asked for.
    if (p > 0) printer.newPage();
    for (int column = 0; column < layout.columns; ++column) {
      const int x = column * page.width() / 2;
      for (int i = 0; i < layout.linesPerColumn; ++i) {
        const size_t index = static_cast<size_t>(p * layout.linesPerPage + column * layout.linesPerColumn + i);
        if (index >= lines.size()) break;
        const std::string& line = lines[index];
        const std::string_view cut(line.data(), std::min(line.size(), kPrintedLineLength));
        painter.drawText(x, i * fontHeight + metrics.ascent(), fromLatin1(cut));
      }
    }
  }
  painter.end();
}

}  // namespace vorda::app

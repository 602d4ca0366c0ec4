/*
 * Feeds the document's results lines to the base text view and paints banners over them, placed by
 * line number and line height so they scroll with the text.
 */
#include "app/turn_view.h"

#include <QPainter>
#include <algorithm>

#include "app/banner_image.h"
#include "reports/banner_placement.h"

namespace vorda::app {

namespace {

constexpr int kKingdomBannerSize = 32;
constexpr int kPlayerBannerSize = 64;
constexpr int kBannerMargin = 10;

}  // namespace

// The result only points at the document's list, which must therefore outlive it.
ViewLines CTurnView::documentLines() { return doc().resultsLines; }

void CTurnView::drawOverText(QPainter& painter, int firstLine, int endLine) {
  const ViewLines& text = lines();
  const int h = lineHeight();
  // A kingdom's banner stands beside its name and reaches below it, so lines just above the window count too.
  for (int i = std::max(0, firstLine - 3); i < endLine; ++i) {
    const int kingdom = kingdomLineBanner(doc(), text[static_cast<size_t>(i)]);
    if (kingdom < 0) continue;
    const QImage banner = bannerImage(doc(), kingdom);
    // At line height 14, a name two lines above firstLine gives y = -18, so the banner's lowest 14
    // pixels still show.
    const int y = (i - firstLine) * h + kBannerMargin;
    painter.drawImage(QRect(kBannerMargin, y, kKingdomBannerSize, kKingdomBannerSize), banner);
  }
  if (topLine() < 5) {
    const QImage banner = bannerImage(doc(), doc().playerKingdom);
    if (!banner.isNull()) {
      // Negative once scrolled: topLine 4 at height 14 gives -46, leaving 18 of 64 pixels.
      const int y = kBannerMargin - topLine() * h;
      painter.drawImage(QRect(kBannerMargin, y, kPlayerBannerSize, kPlayerBannerSize), banner);
    }
  }
}

}  // namespace vorda::app

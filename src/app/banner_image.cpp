/*
 * Turns a kingdom's stored pixels and palette into an indexed QImage, or a null one if either
 * index check or the pixel count fails.
 */
#include "app/banner_image.h"

namespace vorda::app {

namespace {

constexpr int kBannerSide = 32;
constexpr size_t kPaletteOffset = 40;
constexpr int kPaletteEntries = 9;

}  // namespace

QImage bannerImage(const CVordaDoc& doc, int kingdom) {
  if (kingdom < 0 || kingdom >= doc.kingdomCount() || static_cast<size_t>(kingdom) >= doc.banners.size()) return {};
  const Banner& banner = doc.banners[static_cast<size_t>(kingdom)];
  if (banner.pixels.size() < static_cast<size_t>(kBannerSide * kBannerSide)) return {};
  QImage image(kBannerSide, kBannerSide, QImage::Format_Indexed8);
  QList<QRgb> colours;
  for (int i = 0; i < kPaletteEntries; ++i) {
    const size_t at = kPaletteOffset + 4 * static_cast<size_t>(i);  // blue, green, red, reserved
    colours.append(qRgb(banner.info[at + 2], banner.info[at + 1], banner.info[at]));
  }
  image.setColorTable(colours);
  for (int y = 0; y < kBannerSide; ++y) {
    // Stored rows run upwards, so the image's row 0 comes from offset 31 * 32 = 992.
    const uint8_t* source = banner.pixels.data() + static_cast<size_t>((kBannerSide - 1 - y) * kBannerSide);
    uchar* line = image.scanLine(y);
    // Nine colours allow indexes 0 to 8; a larger one would miss the colour table, so it becomes
    // 0.
    for (int x = 0; x < kBannerSide; ++x) line[x] = source[x] < kPaletteEntries ? source[x] : 0;
  }
  return image;
}

}  // namespace vorda::app

#pragma once
// A kingdom's banner: the 32 x 32 pixel, 9-colour bitmap built from its heraldry record, kept in the document as
// engine data for the windows to draw. Banner::info holds the bitmap description as a device-independent bitmap
// header (40 bytes, little-endian: width 32, height 32, 1 plane, 8 bits, no compression, 30000 pixels a metre,
// 9 colours) followed by the 9 palette entries (blue, green, red, 0). Banner::pixels holds 32 rows of 32 palette
// indices, bottom row first.
//
// Palette entries 0..3 are the field colours of the upper-left, upper-right, lower-left and lower-right quarter,
// entries 4..7 the charge colours of the same quarters and entry 8 white, the background around the shield's point.

#include <cstdint>

#include "core/document.h"
#include "reports/heraldry_record.h"

namespace vorda {

inline constexpr int kBannerSize = 32;
inline constexpr int kBannerColours = 9;
inline constexpr int kBannerHeaderSize = 40;

struct HeraldryColour {
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  bool operator==(const HeraldryColour&) const = default;
};

// The colour of a heraldry colour code 0..15; any other code is black.
HeraldryColour heraldryColour(int code);

// Builds the banner of a record. False when memory runs short; the banner is then left empty.
bool buildBanner(const HeraldryRecord& record, Banner& banner);

// Builds the banner of every kingdom whose record is not empty (the others keep an empty banner). False when one
// cannot be built.
bool buildKingdomBanners(CVordaDoc& doc);

// Palette entry 0..8 of a built banner.
HeraldryColour bannerPaletteColour(const Banner& banner, int entry);

// The palette entry of pixel (x, y), y = 0 being the top row, of a built banner.
int bannerPixel(const Banner& banner, int x, int y);

}  // namespace vorda

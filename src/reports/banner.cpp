#include "reports/banner.h"

#include <array>
#include <cstring>
#include <new>

namespace vorda {

namespace {

constexpr int kWhite = 8;

// The shield's point below the pattern rows: the inside columns of rows 28..31.
constexpr int kPointFirst[4] = {1, 4, 8, 12};
constexpr int kPointLast[4] = {30, 27, 23, 19};

constexpr HeraldryColour kColours[16] = {
    {0, 0, 0},     {0, 0, 192},     {0, 192, 0},     {0, 192, 192},   {192, 0, 0}, {192, 0, 192},
    {192, 192, 0}, {128, 128, 128}, {192, 192, 192}, {0, 0, 255},     {0, 255, 0}, {0, 255, 255},
    {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255},
};

// A pattern byte's eight columns, the highest bit leftmost: 4, the charge's palette entries, where a bit is set,
// else 0, the field's. Every banner row is made of them, so they are worked out once.
constexpr std::array<std::array<uint8_t, 8>, 256> kBandColumns = [] {
  std::array<std::array<uint8_t, 8>, 256> table{};
  for (int bits = 0; bits < 256; ++bits) {
    for (int i = 0; i < 8; ++i) table[bits][i] = static_cast<uint8_t>(4 * ((bits >> (7 - i)) & 1));
  }
  return table;
}();

void putLittleEndian(std::array<uint8_t, 76>& info, int at, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) info[at + i] = static_cast<uint8_t>(value >> (8 * i));
}

void fillHeader(std::array<uint8_t, 76>& info) {
  info.fill(0);
  putLittleEndian(info, 0, kBannerHeaderSize, 4);
  putLittleEndian(info, 4, kBannerSize, 4);
  putLittleEndian(info, 8, kBannerSize, 4);
  putLittleEndian(info, 12, 1, 2);      // planes
  putLittleEndian(info, 14, 8, 2);      // bits per pixel
  putLittleEndian(info, 24, 30000, 4);  // pixels per metre, horizontally
  putLittleEndian(info, 28, 30000, 4);  // and vertically
  putLittleEndian(info, 32, kBannerColours, 4);
  putLittleEndian(info, 36, kBannerColours, 4);
}

void putPaletteEntry(std::array<uint8_t, 76>& info, int entry, HeraldryColour colour) {
  const int at = kBannerHeaderSize + 4 * entry;
  info[at] = colour.blue;
  info[at + 1] = colour.green;
  info[at + 2] = colour.red;
  info[at + 3] = 0;
}

// The record lists its quarters upper-left, lower-left, upper-right, lower-right; the palette upper-left,
// upper-right, lower-left, lower-right.
void fillPalette(const HeraldryRecord& record, std::array<uint8_t, 76>& info) {
  static constexpr int kQuarterOfEntry[4] = {0, 2, 1, 3};
  for (int entry = 0; entry < 4; ++entry) {
    putPaletteEntry(info, entry, heraldryColour(record[kHeraldryField + kQuarterOfEntry[entry]]));
    putPaletteEntry(info, 4 + entry, heraldryColour(record[kHeraldryCharge + kQuarterOfEntry[entry]]));
  }
  putPaletteEntry(info, kWhite, {255, 255, 255});
}

// Row y (0 being the top) as palette entries, a band of eight columns at a time.
void fillRow(const HeraldryRecord& record, int y, uint8_t* row) {
  const int lower = y >= 14 ? 2 : 0;
  if (y < kHeraldryPatternRows) {
    for (int band = 0; band < kHeraldryBands; ++band) {
      // The quarter's entry is added to the eight columns at once: no column exceeds 7, so none carries over.
      uint64_t columns = 0;
      std::memcpy(&columns, kBandColumns[record[heraldryBandByte(band, y)]].data(), sizeof columns);
      columns += static_cast<uint64_t>(lower + (band >= 2 ? 1 : 0)) * 0x0101010101010101u;
      std::memcpy(row + 8 * band, &columns, sizeof columns);
    }
    return;
  }
  const int pointRow = y - kHeraldryPatternRows;
  const int colour = 4 * (record[kHeraldryBaseFlag] != 0 ? 1 : 0) + lower;
  for (int x = 0; x < kBannerSize; ++x) {
    const bool inside = x >= kPointFirst[pointRow] && x <= kPointLast[pointRow];
    row[x] = static_cast<uint8_t>(inside ? colour + (x >= 16 ? 1 : 0) : kWhite);
  }
}

}  // namespace

HeraldryColour heraldryColour(int code) { return (code >= 0 && code < 16) ? kColours[code] : HeraldryColour{}; }

bool buildBanner(const HeraldryRecord& record, Banner& banner) {
  try {
    banner.pixels.assign(kBannerSize * kBannerSize, 0);
  } catch (const std::bad_alloc&) {
    banner = Banner{};
    return false;
  }
  fillHeader(banner.info);
  fillPalette(record, banner.info);
  for (int y = 0; y < kBannerSize; ++y) {
    const int stored = kBannerSize - 1 - y;  // bottom row first
    fillRow(record, y, banner.pixels.data() + static_cast<size_t>(stored) * kBannerSize);
  }
  return true;
}

bool buildKingdomBanners(CVordaDoc& doc) {
  doc.banners.resize(doc.heraldry.size());
  for (size_t kd = 0; kd < doc.heraldry.size(); ++kd) {
    if (isEmptyHeraldry(doc.heraldry[kd])) continue;
    if (!buildBanner(doc.heraldry[kd], doc.banners[kd])) return false;
  }
  return true;
}

HeraldryColour bannerPaletteColour(const Banner& banner, int entry) {
  if (entry < 0 || entry >= kBannerColours) return {};
  const int at = kBannerHeaderSize + 4 * entry;
  return {banner.info[at + 2], banner.info[at + 1], banner.info[at]};
}

int bannerPixel(const Banner& banner, int x, int y) {
  if (x < 0 || x >= kBannerSize || y < 0 || y >= kBannerSize || banner.pixels.size() != kBannerSize * kBannerSize) {
    return kWhite;
  }
  return banner.pixels[static_cast<size_t>(kBannerSize - 1 - y) * kBannerSize + static_cast<size_t>(x)];
}

}  // namespace vorda

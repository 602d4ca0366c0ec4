#pragma once
// A kingdom's heraldry record, 190 bytes, laid out as the turn results file sends it:
//   0..119  the device: 4 bands of 30 bytes; band b covers pixel columns 8b..8b+7, its byte r is pixel row r for
//           r = 0..13 and its byte r + 2 pixel row r for r = 14..27 (bytes 14 and 15 unused); bit 7 is the band's
//           leftmost column.
//   120     base flag: the shield's point takes the charge colour (1) or the field colour (0)
//   121-124 charge colours of the upper-left, lower-left, upper-right and lower-right quarter
//   125-128 field colours of the same quarters
//   129-189 the motto, at most 60 characters, NUL-terminated
// A record whose first charge and first field colour are both 0 counts as empty: the kingdom has no heraldry yet.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/document.h"

namespace vorda {

using HeraldryRecord = std::array<uint8_t, kHeraldryRecordSize>;

inline constexpr int kHeraldryBandBytes = 30;
inline constexpr int kHeraldryBands = 4;
inline constexpr int kHeraldryPatternRows = 28;
inline constexpr int kHeraldryBaseFlag = 120;
inline constexpr int kHeraldryCharge = 121;
inline constexpr int kHeraldryField = 125;
inline constexpr int kHeraldryMottoLength = 60;

// The byte of a band that holds pattern row y (0..27).
constexpr int heraldryBandByte(int band, int y) { return kHeraldryBandBytes * band + (y < 14 ? y : y + 2); }

inline bool isEmptyHeraldry(const HeraldryRecord& record) {
  return record[kHeraldryCharge] == 0 && record[kHeraldryField] == 0;
}

// The motto, up to its NUL and at most 60 characters.
std::string heraldryMotto(const HeraldryRecord& record);

// Writes at most 60 characters of the motto and a NUL; the bytes after the NUL keep what they held.
void setHeraldryMotto(HeraldryRecord& record, std::string_view motto);

}  // namespace vorda

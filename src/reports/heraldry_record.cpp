/*
 * Reads and writes the motto inside the fixed-size heraldry record.
 */
#include "reports/heraldry_record.h"

#include <algorithm>

namespace vorda {

std::string heraldryMotto(const HeraldryRecord& record) {
  const auto begin = record.begin() + kHeraldryMottoOffset;
  return std::string(begin, std::find(begin, begin + kHeraldryMottoLength, uint8_t{0}));
}

void setHeraldryMotto(HeraldryRecord& record, std::string_view motto) {
  const std::string_view kept = motto.substr(0, kHeraldryMottoLength);
  std::copy(kept.begin(), kept.end(), record.begin() + kHeraldryMottoOffset);
  // At most 60 characters are kept, so the NUL lands at byte 129 + 60 = 189 at the latest, the
  // record's last.
  record[kHeraldryMottoOffset + kept.size()] = 0;
}

}  // namespace vorda

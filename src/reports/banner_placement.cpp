/*
 * Finds kingdom numbers in the text of a line and checks them against the document before a motto
 * or banner is looked up. Columns are counted in the line as passed in; they also hold for the
 * displayed text, because only motto lines are rewritten and those are never battle lines.
 */
#include "reports/banner_placement.h"

#include "reports/heraldry_record.h"

namespace vorda {

namespace {

constexpr std::string_view kMottoLine = "       Motto for ";
constexpr std::string_view kKingdomLine = "       Kingdom of ";

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// C's atoi from pos: blanks, a sign, digits; stops growing once past any kingdom number.
int numberAt(std::string_view line, size_t pos) {
  while (pos < line.size() && (line[pos] == ' ' || line[pos] == '\t')) ++pos;
  bool negative = false;
  if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
  int value = 0;
  for (; pos < line.size() && isDigit(line[pos]); ++pos) {
    // The cap keeps long digit runs from overflowing: "1234567" stops at 123456, yet the remaining
    // digits are still passed over.
    if (value < 100000) value = value * 10 + (line[pos] - '0');
  }
  return negative ? -value : value;
}

// Both limits count, since the heraldry table can be shorter than the number of kingdoms.
bool isKingdom(const CVordaDoc& doc, int kd) {
  return kd >= 0 && kd < doc.kingdomCount() && kd < static_cast<int>(doc.heraldry.size());
}

// The kingdom check comes first, so a negative number never reaches the index.
bool hasBanner(const CVordaDoc& doc, int kd) {
  return isKingdom(doc, kd) && kd < static_cast<int>(doc.banners.size()) &&
         !doc.banners[static_cast<size_t>(kd)].pixels.empty();
}

bool isBattleLine(std::string_view line) {
  if (line.empty() || line[0] != ' ') return false;
  const size_t first = line.find_first_not_of(' ');
  return first != std::string_view::npos && line.substr(first, 3) == ":::";
}

}  // namespace

int kingdomAfterHash(const CVordaDoc& doc, std::string_view line) {
  const size_t hash = line.find('#');
  if (hash == std::string_view::npos) return -1;
  const int kd = numberAt(line, hash + 1);
  return isKingdom(doc, kd) ? kd : -1;
}

std::string displayedLine(const CVordaDoc& doc, std::string_view line) {
  if (!line.starts_with(kMottoLine)) return std::string(line);
  const int kd = kingdomAfterHash(doc, line);
  // A motto line without a valid kingdom number is shown unchanged.
  if (kd < 0) return std::string(line);
  return "       \"" + heraldryMotto(doc.heraldry[static_cast<size_t>(kd)]) + "\"";
}

std::vector<LineBanner> bannersInLine(const CVordaDoc& doc, std::string_view line) {
  std::vector<LineBanner> banners;
  if (!isBattleLine(line)) return banners;
  for (size_t i = 0; i < line.size();) {
    const char c = line[i];
    if (isDigit(c)) {
      const int kd = numberAt(line, i);
      if (hasBanner(doc, kd)) banners.push_back({static_cast<int>(i), kd});
      // Steps over two characters, so the second digit of "12" is not read again as kingdom 2.
      i += 2;
    } else {
      // A letter takes the next character with it, so the 5 in "A5" is not taken for a kingdom.
      i += static_cast<signed char>(c) >= 'A' ? 2 : 1;  // bytes above 127 count as below "A"
    }
  }
  return banners;
}

int kingdomLineBanner(const CVordaDoc& doc, std::string_view line) {
  if (!line.starts_with(kKingdomLine)) return -1;
  const int kd = kingdomAfterHash(doc, line);
  // A result of -1 needs no test of its own, as hasBanner refuses it.
  return hasBanner(doc, kd) ? kd : -1;
}

}  // namespace vorda

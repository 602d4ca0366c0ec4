#include "reports/results_facts.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "core/vocabulary.h"

namespace vorda {

namespace {

constexpr std::string_view kServiceLine = "  (who, we hear, desires to enter thy Majesty's service for ";
constexpr int kOfferedRaces = 4;  // Human, Elf, Dwarf, Orc
constexpr int kOfferedLevels = 6;

// The moderator's numbers: spaces, an optional sign, digits; no digits reads as 0. Overlong numbers wrap, as the
// stored fields are narrower anyway.
int numberAt(std::string_view line, size_t pos) {
  while (pos < line.size() && line[pos] == ' ') ++pos;
  bool negative = false;
  if (pos < line.size() && (line[pos] == '-' || line[pos] == '+')) negative = line[pos++] == '-';
  uint32_t value = 0;
  while (pos < line.size() && line[pos] >= '0' && line[pos] <= '9') value = value * 10 + (line[pos++] - '0');
  // The sign is applied in unsigned arithmetic as well, so an overlong number wraps there too
  // instead of overflowing a signed int.
  return static_cast<int>(negative ? 0u - value : value);
}

void readTreasuryFigure(CVordaDoc& doc, std::string_view line) {
  struct Figure {
    std::string_view prefix;
    int16_t CVordaDoc::*member;
  };
  static constexpr Figure kFigures[] = {
      {"  Gold in treasury:", &CVordaDoc::treasuryGold},
      {"  Expected Revenues:", &CVordaDoc::expectedRevenues},
      {"  Expected Expenses:", &CVordaDoc::expectedExpenses},
  };
  for (const Figure& figure : kFigures) {
    if (line.starts_with(figure.prefix)) {
      // Column 21 lies past the end of all three prefixes. A line that matches but has no digits
      // there stores 0.
      doc.*figure.member = static_cast<int16_t>(numberAt(line, 21));
      return;
    }
  }
}

// The index of the first table entry the text begins with, or -1.
template <size_t N>
int prefixIndex(std::string_view text, const char* const (&table)[N], int first, int count) {
  for (int i = first; i < first + count && i < static_cast<int>(N); ++i) {
    if (text.starts_with(table[i])) return i;
  }
  return -1;
}

struct HeroOffer {
  int character = -1;
  int level = -1;
  int skill = -1;
  int race = -1;
};

// "... a Dwarf famous for Meleeing ... (12) ..." with " a " in columns 43-45.
HeroOffer parseOffer(std::string_view line) {
  HeroOffer offer;
  // The race name starts at column 46, so the first space from there ends it. For "Dwarf" that
  // space is at column 51, and the fame words must begin at column 52.
  const size_t space = line.find(' ', 46);
  if (space == std::string_view::npos) return offer;
  std::string_view rest = line.substr(space + 1);
  // The search starts at entry 1, so a level that is found lies between 1 and 6.
  offer.level = prefixIndex(rest, fameWord, 1, kOfferedLevels);
  if (offer.level < 0) return offer;
  // The skill name must follow the matched fame words directly, so exactly their length is cut
  // off.
  rest.remove_prefix(std::string_view(fameWord[offer.level]).size());
  offer.skill = prefixIndex(rest, skillName, 0, kNoSkill + 1);
  const size_t paren = line.find('(');
  if (paren != std::string_view::npos) offer.character = numberAt(line, paren + 1);
  offer.race = prefixIndex(line.substr(46), raceName, 0, kOfferedRaces);
  return offer;
}

void readHeroOffer(CVordaDoc& doc, std::string_view line, std::string_view next) {
  const HeroOffer offer = parseOffer(line);
  if (offer.level < 0 || offer.skill < 0 || offer.race < 0) return;
  if (offer.character < 0 || offer.character >= kCharacterSlots) return;
  doc.charSkill[offer.character][offer.skill] = static_cast<uint8_t>(offer.level);
  doc.charRace[offer.character] = static_cast<int16_t>(offer.race);
  if (next.starts_with(kServiceLine)) {
    doc.charHirePrice[offer.character] = static_cast<uint8_t>(numberAt(next, 59));
  }
}

}  // namespace

void readResultsFacts(CVordaDoc& doc) {
  const auto& lines = doc.resultsLines;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = lines[i];
    if (line.size() < 20) continue;
    if (line.size() < 30) {
      readTreasuryFigure(doc, line);
    } else if (line.size() >= 60 && line.substr(43, 3) == " a ") {
      readHeroOffer(doc, line, i + 1 < lines.size() ? lines[i + 1] : std::string_view());
    }
  }
}

}  // namespace vorda

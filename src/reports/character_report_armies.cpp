// The ARMIES section: every visible army, grouped by leader and province, several units to a line.
#include <algorithm>
#include <cstring>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/army_unit_text.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

constexpr std::size_t kUnitLineWidth = 80;
constexpr std::string_view kUnitIndent = "   ";

bool isMercenary(const CVordaDoc& doc, int a) { return doc.armyKind[a] == kMercenary; }

bool inRange(int value, int count) { return value >= 0 && value < count; }

bool isReadable(const CVordaDoc& doc, int a) {
  return inRange(a, kArmySlots) && inRange(doc.armyRace[a], kRaceCount) && inRange(doc.armyQuality[a], kQualityCount) &&
         inRange(doc.armyType[a], kArmyTypeCount);
}

// An army number outside the table joins the group, so that it is reported where it stands.
bool sameGroup(const CVordaDoc& doc, int a, int b) {
  if (!inRange(b, kArmySlots)) return true;
  return doc.armyCommander[a] == doc.armyCommander[b] && doc.armyCol[a] == doc.armyCol[b] &&
         doc.armyRow[a] == doc.armyRow[b] && isMercenary(doc, a) == isMercenary(doc, b);
}

int provinceOwner(const CVordaDoc& doc, int col, int row) {
  return (inRange(col, kColumns) && inRange(row, kRows)) ? doc.provinceOwner[col][row] : 255;
}

// The line that heads a group: its leader, province and the leader's (or the province's) kingdom.
void addGroupLine(const CVordaDoc& doc, int a, LineWriter& line, Lines& lines) {
  const int leader = doc.armyCommander[a];
  const int col = doc.armyCol[a];
  const int row = doc.armyRow[a];
  int kd = 255;
  if (leader != kNoCharacter && leader != kGarrisonCommander) {
    line.put('(');
    line.number(leader);
    line.put(") ");
    line.put(characterName(doc, leader));
    kd = kingdomOfCharacter(doc, leader);
  } else if (isMercenary(doc, a)) {
    line.put("(M) Mercenary");
  } else {
    line.put("(G) Garrison Commander");
    kd = provinceOwner(doc, col, row);
  }
  line.put(" in ");
  line.put(provinceDisplayName(doc, col, row));
  line.put(" (");
  putProvinceNumber(line, col, row);
  line.put(')');
  if (kd < doc.kingdomCount()) {
    line.put(" Kingdom of ");
    line.put(characterName(doc, kd));
    line.put(" (");
    line.number(kd);
    line.put(')');
  }
  line.addTo(lines);
}

// The army at position i cannot be printed: it ends the section, and the list, in place of its unit line.
void cutArmies(CVordaDoc& doc, int i, Lines& lines) {
  lines.push_back(cformat("army %d couldn't be correctly read in", doc.armyList[i]));
  doc.armyListCount = static_cast<int16_t>(i);
}

// A group's unit line as it is written, on the stack: it holds at most 80 columns, or the indent and one unit, before
// the next unit is added.
class UnitLine {
 public:
  UnitLine() { std::memcpy(text_, kUnitIndent.data(), kUnitIndent.size()); }

  // Adds army a and "; ", first adding the line so far to lines when the line would grow past 80 columns.
  void add(const CVordaDoc& doc, int a, Lines& lines) {
    char* const unit = text_ + size_;
    char* end = writeArmyUnitText(unit, doc, a);
    *end++ = ';';
    *end++ = ' ';
    const auto length = static_cast<std::size_t>(end - unit);
    if (size_ + length > kUnitLineWidth) {
      lines.emplace_back(text_, size_);
      std::memmove(text_ + kUnitIndent.size(), unit, length);
      size_ = kUnitIndent.size();
    }
    size_ += length;
  }

  void addTo(Lines& lines) const { lines.emplace_back(text_, size_); }

 private:
  static constexpr std::size_t kLongestUnit = kArmyUnitTextRoom + 2;
  char text_[std::max(kUnitLineWidth, kUnitIndent.size() + kLongestUnit) + kLongestUnit];
  std::size_t size_ = kUnitIndent.size();
};

}  // namespace

void addArmies(CVordaDoc& doc, Lines& lines) {
  const int count = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
  if (count == 0) return;
  addTitle(lines, "           ARMIES");
  LineWriter group;
  int i = 0;
  while (i < count) {
    const int first = doc.armyList[i];
    if (!inRange(first, kArmySlots)) return cutArmies(doc, i, lines);
    addGroupLine(doc, first, group, lines);
    UnitLine units;
    for (; i < count && sameGroup(doc, first, doc.armyList[i]); ++i) {
      const int a = doc.armyList[i];
      if (!isReadable(doc, a)) return cutArmies(doc, i, lines);
      units.add(doc, a, lines);
    }
    units.addTo(lines);
  }
}

}  // namespace vorda::report

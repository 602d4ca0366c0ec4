// The ARMIES section: every visible army, grouped by leader and province, several units to a line.
#include <algorithm>
#include <charconv>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/army_unit_text.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

constexpr std::size_t kUnitLineWidth = 80;
const std::string kUnitIndent = "   ";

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

void appendNumber(std::string& line, int value) {
  char digits[12];
  line.append(digits, std::to_chars(digits, digits + sizeof digits, value).ptr);
}

// A province's place as "(CCRR)", each part as %02d prints it.
void appendPlace(std::string& line, int col, int row) {
  line += '(';
  for (const int part : {col + 1, row + 1}) {
    if (part >= 0 && part < 10) line += '0';
    appendNumber(line, part);
  }
  line += ')';
}

// Written piece by piece: the report has a line like this for every group of armies.
std::string groupLine(const CVordaDoc& doc, int a) {
  const int leader = doc.armyCommander[a];
  const int col = doc.armyCol[a];
  const int row = doc.armyRow[a];
  std::string line;
  int kd = 255;
  if (leader != kNoCharacter && leader != kGarrisonCommander) {
    line += '(';
    appendNumber(line, leader);
    line += ") ";
    line += characterName(doc, leader);
    kd = kingdomOfCharacter(doc, leader);
  } else if (isMercenary(doc, a)) {
    line = "(M) Mercenary";
  } else {
    line = "(G) Garrison Commander";
    kd = provinceOwner(doc, col, row);
  }
  line += " in ";
  line += provinceDisplayName(doc, col, row);
  line += ' ';
  appendPlace(line, col, row);
  if (kd < doc.kingdomCount()) {
    line += " Kingdom of ";
    line += characterName(doc, kd);
    line += " (";
    appendNumber(line, kd);
    line += ')';
  }
  return line;
}

// The army at position i cannot be printed: it ends the section, and the list, in place of its unit line.
void cutArmies(CVordaDoc& doc, int i, Lines& lines) {
  lines.push_back(cformat("army %d couldn't be correctly read in", doc.armyList[i]));
  doc.armyListCount = static_cast<int16_t>(i);
}

}  // namespace

void addArmies(CVordaDoc& doc, Lines& lines) {
  const int count = std::clamp<int>(doc.armyListCount, 0, kArmySlots);
  if (count == 0) return;
  addTitle(lines, "           ARMIES");
  int i = 0;
  while (i < count) {
    const int first = doc.armyList[i];
    if (!inRange(first, kArmySlots)) return cutArmies(doc, i, lines);
    lines.push_back(groupLine(doc, first));
    std::string buffer = kUnitIndent;
    std::string unit;
    for (; i < count && sameGroup(doc, first, doc.armyList[i]); ++i) {
      const int a = doc.armyList[i];
      if (!isReadable(doc, a)) return cutArmies(doc, i, lines);
      unit.clear();
      appendArmyUnitText(unit, doc, a);
      unit += "; ";
      if (unit.size() + buffer.size() > kUnitLineWidth) {
        lines.push_back(std::move(buffer));
        buffer = kUnitIndent;
      }
      buffer += unit;
    }
    lines.push_back(std::move(buffer));
  }
}

}  // namespace vorda::report

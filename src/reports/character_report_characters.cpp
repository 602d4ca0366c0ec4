// The heading, the player's own characters and the foreign characters he knows of.
#include <algorithm>
#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

using SkillValues = std::array<int, kSkillCount>;

// A "%2d" field: the report writes fifteen of them on every line of a character.
void appendTwoColumns(std::string& line, int v) {
  // Only 0 to 99 fit the two characters written by hand: 7 gives " 7" and 42 gives "42". Other
  // values go through the format, which widens the field, so 100 takes three columns.
  if (v < 0 || v > 99) return appendFormat(line, "%2d", v);
  line += v < 10 ? ' ' : static_cast<char>('0' + v / 10);
  line += static_cast<char>('0' + v % 10);
}

// Fifteen "%2d" values with a space after the fifth and the tenth, so they stand under the header's skill codes.
void appendSkillColumns(std::string& line, const SkillValues& v) {
  for (int s = 0; s < kSkillCount; ++s) {
    if (s == 5 || s == 10) line += ' ';
    appendTwoColumns(line, v[s]);
  }
}

bool knows(const CVordaDoc& doc, int d, int kd) { return (doc.discoveryKnownBy[d] & kingdomBit(kd)) != 0; }

// The discoveries 0..19 that add a level to skill s: two for each of skills 0..4 and 10..14.
int sageBonus(const CVordaDoc& doc, int s, int kd) {
  // Skill 3 has discoveries 6 and 7, skill 12 has 14 and 15. Skills 5 to 9 have none; first stays
  // -1 for them and the bonus is 0.
  int first = -1;
  if (s <= 4) first = 2 * s;
  if (s >= 10) first = 2 * s - 10;
  if (first < 0) return 0;
  return (knows(doc, first, kd) ? 1 : 0) + (knows(doc, first + 1, kd) ? 1 : 0);
}

std::string sageBonusLine(const CVordaDoc& doc, int kd) {
  bool any = false;
  for (int d = 0; d < 20; ++d) any = any || knows(doc, d, kd);
  if (!any) return "Sage Bonuses: None";
  // The 46 columns match the 42 blanks and four-character initiative field of aptitudeLine, so the
  // bonuses stand in the same skill columns.
  std::string line = cformat("%-46s", "Sage Bonus:");
  for (int s = 0; s < kSkillCount; ++s) {
    if (s == 5 || s == 10) line += ' ';
    const int bonus = sageBonus(doc, s, kd);
    // A bonus is at most 2, so "+1" or "+2" fills the same two columns as the blanks for none.
    line += bonus == 0 ? std::string("  ") : cformat("+%d", bonus);
  }
  return line;
}

// Worked out once for each character, since abilityLine prints these values and aptitudeLine adds
// them up.
SkillValues modifiedSkills(const CVordaDoc& doc, int c, const SkillTreasureIndex& treasures) {
  SkillValues skills{};
  for (int s = 0; s < kSkillCount; ++s) skills[s] = modifiedSkill(doc, c, s, treasures);
  return skills;
}

std::string abilityLine(const CVordaDoc& doc, int c, const SkillValues& skills) {
  std::string line = nameField(doc, c);
  // Columns and rows are stored from 0 and printed from 1: column 4, row 11 prints as "0512".
  appendFormat(line, " %02d%02d %6s %5s %6s %4d ", doc.charCol[c] + 1, doc.charRow[c] + 1,
               tableText(alignAbbrev, doc.charAlign[c]), tableText(temperAbbrev, doc.charTemper[c]),
               tableText(raceName, doc.charRace[c]), doc.charHirePrice[c]);
  appendSkillColumns(line, skills);
  return line;
}

std::string aptitudeLine(const CVordaDoc& doc, int c, const SkillValues& skills) {
  SkillValues aptitudes{};
  int initiative = 0;
  for (int s = 0; s < kSkillCount; ++s) {
    aptitudes[s] = doc.charAptitude[c][s];
    initiative += skills[s];
  }
  // The loop has already counted skill 1 once, so it weighs three times in all: with every skill
  // at 2 the initiative is 30 + 4 = 34.
  initiative += 2 * skills[1];
  // These blanks are the room that addWithTreasures writes the first treasure into.
  std::string line(42, ' ');
  appendFormat(line, "%3d ", initiative);
  appendSkillColumns(line, aptitudes);
  return line;
}

// The treasures of heldTreasures each character holds, in the list's order, gathered in one pass.
using HeldTreasures = std::array<std::vector<int>, kCharacterSlots>;

// One pass over the held treasures serves all characters, instead of a search of the list for
// each. A holder outside the character table is left out.
std::unique_ptr<HeldTreasures> heldByCharacter(const CVordaDoc& doc) {
  auto held = std::make_unique<HeldTreasures>();
  const int count = std::min<int>(doc.heldTreasureCount, kTreasureSlots);
  for (int i = 0; i < count; ++i) {
    const int t = doc.heldTreasures[i];
    if (t >= kTreasureSlots) continue;
    const int holder = doc.treasureHolder[t];
    if (holder >= 0 && holder < kCharacterSlots) (*held)[static_cast<size_t>(holder)].push_back(t);
  }
  return held;
}

std::string treasureText(const CVordaDoc& doc, int t) {
  const int type = doc.treasureType[t];
  // A type outside the name table prints the treasure's number with an empty name.
  const char* kind = (type >= 0 && type < kTreasureTypes) ? doc.treasureTypeName[type].data() : "";
  return cformat("/%-3d %s", t, kind);
}

// The first treasure goes over the start of the aptitude line, each further one on a line of its own.
void addWithTreasures(const CVordaDoc& doc, const std::vector<int>& treasures, std::string aptitudes, Lines& lines) {
  if (!treasures.empty()) {
    const std::string text = treasureText(doc, treasures.front());
    // As many characters are taken out as are put in, so the initiative and aptitudes keep their
    // columns. The 42 blanks hold a text of up to 41 characters and its space.
    aptitudes.replace(0, text.size() + 1, text + " ");
  }
  lines.push_back(std::move(aptitudes));
  for (size_t i = 1; i < treasures.size(); ++i) lines.push_back(treasureText(doc, treasures[i]));
}

// The player's characters as a set of character numbers.
std::array<bool, 256> ownCharacters(const CVordaDoc& doc) {
  std::array<bool, 256> own{};
  const int count = std::min<int>(doc.myCharacterCount, kCharacterSlots);
  for (int i = 0; i < count; ++i) own[doc.myCharacters[i]] = true;
  return own;
}

std::string fameText(const CVordaDoc& doc, int c, int skill) {
  return cformat("a %s %s%s", tableText(raceName, doc.charRace[c]), tableText(fameWord, doc.charSkill[c][skill]),
                 skillName[skill]);
}

// The lowest-numbered skill that isn't zero describes the character, even when a later one is
// higher; -1 means that all are zero.
int firstSkill(const CVordaDoc& doc, int c) {
  for (int s = 0; s <= kNoSkill; ++s) {
    if (doc.charSkill[c][s] != 0) return s;
  }
  return -1;
}

std::string otherDescription(const CVordaDoc& doc, int c) {
  const int kd = kingdomOfCharacter(doc, c);
  std::string text;
  // The order of these tests decides the text: burial comes first, so a dead king is shown as
  // buried and not as a king character.
  if (doc.charStatus[c] == 0) {
    text = "buried in " + provinceDisplayName(doc, doc.charCol[c], doc.charRow[c]);
  } else if (c < doc.kingdomCount()) {
    text = "a king character";
  } else if (kd < kUnknownOwner) {
    text = cformat("#%d's Hero (%s)", kd, characterName(doc, kd).c_str());
  } else if (doc.charStatus[c] == 1) {
    text = "a provincial chieftain";
  }
  const int skill = firstSkill(doc, c);
  // With no skill to name, the text ends here, without a hire price.
  if (skill < 0) return text.empty() ? "a wandering hero" : text;
  text = text.empty() ? fameText(doc, c, skill) : text + ": " + fameText(doc, c, skill);
  if (doc.charHirePrice[c] != 0) text += cformat(" (available for %dg)", doc.charHirePrice[c]);
  return text;
}

}  // namespace

void addHeader(const CVordaDoc& doc, Lines& lines) {
  const std::string title = cformat("ak%dt%d (Due %s. %d)     CHARACTERS", doc.gameNumber(), doc.turnNumber(),
                                    tableText(monthName, doc.dueMonth()), doc.dueDay());
  // Padding the title to 41 characters keeps "Pay" in its place; a longer title pushes the
  // headings to the right.
  lines.push_back(cformat("%-41s Pay   Modified Skills/Aptitudes", title.c_str()));
  lines.push_back("                                           /    Combat     Magical    Special ");
  lines.push_back("Character        Loc  Align Temp    Race  Ini TaMaNaArMe WhNeElPsIl DrThExSpSa");
}

void addOwnCharacters(const CVordaDoc& doc, const ReportFlags& flags, Lines& lines) {
  // The index is built once and handed to every skill calculation of the section.
  const SkillTreasureIndex skillTreasures(doc);
  // A null pointer stands for treasures not shown, and the loop below tests it in place of the
  // flag.
  const std::unique_ptr<HeldTreasures> held = flags.showTreasures ? heldByCharacter(doc) : nullptr;
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int c = doc.myCharacters[i];
    if (c >= kCharacterSlots) continue;
    // A king's character number is also his kingdom's number, so c is passed on as the kingdom.
    if (c < doc.kingdomCount() && flags.showDiscoveries) lines.push_back(sageBonusLine(doc, c));
    const SkillValues skills = modifiedSkills(doc, c, skillTreasures);
    lines.push_back(abilityLine(doc, c, skills));
    if (held) {
      addWithTreasures(doc, (*held)[static_cast<size_t>(c)], aptitudeLine(doc, c, skills), lines);
    } else {
      lines.push_back(aptitudeLine(doc, c, skills));
    }
  }
}

void addOtherCharacters(const CVordaDoc& doc, Lines& lines) {
  const std::array<bool, 256> own = ownCharacters(doc);
  std::vector<int> others;
  const int limit = std::min<int>(doc.maxCharacters, kCharacterSlots);
  for (int c = 0; c < limit; ++c) {
    // One unknown coordinate is enough to leave a character out, as the line prints both.
    if (doc.charCol[c] != kUnknownPosition && doc.charRow[c] != kUnknownPosition && !own[static_cast<size_t>(c)])
      others.push_back(c);
  }
  // Returning before the title keeps an empty section out of the report.
  if (others.empty()) return;
  // The list was filled in rising order, so the stable sort leaves characters that compare equal
  // in order of their numbers.
  std::stable_sort(others.begin(), others.end(),
                   [&doc](int a, int b) { return compareOtherCharacters(doc, a, b) < 0; });
  addTitle(lines, "           OTHER CHARACTERS");
  for (int c : others) {
    std::string line = nameField(doc, c);
    appendFormat(line, " %02d%02d ", doc.charCol[c] + 1, doc.charRow[c] + 1);
    line += otherDescription(doc, c);
    lines.push_back(std::move(line));
  }
}

}  // namespace vorda::report

// The heading, the player's own characters and the foreign characters he knows of.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/number_text.h"
#include "core/vocabulary.h"
#include "reports/character_report_sections.h"
#include "reports/character_report_text.h"

namespace vorda::report {

namespace {

using SkillValues = std::array<int, kSkillCount>;

// The aptitude line's values start here; a treasure written over its start always leaves a blank before them.
constexpr std::size_t kAptitudeColumn = 42;

// "%2d" of 0..99, looked up: the report writes fifteen of these fields on every line of a character.
constexpr std::array<std::array<char, 2>, 100> kTwoColumns = [] {
  std::array<std::array<char, 2>, 100> texts{};
  for (int v = 0; v < 100; ++v) {
    texts[static_cast<std::size_t>(v)] = {v < 10 ? ' ' : static_cast<char>('0' + v / 10),
                                          static_cast<char>('0' + v % 10)};
  }
  return texts;
}();

// A "%2d" field. A value outside 0..99 is as wide as its digits, as printf writes it.
char* writeTwoColumns(char* at, int v) {
  if (v < 0 || v > 99) return writeNumber(at, v);
  std::memcpy(at, kTwoColumns[static_cast<std::size_t>(v)].data(), 2);
  return at + 2;
}

// Fifteen "%2d" values with a space after the fifth and the tenth, so they stand under the header's skill codes.
void putSkillColumns(LineWriter& line, const SkillValues& v) {
  char* at = line.room(kSkillCount * 11 + 2);
  for (int s = 0; s < kSkillCount; ++s) {
    if (s == 5 || s == 10) *at++ = ' ';
    at = writeTwoColumns(at, v[static_cast<std::size_t>(s)]);
  }
  line.commit(at);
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

void addSageBonusLine(const CVordaDoc& doc, int kd, LineWriter& line, Lines& lines) {
  bool any = false;
  for (int d = 0; d < 20; ++d) any = any || knows(doc, d, kd);
  if (!any) {
    lines.emplace_back("Sage Bonuses: None");
    return;
  }
  line.leftAligned("Sage Bonus:", 46);
  for (int s = 0; s < kSkillCount; ++s) {
    if (s == 5 || s == 10) line.put(' ');
    const int bonus = sageBonus(doc, s, kd);  // 0, 1 or 2
    line.put(bonus == 0 ? ' ' : '+');
    line.put(bonus == 0 ? ' ' : static_cast<char>('0' + bonus));
  }
  line.addTo(lines);
}

SkillValues modifiedSkills(const CVordaDoc& doc, int c, const SkillTreasureIndex& treasures) {
  SkillValues skills{};
  for (int s = 0; s < kSkillCount; ++s) skills[static_cast<std::size_t>(s)] = modifiedSkill(doc, c, s, treasures);
  return skills;
}

// Name, place, alignment, temper, race and pay (" %02d%02d %6s %5s %6s %4d "), then the modified skills.
void addAbilityLine(const CVordaDoc& doc, int c, const SkillValues& skills, LineWriter& line, Lines& lines) {
  putNameField(line, doc, c);
  line.put(' ');
  putProvinceNumber(line, doc.charCol[c], doc.charRow[c]);
  line.put(' ');
  line.rightAligned(tableText(alignAbbrev, doc.charAlign[c]), 6);
  line.put(' ');
  line.rightAligned(tableText(temperAbbrev, doc.charTemper[c]), 5);
  line.put(' ');
  line.rightAligned(tableText(raceName, doc.charRace[c]), 6);
  line.put(' ');
  line.number(doc.charHirePrice[c], 4);
  line.put(' ');
  putSkillColumns(line, skills);
  line.addTo(lines);
}

// "/t   kind" ("/%-3d %s"): treasure t (below 251, so at most three digits) and its kind, at most 36 columns.
void putTreasureText(LineWriter& line, const CVordaDoc& doc, int t) {
  const int type = doc.treasureType[t];
  line.put('/');
  const std::size_t number = line.size();
  line.number(t);
  line.resize(std::max(line.size(), number + 3));
  line.put(' ');
  if (type >= 0 && type < kTreasureTypes) line.put(slotView(doc.treasureTypeName[static_cast<std::size_t>(type)]));
}

// The aptitude line; the character's first treasure, when one is given, is written over its start.
void addAptitudeLine(const CVordaDoc& doc, int c, const SkillValues& skills, int treasure, LineWriter& line,
                     Lines& lines) {
  SkillValues aptitudes{};
  int initiative = 0;
  for (int s = 0; s < kSkillCount; ++s) {
    aptitudes[static_cast<std::size_t>(s)] = doc.charAptitude[c][s];
    initiative += skills[static_cast<std::size_t>(s)];
  }
  initiative += 2 * skills[1];
  if (treasure >= 0) putTreasureText(line, doc, treasure);
  line.resize(kAptitudeColumn);
  line.number(initiative, 3);
  line.put(' ');
  putSkillColumns(line, aptitudes);
  line.addTo(lines);
}

// The treasures of heldTreasures each character holds, in the list's order, as chains through the list: first
// gives the position of a character's first treasure, next the position of the one after; -1 ends a chain.
struct HeldTreasures {
  std::array<int16_t, kCharacterSlots> first;
  std::array<int16_t, kTreasureSlots> next;
};

// The chains of the first count entries of heldTreasures; with a count of 0 every character holds none.
HeldTreasures heldByCharacter(const CVordaDoc& doc, int count) {
  HeldTreasures held{};
  held.first.fill(-1);
  held.next.fill(-1);
  std::array<int16_t, kCharacterSlots> last{};
  count = std::min(count, kTreasureSlots);
  for (int i = 0; i < count; ++i) {
    const int t = doc.heldTreasures[i];
    if (t >= kTreasureSlots) continue;
    const int holder = doc.treasureHolder[t];
    if (holder < 0 || holder >= kCharacterSlots) continue;
    const auto h = static_cast<std::size_t>(holder);
    if (held.first[h] < 0) {
      held.first[h] = static_cast<int16_t>(i);
    } else {
      held.next[static_cast<std::size_t>(last[h])] = static_cast<int16_t>(i);
    }
    last[h] = static_cast<int16_t>(i);
  }
  return held;
}

// The player's characters as a set of character numbers.
std::array<bool, 256> ownCharacters(const CVordaDoc& doc) {
  std::array<bool, 256> own{};
  const int count = std::min<int>(doc.myCharacterCount, kCharacterSlots);
  for (int i = 0; i < count; ++i) own[doc.myCharacters[i]] = true;
  return own;
}

// "a %s %s%s": race, fame word and skill.
void putFame(LineWriter& line, const CVordaDoc& doc, int c, int skill) {
  line.put("a ");
  line.put(tableText(raceName, doc.charRace[c]));
  line.put(' ');
  line.put(tableText(fameWord, doc.charSkill[c][skill]));
  line.put(skillName[skill]);
}

// The lowest-numbered skill that isn't zero describes the character, even when a later one is
// higher; -1 means that all are zero.
int firstSkill(const CVordaDoc& doc, int c) {
  for (int s = 0; s <= kNoSkill; ++s) {
    if (doc.charSkill[c][s] != 0) return s;
  }
  return -1;
}

// What the player knows of a foreign character: his standing, then his fame and pay when he has a skill.
void putDescription(LineWriter& line, const CVordaDoc& doc, int c) {
  const std::size_t start = line.size();
  const int kd = kingdomOfCharacter(doc, c);
  if (doc.charStatus[c] == 0) {
    line.put("buried in ");
    line.put(provinceDisplayName(doc, doc.charCol[c], doc.charRow[c]));
  } else if (c < doc.kingdomCount()) {
    line.put("a king character");
  } else if (kd < kUnknownOwner) {
    line.put('#');
    line.number(kd);
    line.put("'s Hero (");
    line.put(characterName(doc, kd));
    line.put(')');
  } else if (doc.charStatus[c] == 1) {
    line.put("a provincial chieftain");
  }
  const bool standing = line.size() > start;
  const int skill = firstSkill(doc, c);
  if (skill < 0) {
    if (!standing) line.put("a wandering hero");
    return;
  }
  if (standing) line.put(": ");
  putFame(line, doc, c, skill);
  if (doc.charHirePrice[c] != 0) {
    line.put(" (available for ");
    line.number(doc.charHirePrice[c]);
    line.put("g)");
  }
}

// A foreign character with the keys the section is sorted by: status descending, then kingdom ascending.
struct OtherCharacter {
  int status = 0;
  int kingdom = 0;
  int c = 0;
};

}  // namespace

void addHeader(const CVordaDoc& doc, Lines& lines) {
  const std::string title = cformat("ak%dt%d (Due %s. %d)     CHARACTERS", doc.gameNumber(), doc.turnNumber(),
                                    tableText(monthName, doc.dueMonth()), doc.dueDay());
  lines.push_back(cformat("%-41s Pay   Modified Skills/Aptitudes", title.c_str()));
  lines.emplace_back("                                           /    Combat     Magical    Special ");
  lines.emplace_back("Character        Loc  Align Temp    Race  Ini TaMaNaArMe WhNeElPsIl DrThExSpSa");
}

void addOwnCharacters(const CVordaDoc& doc, const ReportFlags& flags, Lines& lines) {
  const SkillTreasureIndex skillTreasures(doc);
  const HeldTreasures held = heldByCharacter(doc, flags.showTreasures ? doc.heldTreasureCount : 0);
  LineWriter line;
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int c = doc.myCharacters[i];
    if (c >= kCharacterSlots) continue;
    if (c < doc.kingdomCount() && flags.showDiscoveries) addSageBonusLine(doc, c, line, lines);
    const SkillValues skills = modifiedSkills(doc, c, skillTreasures);
    addAbilityLine(doc, c, skills, line, lines);
    const int first = held.first[static_cast<std::size_t>(c)];
    if (first < 0) {
      addAptitudeLine(doc, c, skills, -1, line, lines);
      continue;
    }
    addAptitudeLine(doc, c, skills, doc.heldTreasures[static_cast<std::size_t>(first)], line, lines);
    for (int at = held.next[static_cast<std::size_t>(first)]; at >= 0; at = held.next[static_cast<std::size_t>(at)]) {
      putTreasureText(line, doc, doc.heldTreasures[static_cast<std::size_t>(at)]);
      line.addTo(lines);
    }
  }
}

void addOtherCharacters(const CVordaDoc& doc, Lines& lines) {
  const std::array<bool, 256> own = ownCharacters(doc);
  std::vector<OtherCharacter> others;
  const int limit = std::min<int>(doc.maxCharacters, kCharacterSlots);
  others.reserve(static_cast<std::size_t>(std::max(limit, 0)));
  for (int c = 0; c < limit; ++c) {
    if (doc.charCol[c] != kUnknownPosition && doc.charRow[c] != kUnknownPosition && !own[static_cast<size_t>(c)])
      others.push_back({doc.charStatus[c], kingdomOfCharacter(doc, c), c});
  }
  if (others.empty()) return;
  std::stable_sort(others.begin(), others.end(), [](const OtherCharacter& a, const OtherCharacter& b) {
    return a.status != b.status ? a.status > b.status : a.kingdom < b.kingdom;
  });
  addTitle(lines, "           OTHER CHARACTERS");
  LineWriter line;
  for (const OtherCharacter& other : others) {
    const int c = other.c;
    putNameField(line, doc, c);
    line.put(' ');
    putProvinceNumber(line, doc.charCol[c], doc.charRow[c]);
    line.put(' ');
    putDescription(line, doc, c);
    line.addTo(lines);
  }
}

}  // namespace vorda::report

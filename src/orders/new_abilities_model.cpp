/*
 * Turns a new king's four ability points into skill levels and derives his aptitudes from them.
 * The constructor takes the starting levels away from the stored skills to find the points already
 * spent. ok() counts the points, adds the starting levels back and writes the result, then runs
 * the aptitude check on the skills just written. Both directions use the alignment read at
 * construction, so the model and the document must agree on it.
 */
#include "orders/new_abilities_model.h"

#include <algorithm>

#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "orders/orders_summary.h"
#include "orders/undo_redo.h"

namespace vorda {

namespace {

constexpr int kMostPointsPerSkill = 2;

// The levels every new king of the alignment starts with.
int startingLevel(int skill, int alignment) {
  // With the alignment bonus below, a divine or undead king starts with four levels and any other
  // king with three.
  if (skill == kArchery || skill == kMeleeing || skill == kSageness) return 1;
  if (skill == kWhiteMagic && alignment == kDivine) return 1;
  if (skill == kNecromancy && alignment == kUndead) return 1;
  return 0;
}

}  // namespace

bool canSetNewAbilities(const CVordaDoc& doc) { return doc.newKing != 0; }

NewAbilitiesModel::NewAbilitiesModel(const CVordaDoc& doc) {
  const int p = doc.playerKingdom;
  name = slotText(doc.charName[p]);
  title = slotText(doc.kingTitle[p]);
  temper = doc.charTemper[p];
  female = doc.kingGender[p] == 'F';
  alignment_ = doc.charAlign[p];
  std::size_t next = 0;
  for (int s = 0; s < kSkillCount; ++s) {
    // A level at or below the starting one yields no points. An undead king with melee 3 and
    // necromancy 2 fills three places, melee twice and necromancy once, and the fourth stays
    // empty. The size test stops the filling when the skills hold more than four extra points.
    for (int point = doc.charSkill[p][s] - startingLevel(s, alignment_); point > 0 && next < abilities.size();
         --point) {
      abilities[next++] = s;
    }
  }
}

const char* NewAbilitiesModel::startingSkillsText() const {
  if (alignment_ == kDivine) return "Your king starts with Melee 1, Archery 1, Sage 1, and a bonus White Magic 1";
  if (alignment_ == kUndead) return "Your king starts with Melee 1, Archery 1, Sage 1, and a bonus Necromancy 1";
  return "Your king starts with Melee 1, Archery 1, and Sage 1";
}

bool NewAbilitiesModel::ok(CVordaDoc& doc, Host& host) const {
  std::array<int, kSkillCount> points{};
  for (const std::optional<int>& skill : abilities) {
    // The empty test must come before the dereference, and the range test protects the index into
    // points below.
    if (!skill || *skill < 0 || *skill >= kSkillCount) {
      host.tell("You must make a selection for all four of your ability points");
      return false;
    }
    ++points[*skill];
  }
  for (int count : points) {
    // The limit counts points, not levels, so a skill that starts at 1 can still reach 3.
    if (count > kMostPointsPerSkill) {
      host.tell("You may only put two points on any one ability");
      return false;
    }
  }
  // Both refusals lie above this line, so a refused choice records nothing. The writes to the king
  // stay between record and commit.
  doc.history.record(kNewAbilitiesChange, ChangeKind::King);
  const int p = doc.playerKingdom;
  for (int s = 0; s < kSkillCount; ++s) {
    // The level is replaced rather than raised, so pressing OK twice with the same points gives
    // the same skills.
    doc.charSkill[p][s] = static_cast<uint8_t>(points[s] + startingLevel(s, alignment_));
  }
  // This reads the skills from the document and must therefore follow the loop that stores them.
  checkKingAbilities(doc, p, host);
  setSlotText(doc.kingTitle[p], title);
  setSlotText(doc.charName[p], name);
  doc.charTemper[p] = static_cast<int16_t>(temper);
  doc.kingGender[p] = female ? 'F' : 'M';
  doc.history.commit();
  doc.updateAllViews(kHintTurn);
  return true;
}

namespace {

constexpr int kMaxAptitude = 5;
constexpr int kMaxNewKingSkills = 7;

// Runs after the aptitudes are computed, because that loop would overwrite both values. A favoured
// aptitude already at 5 stays there.
void favour(std::array<uint8_t, 16>& aptitude, int favoured, int barred) {
  aptitude[barred] = 0;
  if (aptitude[favoured] < kMaxAptitude) ++aptitude[favoured];
}

}  // namespace

void checkKingAbilities(CVordaDoc& doc, int king, Host& host) {
  if (king < 0 || king >= kKingdomSlots) return;
  const int align = doc.charAlign[king];
  std::array<uint8_t, 16>& aptitude = doc.charAptitude[king];
  for (int i = 0; i < kSkillCount; ++i) {
    aptitude[i] = static_cast<uint8_t>(std::min(kMaxAptitude, doc.charSkill[king][i] + 2 * alignmentFactor(align, i)));
  }
  int total = kingSkillTotal(doc, king);
  if (align == kDivine) {
    favour(aptitude, kWhiteMagic, kNecromancy);
    // The bonus starting level is not held against the king: 4 starting levels and 4 points make
    // 8, which counts as 7 and passes.
    --total;
  } else if (align == kUndead) {
    favour(aptitude, kNecromancy, kWhiteMagic);
    --total;
  }
  if (total > kMaxNewKingSkills) {
    host.tell("This player seems to have altered his file to give his King illegal skill levels.This may be cheating.");
  }
}

}  // namespace vorda

/*
 * Writes the king's aptitudes straight into the document, then checks his skill total, which only
 * leads to a message through the host.
 */
#include "orders/king_ability_check.h"

#include <algorithm>

#include "core/document_queries.h"
#include "core/vocabulary.h"

namespace vorda {

namespace {

constexpr int kMaxAptitude = 5;
constexpr int kMaxNewKingSkills = 7;

// Bars one skill and raises its opposite by a point, without passing the cap of 5.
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
    // Skill 2 with factor 1 gives 4; skill 4 would give 6 and is cut to 5.
    aptitude[i] = static_cast<uint8_t>(std::min(kMaxAptitude, doc.charSkill[king][i] + 2 * alignmentFactor(align, i)));
  }
  int total = kingSkillTotal(doc, king);
  if (align == kDivine) {
    favour(aptitude, kWhiteMagic, kNecromancy);
    // One point is not counted for a divine or undead king, so a total of 8 still passes.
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

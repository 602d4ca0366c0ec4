#pragma once
// The model of "Reset Dead King's Abilities" (Set New Abilities): a new king's name, title, temper, sex and the four
// ability points he spends on top of his starting skills. Available while the turn says the king is new.
// Also the king ability check, which recomputes a king's aptitudes from his skills and warns when the skills add up to
// more than a new king may have. It only warns; the skills are never refused or changed.

#include <array>
#include <optional>
#include <string>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

inline constexpr int kAbilityPoints = 4;

// Whether Set New Abilities is available: the king's skills added up to less than 7 when the turn was read.
bool canSetNewAbilities(const CVordaDoc& doc);

class NewAbilitiesModel {
 public:
  // Starts from the king's present values, with his skill points beyond the starting ones preselected.
  explicit NewAbilitiesModel(const CVordaDoc& doc);

  std::string name;   // at most 15 characters are kept
  std::string title;  // at most 15 characters are kept
  int temper = 0;     // 0..3, the temperName order
  bool female = false;
  std::array<std::optional<int>, kAbilityPoints> abilities;  // the skill each point goes to

  // The text that tells which skills the king starts with.
  const char* startingSkillsText() const;

  // Checks the choice and, when it holds, gives the king his new skills (checked by the king ability check),
  // title, name, temper and sex, marks the document changed and tells the views with hint 7 (on which the texts
  // shown from the document are rebuilt). A choice that does not hold is told and changes nothing.
  bool ok(CVordaDoc& doc, Host& host) const;

 private:
  int alignment_ = 0;
};

void checkKingAbilities(CVordaDoc& doc, int king, Host& host);

}  // namespace vorda

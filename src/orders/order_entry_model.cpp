#include "orders/order_entry_model.h"

#include <algorithm>
#include <cstdint>

#include "core/cformat.h"
#include "core/text_compare.h"
#include "core/vocabulary.h"
#include "orders/order_entry_spell_targets.h"
#include "orders/order_entry_text.h"
#include "orders/order_spells.h"

namespace vorda {

namespace {

enum Code : int16_t {
  kMove = 0,
  kExplore = 1,
  kSearch = 2,
  kRecruit = 3,
  kDisband = 4,
  kHire = 5,
  kFire = 6,
  kLeave = 7,
  kPickUp = 8,
  kCast = 9,
  kUse = 10,
  kEncounter = 11,
  kPractice = 12,
  kSpy = 13,
  kGive = 14,
  kDefend = 15,
  kPursue = 16,
  kTrail = 17,
};

constexpr int16_t kCastEntry = 0;
constexpr int16_t kUseEntry = 1;
constexpr int16_t kSayEntry = 4;
constexpr int16_t kGiveEntry = 5;
constexpr int kLastTerrainChoice = 5;  // Sea

int characterLimit(const CVordaDoc& doc) { return std::clamp<int>(doc.maxCharacters, 0, kCharacterSlots); }

std::vector<std::string> texts(const EntryList& list) {
  std::vector<std::string> out;
  for (const ListEntry& e : list) out.push_back(e.text);
  return out;
}

std::optional<std::size_t> entryWithValue(const EntryList& list, int value) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].value == value) return i;
  }
  return std::nullopt;
}

std::optional<std::size_t> entryBeginning(const EntryList& list, std::string_view text) {
  if (text.empty()) return std::nullopt;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (startsWithIgnoringCase(list[i].text, text)) return i;
  }
  return std::nullopt;
}

// The entry whose two letters the text begins with.
std::optional<std::size_t> entryWithLetters(const EntryList& list, std::string_view text) {
  if (text.size() < 2) return std::nullopt;
  return entryBeginning(list, text.substr(0, 2));
}

bool namesGarrison(std::string_view text) { return text.rfind("Garr", 0) == 0 || text.rfind("GC", 0) == 0; }

std::optional<std::size_t> clampedSelection(std::optional<std::size_t> selected, std::size_t size) {
  if (!selected || size == 0) return std::nullopt;
  return std::min(*selected, size - 1);
}

std::string armyTypeEntryText(int type) {
  if (type < 0 || type >= kArmyTypeCount) return cformat("%d", type);
  return cformat("%s %s", armyTypeCode[type], armyTypeShort[type]);
}

// The lists whose selection follows the order's first argument rather than the player's last choice.
bool mainListFollowsTarget(int16_t action) {
  switch (action) {
    case kMove:
    case kDefend:
    case kHire:
    case kFire:
    case kTrail:
    case kPractice:
    case kCast:
    case kUse:
    case kGive:
      return true;
    default:
      return false;
  }
}

}  // namespace

OrderEntryModel::OrderEntryModel(CVordaDoc& doc, Host& host, OrderEntryEffects& effects, int character,
                                 CharacterOrders& record, int phase)
    : doc_(doc), host_(host), effects_(effects), character_(character), record_(record), phase_(phase) {}

std::unique_ptr<OrderEntryModel> OrderEntryModel::open(CVordaDoc& doc, Host& host, OrderEntryEffects& effects,
                                                       int character, CharacterOrders& record, int phase,
                                                       std::optional<OrderEntryPreset> preset) {
  const bool beforeFirst = phase != kSpecialPlanPhase && phase < record.firstPhase;
  if (phase < kSpecialPlanPhase || phase >= kPhaseCount || beforeFirst) {
    host.beep();
    return nullptr;
  }
  std::unique_ptr<OrderEntryModel> model(new OrderEntryModel(doc, host, effects, character, record, phase));
  model->loadWorkingCopy(preset);
  model->actionCombo_.entries = actionComboEntries();
  for (int t = 0; t <= kLastTerrainChoice; ++t) model->terrain_.entries.emplace_back(terrainName[t]);
  model->layOut();
  model->resetTexts();
  return model;
}

void OrderEntryModel::loadWorkingCopy(const std::optional<OrderEntryPreset>& preset) {
  if (isSpecialPlan()) {
    action_ = kSpecialPlanAction;
    listKind_ = 2;
    list_ = copyOrderList(record_.specialPlan, 2);
    position_ = positionAtPhase(doc_, record_, character_, 0);
    return;
  }
  const std::size_t p = static_cast<std::size_t>(phase_);
  position_ = positionAtPhase(doc_, record_, character_, phase_);
  if (preset) {
    action_ = preset->action;
    target_ = preset->target;
    detail_ = preset->detail;
    const bool plan = action_ == kSearch || action_ == kEncounter || action_ == kPursue;
    listKind_ = plan ? 2 : action_ == kRecruit ? 1 : 0;
    return;
  }
  const PhaseAttachment& attachment = record_.attachment[p];
  action_ = record_.action[p];
  target_ = record_.target[p];
  detail_ = record_.detail[p];
  listKind_ = attachment.listKind;
  extra_ = attachment.extra;
  if (attachment.list) list_ = copyOrderList(*attachment.list, listKind_);
}

std::string OrderEntryModel::caption() const {
  const std::string name =
      character_ >= 0 && character_ < kCharacterSlots ? slotText(doc_.charName[character_]) : std::string();
  if (isSpecialPlan()) return cformat("Special Encounter Plan for %s", name.c_str());
  return cformat("Orders for: %s, phase %d", name.c_str(), phase_ + 1);
}

bool OrderEntryModel::nextPhaseEnabled() const {
  const int last = std::min<int>(record_.lastPhase, kPhaseCount - 1);
  if (isSpecialPlan()) return record_.firstPhase >= 0 && record_.firstPhase <= last;
  return phase_ < last;
}

int16_t OrderEntryModel::provinceHere() const {
  if (position_.col < 0 || position_.col >= kColumns || position_.row < 0 || position_.row >= kRows) return -1;
  return static_cast<int16_t>(position_.col * doc_.provinceCodeBase + position_.row);
}

int OrderEntryModel::orderedSpell() const { return orderSpell(doc_, action_, target_); }

bool OrderEntryModel::isPlanOrder() const {
  return action_ == kSpecialPlanAction || action_ == kSearch || action_ == kEncounter || action_ == kPursue;
}

bool OrderEntryModel::isArmyOrder() const { return action_ == kDisband || action_ == kLeave || action_ == kPickUp; }

// ---- layout ----------------------------------------------------------------------------------------------

void OrderEntryModel::layOut() {
  layout_ = actionLayout(doc_, action_, target_);
  if (action_ == kCast || action_ == kUse) layout_.groups = spellTargetFlags(action_, orderedSpell());
  actionCombo_.selected = actionComboEntry(action_);
  fillMainList();
  fillSecondCombo();
  fillListBox();
  fillSpellTarget();
  terrain_.selected = extra_ <= kLastTerrainChoice ? std::optional<std::size_t>(extra_) : std::nullopt;
}

void OrderEntryModel::fillMainList() {
  switch (action_) {
    case kSpecialPlanAction:
    case kSearch:
    case kEncounter:
    case kPursue:
      mainEntries_ = encounterChoices(list_, isSpecialPlan());
      break;
    case kMove:
      mainEntries_ = neighbourProvinces(doc_, position_);
      break;
    case kDefend:
      mainEntries_ = provincesWithinTwo(doc_, position_);
      break;
    case kRecruit:
      mainEntries_ = armyTypeEntries();
      break;
    case kDisband:
    case kLeave:
    case kPickUp:
      mainEntries_ = armyChoices(doc_, action_, position_, character_, list_);
      break;
    case kHire:
      mainEntries_ = heroesForHire(doc_, position_);
      break;
    case kFire:
      mainEntries_ = firableCharacters(doc_, position_, character_);
      break;
    case kCast:
      mainEntries_ = actionSpells();
      break;
    case kUse:
    case kGive:
      mainEntries_ = characterItems(doc_, character_);
      break;
    case kPractice:
      mainEntries_ = skillEntries();
      break;
    case kTrail:
      mainEntries_ = allCharacters(doc_);
      break;
    default:
      mainEntries_.clear();
      break;
  }
  main_.entries = texts(mainEntries_);
  main_.selected = mainListFollowsTarget(action_) ? entryWithValue(mainEntries_, target_)
                                                  : clampedSelection(main_.selected, mainEntries_.size());
}

void OrderEntryModel::fillSecondCombo() {
  std::optional<int> value = target_;
  switch (action_) {
    case kSearch:
      secondEntries_ = featuresHere(doc_, position_);
      break;
    case kRecruit:
      secondEntries_ = recruitingLeaders(doc_, position_, character_);
      break;
    case kLeave:
      secondEntries_ = receivingLeaders(doc_, position_);
      value = detail_;
      break;
    case kEncounter:
      secondEntries_ = otherKingdomsCharactersHere(doc_, position_);
      break;
    case kPursue:
      secondEntries_ = allCharacters(doc_);
      break;
    case kGive:
      secondEntries_ = charactersHere(doc_, position_, character_, Caster::Excluded);
      value = detail_;
      break;
    default:
      secondEntries_.clear();
      value.reset();
      break;
  }
  second_.entries = texts(secondEntries_);
  second_.selected = value ? entryWithValue(secondEntries_, *value) : std::nullopt;
}

void OrderEntryModel::fillListBox() {
  listBox_.entries.clear();
  if (action_ == kHire) {
    listBox_.entries = texts(hirePrices());
    listBox_.selected = detail_ >= 1 && detail_ <= 4 ? std::optional<std::size_t>(detail_ - 1) : std::nullopt;
    return;
  }
  for (const OrderItem& entry : list_) {
    if (isPlanOrder()) {
      listBox_.entries.push_back(planEntryText(entry));
    } else if (action_ == kRecruit) {
      listBox_.entries.push_back(armyTypeEntryText(entry.value));
    } else if (isArmyOrder()) {
      listBox_.entries.push_back(armyEntryText(doc_, entry.value));
    }
  }
  listBox_.selected = clampedSelection(listBox_.selected, listBox_.entries.size());
}

void OrderEntryModel::fillSpellTarget() {
  spellTargetEntries_.clear();
  spellPrompt_.clear();
  if (action_ == kCast || action_ == kUse) {
    const int spell = orderedSpell();
    spellPrompt_ = spellTarget(spell).prompt;
    spellTargetEntries_ = spellTargetEntries(doc_, spell, position_, character_);
  }
  spellTarget_.entries = texts(spellTargetEntries_);
  spellTarget_.selected = entryWithValue(spellTargetEntries_, detail_);
}

void OrderEntryModel::resetTexts() {
  main_.text = mainValueText();
  second_.text = secondValueText();
  spellTarget_.text = spellTargetText(doc_, orderedSpell(), detail_);
  goldText_ = extra_ == 255 ? std::string() : cformat("%d", extra_);
  terrain_.text = terrain_.selected ? terrain_.entries[*terrain_.selected] : std::string();
}

std::string OrderEntryModel::mainValueText() const {
  switch (action_) {
    case kMove:
    case kDefend:
      return provinceCodeEntryText(doc_, target_);
    case kHire:
    case kFire:
    case kTrail:
      return characterEntryText(doc_, target_);
    case kPractice:
      return target_ >= 0 && target_ < kSkillCount ? cformat("%s %s", skillCode[target_], skillName[target_])
                                                   : std::string();
    case kCast:
      return target_ >= 0 && target_ < kNoSpell ? cformat("%s %s", spellCode[target_], spellName[target_])
                                                : std::string();
    case kUse:
    case kGive:
      return itemEntryText(doc_, target_);
    default:
      return main_.selected ? main_.entries[*main_.selected] : std::string();
  }
}

std::string OrderEntryModel::secondValueText() const {
  switch (action_) {
    case kSearch:
      return featureEntryText(doc_, target_);
    case kRecruit:
      return leaderEntryText(doc_, target_);
    case kLeave:
      return leaderEntryText(doc_, detail_);
    case kEncounter:
    case kPursue:
      return characterEntryText(doc_, target_);
    case kGive:
      return characterEntryText(doc_, detail_);
    default:
      return {};
  }
}

// ---- the action ------------------------------------------------------------------------------------------

void OrderEntryModel::chooseAction(std::size_t entry) {
  if (entry < kActionComboCodes.size()) setAction(kActionComboCodes[entry]);
}

void OrderEntryModel::typeActionText(std::string_view text) {
  if (text.size() != 2) return;
  const std::vector<std::string> entries = actionComboEntries();
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (startsWithIgnoringCase(entries[i], text)) {
      chooseAction(i);
      return;
    }
  }
}

void OrderEntryModel::setAction(int16_t action) {
  if (isSpecialPlan() || action == action_) return;
  list_.clear();
  target_ = 0;
  detail_ = 0;
  extra_ = 0;
  switch (action) {
    case kMove:
    case kExplore:
    case kSpy:
    case kDefend:
      target_ = provinceHere();
      break;
    case kSearch:
    case kEncounter:
    case kPursue:
      listKind_ = 2;
      break;
    case kRecruit:
      target_ = static_cast<int16_t>(character_);
      listKind_ = 1;
      break;
    case kDisband:
    case kLeave:
    case kPickUp:
      listKind_ = 0;
      break;
    case kHire:
      detail_ = 1;
      break;
    default:
      break;
  }
  action_ = action;
  main_.selected.reset();
  listBox_.selected.reset();
  layOut();
  resetTexts();
}

// ---- typing ----------------------------------------------------------------------------------------------

void OrderEntryModel::typeMainText(std::string_view text) {
  main_.text = std::string(text);
  switch (action_) {
    case kMove:
    case kDefend:
      if (const std::optional<int16_t> code = readProvinceCode(doc_, text)) target_ = *code;
      break;
    case kHire:
    case kFire:
    case kTrail:
      typeCharacterTarget(text);
      break;
    case kGive:
      if (const std::optional<int16_t> item = readEntryNumberIn(text, 0, INT16_MAX)) target_ = *item;
      break;
    case kPractice:
      if (const std::optional<std::size_t> skill = entryBeginning(mainEntries_, text)) {
        target_ = static_cast<int16_t>(*skill);
      }
      break;
    case kCast:
      typeSpell(text);
      break;
    case kUse:
      if (const std::optional<int16_t> item = readEntryNumberIn(text, 0, INT16_MAX)) {
        target_ = *item;
        detail_ = startingSpellTarget(orderedSpell(), provinceHere());
        spellTarget_.text = spellTargetText(doc_, orderedSpell(), detail_);
      }
      break;
    default:
      if (isPlanOrder() && text.size() == 2) {
        if (const std::optional<std::size_t> choice = entryBeginning(mainEntries_, text)) {
          main_.text = mainEntries_[*choice].text;
          main_.selected = choice;
        }
      }
      break;
  }
  layOut();
}

// A character number counts only when it names a character slot.
void OrderEntryModel::typeCharacterTarget(std::string_view text) {
  const int highest = std::min<int>(doc_.maxCharacters, kCharacterSlots - 1);
  if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, highest)) target_ = *k;
}

void OrderEntryModel::typeSpell(std::string_view text) {
  if (text.size() < 2) return;
  for (int s = 0; s < kNoSpell; ++s) {
    if (!startsWithIgnoringCase(text, spellCode[s])) continue;
    if (!isCastableActionSpell(s)) return;
    target_ = static_cast<int16_t>(s);
    detail_ = startingSpellTarget(s, provinceHere());
    spellTarget_.text = spellTargetText(doc_, s, detail_);
    return;
  }
}

void OrderEntryModel::chooseMainEntry(std::size_t entry) {
  if (entry >= mainEntries_.size()) return;
  typeMainText(mainEntries_[entry].text);
  if (!mainListFollowsTarget(action_)) main_.selected = entry;
}

void OrderEntryModel::leaveMainList() {
  switch (action_) {
    case kMove:
    case kDefend:
    case kHire:
    case kFire:
    case kTrail:
    case kPractice:
      main_.text = mainValueText();
      break;
    default:
      break;
  }
}

void OrderEntryModel::typeSecondText(std::string_view text) {
  second_.text = std::string(text);
  const int lastCharacter = characterLimit(doc_) - 1;
  switch (action_) {
    case kSearch: {
      const int lastFeature = std::min<int>(doc_.featureSlots(), kFeatureSlots) - 1;
      if (const std::optional<int16_t> f = readEntryNumberIn(text, 0, lastFeature)) target_ = *f;
      break;
    }
    case kRecruit:
    case kLeave: {
      int16_t& leader = action_ == kRecruit ? target_ : detail_;
      if (namesGarrison(text)) {
        leader = kGarrisonCommander;
      } else if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) {
        leader = *k;
      }
      break;
    }
    case kEncounter:
    case kPursue:
      if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) target_ = *k;
      break;
    case kGive:
      if (const std::optional<int16_t> k = readEntryNumberIn(text, 0, lastCharacter)) detail_ = *k;
      break;
    default:
      break;
  }
  layOut();
}

void OrderEntryModel::chooseSecondEntry(std::size_t entry) {
  if (entry < secondEntries_.size()) typeSecondText(secondEntries_[entry].text);
}

void OrderEntryModel::leaveSecondCombo() { second_.text = secondValueText(); }

void OrderEntryModel::typeSpellTargetText(std::string_view text) {
  spellTarget_.text = std::string(text);
  if (action_ != kCast && action_ != kUse) return;
  if (const std::optional<int16_t> value = readSpellTarget(doc_, orderedSpell(), text)) detail_ = *value;
  layOut();
}

void OrderEntryModel::chooseSpellTargetEntry(std::size_t entry) {
  if (entry >= spellTargetEntries_.size()) return;
  spellTarget_.text = spellTargetEntries_[entry].text;
  detail_ = spellTargetEntries_[entry].value;
  layOut();
}

void OrderEntryModel::chooseTerrain(std::size_t entry) {
  if (entry > kLastTerrainChoice) return;
  extra_ = static_cast<uint8_t>(entry);
  layOut();
  terrain_.text = terrain_.entries[entry];
}

void OrderEntryModel::typeGoldText(std::string_view text) {
  goldText_ = std::string(text);
  if (const std::optional<int16_t> gold = readEntryNumberIn(text, 0, 255)) extra_ = static_cast<uint8_t>(*gold);
}

void OrderEntryModel::chooseListEntry(std::optional<std::size_t> entry) {
  listBox_.selected = entry && *entry < listBox_.entries.size() ? entry : std::nullopt;
  if (action_ == kHire && listBox_.selected) detail_ = static_cast<int16_t>(*listBox_.selected + 1);
  layOut();
}

// ---- Add and Del -----------------------------------------------------------------------------------------

AddReply OrderEntryModel::add() {
  if (!isVisible(kGroupAddDel)) return AddReply::Nothing;
  if (isPlanOrder()) return addPlanEntry();
  if (action_ == kRecruit) return addArmyType();
  if (isArmyOrder()) return addArmy();
  return AddReply::Nothing;
}

AddReply OrderEntryModel::addPlanEntry() {
  const EntryList choices = encounterChoices(list_, isSpecialPlan());
  const std::optional<std::size_t> choice = entryWithLetters(choices, main_.text);
  if (!choice) return AddReply::Nothing;
  const int16_t code = choices[*choice].value;
  switch (code) {
    case kCastEntry:
      planDialog_ = PlanEntryDialog::combatSpell(list_);
      return AddReply::OpenPlanDialog;
    case kUseEntry:
    case kGiveEntry:
      planDialog_ = PlanEntryDialog::item(doc_, character_, code);
      return AddReply::OpenPlanDialog;
    case kSayEntry:
      planDialog_ = PlanEntryDialog::say();
      return AddReply::OpenPlanDialog;
    default:
      list_.push_back({code, 0, std::nullopt});
      afterAdd();
      return AddReply::Added;
  }
}

bool OrderEntryModel::acceptPlanEntryDialog() {
  if (!planDialog_) return false;
  const std::optional<OrderItem> entry = planDialog_->accept();
  planDialog_.reset();
  if (!entry) return false;
  list_.push_back(*entry);
  afterAdd();
  return true;
}

AddReply OrderEntryModel::addArmyType() {
  const std::optional<std::size_t> type = entryWithLetters(mainEntries_, main_.text);
  if (!type) return AddReply::Nothing;
  list_.push_back({mainEntries_[*type].value, 0, std::nullopt});
  afterAdd();
  return AddReply::Added;
}

AddReply OrderEntryModel::addArmy() {
  if (equalsIgnoringCase(main_.text, "ALL")) {
    list_ = {{kAllArmies, 0, std::nullopt}};
    afterAdd();
    return AddReply::Added;
  }
  const int lastArmy = std::min<int>(doc_.armyCount(), kArmySlots) - 1;
  const std::optional<int16_t> army = readEntryNumberIn(main_.text, 0, lastArmy);
  if (!army) return AddReply::Nothing;
  const bool all = std::any_of(list_.begin(), list_.end(), [](const OrderItem& i) { return i.value == kAllArmies; });
  if (all) list_.clear();
  list_.push_back({*army, 0, std::nullopt});
  afterAdd();
  return AddReply::Added;
}

// The main list keeps its selected entry (the one now at the same place, when the added army left the list).
void OrderEntryModel::afterAdd() {
  layOut();
  if (main_.selected) main_.text = main_.entries[*main_.selected];
}

bool OrderEntryModel::del() {
  if (!isVisible(kGroupAddDel)) return false;
  if (!listBox_.selected || *listBox_.selected >= list_.size()) {
    host_.beep();
    return false;
  }
  list_.erase(list_.begin() + static_cast<std::ptrdiff_t>(*listBox_.selected));
  layOut();
  return true;
}

}  // namespace vorda

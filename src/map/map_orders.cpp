/*
 * Translates pop-up commands into phase orders. A command number is matched to an action and the
 * values it needs, taken from the drop's province or from the object hit, and CommandRun then
 * either stores the order or hands it to the entry dialog as a preset. Orders stored here, Repeat
 * Action's included, follow one sequence: the history entry first, then the change to the record,
 * then the announcement and the quiet check. Dialog commands skip that sequence and leave it to
 * the dialog.
 */
#include "map/map_orders.h"

#include "core/order_codes.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"
#include "orders/undo_redo.h"
#include "reports/order_check.h"

namespace vorda {

namespace {

using namespace order_code;

// These numbers go into the target field of a cast order, so changing one changes what a stored
// order means.
enum Spell : int16_t {
  kPartSea = 1,
  kBless = 2,
  kSkeletalArmy = 4,
  kKillEnemy = 5,
  kPlague = 6,
  kFlood = 8,
  kTornado = 9,
  kEarthquake = 10,
  kOratory = 13,
  kClairvoyance = 14,
  kPhantasmalArmies = 17,
  kHideFeature = 18,
};

// Replaces the phase's order; the list and the nested record of the old one go with it.
void setOrder(CharacterOrders& record, int phase, int16_t action, int16_t target, int16_t detail) {
  PhaseAttachment& attachment = record.attachment[static_cast<size_t>(phase)];
  releaseOrderList(attachment.list);
  attachment.nested.reset();
  attachment.listKind = 255;
  attachment.extra = 0;
  record.action[static_cast<size_t>(phase)] = action;
  record.target[static_cast<size_t>(phase)] = target;
  record.detail[static_cast<size_t>(phase)] = detail;
}

// The one way of a stored order: announced to every view with the map's hint, then checked quietly.
void orderStored(CVordaDoc& doc, int character, const CharacterOrders& record, Host& host) {
  markOrdersChanged(doc, kHintMapOrder);
  quickCheck(doc, character, record, host);
}

// Carries one command against one drop. It holds references only, so the target, dialogs and host
// must outlive it; both callers keep it as a local variable.
class CommandRun {
 public:
  CommandRun(CVordaDoc& doc, const MapOrderTarget& t, MapOrderDialogs& dialogs, Host& host)
      : doc_(doc), t_(t), dialogs_(dialogs), host_(host) {
    // Runs ahead of the phase check and the dialogs, whichever command follows.
    initialiseOrders(doc, *t.record, t.character);
  }

  // Packs column and row into one number: with a provinceCodeBase of 100, column 12 and row 7
  // would give 1207.
  int16_t province() const { return static_cast<int16_t>(t_.targetCol * doc_.provinceCodeBase + t_.targetRow); }
  // Drops everything above the low byte: 515 (0x203) gives 3.
  int16_t object() const { return static_cast<int16_t>(t_.targetNumber & 0xFF); }

  void direct(int16_t action, int16_t target, int16_t detail) {
    // Tested before the history entry is made, so a refused command beeps and leaves neither an
    // entry nor a changed record.
    if (!phaseActive()) return;
    recordChange(action);
    setOrder(*t_.record, t_.phase, action, target, detail);
    orderStored(doc_, t_.character, *t_.record, host_);
  }

  // Resurrection and Charm bring a leader into play from the drop's province, unless no phase follows.
  void castBringingCharacter(int16_t spell) {
    if (!phaseActive()) return;
    recordChange(kCast);
    setOrder(*t_.record, t_.phase, kCast, spell, object());
    // Has to follow setOrder, which resets the phase's nested record and would discard a new one.
    createNestedOrders(*t_.record, t_.phase, t_.targetCol, t_.targetRow);
    orderStored(doc_, t_.character, *t_.record, host_);
  }

  // Makes no phase check and no history entry here; the record stays as it is until the dialog
  // acts on it.
  void dialog(int16_t action, int16_t target, int16_t detail) {
    dialogs_.openOrderEntry(t_.character, *t_.record, t_.phase, OrderEntryPreset{action, target, detail});
  }
  void phaseDialog() { dialogs_.openOrderEntry(t_.character, *t_.record, t_.phase, std::nullopt); }
  void specialPlanDialog() { dialogs_.openOrderEntry(t_.character, *t_.record, kSpecialPlanPhase, std::nullopt); }

 private:
  void recordChange(int16_t action) { doc_.history.record(orderChangeLabel(doc_, t_.character, t_.phase, action)); }

  bool phaseActive() {
    // The span includes both ends: with phases 2 to 4 active, a drop for phase 1 or 5 is refused.
    const PhaseSpan span = activePhases(*t_.record);
    if (t_.phase >= span.first && t_.phase <= span.last) return true;
    host_.beep();
    return false;
  }

  CVordaDoc& doc_;
  const MapOrderTarget& t_;
  MapOrderDialogs& dialogs_;
  Host& host_;
};

// Spells on a place carry the province code in the detail field, those on a character or feature
// the object number. A false result means the command is no spell, and runMapCommand goes on to
// runOther.
bool runSpell(CommandRun& run, int command) {
  switch (command) {
    case kCmdBless:
      run.direct(kCast, kBless, run.province());
      return true;
    case kCmdPartSea:
      run.direct(kCast, kPartSea, run.province());
      return true;
    case kCmdFlood:
      run.direct(kCast, kFlood, run.province());
      return true;
    case kCmdTornado:
      run.direct(kCast, kTornado, run.province());
      return true;
    case kCmdEarthquake:
      run.direct(kCast, kEarthquake, run.province());
      return true;
    case kCmdSkeletalArmy:
      run.direct(kCast, kSkeletalArmy, run.province());
      return true;
    case kCmdPlague:
      run.direct(kCast, kPlague, run.province());
      return true;
    // The one spell that opens the dialog instead of being stored at once.
    case kCmdIllusoryTerrain:
      run.dialog(kCast, kSpellIllusoryTerrain, run.province());
      return true;
    case kCmdOratory:
      run.direct(kCast, kOratory, run.object());
      return true;
    case kCmdClairvoyance:
      run.direct(kCast, kClairvoyance, run.object());
      return true;
    case kCmdPhantasmalArmies:
      run.direct(kCast, kPhantasmalArmies, run.object());
      return true;
    case kCmdKillEnemy:
      run.direct(kCast, kKillEnemy, run.object());
      return true;
    case kCmdHideFeature:
      run.direct(kCast, kHideFeature, run.object());
      return true;
    case kCmdResurrection:
      run.castBringingCharacter(kSpellResurrection);
      return true;
    case kCmdCharm:
      run.castBringingCharacter(kSpellCharm);
      return true;
    default:
      return false;
  }
}

// The remaining commands. Those stored at once need nothing beyond the drop itself; the others
// open the dialog with what the drop supplies.
bool runOther(CommandRun& run, int command) {
  switch (command) {
    case kCmdMove:
      run.direct(kMove, run.province(), 0);
      return true;
    case kCmdExplore:
      run.direct(kExplore, run.province(), 0);
      return true;
    case kCmdSpy:
      run.direct(kSpy, run.province(), 0);
      return true;
    case kCmdDefend:
      run.direct(kDefend, run.province(), 0);
      return true;
    case kCmdTrail:
      run.direct(kTrail, run.object(), 0);
      return true;
    case kCmdSearch:
      run.dialog(kSearch, run.object(), 0);
      return true;
    case kCmdPursue:
      run.dialog(kPursue, run.object(), 0);
      return true;
    case kCmdEncounter:
      run.dialog(kEncounter, run.object(), 0);
      return true;
    case kCmdFire:
      run.dialog(kFire, run.object(), 0);
      return true;
    case kCmdHire:
      run.dialog(kHire, run.object(), 2);
      return true;
    // Give, Leave and Disband take the object in the detail field and leave the target 0, unlike
    // Search or Hire, which take it as the target.
    case kCmdGive:
      run.dialog(kGive, 0, run.object());
      return true;
    case kCmdLeaveArmies:
      run.dialog(kLeave, 0, run.object());
      return true;
    case kCmdDisbandArmies:
      run.dialog(kDisband, 0, run.object());
      return true;
    case kCmdPickUpArmies:
      run.dialog(kPickUp, 0, 0);
      return true;
    case kCmdUseMagicItem:
      run.dialog(kUse, 0, 0);
      return true;
    // Ignores the phase of the drop, because the special plan has a phase number of its own.
    case kCmdSpecialPlan:
      run.specialPlanDialog();
      return true;
    case kCmdOther:
      run.phaseDialog();
      return true;
    default:
      return false;
  }
}

bool isRepeatable(int action) {
  return action == kExplore || action == kCast || action == kUse || action == kPractice || action == kSpy ||
         action == kDefend || action == kTrail;
}

}  // namespace

bool runMapCommand(CVordaDoc& doc, const MapOrderTarget& target, int command, MapOrderDialogs& dialogs, Host& host) {
  constexpr int kUnused = 32808;  // the one number in the menus' range that is no command
  if (command < kCmdMove || command > kCmdOther || command == kUnused) return false;
  // Returns true although nothing is done: the number is a map command, and false is kept for
  // numbers that are not.
  if (target.record == nullptr || target.character < 0 || target.character >= kCharacterSlots) return true;
  CommandRun run(doc, target, dialogs, host);
  if (command >= kCmdPracticeFirst && command <= kCmdPracticeLast) {
    // The skill is the distance from the first practice command: 32811 - 32809 gives skill 2.
    run.direct(kPractice, static_cast<int16_t>(command - kCmdPracticeFirst), 0);
    return true;
  }
  return runSpell(run, command) || runOther(run, command);
}

void runRaceLineDrop(CVordaDoc& doc, const MapOrderTarget& target, MapOrderDialogs& dialogs, Host& host) {
  if (target.record == nullptr || target.character < 0 || target.character >= kCharacterSlots) return;
  CommandRun run(doc, target, dialogs, host);
  // The target is the dragged leader's own number, not the object under the drop.
  run.dialog(kRecruit, static_cast<int16_t>(target.character), 0);
}

// The first empty phase settles the answer. With phases 0 to 3 holding Explore, Spy, none, none,
// it looks at phase 2, finds Spy before it and returns true; a full record returns false.
bool canRepeatAction(const CharacterOrders& record) {
  const PhaseSpan span = activePhases(record);
  for (int i = span.first; i <= span.last; ++i) {
    if (record.action[static_cast<size_t>(i)] != kNoOrder) continue;
    return i != span.first && isRepeatable(record.action[static_cast<size_t>(i - 1)]);
  }
  return false;
}

bool repeatAction(CVordaDoc& doc, int character, CharacterOrders& record, Host& host) {
  const PhaseSpan span = activePhases(record);
  for (int i = span.first; i <= span.last; ++i) {
    if (record.action[static_cast<size_t>(i)] != kNoOrder) continue;
    // Within the span there is no earlier phase to copy from, and with a first phase of 0 the
    // index i - 1 would fall below the array.
    if (i == span.first) return false;
    const auto from = static_cast<size_t>(i - 1);
    if (!isRepeatable(record.action[from])) continue;
    // Recorded before setOrder changes the phase, as in CommandRun::direct.
    doc.history.record(orderChangeLabel(doc, character, i, record.action[from]));
    setOrder(record, i, record.action[from], record.target[from], record.detail[from]);
    PhaseAttachment& attachment = record.attachment[static_cast<size_t>(i)];
    // setOrder has just reset these two fields, so they must be copied after it.
    attachment.listKind = record.attachment[from].listKind;
    attachment.extra = record.attachment[from].extra;
    // The new phase brings its own leader into play: a fresh record, never the earlier phase's.
    if (record.attachment[from].nested) {
      // Uses the character's position for phase i, not the place stored with the copied order.
      const MapPosition at = positionAtPhase(doc, record, character, i);
      createNestedOrders(record, i, at.col, at.row);
    }
    orderStored(doc, character, record, host);
    return true;
  }
  return false;
}

}  // namespace vorda

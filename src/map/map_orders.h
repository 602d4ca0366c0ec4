#pragma once
// The orders given from the map: the pop-up menu commands after a drop, which set the phase's order at once or
// open the order entry dialog already filled in, and Repeat Action, which copies an order into the next empty
// phase. Every order set here is named in the document's history ("Move order for Aldric, phase 1") and goes the
// one way of order changes (markOrdersChanged with the map's hint), after which the character's orders are checked
// quietly; the window side opens the dialogs through MapOrderDialogs, whose orders the dialog names itself.

#include <cstdint>
#include <optional>

#include "core/document.h"
#include "core/host.h"
#include "orders/order_entry_model.h"

namespace vorda {

// Command numbers of the map's pop-up menus.
enum MapCommand : int {
  kCmdMove = 32803,
  kCmdTrail = 32804,
  kCmdPursue = 32805,
  kCmdSpy = 32806,
  kCmdExplore = 32807,
  kCmdPracticeFirst = 32809,  // Tactics; the skill is command - kCmdPracticeFirst
  kCmdPracticeLast = 32823,   // Sage
  kCmdBless = 32824,
  kCmdPartSea = 32825,
  kCmdIllusoryTerrain = 32826,
  kCmdFlood = 32827,
  kCmdTornado = 32828,
  kCmdEarthquake = 32829,
  kCmdSkeletalArmy = 32830,
  kCmdPlague = 32831,
  kCmdGive = 32832,
  kCmdResurrection = 32833,
  kCmdCharm = 32834,
  kCmdOratory = 32835,
  kCmdClairvoyance = 32836,
  kCmdPhantasmalArmies = 32837,
  kCmdKillEnemy = 32838,
  kCmdHire = 32839,
  kCmdFire = 32840,
  kCmdLeaveArmies = 32841,
  kCmdPickUpArmies = 32842,
  kCmdUseMagicItem = 32843,
  kCmdDefend = 32844,
  kCmdEncounter = 32845,
  kCmdSearch = 32846,
  kCmdHideFeature = 32847,
  kCmdSpecialPlan = 32848,
  kCmdDisbandArmies = 32849,
  kCmdOther = 32850,
};

// What a drop on the map chose: whose orders, which phase, and where and on what it ended.
struct MapOrderTarget {
  int character = kNoCharacter;
  CharacterOrders* record = nullptr;  // the character's record, or one nested in it; owned by the document
  int phase = 0;
  int targetCol = 0;
  int targetRow = 0;
  int targetNumber = 0;  // the number of the text piece at the drop; its low byte names the character or feature
};

// The order entry dialog's starting order for a phase.
class MapOrderDialogs {
 public:
  // The order entry dialog for a phase of the record (kSpecialPlanPhase: its special plan), filled in with the
  // preset or, without one, showing the phase's current order; afterwards the route and the status line are
  // recomputed.
  virtual void openOrderEntry(int character, CharacterOrders& record, int phase,
                              std::optional<OrderEntryPreset> preset) = 0;

 protected:
  ~MapOrderDialogs() = default;
};

// Carries out a pop-up command. An order for a phase the record does not act in is refused with a beep. The quiet
// check shows its findings through host. Returns false for a command number that is none of the map's (Repeat
// Action has its own call below).
bool runMapCommand(CVordaDoc& doc, const MapOrderTarget& target, int command, MapOrderDialogs& dialogs, Host& host);

// A drop on the race and army-types line of the province the drag started from: the order entry dialog preset to a
// recruitment for the dragged leader himself.
void runRaceLineDrop(CVordaDoc& doc, const MapOrderTarget& target, MapOrderDialogs& dialogs, Host& host);

// Repeat Action: the record's first phase without an order receives a copy of the phase before it, when that
// is one of EX, CA, US, PR, SP, DE and TR. canRepeatAction is the command's enabling.
bool canRepeatAction(const CharacterOrders& record);
// Returns whether an order was copied, announced and checked.
bool repeatAction(CVordaDoc& doc, int character, CharacterOrders& record, Host& host);

}  // namespace vorda

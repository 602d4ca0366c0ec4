#pragma once
// The kingdom's own orders: the "Names of Kings" dialog of Treat With Kings and Break With Kings, Vote (the call
// for a vote, or the "Vote For King" dialog while a vote is under way) and "Reset Dead King's Abilities". Each
// shows the engine's model and hands OK to it; Cancel changes nothing.

#include "core/document.h"
#include "core/host.h"
#include "orders/kingdom_orders.h"

class QWidget;

namespace vorda::app {

bool runTreatyDialog(QWidget* parent, CVordaDoc& doc, TreatyOrder order);
void runVoteCommand(QWidget* parent, CVordaDoc& doc, Host& host);
bool runNewAbilitiesDialog(QWidget* parent, CVordaDoc& doc, Host& host);

}  // namespace vorda::app

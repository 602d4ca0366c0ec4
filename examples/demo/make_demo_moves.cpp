// Writes the demo game's Moves files beside its turn: AK7T12.K3 with orders of every kind for this turn, and
// AK7T11.K3, last turn's, whose special encounter plans a new turn carries over when it has no Moves file of its own.
// Usage: vorda-make-demo-moves DEMO-FOLDER (reads XK7T12.K3 there, writes the two Moves files there)
#include <cstdio>
#include <fstream>
#include <string>

#include "files/turn_reader.h"
#include "orders/moves_writer.h"
#include "orders/order_operations.h"

namespace {

using vorda::CharacterOrders;
using vorda::CVordaDoc;
using vorda::OrderItem;
using vorda::OrderList;

// Reports nothing: the demo turn is known to read cleanly.
class QuietHost : public vorda::Host {
 public:
  // Prints the text and answers Ok, so reading never waits for a user. The length is passed along
  // because a string_view need not end in a zero byte.
  vorda::MessageAnswer messageBox(std::string_view text, std::string_view, vorda::MessageIcon,
                                  vorda::MessageButtons) override {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    return vorda::MessageAnswer::Ok;
  }
  void messageWindow(std::string_view, std::string_view) override {}
  void beep() override {}
  void setStatusText(std::string_view) override {}
  void beginWaitCursor() override {}
  void endWaitCursor() override {}
  void setClipboardText(std::string_view) override {}
  std::string clipboardText() override { return {}; }
};

// Codes of the demo's encounter plan entries and orders.
enum Plan { CA = 0, US = 1, TA = 3, SA = 4, GI = 5, ST = 7, FI = 8, ME = 9, FL = 10 };
// These values overlap with those of Plan, and both reach the helpers below as plain int, so the
// compiler will not notice a code from the wrong list.
enum Order {
  MO = 0,
  EX = 1,
  SE = 2,
  RE = 3,
  DI = 4,
  HI = 5,
  LE = 7,
  PI = 8,
  CAST = 9,
  USE = 10,
  EN = 11,
  PR = 12,
  SP = 13,
  GIVE = 14,
  DE = 15,
  PU = 16,
  TR = 17
};

constexpr int kPlayer = 3;

// One list item without text. Plans pass a code and its argument; armies passes an army number as
// the code.
OrderItem entry(int code, int argument = 0) {
  return OrderItem{static_cast<int16_t>(code), static_cast<int16_t>(argument), std::nullopt};
}
OrderItem say(const char* words) { return OrderItem{SA, 0, std::string(words)}; }
// Keeps order and duplicates: {1, 1, 6} becomes three items.
OrderList armies(std::initializer_list<int> numbers) {
  OrderList list;
  for (int a : numbers) list.push_back(entry(a));
  return list;
}

// Packs a province into one number, the column times 30 plus the row: (12, 6) becomes 366. The
// largest on this map, (29, 14), is 884 and fits the 16-bit target.
int province(int col, int row) { return col * 30 + row; }

// Readies a record for the calls below by setting its range of phases and clearing each phase to
// no order. It returns the same record, not a copy, so edits reach the document.
CharacterOrders& fresh(CharacterOrders& record, int first = 0) {
  record.firstPhase = static_cast<int8_t>(first);
  record.lastPhase = 4;
  for (int p = 0; p < vorda::kPhaseCount; ++p) vorda::setNoOrder(record, p);
  return record;
}

// Writes the three numbers of phase p, 0 to 4, and leaves the attachment alone; a list, an extra
// value or nested orders are added separately.
void order(CharacterOrders& record, int p, int action, int target, int detail = 0) {
  record.action[p] = static_cast<int16_t>(action);
  record.target[p] = static_cast<int16_t>(target);
  record.detail[p] = static_cast<int16_t>(detail);
}

// In the calls below, kind 2 goes with lists of plan entries and 0 or 1 with lists of armies; kind
// 3 is set by hand beside an extra value.
void orderWithList(CharacterOrders& record, int p, int action, int target, int detail, OrderList list, int kind) {
  order(record, p, action, target, detail);
  record.attachment[p].list = std::move(list);
  record.attachment[p].listKind = static_cast<uint8_t>(kind);
}

// A character brought into play in phase p, standing where the order was given.
CharacterOrders& bringIn(CVordaDoc& doc, CharacterOrders& record, int p, int character) {
  // The place is worked out from the record as it stands now, so the giver's moves in earlier
  // phases must be entered before this call.
  const vorda::MapPosition at = vorda::positionAtPhase(doc, record, character, p);
  CharacterOrders* nested = vorda::createNestedOrders(record, p, at.col, at.row);
  record.attachment[p].listKind = 1;
  return *nested;
}

void thisTurnsOrders(CVordaDoc& doc) {
  auto& orders = doc.charOrders;
  CharacterOrders& king = fresh(orders[3]);
  order(king, 0, MO, province(12, 6));
  orderWithList(king, 1, RE, 255, 0, armies({1, 1, 6}), 1);
  order(king, 2, DE, province(12, 6));
  order(king, 3, SP, province(13, 7));
  orderWithList(king, 4, DI, 0, 0, armies({4}), 0);
  king.specialPlan = {entry(CA, 3), entry(FL)};
  // One bit for each kingdom: 5 and 9, the two allies of the demo, give 32 + 512 = 544.
  doc.treatMask[kPlayer] = (1u << 5) | (1u << 9);
  doc.breakMask[kPlayer] = 1u << 1;
  doc.kingVote[kPlayer] = 31000;

  CharacterOrders& anselm = fresh(orders[30]);
  order(anselm, 0, USE, 22, 53);
  // Character 53 gets orders inside Anselm's record, attached to the phase 0 order that names her,
  // and they begin in phase 1.
  CharacterOrders& risen = bringIn(doc, anselm, 0, 53);
  order(risen, 1, MO, province(12, 7));
  order(risen, 2, EX, province(12, 7));
  order(risen, 4, DE, province(12, 7));
  order(anselm, 1, CAST, 2, province(12, 6));
  order(anselm, 3, PR, 5);
  anselm.specialPlan = {entry(CA, 3), say("Peace be with you, traveller"), entry(FL)};

  CharacterOrders& wulfgar = fresh(orders[31]);
  orderWithList(wulfgar, 0, SE, 20, 0, {entry(ME), entry(ST), entry(FL)}, 2);
  orderWithList(wulfgar, 1, PI, 0, 0, armies({9}), 0);
  orderWithList(wulfgar, 2, LE, 0, 255, armies({5, 6}), 0);
  order(wulfgar, 3, MO, province(12, 8));
  order(wulfgar, 4, GIVE, 21, 34);
  // An extra value in place of a list; the same pair of lines is used for Hild's phase 1.
  wulfgar.attachment[4].extra = 50;
  wulfgar.attachment[4].listKind = 3;

  CharacterOrders& quill = fresh(orders[32]);
  order(quill, 0, SP, province(10, 6));
  order(quill, 1, USE, 23, 51);
  CharacterOrders& charmed = bringIn(doc, quill, 1, 51);
  order(charmed, 2, MO, province(10, 5));
  order(charmed, 4, DE, province(10, 5));
  order(quill, 2, TR, 50);
  orderWithList(quill, 3, EN, 52, 0, {entry(TA), say("Your king would speak with you"), entry(GI, 255)}, 2);

  CharacterOrders& thorvald = fresh(orders[33]);
  order(thorvald, 0, HI, 60, 2);
  // Orders nested two deep: 60 sits in Thorvald's record and 61 in that of 60. The move of 60 in
  // phase 1 is entered before 61 is brought in, so 61 is placed with that move taken into account.
  CharacterOrders& hero = bringIn(doc, thorvald, 0, 60);
  order(hero, 1, MO, province(14, 8));
  order(hero, 2, HI, 61, 1);
  CharacterOrders& second = bringIn(doc, hero, 2, 61);
  order(second, 3, EX, province(14, 8));
  order(hero, 4, DE, province(14, 8));
  order(thorvald, 1, MO, province(14, 8));
  // Phase 4 is the last, so 62 would have no later phase for orders of his own and is not brought
  // in.
  order(thorvald, 4, HI, 62, 3);

  CharacterOrders& saeward = fresh(orders[34]);
  order(saeward, 0, PR, 3);
  order(saeward, 1, PR, 3);
  orderWithList(saeward, 2, PU, 50, 0, {entry(FI), entry(ME)}, 2);
  order(saeward, 3, DE, province(12, 7));

  CharacterOrders& hild = fresh(orders[35]);
  order(hild, 0, CAST, 14, 50);
  order(hild, 1, CAST, 16, province(10, 8));
  hild.attachment[1].extra = 4;
  hild.attachment[1].listKind = 3;
  order(hild, 2, CAST, 12, 52);
  order(bringIn(doc, hild, 2, 52), 3, MO, province(10, 7));
  hild.specialPlan = {entry(CA, 15), entry(FL)};

  CharacterOrders& cedric = fresh(orders[36]);
  order(cedric, 0, MO, province(11, 6));
  order(cedric, 1, DE, province(11, 6));
  order(cedric, 2, EX, province(11, 6));
  order(cedric, 3, USE, 24, 0);

  // The one record that starts at phase 1; its phase 0 stays without an order.
  CharacterOrders& elfrida = fresh(orders[37], 1);
  order(elfrida, 1, CAST, 10, province(14, 6));
  order(elfrida, 2, CAST, 33, province(14, 6));
  order(elfrida, 3, CAST, 18, 21);
  order(elfrida, 4, CAST, 31, 23);

  CharacterOrders& osric = fresh(orders[38]);
  order(osric, 0, MO, province(13, 8));
  order(osric, 1, EX, province(13, 8));
  order(osric, 2, MO, province(14, 8));
  order(osric, 3, EX, province(14, 8));
  order(osric, 4, MO, province(15, 8));

  CharacterOrders& grimbald = fresh(orders[39]);
  order(grimbald, 0, CAST, 4, 0);
  order(grimbald, 1, CAST, 6, province(15, 6));
  grimbald.specialPlan = {entry(CA, 7),
                          say("Kneel before the lord of the barrow, mortal, or join the host that marches beneath "
                              "his banner"),
                          entry(CA, 20),
                          entry(US, 9),
                          entry(GI, 255),
                          entry(ST),
                          entry(FI),
                          entry(ME),
                          entry(FL)};

  // Leaves this character with no order in all five phases.
  fresh(orders[40]);
}

// Works on the same document, so it must wait until the text of this turn's file has been made.
// fresh clears the phases of all twelve characters before the few old orders go in.
void lastTurnsOrders(CVordaDoc& doc) {
  auto& orders = doc.charOrders;
  for (int k : {3, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40}) fresh(orders[k]);
  orders[3].specialPlan = {entry(CA, 3), entry(ME), entry(FL)};
  order(orders[3], 0, MO, province(11, 6));
  orders[31].specialPlan = {entry(ME), entry(ST), entry(FL)};
  order(orders[31], 2, MO, province(11, 7));
  orders[34].specialPlan = {entry(FI), entry(ME), say("Stand aside!")};
  orders[39].specialPlan = {entry(CA, 7), say("Bow before the dark"), entry(FL)};
  // Assigns the whole mask, so of the two bits set for this turn only that of kingdom 5 remains.
  doc.treatMask[kPlayer] = 1u << 5;
}

// Binary mode keeps the line endings exactly as the text has them on every platform, and an older
// file is emptied first.
bool writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda-make-demo-moves DEMO-FOLDER\n");
    return 2;
  }
  const std::string folder = std::string(argv[1]) + "/";
  QuietHost host;
  auto turn = std::make_unique<CVordaDoc>();
  std::ifstream in(folder + "XK7T12.K3", std::ios::binary);
  turn->pathName = folder + "XK7T12.K3";
  // The turn file must already be in the folder. The stream is tested first, so the reader is not
  // called when the file did not open.
  if (!in || !vorda::readTurnFile(*turn, in, host)) return 1;
  thisTurnsOrders(*turn);
  // Runs once all orders are in and before the text is made, as nested records depend on the
  // orders around them.
  vorda::placeNestedOrders(*turn);
  const bool thisTurn = writeFile(folder + "AK7T12.K3", vorda::movesFileText(*turn, kPlayer, "AK7T12.K3"));
  lastTurnsOrders(*turn);
  const bool lastTurn = writeFile(folder + "AK7T11.K3", vorda::movesFileText(*turn, kPlayer, "AK7T11.K3"));
  // Both files are attempted even if the first one fails; the exit code is 0 only when both were
  // written.
  return thisTurn && lastTurn ? 0 : 1;
}

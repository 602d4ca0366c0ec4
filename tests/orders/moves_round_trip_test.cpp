// Random orders written to a Moves file and read back give the same records, in every size class.
#include <gtest/gtest.h>

#include <random>
#include <sstream>

#include "core/cformat.h"
#include "orders/moves_reader.h"
#include "orders/moves_writer.h"
#include "orders/order_fixture.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

// Fills a record from one seeded engine: fill sets the phase span and special plan, phase draws an
// order for each active phase, and plan, numbers and nested add what the order carries. The picks
// share the engine, so adding or moving one changes the records that follow for the same seed.
class OrderGenerator {
 public:
  OrderGenerator(const CVordaDoc& doc, unsigned seed) : doc_(doc), random_(seed) {}

  // A negative firstPhase may go with a last phase from -1 to 4; otherwise the last phase is not
  // before the first. The phases are cleared before the active ones are drawn.
  void fill(CharacterOrders& record, int firstPhase, int depth) {
    record.firstPhase = static_cast<int8_t>(firstPhase);
    record.lastPhase = static_cast<int8_t>(firstPhase < 0 ? pick(-1, 4) : pick(firstPhase, 4));
    record.specialPlan = plan(false);
    for (int p = 0; p < kPhaseCount; ++p) setNoOrder(record, p);
    const PhaseSpan span = activePhases(record);
    for (int p = span.first; p <= span.last; ++p) phase(record, p, depth);
  }

 private:
  // mt19937 gives the same numbers everywhere, but another standard library may map them
  // differently in uniform_int_distribution, so a seed's orders can differ between platforms.
  int pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }

  std::string words() {
    static const char* const kWords[] = {"I", "yield", "to", "the", "lord", "of", "Vorda,", "friend!", "gold?", "42"};
    std::string text = kWords[pick(0, 9)];
    const size_t length = static_cast<size_t>(pick(1, 128));
    while (text.size() < length) text += std::string(" ") + kWords[pick(0, 9)];
    // The last word may run past the limit: 127 characters plus " to" make 130, and the cut to 128
    // leaves a blank at the end, which plan removes.
    return text.substr(0, 128);
  }

  OrderList plan(bool search) {
    OrderList list;
    const int entries = pick(0, 7);
    int previous = -1;
    while (static_cast<int>(list.size()) < entries) {
      OrderItem item{static_cast<int16_t>(pick(0, 13)), 0, std::nullopt};
      if (item.value == 7 && previous == 7) continue;  // a repeated steal reads as one
      if (item.value == 0) item.argument = static_cast<int16_t>(pick(0, 34));
      if (item.value == 1 || item.value == 5) item.argument = static_cast<int16_t>(pick(search ? 1 : 0, 255));
      if (item.value == 4) {
        item.text = words();
        if (item.text->back() == ' ') item.text->pop_back();
      }
      previous = item.value;
      list.push_back(item);
    }
    return list;
  }

  OrderList numbers() {
    OrderList list;
    // One list in five is the single number 255, the value the army lists give to ALL. The others
    // hold 1 to 12 numbers, so the result is never empty.
    if (chance(20)) return {OrderItem{255, 0, std::nullopt}};
    for (int i = pick(1, 12); i > 0; --i) list.push_back(OrderItem{static_cast<int16_t>(pick(0, 400)), 0, {}});
    return list;
  }

  void nested(CharacterOrders& record, int p, int depth) {
    // A nested record starts one phase after its order, so an order in the last phase gets none.
    // This also ends the recursion through fill and phase.
    if (p >= kPhaseCount - 1) return;
    CharacterOrders* hero = createNestedOrders(record, p, 0, 0);
    fill(*hero, p + 1, depth + 1);
  }

  void phase(CharacterOrders& record, int p, int depth) {
    const int action = pick(0, 23);
    record.action[p] = static_cast<int16_t>(action);
    record.target[p] = static_cast<int16_t>(pick(-32768, 32767));
    record.detail[p] = static_cast<int16_t>(pick(-32768, 32767));
    PhaseAttachment& attachment = record.attachment[p];
    switch (action) {
      case 2:
      case 11:
      case 16:
        if (chance(85)) attachment.list = plan(action == 2);
        // An order without a plan is written with a bare -1, just as an empty plan would be.
        // describe prints the two differently, so an empty list must not stay in the record.
        if (attachment.list && attachment.list->empty()) attachment.list.reset();
        attachment.listKind = 2;
        break;
      case 3:
      case 4:
      case 7:
      case 8:
        attachment.list = numbers();
        attachment.listKind = action == 3 ? 1 : 0;
        break;
      case 5:
        attachment.listKind = 1;
        nested(record, p, depth);
        break;
      case 9:
      case 10: {
        // The random target gives way to a spell number for 9 or a treasure number for 10.
        // Treasures 0 to 12 are the ones checkRoundTrip gives a type.
        record.target[p] = static_cast<int16_t>(action == 9 ? pick(0, 36) : pick(0, 12));
        const int spell = orderSpell(doc_, action, record.target[p]);
        if (spell == kSpellIllusoryTerrain) {
          attachment.extra = static_cast<uint8_t>(pick(0, 255));
          attachment.listKind = 3;
        } else if (spellBringsCharacter(spell)) {
          attachment.listKind = 1;
          nested(record, p, depth);
        }
        break;
      }
      case 14:
        attachment.extra = static_cast<uint8_t>(pick(0, 255));
        attachment.listKind = 3;
        break;
      default:
        break;
    }
  }

  const CVordaDoc& doc_;
  std::mt19937 random_;
};

// What the Moves file carries of a record, as text, so that a difference shows where it is.
std::string describe(const CharacterOrders& record) {
  auto list = [](const OrderList& items) {
    std::string text = "[";
    for (const OrderItem& item : items) {
      text += cformat("%d/%d", item.value, item.argument);
      if (item.text) text += "'" + *item.text + "'";
      text += " ";
    }
    return text + "]";
  };
  std::string text = cformat("AP %d %d SP %s", record.firstPhase, record.lastPhase, list(record.specialPlan).c_str());
  const PhaseSpan span = activePhases(record);
  for (int p = span.first; p <= span.last; ++p) {
    const PhaseAttachment& attachment = record.attachment[p];
    text += cformat(" | P%d %d %d %d kind %d extra %d", p, record.action[p], record.target[p], record.detail[p],
                    attachment.listKind, attachment.extra);
    if (attachment.list) text += " list " + list(*attachment.list);
    if (attachment.nested) text += " { " + describe(*attachment.nested) + " }";
  }
  return text;
}

void checkRoundTrip(int sizeClass, unsigned seed) {
  auto written = test::makeOrdersDoc(sizeClass);
  const int extra[] = {12, 50, 77, 99};
  for (int k : extra) test::addPlayerCharacter(*written, k, "Extra", 1, 1);
  // The types run 15, 17 and so on up to 39. Treasure 6 gets 27, which casts Charm and so brings a
  // nested record.
  for (int t = 0; t <= 12; ++t) written->treasureType[t] = static_cast<int16_t>(15 + 2 * t);
  OrderGenerator generate(*written, seed);
  for (int i = 0; i < written->myCharacterCount; ++i) {
    // Seeds divisible by 7, 21 of the 150, start the records at phase -1.
    generate.fill(written->charOrders[written->myCharacters[i]], seed % 7 == 0 ? -1 : 0, 0);
  }
  // The product wraps at 32 bits and spreads a small seed over the mask. Seed 1 gives 2654435761
  // here and 0xFFFFFFFE in breakMask; both have the top bit set, so the file shows them as
  // negative numbers.
  written->treatMask[test::kFixtureKing] = seed * 2654435761u;
  written->breakMask[test::kFixtureKing] = ~seed;
  written->kingVote[test::kFixtureKing] = static_cast<int16_t>(seed % 40);
  written->kingGender[test::kFixtureKing] = seed % 2 ? 'F' : 'M';
  placeNestedOrders(*written);

  auto read = test::makeOrdersDoc(sizeClass);
  for (int k : extra) test::addPlayerCharacter(*read, k, "Extra", 1, 1);
  // Reading needs the same types: the spell behind an order with action 10 decides whether an
  // extra number, a nested record or nothing follows it.
  read->treasureType = written->treasureType;
  test::RecordingHost host;
  std::istringstream in(movesFileText(*written, test::kFixtureKing, "AK1T1.K3"));
  readMovesFile(*read, test::kFixtureKing, in, MovesReadMode::Normal, host);

  EXPECT_TRUE(host.messages.empty());
  EXPECT_EQ(read->treatMask[test::kFixtureKing], written->treatMask[test::kFixtureKing]);
  EXPECT_EQ(read->breakMask[test::kFixtureKing], written->breakMask[test::kFixtureKing]);
  EXPECT_EQ(read->kingVote[test::kFixtureKing], written->kingVote[test::kFixtureKing]);
  EXPECT_EQ(read->kingGender[test::kFixtureKing], written->kingGender[test::kFixtureKing]);
  for (int i = 0; i < written->myCharacterCount; ++i) {
    const int k = written->myCharacters[i];
    EXPECT_EQ(describe(read->charOrders[k]), describe(written->charOrders[k]))
        << "size class " << sizeClass << ", seed " << seed << ", character " << k;
  }
}

TEST(MovesRoundTrip, RandomOrdersReadBackAsWritten) {
  for (int sizeClass : {3, 4, 5}) {
    for (unsigned seed = 1; seed <= 150; ++seed) checkRoundTrip(sizeClass, seed);
  }
}

}  // namespace
}  // namespace vorda

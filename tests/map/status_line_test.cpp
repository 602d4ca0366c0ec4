/*
 * Checks the short text of a single phase's order and the status line that joins such texts behind
 * a character's name and number. The action code decides how target and detail are read: as a
 * province, a character, a spell, a treasure or not at all.
 */
#include "map/status_line.h"

#include <gtest/gtest.h>

#include "map_test_document.h"

namespace vorda {
namespace {

using test::makeMapDocument;

struct ShortCase {
  int16_t action;
  int16_t target;
  int16_t detail;
  const char* expected;
};

// Province codes with base 20: 43 is column 2, row 3, shown "0304".
TEST(StatusLine, ShortTextOfEachKindOfOrder) {
  // For action 10 the target is a treasure number, and the type stored here decides how the detail
  // is read: 70 is a character for treasure 7, 43 a province for treasure 8, and treasure 9
  // ignores it.
  auto doc = makeMapDocument();
  doc->treasureType[7] = 27;  // casts Charm (12)
  doc->treasureType[8] = 16;  // casts Part Sea (1)
  doc->treasureType[9] = 60;  // casts nothing the status line names
  const ShortCase cases[] = {
      {19, 0, 0, "??"},         {0, 43, 0, "MO 0304"}, {1, 43, 0, "EX 0304"},     {13, 43, 0, "SP 0304"},
      {15, 43, 0, "DE 0304"},   {3, 255, 0, "RE GC"},  {3, 12, 0, "RE for 12"},   {4, 0, 0, "DI ..."},
      {8, 0, 0, "PI ..."},      {7, 0, 255, "LE GC"},  {7, 0, 14, "LE to 14"},    {9, 13, 70, "CA OR 70"},
      {9, 2, 43, "CA BL 0304"}, {9, 4, 0, "CA SK"},    {10, 7, 70, "US-7 CH 70"}, {10, 8, 43, "US-8 PA 0304"},
      {10, 9, 43, "US-9"},      {12, 14, 0, "PR SA"},  {2, 30, 0, "SE 30"},       {5, 70, 2, "HI 70"},
      {17, 70, 0, "TR 70"},     {21, 5, 0, "MA 5"},    {24, 5, 0, "SQ"},          {-1, 0, 0, "??"},
      {0, -1, 0, "MO 0100"},
  };
  for (const ShortCase& c : cases) {
    CharacterOrders record;
    record.action[1] = c.action;
    record.target[1] = c.target;
    record.detail[1] = c.detail;
    EXPECT_EQ(phaseShortText(*doc, record, 1), c.expected) << c.action << " " << c.target << " " << c.detail;
  }
}

TEST(StatusLine, NameNumberAndThePhasesTheRecordActsIn) {
  auto doc = makeMapDocument();
  setSlotText(doc->charName[12], "Aldo");
  CharacterOrders record;
  record.firstPhase = 1;
  record.lastPhase = 3;
  record.action = {0, 0, 19, 12, 19};
  record.target = {0, 43, 0, 3, 0};
  EXPECT_EQ(characterStatusText(*doc, 12, record), "Aldo(12): MO 0304 // ?? // PR AR");
  // A first phase of -1 means no phases, whatever the last phase says, but the name stays.
  record.firstPhase = -1;
  EXPECT_EQ(characterStatusText(*doc, 12, record), "Aldo(12): ");
  EXPECT_EQ(characterStatusText(*doc, 254, record), "");
}

}  // namespace
}  // namespace vorda

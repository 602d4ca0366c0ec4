/*
 * Checks that a commander number is read from the start of a text, with 0 for unreadable text, and
 * that 253 is accepted but 254 refused.
 */
#include "battle/commander_number.h"

#include <gtest/gtest.h>

namespace vorda {
namespace {

TEST(CommanderNumber, ReadsLikeAtoi) {
  struct Case {
    const char* text;
    int number;
  };
  // A number too long for int stops at 1000000000.
  for (const Case& c : {Case{"", 0}, Case{"abc", 0}, Case{"7x", 7}, Case{" 12", 12}, Case{"-3", -3}, Case{"+4", 4},
                        Case{"254", 254}, Case{"0042", 42}, Case{"99999999999999", 1000000000}}) {
    EXPECT_EQ(commanderNumber(c.text), c.number) << '"' << c.text << '"';
  }
  EXPECT_TRUE(isCommanderNumber(0));
  EXPECT_TRUE(isCommanderNumber(253));
  EXPECT_FALSE(isCommanderNumber(254));
  EXPECT_FALSE(isCommanderNumber(-1));
}

}  // namespace
}  // namespace vorda

/*
 * Checks how typed order entries become values: plain numbers, numbers held to a range, province
 * numbers matched to the fixture's map, and free text stripped of characters it may not hold.
 */
#include "orders/order_entry_text.h"

#include <gtest/gtest.h>

#include "orders/order_fixture.h"

namespace vorda {
namespace {

TEST(TypedNumbers, NeedDigitsAndFitTheirField) {
  struct Case {
    const char* typed;
    std::optional<int32_t> number;
  };
  // Leading spaces, a sign and trailing letters are accepted, but no digit means no number. A
  // number too long for 32 bits ends at the nearest limit.
  for (const Case& c : {Case{"12", 12}, Case{"  12th", 12}, Case{"+7", 7}, Case{"-3", -3}, Case{"", std::nullopt},
                        Case{"-", std::nullopt}, Case{"GC", std::nullopt}, Case{"99999999999", INT32_MAX},
                        Case{"-99999999999", INT32_MIN}}) {
    EXPECT_EQ(readEntryNumber(c.typed), c.number) << c.typed;
  }
  // The ranged reader refuses 32768 instead of lowering it to 32767.
  EXPECT_EQ(readEntryNumberIn("32767", 0, INT16_MAX), std::optional<int16_t>(32767));
  EXPECT_EQ(readEntryNumberIn("32768", 0, INT16_MAX), std::nullopt);
}

TEST(TypedNumbers, AProvinceNumberMustLieOnTheMap) {
  auto doc = test::makeOrdersDoc();  // columns 0..9, rows 0..8, code base 20
  struct Case {
    const char* typed;
    std::optional<int16_t> code;
  };
  // "1009" is column 10, row 9 counted from one, so 9 * 20 + 8 = 188; "1010" needs row index 9,
  // past the last row, 8.
  for (const Case& c : {Case{"0101", 0}, Case{"1009 Far", int16_t{9 * 20 + 8}}, Case{"1010", std::nullopt},
                        Case{"1109", std::nullopt}, Case{"0001", std::nullopt}, Case{"0100", std::nullopt},
                        Case{"abcd", std::nullopt}, Case{"-101", std::nullopt}}) {
    EXPECT_EQ(readProvinceCode(*doc, c.typed), c.code) << c.typed;
  }
}

TEST(TypedText, LineEndsAndTheEndOfFileMarkAreRefused) {
  EXPECT_EQ(withoutRefusedCharacters("a\rb\nc\x1A"
                                     "d"),
            "abcd");
  EXPECT_EQ(withoutRefusedCharacters("I yield, gladly!"), "I yield, gladly!");
}

}  // namespace
}  // namespace vorda

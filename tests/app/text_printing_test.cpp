/*
 * Checks the arithmetic that splits a report into columns and pages and scales its font, with no
 * printer involved.
 */
#include "app/text_printing.h"

#include <gtest/gtest.h>

namespace vorda::app {
namespace {

TEST(TextPrintingTest, TwoColumnsHalveThePagesOfALongReport) {
  // A 2400 x 3300 page with 28-unit lines holds 117 lines a column.
  const TextPageLayout narrow = textPageLayout(200, 3300, 2400, 28, 1500);
  // Two columns of 1100 fit into 2400, giving 2 x 117 = 234 places for 200 lines.
  const TextPageLayout wide = textPageLayout(200, 3300, 2400, 28, 1100);
  EXPECT_EQ(narrow.columns, 1);
  EXPECT_EQ(narrow.linesPerPage, 117);
  EXPECT_EQ(narrow.pageCount, 2);
  EXPECT_EQ(wide.columns, 2);
  EXPECT_EQ(wide.pageCount, 1);
}

TEST(TextPrintingTest, APageHoldsAtLeastOneLine) {
  // 20 / 28 would give no line at all, and the page count would have nothing to divide by.
  const TextPageLayout layout = textPageLayout(3, 20, 2400, 28, 5000);
  EXPECT_EQ(layout.linesPerPage, 1);
  EXPECT_EQ(layout.pageCount, 3);
}

TEST(TextPrintingTest, PrintFontFollowsTheTextScale) {
  EXPECT_EQ(printFontHeight(14, 2.0), 28);
  EXPECT_EQ(printFontHeight(14, 1.25), 18);  // 17.5 rounds up
  EXPECT_EQ(printFontHeight(14, 0.1), 1);
}

}  // namespace
}  // namespace vorda::app

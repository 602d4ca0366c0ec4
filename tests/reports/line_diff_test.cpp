/*
 * Compares two lists of lines and pins down the resulting edit list, the splitting of text into
 * lines, and the readable summary of changes. Short cases are flattened by a helper into one
 * string, so a failure shows the whole edit script at once. The summary cases feed the edit list
 * straight into the text form, so they depend on both steps.
 */
#include "reports/line_diff.h"

#include <gtest/gtest.h>

namespace vorda {
namespace {

// The diff written out as one mark a line: "=a", "-b", "+c".
std::string marks(const std::vector<DiffLine>& diff) {
  std::string out;
  for (const DiffLine& line : diff) {
    out += line.mark == DiffMark::Same ? '=' : line.mark == DiffMark::Added ? '+' : '-';
    // The space follows each entry, the last one too, so expected strings end in a space and an
    // empty diff gives "".
    out += line.text + " ";
  }
  return out;
}

std::vector<std::string> lines(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

TEST(LineDiff, MarksKeptRemovedAndAddedLines) {
  struct Case {
    const char* name;
    std::vector<std::string> before;
    std::vector<std::string> after;
    const char* expected;
  } cases[] = {
      {"equal", lines({"a", "b"}), lines({"a", "b"}), "=a =b "},
      {"both empty", {}, {}, ""},
      {"all new", {}, lines({"a"}), "+a "},
      {"all gone", lines({"a"}), {}, "-a "},
      {"a changed line: removed before added", lines({"a", "b", "c"}), lines({"a", "B", "c"}), "=a -b +B =c "},
      {"inserted in the middle", lines({"a", "c"}), lines({"a", "b", "c"}), "=a +b =c "},
      {"the common lines are kept", lines({"x", "a", "y", "b"}), lines({"a", "z", "b", "w"}), "-x =a -y +z =b +w "},
      {"repeated lines", lines({"a", "a", "b"}), lines({"a", "b", "b"}), "=a -a +b =b "},
  };
  for (const Case& c : cases) EXPECT_EQ(marks(diffLines(c.before, c.after)), c.expected) << c.name;
}

TEST(LineDiff, LongTextsAreComparedQuicklyAndStillTruly) {
  // Two texts of 5000 different lines each: far too big for the exact diff, so every line shows as changed.
  std::vector<std::string> before, after;
  for (int i = 0; i < 5000; ++i) {
    before.push_back("old " + std::to_string(i));
    after.push_back("new " + std::to_string(i));
  }
  // The shared first line must survive as Same even when the rest is too big to match: 1 kept +
  // 5000 removed + 5000 added = 10001 entries.
  before.insert(before.begin(), "same");
  after.insert(after.begin(), "same");
  const std::vector<DiffLine> diff = diffLines(before, after);
  ASSERT_EQ(diff.size(), 10001u);
  EXPECT_EQ(diff.front().mark, DiffMark::Same);
  EXPECT_EQ(diff[1].mark, DiffMark::Removed);
  EXPECT_EQ(diff.back().mark, DiffMark::Added);
}

TEST(LineDiff, SplitsOnLineFeedsAndDropsTheCarriageReturns) {
  EXPECT_EQ(splitTextLines("a\r\nb\nc"), lines({"a", "b", "c"}));
  // A closing line feed ends its line without opening another, so two line ends give two lines,
  // the second empty.
  EXPECT_EQ(splitTextLines("a\r\n\r\n"), lines({"a", ""}));
  EXPECT_EQ(splitTextLines("a\rb\r\n"), lines({"a\rb"})) << "a lone CR stays in its line";
  EXPECT_TRUE(splitTextLines("").empty());
}

TEST(LineDiff, TheTextShowsEachChangeWithItsContext) {
  std::vector<std::string> before;
  for (int i = 1; i <= 12; ++i) before.push_back(std::to_string(i));
  std::vector<std::string> after = before;
  after[1] = "two";
  after[10] = "eleven";
  EXPECT_EQ(diffText(diffLines(before, after)),
            lines({"  1", "- 2", "+ two", "  3", "  4", "...", "  9", "  10", "- 11", "+ eleven", "  12"}));
  EXPECT_TRUE(diffText(diffLines(before, before)).empty());
}

}  // namespace
}  // namespace vorda

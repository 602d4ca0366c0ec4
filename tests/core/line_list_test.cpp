/*
 * Checks a list of text lines that share one character buffer. Each test changes a list and
 * compares it with plain strings, mostly through linesOf(), which copies the lines out by
 * iteration. Growth, replacement, resizing and equality must all keep the line boundaries right.
 */
#include "core/line_list.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

namespace vorda {
namespace {

std::vector<std::string> linesOf(const LineList& list) { return {list.begin(), list.end()}; }

TEST(LineList, KeepsEachLineWhileTheBufferGrows) {
  LineList list;
  std::vector<std::string> expected;
  // Lengths run from 0 to 89 and start over, so empty lines fall among the long ones; about 88,000
  // characters in all force the buffer to grow.
  for (int i = 0; i < 2000; ++i) {
    expected.push_back(std::string(static_cast<size_t>(i % 90), static_cast<char>('a' + i % 26)));
    list.push_back(expected.back());
  }
  // The length 10 is given because a plain literal would end at the NUL, after three characters.
  list.push_back(std::string_view("nul\0inside", 10));
  expected.emplace_back("nul\0inside", 10);
  list.push_back("");
  expected.emplace_back();
  ASSERT_EQ(list.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(list[i], expected[i]) << i;
  EXPECT_EQ(linesOf(list), expected) << "iteration gives the same lines in order";
}

TEST(LineList, ReplaceResizeAndClearTouchOnlyTheirLines) {
  LineList list{"one", "two", "three"};
  // The new text is longer than "two" and must not run into "three".
  list.replace(1, "a longer second line");
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"one", "a longer second line", "three"}));
  list.resize(5);
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"one", "a longer second line", "three", "", ""}));
  list.replace(4, "last");
  // Shrinking drops "last" too, so the next line added becomes the third.
  list.resize(2);
  list.push_back("after");
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"one", "a longer second line", "after"}));
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back("again");
  EXPECT_EQ(linesOf(list), (std::vector<std::string>{"again"}));
}

// Two lists are compared line by line: where their characters lie in the buffer does not count.
TEST(LineList, EqualityComparesTheLines) {
  LineList replaced{"x", "old", "z"};
  // After this the list reads x, y, z, but its buffer has held "old" as well.
  replaced.replace(1, "y");
  struct Case {
    const char* name;
    LineList other;
    bool equal;
  };
  // In the final case both lists join to "xyz", so only the line ends tell them apart.
  const Case cases[] = {
      {"the same lines laid out afresh", {"x", "y", "z"}, true},
      {"one line differs", {"x", "old", "z"}, false},
      {"one line fewer", {"x", "y"}, false},
      {"one line more", {"x", "y", "z", ""}, false},
      {"the characters run on across a line end", {"xy", "z"}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(replaced == c.other, c.equal) << c.name;
    EXPECT_EQ(c.other == replaced, c.equal) << c.name;
  }
  EXPECT_TRUE(LineList() == LineList{});
}

}  // namespace
}  // namespace vorda

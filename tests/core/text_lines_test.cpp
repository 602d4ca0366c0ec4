#include "core/text_lines.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {
namespace {

// Each line read must say truly whether it holds a CR: the readers that drop them look only where it says so.
std::vector<std::string> readLines(TextLineReader& reader, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::string line;
  while (reader.next(line, maxChars)) {
    EXPECT_EQ(reader.lineHoldsCarriageReturn(), line.find('\r') != std::string::npos) << "line " << lines.size();
    lines.push_back(line);
  }
  return lines;
}

// The same through the form that gives views; each view must hold until the next line is asked for.
std::vector<std::string> viewLines(TextLineReader& reader, std::size_t maxChars) {
  std::vector<std::string> lines;
  std::string_view line;
  while (reader.next(line, maxChars)) {
    EXPECT_EQ(reader.lineHoldsCarriageReturn(), line.find('\r') != std::string_view::npos) << "line " << lines.size();
    lines.emplace_back(line);
  }
  EXPECT_TRUE(line.empty()) << "the end leaves no line";
  return lines;
}

// The lines of the bytes read from a stream; a reader of the same bytes in memory must find the same lines, and
// so must both readers when they give views.
std::vector<std::string> readAll(const std::string& bytes, std::size_t maxChars) {
  std::istringstream in(bytes);
  TextLineReader fromStream(in);
  TextLineReader inMemory{std::string_view(bytes)};
  const std::vector<std::string> lines = readLines(fromStream, maxChars);
  EXPECT_EQ(readLines(inMemory, maxChars), lines) << "read in memory";
  std::istringstream again(bytes);
  TextLineReader viewsFromStream(again);
  TextLineReader viewsInMemory{std::string_view(bytes)};
  EXPECT_EQ(viewLines(viewsFromStream, maxChars), lines) << "views of a stream";
  EXPECT_EQ(viewLines(viewsInMemory, maxChars), lines) << "views in memory";
  return lines;
}

TEST(TextLineReader, ReadsDosTextModeLines) {
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"crlf and lf both end a line", "one\r\ntwo\nthree\r\n", {"one", "two", "three"}},
      {"a last line without a line end counts", "one\r\nlast", {"one", "last"}},
      {"empty lines are lines", "\r\n\r\nx\r\n", {"", "", "x"}},
      {"ctrl-z ends the file", "one\r\ntw\x1Ao\r\nnever\r\n", {"one", "tw"}},
      {"ctrl-z right after a line end adds nothing", "one\r\n\x1A", {"one"}},
      {"a lone cr stays in the line", "a\rb\r\nc\r", {"a\rb", "c\r"}},
      {"a cr before a doubled lf", "a\r\r\n", {"a\r"}},
      {"nul bytes are characters", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
      {"an empty file has no line", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(readAll(c.bytes, 100), c.lines) << c.name;
}

TEST(TextLineReader, LongLinesKeepTheirStartAndPassOverTheRest) {
  EXPECT_EQ(readAll("abcdefgh\r\nxy\r\n", 3), (std::vector<std::string>{"abc", "xy"}));
  const std::string huge(1 << 20, 'q');
  const auto lines = readAll(huge + "\r\nend", 1023);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], std::string(1023, 'q'));
  EXPECT_EQ(lines[1], "end");
}

// The reader takes the file in chunks: a CR LF, a lone CR or a Ctrl-Z must read the same wherever a chunk ends.
TEST(TextLineReader, LineEndsReadTheSameAtEveryPlaceInTheFile) {
  for (std::size_t n = 4000; n <= 8300; n += (n >= 4090 && n <= 4100) || (n >= 8186 && n <= 8196) ? 1 : 97) {
    const std::string start(n, 'x');
    EXPECT_EQ(readAll(start + "\r\nnext\r\n", 10000), (std::vector<std::string>{start, "next"})) << n;
    EXPECT_EQ(readAll(start + "\rb\r\n", 10000), (std::vector<std::string>{start + "\rb"})) << n;
    EXPECT_EQ(readAll(start + "\x1Anever", 10000), (std::vector<std::string>{start})) << n;
  }
}

TEST(TextLineReader, RemoveCarriageReturnsTakesEveryOne) {
  std::string line = "\ra\rb\r";
  removeCarriageReturns(line);
  EXPECT_EQ(line, "ab");
}

}  // namespace
}  // namespace vorda

#include "reports/character_report_line.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <string>
#include <vector>

namespace vorda::report {
namespace {

// What the C library writes, the reference the report's fields must equal byte for byte.
template <typename... Args>
std::string libraryText(const char* format, Args... args) {
  char buffer[1024];
  const int size = std::snprintf(buffer, sizeof buffer, format, args...);
  return size < 0 ? std::string() : std::string(buffer, static_cast<size_t>(size));
}

std::string written(void (*write)(LineWriter&)) {
  LineWriter line;
  write(line);
  std::vector<std::string> lines;
  line.addTo(lines);
  return lines.at(0);
}

TEST(LineWriter, FieldsWriteAsPrintfWritesThem) {
  const int values[] = {0, 7, -7, 10, 42, -42, 99, 100, 12345, INT_MAX, INT_MIN};
  for (int v : values) {
    LineWriter line;
    line.number(v);
    line.put('|');
    line.number(v, 4);
    line.put('|');
    line.twoDigits(v);
    line.put('|');
    line.number(v, 0);
    std::vector<std::string> lines;
    line.addTo(lines);
    EXPECT_EQ(lines.at(0), libraryText("%d|%4d|%02d|%d", v, v, v, v)) << v;
  }
  for (const char* text : {"", "a", "Elf", "Neutrl", "Province 1207 with a name", "1234567890123456789012345"}) {
    LineWriter line;
    line.leftAligned(text, 20);
    line.put('|');
    line.rightAligned(text, 6);
    line.put('|');
    line.leftAligned(text, 0);
    std::vector<std::string> lines;
    line.addTo(lines);
    EXPECT_EQ(lines.at(0), libraryText("%-20s|%6s|%s", text, text, text)) << text;
  }
}

TEST(LineWriter, ResizeCutsOrPadsWithBlanks) {
  EXPECT_EQ(written([](LineWriter& l) {
              l.put("0304 Avalon:Castle");
              l.resize(25);
              l.put('|');
            }),
            "0304 Avalon:Castle       |");
  EXPECT_EQ(written([](LineWriter& l) {
              l.put("0304 The Very Long Name of Province:Castle");
              l.resize(35);
              l.put('|');
            }),
            "0304 The Very Long Name of Province|");
}

// A line far longer than any of the report's moves off the stack; nothing written before or after is lost.
TEST(LineWriter, LongLinesKeepEveryCharacter) {
  std::string expected;
  LineWriter line;
  for (int i = 0; i < 120; ++i) {
    line.put("ab");
    line.number(i, 3);
    line.blanks(i % 3);
    expected += "ab" + libraryText("%3d", i) + std::string(static_cast<size_t>(i % 3), ' ');
  }
  char* at = line.room(600);
  for (int i = 0; i < 600; ++i) *at++ = static_cast<char>('a' + i % 26);
  line.commit(at);
  for (int i = 0; i < 600; ++i) expected += static_cast<char>('a' + i % 26);
  line.resize(expected.size() + 5);
  expected += "     ";
  std::vector<std::string> lines;
  line.addTo(lines);
  line.put("next");
  line.addTo(lines);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], expected);
  EXPECT_EQ(lines[1], "next");
}

}  // namespace
}  // namespace vorda::report

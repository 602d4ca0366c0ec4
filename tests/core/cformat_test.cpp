#include "core/cformat.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <string>

namespace vorda {
namespace {

// What the C library writes, the reference every cformat text must equal byte for byte.
template <typename... Args>
std::string libraryText(const char* format, Args... args) {
  // Reference texts must stay below 2048 characters: snprintf returns the full length even when it
  // cuts the text, and that length decides how much is copied from here. The longest in these
  // tests has 305.
  char buffer[2048];
  const int size = std::snprintf(buffer, sizeof buffer, format, args...);
  return size < 0 ? std::string() : std::string(buffer, static_cast<size_t>(size));
}

TEST(Cformat, NumbersWriteAsTheCLibraryWritesThem) {
  // Flags that compete are here on purpose: in "%-05d" and "%0-5d" the minus wins over the zero,
  // so 42 is followed by three spaces. A precision counts digits, so "%4.2d" writes 7 as two
  // spaces and 07, and "%%d %d%%" writes it as %d 7%.
  const char* const formats[] = {"%d",   "%i",       "%5d", "%-5d", "%05d", "%-05d", "%0-5d", "%1d", "(%d)",
                                 "%3d ", "%%d %d%%", "%x",  "%+d",  "% d",  "%.3d",  "%4.2d", "%u"};
  // INT_MIN has no positive counterpart in an int, so digits taken from a plainly negated value
  // would go wrong here.
  const int values[] = {0, 7, -7, 42, -42, 12345, -123456, 1207, INT_MAX, INT_MIN};
  for (const char* format : formats) {
    for (int v : values) EXPECT_EQ(cformat(format, v), libraryText(format, v)) << format << " " << v;
  }
  // Narrow arguments must print as the int they promote to: a uint8_t of 255 gives 255, not -1 and
  // not a character.
  for (const char* format : {"%d", "%4d", "%-3d"}) {
    EXPECT_EQ(cformat(format, int16_t{-1}), libraryText(format, -1)) << format;
    EXPECT_EQ(cformat(format, uint8_t{255}), libraryText(format, 255)) << format;
    EXPECT_EQ(cformat(format, uint16_t{65535}), libraryText(format, 65535)) << format;
    EXPECT_EQ(cformat(format, true), libraryText(format, 1)) << format;
  }
  EXPECT_EQ(cformat("%02d%02d ", 3, 12), libraryText("%02d%02d ", 3, 12));
  // With a 32-bit int the text is 4000000000 - 4294967296 = -294967296.
  EXPECT_EQ(cformat("%d", 4000000000u), libraryText("%d", 4000000000u)) << "an unsigned int wraps as in C";
  EXPECT_EQ(cformat("%4.2f", 0.505), libraryText("%4.2f", 0.505));
}

TEST(Cformat, TextsPadAndMixWithNumbers) {
  const std::string longText(300, 'w');
  const char* const texts[] = {"", "a", "Province 1207", "Mare Occidens Sea", longText.c_str()};
  // Only "%-35s %s" uses the second argument; the others ignore "tail", which C allows, so one
  // call serves them all.
  const char* const formats[] = {"%s", "%6s ", "%-20s|", "%-35s %s", "%1s", "%.3s", "%05s", "[%s]"};
  for (const char* format : formats) {
    for (const char* text : texts) {
      EXPECT_EQ(cformat(format, text, "tail"), libraryText(format, text, "tail")) << format << " " << text;
    }
  }
  EXPECT_EQ(cformat("%3d %-35s %-20s %s", 7, "0304 Province:Castle", "Dragon", "Sword"),
            libraryText("%3d %-35s %-20s %s", 7, "0304 Province:Castle", "Dragon", "Sword"));
  EXPECT_EQ(cformat("%s %d%s %s%s%s", "Elite", 12, "th", "Elven", " ", "Bowmen"),
            libraryText("%s %d%s %s%s%s", "Elite", 12, "th", "Elven", " ", "Bowmen"));
  EXPECT_EQ(cformat("%-46s", "Sage Bonus:"), libraryText("%-46s", "Sage Bonus:"));
  EXPECT_EQ(cformat("%c%d", 'A', 3), libraryText("%c%d", 'A', 3)) << "a conversion of its own goes to the library";
}

// Most texts are written on the stack in a buffer of a few hundred bytes, and a number or a blank run may be
// written in blocks of a fixed size there: a field that ends at, or just past, the buffer's end is still written
// whole and exactly.
TEST(Cformat, FieldsAtTheEndOfTheStackBufferWriteWhole) {
  for (std::size_t length = 200; length <= 270; ++length) {
    const std::string text(length, 'x');
    for (const char* format : {"%s%d", "%s%5d", "%s%-5d|", "%s%05d", "%s%20d", "%s%%%d"}) {
      for (int v : {7, -123456, INT_MIN}) {
        EXPECT_EQ(cformat(format, text.c_str(), v), libraryText(format, text.c_str(), v)) << format << length << v;
      }
    }
    EXPECT_EQ(cformat("%s%-20s|", text.c_str(), "ab"), libraryText("%s%-20s|", text.c_str(), "ab")) << length;
  }
}

}  // namespace
}  // namespace vorda

/*
 * Draws the map around a focus province as text and compares lines and cells with the expected
 * ones. A cell is 16 characters wide and 5 lines high, with a border that shows the terrain and
 * three centred lines inside. Odd rows are shifted by half a cell, so a province's place in the
 * text depends on its row as well as its column. copyTextMap() takes a province code and puts the
 * same text on the clipboard.
 */
#include "reports/text_map.h"

#include <gtest/gtest.h>

#include "check_test_document.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  size_t at = 0;
  for (size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  EXPECT_EQ(at, text.size()) << "every line ends with CR LF";
  return lines;
}

// A text centred in a cell's 14 inner characters.
std::string centred(const std::string& text) {
  // An odd remainder goes to the right: 11 characters get 1 blank before and 2 after. The text
  // must not exceed 14 characters, or the unsigned subtraction wraps round.
  const size_t pad = (14 - text.size()) / 2;
  return std::string(pad, ' ') + text + std::string(14 - pad - text.size(), ' ');
}

class TextMapTest : public ::testing::Test {
 protected:
  TextMapTest() : doc_(test::makeCheckDocument()), doc(*doc_) {
    test::setProvince(doc, 0, 3, "Farmland", 0, test::kPlayer);
    doc.provinceTax[0][3] = 12;
    doc.provinceRace[0][3] = 1;
    // Two equal army types print once, as Bo. Type 15 prints no code, so the neighbour's 15 and 6
    // show HC alone.
    doc.provinceArmyType[0][3] = {1, 1};
    doc.provinceExplored[0][3] = 50;
    test::setProvince(doc, 1, 3, "Wide Open Country Road", 3, 5);
    doc.provinceTax[1][3] = 4;
    doc.provinceRace[1][3] = 0;
    doc.provinceArmyType[1][3] = {15, 6};
    test::setProvince(doc, 1, 2, "Mare Nostrum", 5);
    // A negative tax carries an exact figure, one less than its size: -3 prints as 2g.
    doc.provinceTax[1][2] = -3;
    doc.provinceArmyType[1][2] = {13, 14};
  }

  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
};

TEST_F(TextMapTest, OddRowInTheFirstColumnIsShiftedAndDropsItsLastColumn) {
  const std::vector<std::string> lines = linesOf(textMap(doc, 0, 3));
  ASSERT_EQ(lines.size(), 5u * 5 + 2);  // rows 1 to 5, then an empty line and the legend
  const std::string pad(8, ' ');
  // Row 3 (0-based), the focus row: columns 0 and 1 only, 8 characters to the right.
  EXPECT_EQ(lines[10], pad + std::string(16, '_') + std::string(16, '+'));
  EXPECT_EQ(lines[11], pad + "_ 0104 12g #3  _" + "+0204 Prosp #5 +");
  EXPECT_EQ(lines[12], pad + "_   Farmland   _" + "+Wide Open Coun+");
  EXPECT_EQ(lines[13], pad + "_  Elf Bo 50%  _" + "+      HC      +");
  EXPECT_EQ(lines[14], pad + std::string(16, '_') + std::string(16, '+'));
  // Row 2, even: three columns from the left edge; the sea drops its prefix and shows its exact tax.
  EXPECT_EQ(lines[5], std::string(16, '?') + std::string(16, '~') + std::string(16, '?'));
  EXPECT_EQ(lines[6], "?     0103     ?~   0203 2g    ~?     0303     ?");
  EXPECT_EQ(lines[7], "?              ?~ Nostrum Sea  ~?              ?");
  EXPECT_EQ(lines[8], "?              ?~    Wh Fl     ~?              ?");
  for (int line : {0, 1, 2, 3, 4}) EXPECT_EQ(lines[line].size(), 40u) << "odd row 1";
  EXPECT_EQ(lines[25], "");
  EXPECT_EQ(lines[26], "Legend: ~ = Sea   + = Forest  & = Jungle  ^ = Mountain  . = Desert  _ = Plains");
}

TEST_F(TextMapTest, RangeStopsAtTheMapBounds) {
  doc.maxCol() = 2;
  doc.minRow() = 3;
  const std::vector<std::string> lines = linesOf(textMap(doc, 1, 3));
  ASSERT_EQ(lines.size(), 3u * 5 + 2);  // rows 3 to 5
  // Columns 0 to 2 remain: the odd row 3 shows two of them after its shift of 8, and the even row
  // 4 shows all three.
  EXPECT_EQ(lines[0].size(), 8u + 2 * 16);
  EXPECT_EQ(lines[5].size(), 3u * 16);
}

TEST_F(TextMapTest, TaxWordsAndArmyCodes) {
  struct Case {
    int owner, tax, first, second;
    const char* line2;
    const char* line4;
  };
  // An army type without a code still leaves its separator, so 1 and 99 print "Bo " and centring
  // puts Bo one place further left than 1 and 1 do. Owners 254 and 255 print no number.
  const Case cases[] = {
      {5, 4, 1, 1, "0204 Prosp #5", "Bo"},  {5, 0, 15, 15, "0204 Poor #5", ""}, {5, 10, 15, 2, "0204 Rich #5", " Ax"},
      {5, -3, 1, 2, "0204 2g #5", "Bo Ax"}, {255, 11, 99, 15, "0204 ", ""},     {254, 7, 1, 99, "0204 Rich", "Bo "},
  };
  for (const Case& k : cases) {
    doc.provinceOwner[1][3] = static_cast<uint8_t>(k.owner);
    doc.provinceTax[1][3] = static_cast<int8_t>(k.tax);
    doc.provinceArmyType[1][3] = {static_cast<int16_t>(k.first), static_cast<int16_t>(k.second)};
    const std::vector<std::string> lines = linesOf(textMap(doc, 0, 3));
    // Skips the shift of 8, the first cell of 16 and one border character to reach the 14 inner
    // characters of column 1.
    EXPECT_EQ(lines[11].substr(8 + 16 + 1, 14), centred(k.line2)) << k.owner << " " << k.tax;
    EXPECT_EQ(lines[13].substr(8 + 16 + 1, 14), centred(k.line4)) << k.first << " " << k.second;
  }
}

TEST_F(TextMapTest, CopyPutsTheMapOnTheClipboard) {
  test::RecordingHost host;
  // A code is column times 100 plus row, both counted from 1, so 104 is column 0, row 3. A refused
  // code returns false without a message.
  EXPECT_FALSE(copyTextMap(doc, 3199, host));
  EXPECT_FALSE(copyTextMap(doc, 0, host));
  EXPECT_TRUE(host.messages.empty());
  EXPECT_TRUE(copyTextMap(doc, 104, host));
  EXPECT_EQ(host.clipboard, textMap(doc, 0, 3));
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "Map copied to clipboard");
  EXPECT_EQ(host.messages[0].caption, "Vorda");
  EXPECT_EQ(textMapFocusLabel(doc, 104), "Farmland");
  EXPECT_EQ(textMapFocusLabel(doc, 3116), "Invalid Province");
}

}  // namespace
}  // namespace vorda

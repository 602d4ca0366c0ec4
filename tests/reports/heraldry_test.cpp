/*
 * Checks the path from a device file to a drawn banner. readHeraldryText fills a HeraldryRecord
 * from text, buildBanner turns the record into a 32 by 32 bitmap with a palette of nine colours,
 * and applyAncestralHeraldry gives an empty record a chosen device from a folder. The tests share
 * the record's byte layout: four bands of 30 bytes, the base flag at 120, four charge colours from
 * 121, four field colours from 125 and the motto from 129. Reading overwrites parts of a record in
 * place, so what it held before matters.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "reports/ancestral_heraldry.h"
#include "reports/banner.h"
#include "reports/heraldry_devices.h"
#include "reports/heraldry_text.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

constexpr HeraldryColour kRed{255, 0, 0};
constexpr HeraldryColour kYellow{255, 255, 0};
constexpr HeraldryColour kBlack{0, 0, 0};
constexpr HeraldryColour kWhite{255, 255, 255};

// Two characters per byte: the low four bits of each, so ':'..'?' are the digits 10..15.
std::string byteText(int value) {
  std::string text = "00";
  text[0] = static_cast<char>('0' + (value >> 4));
  text[1] = static_cast<char>('0' + (value & 15));
  return text;
}

// Sets the top row of the band and leaves the other 27 rows empty, which makes a single byte easy
// to find in the record.
std::string bandLine(int firstByte) {
  std::string line = "B:";
  for (int i = 0; i < 28; ++i) line += byteText(i == 0 ? firstByte : 0);
  return line;
}

// A red field and a yellow charge in every quarter: field bytes first, then charge bytes.
const std::string kRedAndYellow = "C:0<0<0<0<0>0>0>0>";

// The record read from a stream; the same bytes read in place, as opening a turn reads them, must fill it alike.
HeraldryRecord readText(const std::string& text, HeraldryRecord record = {}) {
  // Copied before the first read, so both readers start from the same bytes. Otherwise bytes that
  // reading leaves alone could hide a difference.
  HeraldryRecord inPlace = record;
  std::istringstream in(text);
  readHeraldryText(record, in);
  readHeraldryText(inPlace, std::string_view(text));
  EXPECT_EQ(inPlace, record) << "read in place";
  return record;
}

TEST(HeraldryText, ReadsBandsColoursBaseFlagAndMotto) {
  std::string file;
  // The shifted bit gives the bands 0x80, 0x40, 0x20 and 0x10, so swapped bands would be noticed.
  for (int band = 0; band < 4; ++band) file += bandLine(0x80 >> band) + "\r\n";
  file += kRedAndYellow + "\r\n" + "F:X\r\n" + "M:Ever Onward.\r\n";
  HeraldryRecord before{};
  before[14] = 0xAA;  // the unused bytes of a band keep what they held
  const HeraldryRecord record = readText(file, before);
  for (int band = 0; band < 4; ++band) {
    EXPECT_EQ(record[30 * band], 0x80 >> band);
    EXPECT_EQ(record[30 * band + 1], 0);
  }
  EXPECT_EQ(record[14], 0xAA);
  for (int q = 0; q < 4; ++q) {
    // "0<" is 12 and "0>" is 14. The file has the field first, but the record keeps the charge
    // colours in front of the field colours.
    EXPECT_EQ(record[125 + q], 12);
    EXPECT_EQ(record[121 + q], 14);
  }
  EXPECT_EQ(record[120], 1);
  EXPECT_EQ(heraldryMotto(record), "Ever Onward");
}

TEST(HeraldryText, PatternRowsSkipTheTwoUnusedBytesOfABand) {
  std::string line = "B:";
  // Row y holds y + 1, so a value tells its row: rows 0 to 13 go to bytes 0 to 13, and rows 14 to
  // 27 to bytes 16 to 29.
  for (int y = 0; y < 28; ++y) line += byteText(y + 1);
  const HeraldryRecord record = readText(line + "\r\n");
  EXPECT_EQ(record[13], 14);
  EXPECT_EQ(record[14], 0);
  EXPECT_EQ(record[15], 0);
  EXPECT_EQ(record[16], 15);
  EXPECT_EQ(record[29], 28);
}

TEST(HeraldryText, ShortFilesAndShortLinesFollowTheirRules) {
  HeraldryRecord before{};
  // 0x55 is the letter U, so a flag of 0x55 or a motto of 60 U's shows that the reader never got
  // that far. The blank lines in the cases count as lines: a line's place decides what it sets,
  // and an empty one still sets its part, colours to 0 and the flag to 1.
  before.fill(0x55);
  struct Case {
    const char* name;
    std::string file;
    int baseFlag;
    std::string motto;
    int firstField;
  };
  const Case cases[] = {
      {"only bands: the rest stays", bandLine(1) + "\n", 0x55, std::string(60, 'U'), 0x55},
      {"a short colour line reads NUL", "\n\n\n\nC:0<\n", 0x55, std::string(60, 'U'), 12},
      {"a space keeps the base flag off", "\n\n\n\n\nF: \n", 0, std::string(60, 'U'), 0},
      {"a short line sets the base flag", "\n\n\n\n\nF\n", 1, std::string(60, 'U'), 0},
      {"a motto of 70 characters keeps 60", "\n\n\n\n\n\nM:" + std::string(70, 'm') + ".\n", 1, std::string(60, 'm'),
       0},
      {"one final dot only", "\n\n\n\n\n\nM:So be it..\n", 1, "So be it.", 0},
      {"a dot past 60 characters is dropped before the cut", "\n\n\n\n\n\nM:" + std::string(60, 'd') + ".\n", 1,
       std::string(60, 'd'), 0},
      {"an empty motto line", "\n\n\n\n\n\nM\n", 1, "", 0},
      {"ctrl-z ends the file", bandLine(1) + "\n\x1A" + "C:0<0<0<0<0>0>0>0>\n", 0x55, std::string(60, 'U'), 0x55},
  };
  for (const Case& c : cases) {
    const HeraldryRecord record = readText(c.file, before);
    EXPECT_EQ(record[120], c.baseFlag) << c.name;
    EXPECT_EQ(heraldryMotto(record), c.motto) << c.name;
    EXPECT_EQ(record[125], c.firstField) << c.name;
  }
}

TEST(HeraldryText, SettingAMottoLeavesTheBytesAfterItsEnd) {
  HeraldryRecord record{};
  setHeraldryMotto(record, "Long motto here");
  setHeraldryMotto(record, "Short");
  EXPECT_EQ(heraldryMotto(record), "Short");
  EXPECT_EQ(record[129 + 5], 0);
  // The 'o' is left over from "motto", since the shorter text writes just its letters and a
  // closing zero. Two records with the same motto can therefore differ in their bytes.
  EXPECT_EQ(record[129 + 6], 'o');
}

TEST(Banner, RedFieldAndYellowChargeGiveARedPoint) {
  std::string file;
  for (int band = 0; band < 4; ++band) file += bandLine(0xFF) + "\r\n";
  const HeraldryRecord record = readText(file + kRedAndYellow + "\r\nF: \r\n");
  Banner banner;
  ASSERT_TRUE(buildBanner(record, banner));
  // Palette entries 0 to 3 are the field and 4 to 7 the charge, each in the order upper left,
  // upper right, lower left, lower right; entry 8 is the white around the point.
  for (int entry = 0; entry < 4; ++entry) {
    EXPECT_EQ(bannerPaletteColour(banner, entry), kRed);
    EXPECT_EQ(bannerPaletteColour(banner, entry + 4), kYellow);
  }
  EXPECT_EQ(bannerPaletteColour(banner, 8), kWhite);
  EXPECT_EQ(bannerPixel(banner, 0, 0), 4);    // row 0 of every band is set: charge, upper left
  EXPECT_EQ(bannerPixel(banner, 31, 0), 5);   // upper right
  EXPECT_EQ(bannerPixel(banner, 3, 1), 0);    // field, upper left
  EXPECT_EQ(bannerPixel(banner, 20, 27), 3);  // field, lower right
  EXPECT_EQ(bannerPixel(banner, 5, 30), 8);   // outside the point
  // The pattern ends at row 27. The rows below form the point, which uses the lower entries 2 and
  // 3 here because the base flag is off.
  EXPECT_EQ(bannerPixel(banner, 10, 30), 2);  // the point in the field colour
  EXPECT_EQ(bannerPixel(banner, 16, 31), 3);
}

TEST(Banner, HeaderAndStorageFollowTheBitmapLayout) {
  HeraldryRecord record{};
  // Row 20 is the seventh row of the lower half, which starts at byte 16 of the band, so its
  // offset is 22. Bit 0 is the last of the band's 8 columns, hence 16 + 7 = 23.
  record[30 * 2 + 16 + 6] = 0x01;  // band 2, pattern row 20, its rightmost column: x = 23
  record[120] = 1;
  record[121] = 1;   // upper-left charge
  record[122] = 2;   // lower-left charge
  record[123] = 3;   // upper-right charge
  record[124] = 20;  // lower-right charge: no such colour, black
  record[125] = 9;
  Banner banner;
  ASSERT_TRUE(buildBanner(record, banner));
  // The Windows bitmap header with little-endian numbers: 40 bytes long, 32 by 32, 1 plane, 8 bits
  // a pixel, 9 palette colours. 0x30, 0x75 reads as 30000. The positive height means that rows are
  // stored from the bottom up.
  const uint8_t header[40] = {40, 0, 0, 0, 32,   0,    0, 0, 32,   0,    0, 0, 1, 0, 8, 0, 0, 0, 0, 0,
                              0,  0, 0, 0, 0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0, 9, 0, 0, 0, 9, 0, 0, 0};
  for (int i = 0; i < 40; ++i) EXPECT_EQ(banner.info[i], header[i]) << "header byte " << i;
  EXPECT_EQ(bannerPaletteColour(banner, 0), (HeraldryColour{0, 0, 255}));
  EXPECT_EQ(bannerPaletteColour(banner, 4), (HeraldryColour{0, 0, 192}));
  // The record lists quarters down the left side and then down the right, while the palette goes
  // across. The second and third colours therefore change places.
  EXPECT_EQ(bannerPaletteColour(banner, 5), (HeraldryColour{0, 192, 192}));  // upper right
  EXPECT_EQ(bannerPaletteColour(banner, 6), (HeraldryColour{0, 192, 0}));    // lower left
  EXPECT_EQ(bannerPaletteColour(banner, 7), kBlack);
  EXPECT_EQ(banner.info[40 + 4 * 4], 192);  // palette entries are stored blue, green, red, 0
  // Stops the test here if the size is wrong, because the next lines index into the pixels.
  ASSERT_EQ(banner.pixels.size(), 1024u);
  EXPECT_EQ(bannerPixel(banner, 23, 20), 7);
  // (31 - 20) * 32 + 23 is byte 375.
  EXPECT_EQ(banner.pixels[(31 - 20) * 32 + 23], 7);  // the bottom row is stored first
  EXPECT_EQ(bannerPixel(banner, 22, 20), 3);
  // In the last row the point covers columns 12 to 19. Row 28 already leaves out column 0, so the
  // point narrows as it goes down.
  EXPECT_EQ(bannerPixel(banner, 12, 31), 6);  // the point in the charge colour
  EXPECT_EQ(bannerPixel(banner, 19, 31), 7);
  EXPECT_EQ(bannerPixel(banner, 11, 31), 8);
  EXPECT_EQ(bannerPixel(banner, 20, 31), 8);
  EXPECT_EQ(bannerPixel(banner, 0, 28), 8);
  EXPECT_EQ(bannerPixel(banner, 1, 28), 6);
}

TEST(Banner, AnyNonZeroBaseFlagFromTheTurnFileMeansTheChargeColour) {
  HeraldryRecord record{};
  record[120] = 7;  // the turn file may send any byte; the point must stay inside the 9-colour palette
  record[121] = 1;
  Banner banner;
  ASSERT_TRUE(buildBanner(record, banner));
  // Same entries as with a flag of 1: 6 on the left half and 7 on the right.
  EXPECT_EQ(bannerPixel(banner, 14, 30), 6);
  EXPECT_EQ(bannerPixel(banner, 17, 30), 7);
}

TEST(Banner, OnlyKingdomsWithHeraldryGetOne) {
  auto doc = std::make_unique<CVordaDoc>();
  doc->heraldry.assign(3, {});
  doc->banners.assign(3, {});
  // One nonzero colour byte is enough to make a record count as heraldry, whether it is a field
  // colour, as here, or a charge colour, as in the next record.
  doc->heraldry[1][125] = 4;
  doc->heraldry[2][121] = 4;
  ASSERT_TRUE(buildKingdomBanners(*doc));
  EXPECT_TRUE(doc->banners[0].pixels.empty());
  EXPECT_EQ(doc->banners[1].pixels.size(), 1024u);
  EXPECT_EQ(doc->banners[2].pixels.size(), 1024u);
}

TEST(AncestralHeraldry, ChoosesDeviceAndColours) {
  struct Case {
    const char* name;
    int game;
    // A signed byte, as the first letter of a king's name may be above 127: -56 is byte 200.
    // Together with the negative game number this checks that the choice still lands inside the
    // table of devices.
    int8_t first;
    int kd;
    const char* device;
    int charge, field;
  };
  const Case cases[] = {
      {"king A of game 12, kingdom 3", 12, 65, 3, "CHEVRON", 7, 2},
      {"charge and field coincide at 4", 0, 4, 0, "SCOTLAND", 7, 5},
      {"coincide, a shifted right gives 2", 0, 13, 1, "CROSS", 14, 5},
      {"a king's name beginning above 127", 1, -56, 0, "CROSSLET", 2, 4},
      {"a negative game number", -5, -100, 0, "PORTCULL", 11, 1},
  };
  for (const Case& c : cases) {
    const AncestralChoice choice = ancestralChoice(c.game, c.first, c.kd);
    EXPECT_STREQ(defaultDeviceName[choice.device], c.device) << c.name;
    // Charge and field differ in every row, including the two where they first coincide; equal
    // colours would hide the device.
    EXPECT_EQ(choice.charge, c.charge) << c.name;
    EXPECT_EQ(choice.field, c.field) << c.name;
  }
}

class AncestralFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    directory_ = std::filesystem::path(temp_.dir()).parent_path();
    // The stream is a temporary, so the file is written out and closed at the end of this
    // statement, before a test can read it. It is the one device the fixture creates.
    std::ofstream(directory_ / "CHEVRON.HER", std::ios::binary) << bandLine(0x18) << "\r\n"
                                                                << bandLine(0) << "\r\n"
                                                                << bandLine(0) << "\r\n"
                                                                << bandLine(0) << "\r\n"
                                                                << kRedAndYellow << "\r\nF:X\r\nM:Chevron.\r\n";
    doc_ = std::make_unique<CVordaDoc>();
    doc_->gameNumber() = 12;
    doc_->kingdomCount() = 4;
    doc_->heraldry.assign(4, {});
    // 'A' is 65, so game 12 and kingdom 3 choose CHEVRON with charge 7 and field 2, as in the
    // first case of the test above.
    setSlotText(doc_->charName[3], "Aldous");
  }
  // The slash is needed because the device's file name is appended directly.
  std::string directory() const { return directory_.string() + "/"; }

  test::TempDir temp_;
  std::filesystem::path directory_;
  std::unique_ptr<CVordaDoc> doc_;
  test::RecordingHost host;
};

TEST_F(AncestralFiles, AnEmptyRecordTakesTheDeviceInAncestralColours) {
  applyAncestralHeraldry(*doc_, 3, directory(), host);
  const HeraldryRecord& record = doc_->heraldry[3];
  // Pattern and base flag come from the file, while its colours 12 and 14 and its motto "Chevron"
  // are replaced.
  EXPECT_EQ(record[0], 0x18);
  EXPECT_EQ(record[120], 1);
  for (int q = 0; q < 4; ++q) {
    EXPECT_EQ(record[121 + q], 7);
    EXPECT_EQ(record[125 + q], 2);
  }
  EXPECT_EQ(heraldryMotto(record), "Ancestral Heraldry");
}

TEST_F(AncestralFiles, OwnHeraldryOrAMissingDeviceFileChangesNothing) {
  // A single nonzero colour makes this the kingdom's own heraldry, which must not be overwritten.
  doc_->heraldry[3][125] = 9;
  const HeraldryRecord own = doc_->heraldry[3];
  applyAncestralHeraldry(*doc_, 3, directory(), host);
  EXPECT_EQ(doc_->heraldry[3], own);
  // King 0 has no name here, so his first letter counts as 0.
  applyAncestralHeraldry(*doc_, 0, directory(), host);  // device (0 + 84) mod 27 = 3, FESS.HER: not there
  EXPECT_TRUE(isEmptyHeraldry(doc_->heraldry[0]));
  applyAncestralHeraldry(*doc_, 9, directory(), host);  // no such record
  // An absent device file and a kingdom number past the four records both pass without a message.
  EXPECT_TRUE(host.messages.empty());
}

TEST_F(AncestralFiles, ADeviceFileThatIsAFolderIsToldAndChangesNothing) {
  // The file has to go first, because a folder cannot be created under a name that a file already
  // holds.
  std::filesystem::remove(directory() + "CHEVRON.HER");
  std::filesystem::create_directory(directory() + "CHEVRON.HER");
  applyAncestralHeraldry(*doc_, 3, directory(), host);
  EXPECT_TRUE(isEmptyHeraldry(doc_->heraldry[3]));
  // Unlike an absent file, one that is there but cannot be read is reported, with the system's own
  // reason at the end.
  ASSERT_EQ(host.messages.size(), 1u);
  EXPECT_EQ(host.messages[0].text, "The file " + directory() + "CHEVRON.HER could not be read: Is a directory");
}

}  // namespace
}  // namespace vorda

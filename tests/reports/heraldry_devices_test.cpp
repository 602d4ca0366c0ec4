// The default device files shipped in data/heraldry: each loads, draws a real device, and the ancestral step finds
// them for every kingdom of a game that sends no heraldry.
#include "reports/heraldry_devices.h"

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "reports/ancestral_heraldry.h"
#include "reports/banner.h"
#include "reports/heraldry_text.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

// File names are appended directly, so this path has to end in a separator.
const std::string kDirectory = VORDA_HERALDRY_DIR;

// Each band is 8 pixels wide and its highest bit is the leftmost pixel: x = 10 is bit 5 in band 1.
bool chargeAt(const HeraldryRecord& record, int x, int y) {
  return ((record[heraldryBandByte(x / 8, y)] >> (7 - x % 8)) & 1) != 0;
}

HeraldryRecord loadDevice(const std::string& name) {
  HeraldryRecord record{};
  // Binary mode hands the bytes to the reader unchanged, line ends included.
  std::ifstream in(kDirectory + name + ".HER", std::ios::binary);
  EXPECT_TRUE(in.good()) << name;
  readHeraldryText(record, in);
  return record;
}

TEST(HeraldryDevices, EveryDeviceFileLoadsAndDrawsADevice) {
  std::set<std::string> patterns;
  for (const char* name : defaultDeviceName) {
    const HeraldryRecord record = loadDevice(name);
    EXPECT_FALSE(isEmptyHeraldry(record)) << name;
    EXPECT_FALSE(heraldryMotto(record).empty()) << name;
    int charge = 0;
    for (int y = 0; y < kHeraldryPatternRows; ++y) {
      for (int x = 0; x < 32; ++x) charge += chargeAt(record, x, y) ? 1 : 0;
    }
    // The pattern has 32 * 28 = 896 pixels. Requiring more than 60 of charge and more than 60 of
    // field rules out a blank or a solid picture.
    EXPECT_GT(charge, 60) << name;
    EXPECT_LT(charge, 32 * 28 - 60) << name;
    // The first 120 bytes are the pattern alone, so two files that differ just in colours or motto
    // would count as the same device and shrink the set.
    patterns.insert(std::string(record.begin(), record.begin() + 120));
    Banner banner;
    EXPECT_TRUE(buildBanner(record, banner)) << name;
  }
  EXPECT_EQ(patterns.size(), 27u);  // no two devices alike
}

TEST(HeraldryDevices, GeometricDevicesLieWhereTheirNamesSay) {
  struct Case {
    const char* name;
    int chargeX, chargeY;  // a pixel of the device
    int fieldX, fieldY;    // a pixel of the field
  };
  const Case cases[] = {
      {"SCOTLAND", 1, 1, 16, 2}, {"SALTIRE", 30, 1, 1, 14}, {"CROSS", 15, 2, 2, 2},   {"CROSS", 2, 13, 2, 25},
      {"FESS", 5, 13, 5, 3},     {"PALE", 15, 25, 3, 25},   {"CHIEF", 16, 3, 16, 20}, {"BEND", 2, 2, 28, 3},
      {"BARS", 10, 5, 10, 9},    {"STAR", 16, 3, 3, 3},     {"SUN", 16, 13, 1, 26},   {"CROSSLET", 15, 13, 2, 2},
  };
  // CROSS is listed twice to test the upright and the crossbar separately.
  for (const Case& c : cases) {
    const HeraldryRecord record = loadDevice(c.name);
    EXPECT_TRUE(chargeAt(record, c.chargeX, c.chargeY)) << c.name;
    EXPECT_FALSE(chargeAt(record, c.fieldX, c.fieldY)) << c.name;
  }
}

TEST(HeraldryDevices, AGameWithoutHeraldryGetsAncestralArmsForEveryKingdom) {
  auto doc = std::make_unique<CVordaDoc>();
  doc->gameNumber() = 7;
  doc->kingdomCount() = 12;
  doc->heraldry.assign(12, {});
  // The last name begins with a byte above 127, which is negative as a signed char, so the choice
  // of a device must cope with that too.
  const char* kings[] = {"Aethelred", "Bors",     "Ceridwen", "Dafydd", "Elaine", "Fergus",
                         "Gawain",    "Hrothgar", "Isolde",   "Jorund", "Kay",    "\xC9tienne"};
  for (int kd = 0; kd < 12; ++kd) setSlotText(doc->charName[kd], kings[kd]);
  test::RecordingHost host;
  // The arms must be filled in before the banners are built, since an empty record gets no banner.
  for (int kd = 0; kd < 12; ++kd) applyAncestralHeraldry(*doc, kd, kDirectory, host);
  ASSERT_TRUE(buildKingdomBanners(*doc));
  for (int kd = 0; kd < 12; ++kd) {
    EXPECT_EQ(heraldryMotto(doc->heraldry[kd]), "Ancestral Heraldry") << kd;
    // A banner is 32 by 32 pixels at one byte each.
    EXPECT_EQ(doc->banners[kd].pixels.size(), 1024u) << kd;
    // These are the upper-left colours of charge and field; if they were equal, the device could
    // not be seen there.
    EXPECT_NE(doc->heraldry[kd][121], doc->heraldry[kd][125]) << kd;  // device and field differ
  }
}

}  // namespace
}  // namespace vorda

/*
 * Compares the text that provinceDescription() makes of a single province with the exact lines
 * expected. The fixture supplies a named and owned province, and the tests add characters, armies
 * and features by writing straight into the document's parallel arrays, so an index used here is
 * also the number printed. describeProvince() then runs against a recording host, which shows
 * whether the province leads to a window or to a beep.
 */
#include "reports/province_description.h"

#include <gtest/gtest.h>

#include "check_test_document.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

using test::addArmy;

constexpr int kCol = 5, kRow = 4;

class ProvinceDescriptionTest : public ::testing::Test {
 protected:
  ProvinceDescriptionTest() : doc_(test::makeCheckDocument()), doc(*doc_) {
    test::setProvince(doc, kCol, kRow, "Farmland", 0, 6);
  }

  // The kingdom argument is ignored for numbers below kingdomCount(), so characters 5 and 6 keep
  // the kingdom from makeCheckDocument(). Status 0 prints a small h and leaves the kingdom off, as
  // in "h91 Corpse".
  void place(int k, const std::string& name, int kingdom, int status = 7) {
    setSlotText(doc.charName[k], name);
    if (k >= doc.kingdomCount()) doc.charKingdom[k] = static_cast<uint8_t>(kingdom);
    doc.charCol[k] = kCol;
    doc.charRow[k] = kRow;
    doc.charStatus[k] = static_cast<int16_t>(status);
  }

  int army(int leader, int type, int quality, int race, int kind) {
    const int a = addArmy(doc, leader, kCol, kRow, type, kind);
    doc.armyQuality[a] = static_cast<int16_t>(quality);
    doc.armyRace[a] = static_cast<int16_t>(race);
    return a;
  }

  // Declared before doc because members are initialised in this order, and doc binds to what doc_
  // already owns.
  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
};

TEST_F(ProvinceDescriptionTest, DescribesCharactersArmiesAndFeatures) {
  test::addOwnCharacter(doc, 40, "Bob", kCol, kRow);
  // The mark follows the gap between skill and aptitude: 3 against 4 prints Ta=3+, 2 against 5
  // prints Ma=2*, equal values print none. Higher skills come first, ties in index order.
  doc.charSkill[40] = {3, 2, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  doc.charAptitude[40] = {4, 5, 0, 3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0};
  test::addOwnCharacter(doc, 41, "Ally", kCol, kRow);
  doc.charKingdom[41] = 7;
  doc.armyCount() = 45;
  army(40, 1, 3, 1, 1);                  // 45 Vet Elf Bowmen
  army(40, 4, 1, 0, 3);                  // 46 Grn skeletal Legion
  army(254, 0, 2, 2, 1);                 // 47 garrison
  army(255, 6, 4, 0, 2);                 // 48 mercenary
  army(254, 2, 2, 0, 0);                 // 49 of a kind not shown
  addArmy(doc, 254, kCol + 1, kRow, 2);  // 50 elsewhere
  army(254, 3, 5, 0, 2);                 // 51 mercenary
  place(5, "Kingfive", 5);
  place(6, "Owner", 6);
  place(90, "Spy", 7);
  place(91, "Corpse", 7, 0);
  place(92, "Wanderer", 254);
  place(93, "Homebody", test::kPlayer);
  setSlotText(doc.treasureTypeName[92], "?Treasure?");
  setSlotText(doc.treasureTypeName[3], "Sword of Might");
  // Monster 60 gives feature 12 the sacked form with a small f, and the name "?Treasure?" turns
  // into "unknown riches". Feature 15 is known too, but it lies one column further on and is left
  // out.
  const std::tuple<int, int, int, int> features[] = {{12, 10, 60, 3}, {13, 11, 5, 92}, {14, 4, 40, 3}, {15, 4, 40, 3}};
  for (auto [f, type, monster, treasure] : features) {
    doc.featureCol[f] = f == 15 ? kCol + 1 : kCol;
    doc.featureRow[f] = kRow;
    doc.featureType[f] = static_cast<int16_t>(type);
    doc.featureMonster[f] = static_cast<int16_t>(monster);
    doc.treasureType[f] = static_cast<int16_t>(treasure);
    doc.knownFeatures[doc.knownFeatureCount++] = static_cast<uint8_t>(f);
  }

  EXPECT_EQ(provinceDescription(doc, kCol, kRow),
            "L40 Bob Ta=3+ Ar=3 Me=3 Ma=2* Sp=1 Ini=16\r\n"
            "       Vet 45th Elf Bowmen\r\n"
            "       Grn 46th Skeletal Legion\r\n"
            "L41:7 Ally Ini=0\r\n"
            "Garrison\r\n"
            "       Avg 47th Dwf Garrison\r\n"
            "Mercenary\r\n"
            "       Crk 48th Hvy Cav\r\n"
            "       Elt 51st Phalanx\r\n"
            "H5 Kingfive\r\n"
            "H90:7 Spy\r\n"
            "h91 Corpse\r\n"
            "H92 Wanderer\r\n"
            "Features\r\n"
            "       f12 The Tower has been sacked and looted\r\n"
            "       F13 The Castle of the Red Dragon who gaurds unknown riches\r\n"
            "       F14 The Cave of the Troll who gaurds the Sword of Might\r\n");

  test::RecordingHost host;
  EXPECT_TRUE(describeProvince(doc, kCol, kRow, host));
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_EQ(host.windows[0].caption, "Farmland (0605)");
}

TEST_F(ProvinceDescriptionTest, OutOfTableValuesPrintEmpty) {
  doc.armyCount() = 7;
  const int a = army(254, 99, 9, 40, 1);
  // Values past the name tables print nothing but their separators stay: seven blanks of indent,
  // an empty quality and one more blank put eight before "7th".
  EXPECT_EQ(provinceDescription(doc, kCol, kRow), "Garrison\r\n        7th \r\n");
  doc.armyType[a] = 0;
  doc.knownFeatures[doc.knownFeatureCount++] = 3;
  doc.featureCol[3] = kCol;
  doc.featureRow[3] = kRow;
  doc.featureType[3] = 77;
  doc.featureMonster[3] = 61;
  doc.treasureType[3] = 500;
  EXPECT_NE(provinceDescription(doc, kCol, kRow).find("       F3 The  of the  who gaurds the \r\n"), std::string::npos);
}

TEST_F(ProvinceDescriptionTest, NothingKnownBeeps) {
  test::RecordingHost host;
  // A name and an owner are not enough: without characters, armies or known features there is
  // nothing to describe.
  EXPECT_FALSE(describeProvince(doc, kCol, kRow, host));
  EXPECT_FALSE(describeProvince(doc, 30, 2, host));
  EXPECT_EQ(host.beeps, 2);
  EXPECT_TRUE(host.windows.empty());
}

}  // namespace
}  // namespace vorda

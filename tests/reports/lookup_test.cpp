/*
 * Looks up heroes and provinces from typed text and checks both what the user is told and which
 * place the map is asked to show. The fixture builds a document with one hero in a known place,
 * one without a place and one buried. Lookups write into a recording host and recording views,
 * which the tests then read. Neither recorder is reset between tests' steps except where a helper
 * clears the messages.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "check_test_document.h"
#include "reports/lookups.h"
#include "support/recording_host.h"

namespace vorda {
namespace {

struct RecordingViews final : MapViews {
  void showOnMap(int col, int row, int character, CharacterOrders* orders) override {
    shown.emplace_back(col, row, character);
    EXPECT_EQ(orders, nullptr);
  }
  std::vector<std::tuple<int, int, int>> shown;
};

class LookupTest : public ::testing::Test {
 protected:
  // The reference binds to the object held by doc_, so doc_ must stay declared before doc.
  LookupTest() : doc_(test::makeCheckDocument()), doc(*doc_) {
    setSlotText(doc.charName[0], "Aldric");
    doc.charCol[0] = 4;
    doc.charRow[0] = 6;
    test::setProvince(doc, 4, 6, "Highmoor", 0, 0);
    setSlotText(doc.charName[40], "Sir Bob");
    setSlotText(doc.charName[41], "Gone");
    doc.charCol[41] = 1;
    doc.charRow[41] = 2;
    doc.charStatus[41] = 0;
    test::setProvince(doc, 1, 2, "the Deep", 5);
  }

  std::vector<std::string> heroAnswer(const std::string& typed) {
    // Messages are cleared for each question, but views.shown keeps growing, so one test can check
    // the map calls of several questions in order.
    host.messages.clear();
    locateHero(doc, typed, views, host);
    for (const auto& m : host.messages) {
      EXPECT_EQ(m.caption, "Locate Hero");
      EXPECT_EQ(m.icon, MessageIcon::Warning);
    }
    return host.messageTexts();
  }

  std::unique_ptr<CVordaDoc> doc_;
  CVordaDoc& doc;
  test::RecordingHost host;
  RecordingViews views;
};

TEST_F(LookupTest, LocateHeroByNumberOrName) {
  using Answers = std::vector<std::string>;
  EXPECT_EQ(heroAnswer("0"), Answers{"Aldric (0): is currently in 0507 (Highmoor)"});
  EXPECT_EQ(heroAnswer("sIR bOB"), Answers{"Sir Bob (40): whereabouts unknown"});
  EXPECT_EQ(heroAnswer("41"), Answers{"Gone (41): is currently buried in 0203 (Deep Sea)"});
  EXPECT_EQ(heroAnswer(" 41x"), Answers{"Gone (41): is currently buried in 0203 (Deep Sea)"});
  EXPECT_EQ(heroAnswer("Nobody"), Answers{"Nobody is not a valid hero name in this game"});
  EXPECT_EQ(heroAnswer("250"), Answers{"250 is not a valid leader number in this game"});
  EXPECT_EQ(heroAnswer("-3"), Answers{"-3 is not a valid leader number in this game"});
  // Three entries for seven questions: hero 0 once and hero 41 twice. Hero 40 has no known place,
  // and rejected input leaves the map alone.
  EXPECT_EQ(views.shown, (std::vector<std::tuple<int, int, int>>{{4, 6, 0}, {1, 2, 41}, {1, 2, 41}}));
}

TEST_F(LookupTest, LocateProvinceByNameListsEveryMatchColumnByColumn) {
  test::setProvince(doc, 7, 1, "Marshes", 2);
  test::setProvince(doc, 2, 9, "MARKET", 0);
  test::setProvince(doc, 2, 3, "mare's nest", 0);
  // "Amar" contains the typed letters but does not begin with them, so it must stay out of the
  // list.
  test::setProvince(doc, 3, 3, "Amar", 0);
  locateProvince(doc, "mar", views, host);
  ASSERT_EQ(host.windows.size(), 1u);
  EXPECT_EQ(host.windows[0].caption, "Locate Province");
  EXPECT_EQ(host.windows[0].text,
            "The following provinces match the requested name:\r\n\r\n"
            "0304 mare's nest\r\n0310 MARKET\r\n0802 Marshes\r\n");
  // Of the three matches just the first listed is shown, 0304, which is column 2, row 3 counted
  // from zero.
  EXPECT_EQ(views.shown, (std::vector<std::tuple<int, int, int>>{{2, 3, 254}}));

  locateProvince(doc, "Zz", views, host);
  EXPECT_EQ(host.windows.back().text,
            "The following provinces match the requested name:\r\n\r\nNo known provinces\r\n");
}

TEST_F(LookupTest, LocateProvinceByNumberShowsItWithoutText) {
  locateProvince(doc, "1205", views, host);
  EXPECT_EQ(views.shown, (std::vector<std::tuple<int, int, int>>{{11, 4, 254}}));
  // "3100" gives column 30 and "0100" gives row -1, both off the map. Even the empty text must not
  // fall back to a name search, which would open a window.
  for (const char* nothing : {"9999", "3100", "0100", "", "?Province?", "-101"})
    locateProvince(doc, nothing, views, host);
  EXPECT_EQ(views.shown.size(), 1u);
  EXPECT_TRUE(host.windows.empty());
  EXPECT_TRUE(host.messages.empty());
}

// Reading stops at the first character that is no digit, and numbers too large for an int are held
// at its limits.
TEST(TypedNumberTest, ReadsLikeAtoi) {
  const std::pair<const char*, int> cases[] = {
      {"1205", 1205},
      {"  -12", -12},
      {"+7x", 7},
      {"abc", 0},
      {"", 0},
      {"99999999999", 2147483647},
      {"-99999999999", -2147483647 - 1},
  };
  for (auto [text, value] : cases) EXPECT_EQ(typedNumber(text), value) << text;
}

}  // namespace
}  // namespace vorda

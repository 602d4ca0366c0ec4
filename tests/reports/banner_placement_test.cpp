/*
 * Checks how heraldry gets into report text: motto lines are rewritten with the kingdom's motto,
 * while battle and kingdom lines yield the numbers and columns of banners to draw. The tests share
 * a game in which only kingdoms 1 and 3 have banners, so a valid number without a banner can be
 * told from an invalid one.
 */
#include "reports/banner_placement.h"

#include <gtest/gtest.h>

#include <memory>

#include "reports/banner.h"
#include "reports/heraldry_record.h"

namespace vorda {
namespace {

// Four kingdoms; kingdoms 1 and 3 have heraldry and banners.
std::unique_ptr<CVordaDoc> heraldicGame() {
  auto doc = std::make_unique<CVordaDoc>();
  doc->kingdomCount() = 4;
  doc->heraldry.assign(4, {});
  doc->banners.assign(4, {});
  for (int kd : {1, 3}) {
    doc->heraldry[kd][125] = 4;
    setHeraldryMotto(doc->heraldry[kd], kd == 1 ? "Fortune favours the bold" : "Onward");
  }
  // Must follow the loop, since the banners are built from the heraldry filled in there.
  EXPECT_TRUE(buildKingdomBanners(*doc));
  return doc;
}

TEST(BannerPlacement, MottoLinesShowTheKingdomsMotto) {
  auto doc = heraldicGame();
  struct Case {
    const char* line;
    const char* shown;
  };
  // Only seven leading spaces and a number from 0 to 3 lead to a change; other lines come back as
  // they were.
  const Case cases[] = {
      {"       Motto for Kingdom of Ys (#1)", "       \"Fortune favours the bold\""},
      {"       Motto for Kingdom of Ys (#0)", "       \"\""},  // no heraldry: an empty motto
      {"       Motto for Kingdom of Ys (#4)", "       Motto for Kingdom of Ys (#4)"},
      {"       Motto for Kingdom of Ys (#-1)", "       Motto for Kingdom of Ys (#-1)"},
      {"       Motto for Kingdom of Ys", "       Motto for Kingdom of Ys"},
      {"      Motto for Kingdom of Ys (#1)", "      Motto for Kingdom of Ys (#1)"},
  };
  for (const Case& c : cases) EXPECT_EQ(displayedLine(*doc, c.line), c.shown) << c.line;
  doc->heraldry.clear();
  EXPECT_EQ(displayedLine(*doc, cases[0].line), cases[0].line);
}

TEST(BannerPlacement, BattleLinesCarrySmallBannersAtTheirKingdomNumbers) {
  auto doc = heraldicGame();
  struct Case {
    const char* line;
    std::vector<std::pair<int, int>> banners;  // column, kingdom
  };
  // In the first case the digits stand at columns 5, 12 and 18, and kingdom 2 is dropped for want
  // of a banner.
  const Case cases[] = {
      {" ::: 1  ::: 3 ::: 2", {{5, 1}, {12, 3}}},
      {"   :::  3", {{8, 3}}},
      {" ::: 13 1", {{8, 1}}},  // 13 is no kingdom; the scan goes on two characters later
      {" ::: A1 B3", {}},       // letters skip two characters, over the digits
      {"::: 1", {}},            // must begin with a space
      {" :: 1", {}},
      {" ::: \xE9"
       "1",
       {{6, 1}}},  // a byte above 127 skips one
  };
  for (const Case& c : cases) {
    std::vector<std::pair<int, int>> found;
    for (const LineBanner& b : bannersInLine(*doc, c.line)) found.emplace_back(b.column, b.kingdom);
    EXPECT_EQ(found, c.banners) << c.line;
  }
}

TEST(BannerPlacement, KingdomLinesOfTheResultsWindow) {
  auto doc = heraldicGame();
  EXPECT_EQ(kingdomLineBanner(*doc, "       Kingdom of Ys (#3)"), 3);
  EXPECT_EQ(kingdomLineBanner(*doc, "       Kingdom of Lyr (#2)"), -1);  // no banner
  EXPECT_EQ(kingdomLineBanner(*doc, "Kingdom of Ys (#3)"), -1);
  // Spaces after the hash are skipped and the first hash counts. Kingdom 2 is returned here
  // although it has no banner.
  EXPECT_EQ(kingdomAfterHash(*doc, "#  2 and #3"), 2);
}

}  // namespace
}  // namespace vorda

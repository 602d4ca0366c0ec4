/*
 * Passes short results texts through loadResultsText and compares the lines that come out. The
 * loader has a state: a line with the attackers' heading starts the battle part and one with the
 * defenders' ends it, and between them lines may be joined and drawings turned into colons. Other
 * tests hold it to its limits on line length and line count. The last part covers the motto placed
 * into loaded lines and the file names derived from a turn file's path.
 */
#include "files/results_text.h"

#include <gtest/gtest.h>

#include <sstream>

#include "files/game_file_names.h"

namespace vorda {
namespace {

using Lines = std::vector<std::string>;

// The lines from a stream; the same bytes read in place, as opening a turn reads them, must give the same lines.
Lines load(const std::string& text) {
  std::istringstream in(text);
  const LineList lines = loadResultsText(in);
  EXPECT_TRUE(loadResultsText(std::string_view(text)) == lines) << "read in place";
  return Lines(lines.begin(), lines.end());
}

TEST(ResultsText, KingdomLinesBecomeABannerLineAndAMottoLine) {
  EXPECT_EQ(load("Kingdom of Avalon\r\nplain\r\n"),
            (Lines{"       Kingdom of Avalon", "       Motto for Kingdom of Avalon", "plain"}));
}

// A line is joined to the one before it, with nothing put between them, when both are numbered,
// but also when it merely starts with blanks, as "  with banner" does. After the defenders'
// heading the numbered lines stay apart again.
TEST(ResultsText, NumberedBattleLinesAreJoinedUntilTheDefenders) {
  const std::string text =
      "before 1 2\r\n"
      "ATTACKING ARMY\r\n"
      " 1 Bowmen\r\n"
      " 2 of Avalon\r\n"
      "leader Aldric\r\n"
      "  with banner\r\n"
      "DEFENDING ARMY\r\n"
      " 3 Axemen\r\n"
      " 4 Pikes\r\n";
  EXPECT_EQ(load(text), (Lines{"before 1 2", "ATTACKING ARMY", " 1 Bowmen 2 of Avalon", "leader Aldric  with banner",
                               "DEFENDING ARMY", " 3 Axemen", " 4 Pikes"}));
}

TEST(ResultsText, ANumberedLineFollowedByTextStaysTwoLines) {
  EXPECT_EQ(load("ATTACKING ARMY\r\n 1 Bowmen\r\nled by Aldric\r\n"),
            (Lines{"ATTACKING ARMY", " 1 Bowmen", "led by Aldric"}));
}

TEST(ResultsText, DrawnBattleLinesBecomeColonsOnlyInTheBattlePart) {
  const std::string drawn = "   ***  ***  ***  ---";
  const Lines lines = load(drawn + "\r\nATTACKING ARMY\r\n" + drawn + "\r\n");
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], drawn);
  EXPECT_EQ(lines[2], "   :::  :::  :::  :::");
}

// The battle part begins at a line holding the attackers' heading anywhere in it, and ends at one holding the
// defenders'; a drawn line after the line tells which part it is in.
TEST(ResultsText, TheHeadingsAreFoundAnywhereInALine) {
  struct Case {
    const char* line;
    bool battle;
  };
  // The match is exact in case and spacing but needs no word end, so ARMYMEN counts. When both
  // headings stand in one line, in either order, the defenders' one wins.
  const Case cases[] = {
      {"ATTACKING ARMY", true},
      {"THE ARMY OF GORM: ATTACKING ARMY (#5)", true},
      {"ATTACKING ARMYMEN", true},
      {"attacking army", false},
      {"ATTACKING  ARMY", false},
      {"ATTACKING ARMY, DEFENDING ARMY", false},
      {"DEFENDING ARMY, ATTACKING ARMY", false},
      {"ARMY ATTACKING", false},
  };
  const std::string drawn = "   ***  ***  ***";
  for (const Case& c : cases) {
    const Lines lines = load(std::string(c.line) + "\r\n" + drawn + "\r\n");
    ASSERT_EQ(lines.size(), 2u) << c.line;
    EXPECT_EQ(lines[1], c.battle ? "   :::  :::  :::" : drawn) << c.line;
  }
}

// Each line has 602 characters, so joined they would have 1204.
TEST(ResultsText, AJoinThatWouldReach1024CharactersKeepsBothLines) {
  const std::string a = " 1" + std::string(600, 'a');
  const std::string b = " 2" + std::string(600, 'b');
  const Lines lines = load("ATTACKING ARMY\r\n" + a + "\r\n" + b + "\r\n");
  EXPECT_EQ(lines, (Lines{"ATTACKING ARMY", a, b}));
}

// The 0x1A byte ends the text, so what follows it gives no line. The literal is split after the
// escape because the "a" of "after" is a hex digit and would be taken into it.
TEST(ResultsText, LongLinesAreCutAndCarriageReturnsDropped) {
  const Lines lines = load(std::string(2000, 'x') +
                           "\r\nab\rc\r\n\x1A"
                           "after the end\r\n");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kResultsLineMax);
  EXPECT_EQ(lines[1], "abc");
}

TEST(ResultsText, AMegabyteLineAndNulBytesAreHarmless) {
  const Lines lines = load(" 1" + std::string(1 << 20, '7') + "\r\n" + std::string(5000, '\0'));
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].size(), kResultsLineMax);
  EXPECT_EQ(lines[1].size(), kResultsLineMax);
}

// Line nine is index 8, so two lines are first padded to nine. The numbers fit a width of 72: the
// quoted "Onward" has 8 characters and (72 - 8) / 2 = 32 blanks, while 70 characters with their
// quotes fill it.
TEST(ResultsText, TheMottoIsCentredOnLineNine) {
  LineList lines{"a", "b"};
  placeMottoLine(lines, "Onward");
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8], std::string(32, ' ') + "\"Onward\"");
  placeMottoLine(lines, std::string(70, 'm'));
  EXPECT_EQ(lines[8], "\"" + std::string(70, 'm') + "\"");
}

// The results belong to the turn before, so T5 gives T4, and T0 or a name without a turn gives no
// file. The heraldry name drops the turn and takes its kingdom from the argument, not from the
// path.
TEST(GameFileNames, ResultsTextAndHeraldryNamesDeriveFromTheTurnFile) {
  EXPECT_EQ(resultsTextFileName("/g/xk12t5.k7")->path(), "/g/SE12T4.K7");
  EXPECT_EQ(resultsTextFileName("/g/XK12T10.K7")->path(), "/g/SE12T9.K7");
  EXPECT_FALSE(resultsTextFileName("/g/XK12T0.K7"));
  EXPECT_FALSE(resultsTextFileName("/g/XK12.K7"));
  EXPECT_EQ(heraldryFileName("/g/xk12t5.k7", 3).path(), "/g/AH12.k3");
  EXPECT_EQ(heraldryFileName("/g/XK12.K7", 0).path(), "/g/AH12.k0");
}

TEST(ResultsText, AFileOfEndlessLinesStopsAtTheLineLimit) {
  const Lines lines = load(std::string(kResultsMaxLines + 10, '\n'));
  EXPECT_EQ(lines.size(), kResultsMaxLines);
}

}  // namespace
}  // namespace vorda

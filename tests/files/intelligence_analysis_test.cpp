/*
 * Checks the analysis that says where each rival kingdom's characters were last seen. Sightings
 * come from two sources: positions in the open turn documents of the same game, and intelligence
 * reports found beside those documents and read line by line into a SightingTable. A newer turn
 * replaces an older one, notes of the same turn are collected, and analyseKingdom turns the result
 * into text lines. The Game fixture builds the documents in memory and writes just the report
 * files to a temporary folder.
 */
#include "files/intelligence_analysis.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>

#include "core/cformat.h"
#include "files/intelligence_report.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

using Lines = std::vector<std::string>;

// These numbers index the document's character tables and also appear in brackets behind the name
// in the analysis.
constexpr int kRedIvar = 10;  // a hero of kingdom 1
constexpr int kRagna = 11;    // another of kingdom 1
constexpr int kTam = 12;      // a hero of kingdom 2

// Turns of game 12 on a 10 x 8 map seen by kingdom 0 of four, with 20 characters. Unknown characters carry the
// moderator's placeholder names, as in real files. The turn files themselves are never read: each document only
// names its file, so that the reports beside it are found.
class Game {
 public:
  CVordaDoc& open(int turn, int game = 12) {
    auto doc = std::make_unique<CVordaDoc>();
    CVordaDoc& d = *doc;
    d.gameNumber() = static_cast<int16_t>(game);
    d.turnNumber() = static_cast<int16_t>(turn);
    d.kingdomCount() = 4;
    d.characterCount() = 20;
    d.maxCharacters = 100;
    d.maxCol() = 9;
    d.maxRow() = 7;
    // Every slot starts without a kingdom and without a place. The names must not be empty, since
    // an empty name matches the subject of every season line.
    for (int k = 0; k < kCharacterSlots; ++k) {
      setSlotText(d.charName[k], cformat("Ldr-%d", k));
      d.charKingdom[k] = 254;
      d.charCol[k] = d.charRow[k] = 255;
    }
    const char* const kings[] = {"Aldric", "Borin", "Celric", "Dunstan"};
    // Characters 0 to 3 are the kings, and king k heads the section of kingdom k although his
    // kingdom entry is 255 and not k.
    for (int k = 0; k < 4; ++k) {
      setSlotText(d.charName[k], kings[k]);
      d.charKingdom[k] = 255;
    }
    hero(d, kRedIvar, "Red Ivar", 1);
    hero(d, kRagna, "Ragna", 1);
    hero(d, kTam, "Tam", 2);
    for (auto& column : d.provinceName) {
      for (auto& name : column) setSlotText(name, "?Province?");
    }
    setSlotText(d.provinceName[2][3], "Ulria");
    setSlotText(d.provinceName[5][1], "Dunmor");
    // Terrain 5 is sea, and the analysis then prints this name turned round, as "Nostrum Sea".
    setSlotText(d.provinceName[4][4], "Mare Nostrum");
    d.provinceTerrain[4][4] = 5;
    d.pathName = dir.file(cformat("XK%dT%d.K0", game, turn));
    // docs owns the document and open_ keeps a plain pointer to it in opening order. The document
    // itself stays put on the heap, so the returned reference remains valid as more turns are
    // opened.
    docs.push_back(std::move(doc));
    open_.push_back(&d);
    return d;
  }

  static void hero(CVordaDoc& d, int k, const char* name, int kingdom) {
    setSlotText(d.charName[k], name);
    d.charKingdom[k] = static_cast<uint8_t>(kingdom);
  }

  // Takes indexes from zero, while the analysis prints them from one: column 2, row 3 is shown as
  // 0304.
  static void place(CVordaDoc& d, int k, int col, int row) {
    d.charCol[k] = static_cast<uint8_t>(col);
    d.charRow[k] = static_cast<uint8_t>(row);
  }

  // The section of kingdom k in the analysis of the first opened turn.
  Lines section(int k) {
    Lines lines;
    analyseKingdom(*docs.front(), open_, k, lines);
    return lines;
  }

  test::TempDir dir;
  std::vector<std::unique_ptr<CVordaDoc>> docs;
  OpenDocuments open_;
};

// A report's general intelligence part with kingdom 1's section holding the given lines.
std::string report(const std::string& kingdomOneLines) {
  // The fixed lines are traps for a reader of kingdom 1: Red Ivar appears before the report
  // heading and in Celric's section, and Ragna in Dunstan's, and none of these may count. The
  // lines passed in bring their own line ends.
  return "Results of the turn\r\n"
         "Kingdom of Borin (#1)\r\n"
         "  In spring, Red Ivar was seen before the report began.\r\n"
         "GENERAL INTELLIGENCE REPORT\r\n"
         "Kingdom of Celric (#2)\r\n"
         "  In spring, Red Ivar was seen with Celric's court.\r\n"
         "Kingdom of Borin (#1)\r\n" +
         kingdomOneLines +
         "Kingdom of Dunstan (#3)\r\n"
         "  In fall, Ragna was seen in Dunstan's lands.\r\n";
}

TEST(IntelligenceAnalysis, OneTurnListsEachKingdomsLocatedCharactersButNotThePlayers) {
  Game game;
  // A document of turn 5 shows the outcome of turn 4, so its positions are printed as seen on Turn
  // 4.
  CVordaDoc& turn = game.open(5);
  Game::place(turn, kRedIvar, 2, 3);
  Game::place(turn, kTam, 4, 4);
  Game::place(turn, 2, 5, 1);
  Game::place(turn, kRagna, 12, 3);  // outside the map bounds: not a sighting
  test::RecordingHost host;
  EXPECT_EQ(analyseAllKingdoms(turn, game.open_, host),
            (Lines{"ANALYSIS OF RECENT HERO MOVEMENTS FOR ALL KINGDOMS", "", "Analysis for Kingdom of Borin (1)",
                   "  Borin (1) : No Information", "  Red Ivar (10) : Last seen at Ulria (0304) on Turn 4", "",
                   "Analysis for Kingdom of Celric (2)", "  Celric (2) : Last seen at Dunmor (0602) on Turn 4",
                   "  Tam (12) : Last seen at Nostrum Sea (0505) on Turn 4", "", "Analysis for Kingdom of Dunstan (3)",
                   "  Dunstan (3) : No Information"}));
  // Four kingdoms less the player's own, number 0, leave three to analyse.
  EXPECT_EQ(host.statusTexts, (Lines{"Analyzing King 1 of 3", "Analyzing King 2 of 3", "Analyzing King 3 of 3"}));
  // The wait cursor must be given back as often as it was taken.
  EXPECT_EQ(host.waitCursorDepth, 0);
}

TEST(IntelligenceAnalysis, TheNewestTurnGivesLocationsAndNamesAndOtherGamesAreIgnored) {
  Game game;
  CVordaDoc& five = game.open(5);
  CVordaDoc& six = game.open(6);
  CVordaDoc& otherGame = game.open(9, 13);
  Game::place(five, kRedIvar, 2, 3);
  Game::place(six, kRedIvar, 5, 1);
  Game::hero(six, kRedIvar, "Ivar the Red", 1);  // names come from the latest turn
  // Turn 6 does not place Ragna, so the older turn's sighting is used although a newer turn is
  // open.
  Game::place(five, kRagna, 4, 4);
  Game::place(otherGame, kRagna, 2, 3);
  // The king is placed only in the other game, so he must still be listed without information.
  Game::place(otherGame, 1, 2, 3);
  EXPECT_EQ(game.section(1), (Lines{"", "Analysis for Kingdom of Borin (1)", "  Borin (1) : No Information",
                                    "  Ivar the Red (10) : Last seen at Dunmor (0602) on Turn 5",
                                    "  Ragna (11) : Last seen at Nostrum Sea (0505) on Turn 4"}));
}

// The table keeps a turn in 8 bits: turn 258 is kept as 2, so turn 257 (kept as 1, shown as 0) counts as newer.
TEST(IntelligenceAnalysis, AnEntrysTurnIsKeptInEightBits) {
  Game game;
  CVordaDoc& later = game.open(258);
  CVordaDoc& earlier = game.open(257);
  Game::place(later, kRedIvar, 5, 1);
  // The kept turn is printed less one: 258 is kept as 2 and shown as 1.
  EXPECT_EQ(game.section(1)[3], "  Red Ivar (10) : Last seen at Dunmor (0602) on Turn 1");
  Game::place(earlier, kRedIvar, 2, 3);
  EXPECT_EQ(game.section(1)[3], "  Red Ivar (10) : Last seen at Ulria (0304) on Turn 0");
}

TEST(IntelligenceAnalysis, TheFirstOpenedOfEqualLatestTurnsNamesTheCharacters) {
  Game game;
  CVordaDoc& active = game.open(5);
  CVordaDoc& first = game.open(6);
  game.open(6);
  game.open(7, 13);
  // The active document is older, the turn 7 belongs to another game, and of the two turns 6 the
  // one opened first wins.
  EXPECT_EQ(&latestDocument(active, game.open_), &first);
  EXPECT_EQ(&latestDocument(active, {}), &active);
}

TEST(IntelligenceAnalysis, ASourcesFallReportLocatesAnUnplacedHeroByTheRightmostProvinceName) {
  Game game;
  game.open(5);
  // The report is named after the turn before the document's, so a document of turn 5 looks for
  // t4. The line names two provinces, and the one furthest to the right, Ulria, is taken as the
  // place.
  game.dir.write("SE12t4.K2", report("  From the Guild of Spies:  In fall, Red Ivar rode from Dunmor to Ulria.\r\n"));
  EXPECT_EQ(game.section(1), (Lines{"", "Analysis for Kingdom of Borin (1)", "  Borin (1) : No Information",
                                    "  Red Ivar (10) : Last seen at Ulria (0304) on Turn 4",
                                    "      From the Guild of Spies:  In fall, Red Ivar rode from Dunmor to Ulria."}));
}

TEST(IntelligenceAnalysis, ReportsAreFoundWithoutRegardToCaseForKingdomsUpTo31) {
  Game game;
  game.open(5);
  game.dir.write("se12T4.k31", report("  In spring, Ragna was seen in Dunmor.\r\n"));
  // Both of the next files name Red Ivar and must be ignored: one for its kingdom, 32, the other
  // because turn 5's report would need a document of turn 6.
  game.dir.write("SE12t4.K32", report("  In spring, Red Ivar was seen in Dunmor.\r\n"));
  game.dir.write("SE12t5.K1", report("  In spring, Red Ivar was seen in Dunmor.\r\n"));
  const Lines lines = game.section(1);
  // Blank line, heading, king, Ragna and her note: a sixth line would mean that Red Ivar was found
  // in a report that does not count.
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[3], "  Ragna (11) : Last seen at Dunmor (0602) on Turn 4");
  EXPECT_EQ(findIntelligenceReport(*game.docs[0], 31), game.dir.file("se12T4.k31"));
  EXPECT_EQ(intelligenceReportName(*game.docs[0], 3), "SE12t4.K3");
}

TEST(IntelligenceAnalysis, ANewerTurnsReportReplacesOlderNotesAndAnOlderOneAddsNothing) {
  Game game;
  game.open(6);  // active, opened first: its older report comes after the newer one
  game.open(5);
  // The open turns 6 and 5 lead to the reports t5 and t4. Red Ivar's Dunmor line from t4 is
  // dropped, while Ragna, missing from t5, keeps her t4 note. The K1 report is of the same turn as
  // K0, so its line is added below the first.
  game.dir.write("SE12t5.K0", report("  In spring, Red Ivar was seen in Ulria.\r\n"));
  game.dir.write("SE12t4.K0", report("  In fall, Red Ivar was seen in Dunmor.\r\n  In fall, Ragna hid.\r\n"));
  game.dir.write("SE12t5.K1", report("  In early winter, Red Ivar left Ulria.\r\n"));
  EXPECT_EQ(game.section(1),
            (Lines{"", "Analysis for Kingdom of Borin (1)", "  Borin (1) : No Information",
                   "  Red Ivar (10) : Last seen at Ulria (0304) on Turn 5",
                   "      In spring, Red Ivar was seen in Ulria.", "      In early winter, Red Ivar left Ulria.",
                   "  Ragna (11) : Last seen at ?Unknown? (0000) on Turn 4", "      In fall, Ragna hid."}));
}

// Reads one report text for kingdom k straight into an empty table of 20 characters, without
// files. The sightings are entered for turn 5, and latest supplies the names to look for.
SightingTable readOne(const std::string& text, int k, const CVordaDoc& latest) {
  SightingTable table(20);
  std::istringstream in(text);
  readIntelligenceReport(table, in, k, 5, latest);
  return table;
}

TEST(IntelligenceReport, OnlySeasonLinesOfTheKingdomsOwnSectionAfterTheReportHeadingCount) {
  Game game;
  const CVordaDoc& doc = game.open(5);
  struct Case {
    const char* name;
    std::string text;
    bool noted;
  };
  // Each case differs from a line that counts in one respect, such as the heading, the section
  // number or the season phrase. A name must stand whole at the start of the subject, so "Red Iv"
  // does not find Red Ivar.
  const Case cases[] = {
      {"own section", report("  In late summer, Red Ivar marched.\r\n"), true},
      {"every phrase", report("  In early summer, Red Ivar marched.\r\n"), true},
      {"no season phrase", report("  Red Ivar marched in fall.\r\n"), false},
      {"other kingdoms' sections", report(""), false},
      {"no report heading", "Kingdom of Borin (#1)\r\n  In fall, Red Ivar marched.\r\n", false},
      {"heading not at line start", " GENERAL INTELLIGENCE REPORT\r\nKingdom of Borin (#1)\r\n  In fall, Red Ivar.\r\n",
       false},
      {"number read like atoi", "GENERAL INTELLIGENCE REPORT\r\nKingdom of Borin (# 01x)\r\n  In fall, Red Ivar.\r\n",
       true},
      {"first (# counts", "GENERAL INTELLIGENCE REPORT\r\nKingdom of X (#2) (#1)\r\n  In fall, Red Ivar.\r\n", false},
      {"a longer number", "GENERAL INTELLIGENCE REPORT\r\nKingdom of X (#11)\r\n  In fall, Red Ivar.\r\n", false},
      {"a huge number",
       "GENERAL INTELLIGENCE REPORT\r\nKingdom of X (#99999999999999999999)\r\n  In fall, Red Ivar.\r\n", false},
      {"section reopened", report("") + "Kingdom of Borin (#1)\r\n  In fall, Red Ivar.\r\n", true},
      {"source without colon", report("  From the spies  In fall, Red Ivar marched.\r\n"), false},
      {"source's text after the colon", report("  From Gorm's court:  In fall, Red Ivar feasted.\r\n"), true},
      {"name longer than the subject", report("  In fall, Red Iv\r\n"), false},
      {"Ctrl-Z ends the file", report("\x1a  In fall, Red Ivar marched.\r\n"), false},
  };
  for (const Case& c : cases) {
    const SightingTable table = readOne(c.text, 1, doc);
    EXPECT_EQ(table[kRedIvar].seen, c.noted) << c.name;
    // An entry that nothing was noted for keeps turn 0, so a rejected line must not leave its turn
    // behind.
    EXPECT_EQ(table[kRedIvar].turn, c.noted ? 5 : 0) << c.name;
  }
}

// An empty name is a prefix of every subject, so a character without a name collects every season line.
TEST(IntelligenceReport, AnEmptyNameCollectsEverySeasonLine) {
  Game game;
  CVordaDoc& doc = game.open(5);
  setSlotText(doc.charName[15], "");
  const SightingTable table = readOne(report("  In fall, Tam was seen.\r\n"), 1, doc);
  // A note holds the whole line with its indent and line end, and one line may be noted for
  // several characters.
  EXPECT_EQ(table[15].notes, "  In fall, Tam was seen.\r\n");
  EXPECT_EQ(table[kTam].notes, "  In fall, Tam was seen.\r\n");
  EXPECT_FALSE(table[kRedIvar].seen);
}

TEST(IntelligenceAnalysis, NotesBeyond1023CharactersAreCutAndTheCutPieceStandsWithoutIndent) {
  Game game;
  game.open(5);
  const std::string line = "  In fall, Red Ivar " + std::string(480, 'x');  // 500 characters
  game.dir.write("SE12t4.K0", report(line + "\r\n" + line + "\r\n" + line + "\r\n"));
  const Lines lines = game.section(1);
  ASSERT_EQ(lines.size(), 7u);
  EXPECT_EQ(lines[4], "    " + line);
  EXPECT_EQ(lines[5], "    " + line);
  // Two lines with their line ends take 2 * 502 = 1004 characters, so 19 of the third fit, up to
  // the end of "Red Ivar". This piece has no line end and is printed without the four extra
  // spaces.
  EXPECT_EQ(lines[6], line.substr(0, 1023 - 2 * 502));
}

}  // namespace
}  // namespace vorda

// Every reader of the game's files, given a path that names something other than a regular file: each ends at
// once with its message (or, for a file the game may lack, passes over what is not there) and changes nothing on
// disk.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "battle/battle_file.h"
#include "files/aux_file.h"
#include "files/intelligence_analysis.h"
#include "files/merge_turn_file.h"
#include "files/open_turn_file.h"
#include "files/save_moves.h"
#include "support/path_kinds.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"
#include "support/xk_writer.h"

namespace vorda {
namespace {

using test::PathKind;
using test::RecordingHost;
using test::TempDir;

// Game 12, turn 5, kingdom 3, with the player's heraldry in the file and the other kingdoms' left to their files.
std::vector<uint8_t> turnFile() {
  auto src = test::makeTurnSource(5);
  src->gameNumber() = 12;
  src->turnNumber() = 5;
  setSlotText(src->charName[3], "Aldric");
  src->charStatus[3] = 7;
  src->heraldry.assign(12, {});
  src->heraldry[3][121] = 1;
  src->heraldry[3][125] = 2;
  test::XkContent content(*src);
  content.tail.heraldryKingdoms = {3};
  return test::writeXk(content).bytes;
}

struct ReaderRun {
  bool result = false;
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  RecordingHost host;
};

struct EntryPoint {
  const char* name;
  const char* file;     // the file of the game made into the unusual kind
  bool required;        // the reader's own file (a message even when nothing is there), not a file the game may lack
  std::string message;  // how the message begins; the path and the reason follow
  std::function<void(ReaderRun&, const TempDir&)> run;
};

bool openTurn(ReaderRun& run, const TempDir& dir) {
  return openTurnFile(*run.doc, dir.file("XK12T5.K3"), Settings{}, run.host);
}

const std::vector<EntryPoint>& entryPoints() {
  static const std::vector<EntryPoint> points = {
      {"turn file", "XK12T5.K3", true, "Sorry cannot open the file...\r\n",
       [](ReaderRun& run, const TempDir& dir) { run.result = !openTurn(run, dir); }},
      {"results text", "SE12T4.K3", false, "The file ",
       [](ReaderRun& run, const TempDir& dir) { run.result = openTurn(run, dir); }},
      {"this turn's Moves file", "AK12T5.K3", false, "The Moves file ",
       [](ReaderRun& run, const TempDir& dir) {
         run.result = openTurn(run, dir);
         // Saving must not replace a file that could not be read unless the player agrees.
         run.host.answers.push_back(MessageAnswer::No);
         if (!run.doc->movesFileUnread.empty()) run.result = run.result && !saveMoves(*run.doc, run.host);
       }},
      {"last turn's Moves file", "AK12T4.K3", false, "The file ",
       [](ReaderRun& run, const TempDir& dir) { run.result = openTurn(run, dir); }},
      {"heraldry file", "AH12.K0", false, "The file ",
       [](ReaderRun& run, const TempDir& dir) { run.result = openTurn(run, dir); }},
      {"auxiliary file", "AK12.AUX", true, "Unable to open auxilliary info file ",
       [](ReaderRun& run, const TempDir& dir) {
         run.result = openTurn(run, dir) && !mergeAuxInfo(*run.doc, run.host) && run.doc->auxLoaded == 0;
       }},
      {"ally's turn", "XK12T5.K4", true, "Sorry cannot open the file...\r\n",
       [](ReaderRun& run, const TempDir& dir) {
         run.result = openTurn(run, dir) && !mergeTurnFile(*run.doc, dir.file("XK12T5.K4"), run.host);
       }},
      {"intelligence report", "SE12T4.K4", false, "The file ",
       [](ReaderRun& run, const TempDir& dir) {
         run.result = openTurn(run, dir);
         analyseAllKingdoms(*run.doc, {run.doc.get()}, run.host);
       }},
      {"battle file", "GAME.WAR", true, std::string(kBattleFileCantOpen) + "\r\n",
       [](ReaderRun& run, const TempDir& dir) {
         CBattleSetup setup;
         BattleArmyList attackers;
         BattleArmyList defenders;
         run.result = !loadBattleFile(dir.file("GAME.WAR"), 12, setup, attackers, defenders, run.host);
       }},
  };
  return points;
}

bool anyMessageHas(const RecordingHost& host, const std::string& begin, const std::string& rest) {
  for (const std::string& text : host.messageTexts()) {
    if (text.starts_with(begin) && text.find(rest) != std::string::npos) return true;
  }
  return false;
}

TEST(UnusualPaths, EveryReaderEndsAtOnceWithItsMessageAndChangesNothing) {
  for (const EntryPoint& point : entryPoints()) {
    for (const test::PathKindCase& kind : test::pathKinds()) {
      TempDir dir;
      if (std::string(point.file) != "XK12T5.K3") dir.write("XK12T5.K3", turnFile());
      if (!test::makePathKind(kind.kind, dir.file(point.file))) continue;  // root reads an unreadable file
      const std::vector<std::string> before = test::folderListing(dir.dir());
      ReaderRun run;
      point.run(run, dir);
      const std::string where = std::string(point.name) + ", " + kind.name;
      EXPECT_TRUE(run.result) << where;
      EXPECT_EQ(test::folderListing(dir.dir()), before) << where;
      if (kind.kind == PathKind::DanglingLink && !point.required) {
        EXPECT_TRUE(run.host.messages.empty()) << where << ": " << run.host.messages.front().text;
        continue;
      }
      const std::string reason = kind.kind == PathKind::DanglingLink ? "No such file or directory" : kind.reason;
      // The battle file's path is the one the player just chose in the file dialog; the others show theirs.
      const std::string path = std::string(point.file) == "GAME.WAR" ? "" : dir.file(point.file);
      EXPECT_TRUE(anyMessageHas(run.host, point.message, path) && anyMessageHas(run.host, point.message, reason))
          << where << ": " << ::testing::PrintToString(run.host.messageTexts());
    }
  }
}

}  // namespace
}  // namespace vorda

/*
 * Runs the changes command on pairs of demo turns, given with the newer one first, and checks the
 * grouped text, the JSON form and the refusals. Status 0 means the turns were compared, even if
 * nothing differs, 1 that they could not be, and 2 that an argument is lacking.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "cli_runner.h"

namespace vorda::test {
namespace {

TEST(ChangesCommand, ListsWhatChangedBetweenTheDemoTurns) {
  const CliRun run = runCli({"changes", demoFile("XK7T13.K3"), demoFile("XK7T12.K3")});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "What changed from turn 12 to turn 13 (game 7, kingdom 3)\n"
            "\n"
            "Treasury\n"
            "  Gold in treasury: 1530 -> 1657\n"
            "  Expected revenues: 742 -> 760\n"
            "  Expected expenses: 615 -> 630\n"
            "\n"
            "Armies\n"
            "  Vet 5th Phalanx: moved from 1208 Ulholia to 1309 Elvin\n"
            "  Elt 6th Legion: moved from 1208 Ulholia to 1309 Elvin\n"
            "  Vet 7th Bowmen: moved from 1208 Ulholia to 1309 Elvin\n"
            "  Vet 16th Dragons: vanished, last seen in 1607 Isric\n"
            "  Crk 17th Lt Cav: vanished, last seen in 1607 Isric\n"
            "\n"
            "Own characters\n"
            "  Wulfgar (#31) moved from 1208 Ulholia to 1309 Elvin\n"
            "  Grimbald (#39) moved from 1507 Norben to 1606 Arwen\n"
            "\n"
            "Foreign characters\n"
            "  Red Ivar (#50) moved from 1607 Isric to 1708 Lorwen\n"
            "  Lady Morgause (#51) went out of sight, last seen in 0910 Lorwenia\n"
            "  Fingal (#52) moved from 2105 Lorfen to 2206 Arben\n"
            "  Gwendolen (#53) went out of sight, last seen in 0612 ?Province?\n"
            "  Hakon the Tall (#60) came into sight in 2704 Eldan\n");
  const CliRun json = runCli({"changes", demoFile("XK7T13.K3"), demoFile("XK7T12.K3"), "--json"});
  ASSERT_EQ(json.status, 0) << json.err;
  const auto changes = nlohmann::json::parse(json.out);
  EXPECT_EQ(changes["game"], 7);
  EXPECT_EQ(changes["kingdom"], 3);
  EXPECT_EQ(changes["newTurn"], 13);
  EXPECT_EQ(changes["oldTurn"], 12);
  // The JSON list is flat and follows the order of the text: three treasury lines and five armies
  // take indices 0 to 7, so Wulfgar, the first of the own characters, is number 8.
  const auto& wulfgar = changes["changes"][8];
  EXPECT_EQ(wulfgar["group"], "ownCharacters");
  EXPECT_EQ(wulfgar["text"], "Wulfgar (#31) moved from 1208 Ulholia to 1309 Elvin");
  // Column 12 and row 8 are the province he left, 1208, not 1309 where he went.
  EXPECT_EQ(wulfgar["col"], 12);
  EXPECT_EQ(wulfgar["row"], 8);
  EXPECT_EQ(wulfgar["character"], 31);
}

TEST(ChangesCommand, ATurnAgainstItselfChangesNothing) {
  const CliRun run = runCli({"changes", demoFile("XK7T12.K3"), demoFile("XK7T12.K3")});
  EXPECT_EQ(run.status, 0);
  // The heading is printed even when there is nothing to list.
  EXPECT_EQ(run.out, "What changed from turn 12 to turn 12 (game 7, kingdom 3)\nNothing changed.\n");
}

TEST(ChangesCommand, RefusesTurnsOfAnotherKingdomOrThatCannotBeOpened) {
  const CliRun run = runCli({"changes", demoFile("XK7T12.K5"), demoFile("XK7T12.K3")});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.out, "");
  // The message names the files without their directories, in the order they were given.
  EXPECT_EQ(run.err, "[Vorda] The turns cannot be compared: XK7T12.K5 is kingdom 5's turn and XK7T12.K3 kingdom 3's\n");
  // A turn that cannot be opened gives the same status as a mismatch, while a missing second turn
  // gives 2.
  EXPECT_EQ(runCli({"changes", demoFile("XK7T12.K3"), "/nonexistent/XK7T11.K3"}).status, 1);
  EXPECT_EQ(runCli({"changes", demoFile("XK7T12.K3")}).status, 2);
}

}  // namespace
}  // namespace vorda::test

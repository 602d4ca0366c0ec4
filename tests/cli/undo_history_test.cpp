// Undo and Redo on the demo game, through the engine's own change paths: random runs of map orders, Repeat
// Action, the order dialog, kingdom orders and merges, after which undoing everything gives the opened turn's
// Moves file and JSON dump byte for byte, and redoing everything gives the end's. Also the names the steps get,
// and the clean point of a save.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "cli/document_json.h"
#include "core/data_directory.h"
#include "core/document_queries.h"
#include "core/settings.h"
#include "files/aux_file.h"
#include "files/batch_merge.h"
#include "files/merge_turn_file.h"
#include "files/open_turn_file.h"
#include "files/save_moves.h"
#include "map/map_orders.h"
#include "orders/kingdom_orders.h"
#include "orders/moves_writer.h"
#include "orders/new_abilities_model.h"
#include "orders/order_entry_model.h"
#include "orders/order_operations.h"
#include "orders/orders_summary.h"
#include "orders/undo_redo.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace vorda {
namespace {

namespace fs = std::filesystem;

// Stands in for the screen: the order dialog's model calls these to show or check orders, and the
// tests need only what the model stores in the document.
class NoEffects : public OrderEntryEffects {
 public:
  void showOnMap(int, int, int, CharacterOrders&) override {}
  void checkOrders(int, const CharacterOrders&) override {}
};

// The order dialogs the map opens, confirmed at once with OK: plan and army orders without a list are refused.
class ConfirmingDialogs : public MapOrderDialogs {
 public:
  ConfirmingDialogs(CVordaDoc& doc, Host& host) : doc_(doc), host_(host) {}
  void openOrderEntry(int character, CharacterOrders& record, int phase,
                      std::optional<OrderEntryPreset> preset) override {
    // Opening can fail and then gives no model, so there is nothing to confirm. The result of ok
    // is dropped on purpose: in a random run a refused order is as welcome as a stored one.
    if (auto model = OrderEntryModel::open(doc_, host_, effects_, character, record, phase, preset)) model->ok();
  }

 private:
  CVordaDoc& doc_;
  Host& host_;
  NoEffects effects_;
};

// Opens a private copy of the demo turn before each test, together with the files it can be merged
// with. The tests then call the engine directly on doc, and state gives the text by which two
// moments of the document are compared.
class DemoUndo : public ::testing::Test {
 public:
  void SetUp() override {
    for (const char* name : {"XK7T12.K3", "AK7T12.K3", "SE7T12.K3", "XK7T12.K5", "XK7T12.K9", "AK7.AUX", "AH7.k3"}) {
      fs::copy_file(fs::path(VORDA_DEMO_DIR) / name, dir.file(name));
    }
    // Must be set before the turn is opened, because opening is given these settings.
    settings.heraldryDirectory = defaultHeraldryDirectory(VORDA_CLI_PATH);
    ASSERT_TRUE(openTurnFile(*doc, dir.file("XK7T12.K3"), settings, host));
    for (int i = 0; i < doc->myCharacterCount; ++i) {
      // After merges the document's list also holds allied characters, so the player's own are
      // picked out once, here, while only the turn itself is loaded.
      if (kingdomOfCharacter(*doc, doc->myCharacters[i]) == doc->playerKingdom) own.push_back(doc->myCharacters[i]);
    }
    // The tests index this list directly, and the random picks need it not to be empty.
    ASSERT_GE(own.size(), 3u);
  }

  // What the comparison looks at: the Moves file as it would be saved, and the JSON dump.
  std::string state() const {
    // The file name is fixed, so the text does not depend on the temporary folder. Joining both
    // parts lets one comparison cover the orders as saved and the rest of the document as dumped.
    return movesFileText(*doc, doc->playerKingdom, "AK7T12.K3") + "\n" + cli::documentJson(*doc).dump();
  }

  test::TempDir dir;
  Settings settings;
  test::RecordingHost host;
  std::unique_ptr<CVordaDoc> doc = std::make_unique<CVordaDoc>();
  std::vector<int> own;
};

// The map's commands the runs use; kRaceLineDrop stands for a drop on the race and army-types line.
constexpr int kRaceLineDrop = -1;
// One entry is drawn at random for each map change. The race line entry is no command: mapCommand
// tests for it first and sends it down its own path, so its value must differ from the real
// commands.
constexpr int kMapCommands[] = {kCmdMove,  kCmdExplore,   kCmdSpy,   kCmdDefend,       kCmdTrail,
                                kCmdBless, kCmdFlood,     kCmdCharm, kCmdResurrection, kCmdKillEnemy,
                                kCmdHire,  kRaceLineDrop, kCmdOther, kCmdSpecialPlan,  kCmdPracticeFirst};

// Where two long texts first differ, for a readable failure.
std::string firstDifference(const std::string& a, const std::string& b) {
  // Walks to the first differing byte or to the end of the shorter text, so at never exceeds
  // either length.
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  // Starts 80 bytes earlier, or at 0 when there are fewer: a difference at 200 shows bytes 120 to
  // 279, one at 30 shows 0 to 159. The test comes before the subtraction because the type is
  // unsigned and 30 - 80 would wrap round to a huge number. The start is never past the end of
  // either text, so substr does not throw.
  const std::size_t from = at < 80 ? 0 : at - 80;
  return "at " + std::to_string(at) + ":\n" + a.substr(from, 160) + "\n---\n" + b.substr(from, 160);
}

// One random change through one of the program's change paths.
class RandomChanges {
 public:
  // The seed fixes the whole run, so a failing one can be repeated by its number. Members are
  // initialised in the order they are declared, and dialogs_ needs doc_ to come before it.
  RandomChanges(DemoUndo& t, unsigned seed) : t_(t), doc_(*t.doc), random_(seed), dialogs_(doc_, t.host) {}

  void change() {
    // Ten equal chances: three go to map commands and one each to Repeat Action, the order dialog,
    // treaties, votes, new abilities, merges and undo or redo. A run of 60 changes therefore has
    // about 18 map commands.
    switch (pick(10)) {
      case 0:
      case 1:
      case 2:
        mapCommand();
        break;
      case 3:
        repeatAction(doc_, character(), doc_.charOrders[character()], t_.host);
        break;
      case 4:
        orderDialog();
        break;
      case 5: {
        TreatyModel treaty(doc_, pick(2) ? TreatyOrder::Treat : TreatyOrder::Break);
        for (std::size_t i = 0; i < treaty.lines().size(); ++i) treaty.setSelected(i, pick(2) == 0);
        treaty.ok(doc_);
        break;
      }
      case 6:
        vote();
        break;
      case 7:
        newAbilities();
        break;
      case 8:
        merge();
        break;
      default:
        // Steps back or forward in mid-run, so that later changes are also made from a point
        // behind the newest step.
        pick(2) ? undoChange(doc_) : redoChange(doc_);
        break;
    }
  }

 private:
  // Gives 0 to n - 1, so n must be at least 1. The generator's numbers are fixed by the standard
  // but the distribution's are not, so a seed repeats its run only with the same standard library.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  int character() { return t_.own[static_cast<std::size_t>(pick(static_cast<int>(t_.own.size())))]; }

  void mapCommand() {
    const int k = character();
    // After the record come the phase, counted from 0, then a column and a row within the 30 by 15
    // map. The place is random, so many orders make no sense for the character; the engine has to
    // store or refuse them cleanly for undo either way.
    MapOrderTarget target{k, &doc_.charOrders[static_cast<std::size_t>(k)], pick(5), pick(30), pick(15), pick(300)};
    const int command = kMapCommands[pick(static_cast<int>(std::size(kMapCommands)))];
    if (command == kRaceLineDrop) {
      runRaceLineDrop(doc_, target, dialogs_, t_.host);
    } else {
      runMapCommand(doc_, target, command, dialogs_, t_.host);
    }
  }

  void orderDialog() {
    const int k = character();
    CharacterOrders& record = doc_.charOrders[static_cast<std::size_t>(k)];
    initialiseOrders(doc_, record, k);
    // Gives -1 to 4: the five phases counted from 0 and the value below them.
    auto model = OrderEntryModel::open(doc_, t_.host, effects_, k, record, pick(6) - 1);
    if (!model) return;
    switch (pick(3)) {
      case 0:
        model->clear();
        break;
      case 1:
        // Action and text are drawn independently, so they often do not fit together and ok may
        // refuse them. Such a refusal must leave nothing behind that undo cannot take back.
        model->chooseAction(static_cast<std::size_t>(pick(18)));
        model->typeMainText(std::to_string(pick(30)));
        model->ok();
        break;
      default:
        model->nextPhase();
        break;
    }
  }

  void vote() {
    if (pick(2)) {
      toggleCallForVote(doc_, t_.host);
      return;
    }
    VoteModel model(doc_);
    // The guard is needed because pick must not be called with 0 when there is nobody to vote for.
    if (!model.lines().empty()) model.select(static_cast<std::size_t>(pick(static_cast<int>(model.lines().size()))));
    pick(2) ? model.ok(doc_) : model.dontVote(doc_);
  }

  void newAbilities() {
    NewAbilitiesModel model(doc_);
    model.name = pick(2) ? "Osric" : "Aldred the Bold";
    model.title = "Prince";
    model.temper = pick(4);
    model.female = pick(2) == 0;
    // Each ability gets 0 to 14 with no regard to what the rules allow, so both accepted and
    // refused entries occur.
    for (auto& ability : model.abilities) ability = pick(15);
    model.ok(doc_, t_.host);
  }

  void merge() {
    // A run often draws the same merge twice. The later one is refused as already incorporated,
    // and the result is ignored because a refused merge is part of the mix.
    switch (pick(4)) {
      case 0:
        mergeTurnFile(doc_, t_.dir.file("XK7T12.K5"), t_.host);
        break;
      case 1:
        mergeTurnFile(doc_, t_.dir.file("XK7T12.K9"), t_.host);
        break;
      case 2:
        mergeAuxInfo(doc_, t_.host);
        break;
      default:
        batchMerge(doc_, doc_.pathName, t_.host);
        break;
    }
  }

  DemoUndo& t_;
  CVordaDoc& doc_;
  std::mt19937 random_;
  ConfirmingDialogs dialogs_;
  NoEffects effects_;
};

// All six seeds work on one document. Each round must therefore end where it began, with
// everything undone, or the next would start from the wrong state and fail its comparison with
// opened.
TEST_F(DemoUndo, UndoingEverythingGivesTheOpenedTurnAndRedoingEverythingTheEnd) {
  const std::string opened = state();
  for (unsigned seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomChanges changes(*this, seed);
    for (int i = 0; i < 60; ++i) changes.change();
    // The random run may stop with steps still undone. Going forward first makes end the furthest
    // state, the one that redoing everything must reach again.
    while (redoChange(*doc)) {
    }
    const std::string end = state();
    ASSERT_LE(doc->history.stepCount(), EditHistory::kStepLimit);
    while (undoChange(*doc)) {
    }
    // Compares inside ASSERT_TRUE because ASSERT_EQ would print both texts whole. The message is
    // built only on failure.
    ASSERT_TRUE(state() == opened) << firstDifference(state(), opened);
    EXPECT_FALSE(doc->modified);
    while (redoChange(*doc)) {
    }
    ASSERT_TRUE(state() == end) << firstDifference(state(), end);
    // Goes back to the opened turn for the next seed.
    while (undoChange(*doc)) {
    }
  }
}

TEST_F(DemoUndo, EveryChangePathNamesItsStep) {
  const int k = own[1];
  const std::string name = slotText(doc->charName[static_cast<std::size_t>(k)]);
  CharacterOrders& record = doc->charOrders[static_cast<std::size_t>(k)];
  // Starts the record from empty orders and then forgets the history, so that the phases in the
  // expected labels and the step counts do not depend on the demo's orders.
  clearOrders(record);
  initialiseOrders(*doc, record, k);
  doc->history.reset();
  NoEffects effects;
  ConfirmingDialogs dialogs(*doc, host);
  // Phase 0 and the character's own place. The labels count phases from 1, so the first step is
  // named phase 1.
  MapOrderTarget target{
      k, &record, 0, doc->charCol[static_cast<std::size_t>(k)], doc->charRow[static_cast<std::size_t>(k)], 0};
  struct Case {
    std::function<void()> change;
    std::string label;
  };
  // The cases run in this order on one document and build on each other. Explore fills phase 1,
  // Repeat Action copies it to phase 2, and the clear then has something to remove there. The
  // batch merge comes last and still finds the K9 file, which no case before it has merged.
  const std::vector<Case> cases = {
      {[&] { runMapCommand(*doc, target, kCmdExplore, dialogs, host); }, "Explore order for " + name + ", phase 1"},
      {[&] { repeatAction(*doc, k, record, host); }, "Explore order for " + name + ", phase 2"},
      {[&] { OrderEntryModel::open(*doc, host, effects, k, record, 1)->clear(); },
       "Clear order for " + name + ", phase 2"},
      {[&] {
         auto model = OrderEntryModel::open(*doc, host, effects, k, record, 3);
         model->chooseAction(9);  // "CA  Cast Spell"
         model->ok();
       },
       "Cast Spell order for " + name + ", phase 4"},
      {[&] { OrderEntryModel::open(*doc, host, effects, k, record, kSpecialPlanPhase)->clear(); },
       "Special encounter plan for " + name},
      {[&] {
         TreatyModel treaty(*doc, TreatyOrder::Break);
         treaty.selectAll();
         treaty.ok(*doc);
       },
       "Treaties"},
      {[&] { toggleCallForVote(*doc, host); }, "Vote"},
      {[&] {
         NewAbilitiesModel model(*doc);
         model.abilities = {0, 0, 1, 2};
         model.ok(*doc, host);
       },
       "New King's Abilities"},
      {[&] { mergeTurnFile(*doc, dir.file("xk7t12.k5"), host); }, "Merge XK7T12.K5"},
      {[&] { mergeAuxInfo(*doc, host); }, "Merge Aux Info"},
      {[&] { batchMerge(*doc, doc->pathName, host); }, "Batch Merge"},
  };
  // The merges need the files under the names the player chose.
  fs::rename(dir.file("XK7T12.K5"), dir.file("xk7t12.k5"));
  for (const Case& c : cases) {
    const std::size_t before = doc->history.stepCount();
    c.change();
    // Exactly one step for each action, even for a merge that changes many parts of the document,
    // so one Undo takes back the whole of it.
    EXPECT_EQ(doc->history.stepCount(), before + 1) << c.label;
    EXPECT_EQ(doc->history.undoLabel(), c.label);
  }
}

// A step must stand for a real change. Storing the order unchanged and having an order refused
// both leave the history empty and the document unmodified.
TEST_F(DemoUndo, AStoreThatChangesNothingLeavesNoStepAndAFailedOneNone) {
  const int k = own[0];
  CharacterOrders& record = doc->charOrders[static_cast<std::size_t>(k)];
  NoEffects effects;
  OrderEntryModel::open(*doc, host, effects, k, record, 1)->ok();  // the order as it stands
  auto refused = OrderEntryModel::open(*doc, host, effects, k, record, 1);
  refused->chooseAction(2);  // "SE  Search Feature" without a plan
  EXPECT_FALSE(refused->ok().stored);
  EXPECT_FALSE(doc->history.canUndo());
  EXPECT_FALSE(doc->modified);
}

TEST_F(DemoUndo, SavingMarksTheCleanPoint) {
  ConfirmingDialogs dialogs(*doc, host);
  const int k = own[0];
  // A target in phase 0 at a fixed place, used for both orders. The two commands make two steps,
  // and the save follows the second.
  MapOrderTarget target{k, &doc->charOrders[static_cast<std::size_t>(k)], 0, 5, 5, 0};
  runMapCommand(*doc, target, kCmdMove, dialogs, host);
  runMapCommand(*doc, target, kCmdDefend, dialogs, host);
  ASSERT_TRUE(saveMoves(*doc, host));
  EXPECT_FALSE(doc->modified);
  // One step before the save, the document differs from the file again, and the summary must carry
  // its warning line.
  undoChange(*doc);
  EXPECT_TRUE(doc->modified);
  const std::vector<std::string> summary = buildOrdersSummary(*doc);
  EXPECT_NE(summary.end(), std::find(summary.begin(), summary.end(),
                                     " The game turn for this kingdom has changed and needs to be saved"));
  redoChange(*doc);
  EXPECT_FALSE(doc->modified);
  // After the redo the document is again what was saved, so its text equals the file on disk.
  EXPECT_EQ(dir.read("AK7T12.K3"), movesFileText(*doc, doc->playerKingdom, "AK7T12.K3"));
  // Two steps back lead to the opened turn. It counted as unmodified before the save, but the save
  // moved the clean point to the second step.
  undoChange(*doc);
  undoChange(*doc);
  EXPECT_TRUE(doc->modified) << "the turn as opened is not what was saved";
}

}  // namespace
}  // namespace vorda

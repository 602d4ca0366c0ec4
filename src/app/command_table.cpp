/*
 * Describes the program's commands as constant records and the menus and tool bar as lists of
 * command ids. A record joins the texts, the shortcuts and the tests for being enabled or checked
 * with the action itself, which takes either the main window alone or the window and a turn's
 * session. The layouts name commands by id, and findCommand() leads from an id to its record, so a
 * new menu entry needs both a record in commandTable() and a place in a list. Nothing here keeps
 * state: the tests and actions read the main window, its active frame and the settings each time
 * they are called.
 */
#include "app/command_table.h"

#include <QApplication>
#include <QMdiArea>
#include <QPageSetupDialog>
#include <QStatusBar>
#include <QToolBar>
#include <QWhatsThis>

#include "app/battle_dialogs.h"
#include "app/document_session.h"
#include "app/kingdom_dialogs.h"
#include "app/main_window.h"
#include "app/qt_host.h"
#include "app/send_check_window.h"
#include "app/settings_dialogs.h"
#include "app/turn_changes_window.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "files/aux_file.h"
#include "files/batch_merge.h"
#include "orders/new_abilities_model.h"
#include "orders/undo_redo.h"
#include "reports/order_check_command.h"
#include "reports/special_abilities.h"

namespace vorda::app {

namespace {

using W = CMainFrame;

// The menus top to bottom: kCmdNone is a separator, kCmdRecentFirst the list of recent files.
constexpr std::array kFileItems = {
    kCmdOpen,       kCmdClose, kCmdSaveMoves,   kCmdCheckAndSaveMoves,
    kCmdNone,       kCmdMerge, kCmdBatchMerge,  kCmdMergeAux,
    kCmdSaveAux,    kCmdNone,  kCmdPrint,       kCmdPrintPreview,
    kCmdPrintSetup, kCmdNone,  kCmdRecentFirst, kCmdNone,
    kCmdExit,
};
// The place of a command in a menu depends on these lists and not on the order of the records:
// Repeat Action stands here, while its record follows those of the Action menu.
constexpr std::array kEditItems = {
    kCmdUndo, kCmdRedo, kCmdNone, kCmdCopy, kCmdCopyTextMap, kCmdNone, kCmdRepeatAction,
};
// Every command in this menu needs an active turn. Set New Abilities asks for more, namely that
// canSetNewAbilities() accepts the turn's document.
constexpr std::array kActionItems = {
    kCmdTreatWithKings, kCmdBreakWithKings, kCmdVote,           kCmdSetNewAbilities, kCmdNone,        kCmdLocateHero,
    kCmdLocateProvince, kCmdNone,           kCmdSimulateBattle, kCmdCheckActions,    kCmdWhatChanged,
};
// The commands differ in what they need: the tool bar and status bar entries nothing, the split,
// origin and zoom entries a standard window, the results and analysis windows an active turn, and
// the timeline entries a map. The six timeline ids belong to the steps 0 to 5 of showsStep and
// showStep.
constexpr std::array kViewItems = {
    kCmdToolbar,        kCmdStatusBar,      kCmdNone,           kCmdVerticalSplit,  kCmdHorizontalSplit,
    kCmdSetOrigin,      kCmdNone,           kCmdZoomIn,         kCmdZoomOut,        kCmdActualSize,
    kCmdNone,           kCmdResultsWindow,  kCmdAnalysisWindow, kCmdNone,           kCmdTimelineStart,
    kCmdTimelineAfter1, kCmdTimelineAfter2, kCmdTimelineAfter3, kCmdTimelineAfter4, kCmdTimelineAfter5,
};
// Apart from Print Area, which needs a standard window, these commands have no enabled test, as
// they change settings of the whole program and not of one turn. The entries with a checked test
// are switches that go through toggleOption(); the others open a dialog.
constexpr std::array kOptionsItems = {
    kCmdPrintoutScaling,
    kCmdPrintInColor,
    kCmdPrintArea,
    kCmdNone,
    kCmdEmptyHexes,
    kCmdShowDiscoveries,
    kCmdShowTreasures,
    kCmdShowHeroes,
    kCmdNone,
    kCmdBorders,
    kCmdTags,
    kCmdNone,
    kCmdHeraldryDirectory,
    kCmdNone,
    kCmdCheckBeforeSaving,
};
// All four need an active turn, so the menu is left out of kShortMenus.
constexpr std::array kWindowItems = {kCmdNewWindow, kCmdCascade, kCmdTile, kCmdArrangeIcons};
// Used in both menu bars, so a change here shows with and without an open turn. The context help
// command is in no menu and is reached through its shortcut, Shift+F1.
constexpr std::array kHelpItems = {kCmdHelpContents, kCmdUsingHelp, kCmdNone, kCmdAbout};
// A menu of a single command. Its title in kDocumentMenus and the command's menu text are both
// just a space.
constexpr std::array kAbilitiesItems = {kCmdSpecialAbilities};

// While no turn is open.
constexpr std::array kShortFileItems = {
    kCmdOpen, kCmdPrintSetup, kCmdNone, kCmdRecentFirst, kCmdNone, kCmdExit,
};
// The commands of the short menus have no enabled test, so they can be used before a turn is open.
// A command that needs a turn would be of no use here.
constexpr std::array kShortViewItems = {kCmdToolbar, kCmdStatusBar};

// Left to right as in the menu bar. The item lists differ in length and are constants at namespace
// scope, so they last as long as the program and the layouts can refer to them at any time. The
// flag is set for the Window menu alone.
constexpr std::array kDocumentMenus = {
    MenuLayout{"&File", kFileItems, false},       MenuLayout{"&Edit", kEditItems, false},
    MenuLayout{"&Action", kActionItems, false},   MenuLayout{"&View", kViewItems, false},
    MenuLayout{"&Options", kOptionsItems, false}, MenuLayout{"&Window", kWindowItems, true},
    MenuLayout{"&Help", kHelpItems, false},       MenuLayout{" ", kAbilitiesItems, false},
};
// The File and View menus have shorter lists of their own here, while Help shares the full one.
// Edit, Action, Options and Window are missing altogether.
constexpr std::array kShortMenus = {
    MenuLayout{"&File", kShortFileItems, false},
    MenuLayout{"&View", kShortViewItems, false},
    MenuLayout{"&Help", kHelpItems, false},
};

// kCmdNone is a gap between groups, as in the menus. Of the commands here, Open and About are the
// ones without an enabled test; the others need at least an active turn, and Undo and Redo also a
// change to take back or make again.
constexpr std::array kToolBar = {
    kCmdOpen, kCmdSaveMoves,  kCmdNone,           kCmdUndo, kCmdRedo,           kCmdNone, kCmdPrint,
    kCmdNone, kCmdMerge,      kCmdBatchMerge,     kCmdNone, kCmdSimulateBattle, kCmdNone, kCmdCheckActions,
    kCmdNone, kCmdLocateHero, kCmdLocateProvince, kCmdNone, kCmdVote,           kCmdNone, kCmdAbout,
};

// What enables a command: an open turn's window being active, or more.
bool turnActive(const CMainFrame& w) { return w.activeFrame() != nullptr; }
// The null test has to come first, as there is no active frame while no turn's window is active.
// Commands use this test when they work on the map or the splits of a standard window and would
// have nothing to act on in a results window.
bool standardActive(const CMainFrame& w) { return w.activeFrame() && w.activeFrame()->kind() == FrameKind::Standard; }
// Asks for the map itself and not for a kind of frame, so the timeline commands follow whichever
// window activeMap() finds a map in.
bool mapActive(const CMainFrame& w) { return w.activeMap() != nullptr; }

// Each step of the timeline is checked while the active map shows it, Start also while no map is active.
template <int step>
bool showsStep(const CMainFrame& w) {
  // Without a map the step counts as 0, so showsStep<0> is true and showsStep<3> false. With a map
  // at step 3 it is the other way round, and since a map has one step at a time, one timeline
  // entry is checked.
  return (w.activeMap() ? w.activeMap()->timelineStep() : 0) == step;
}
// The step is a template argument so that each instance is a plain function with the signature a
// record's run expects. A constant record couldn't hold a std::function that remembers the step.
template <int step>
void showStep(CMainFrame& w) {
  // Does nothing when no map is active, so the action is harmless even if it is called without its
  // enabled test.
  if (CVordaView* map = w.activeMap()) map->setTimelineStep(step);
}

}  // namespace

// Defined here rather than among the main window's sources so that each command reads as one record; the main
// window lets the table reach the private steps the records call.
std::span<const Command> commandTable() {
  // A static constant, so the lambdas in the records can use it without a capture. It stands
  // inside commandTable() because code in this function shares the access to the main window that
  // the function was given.
  static constexpr auto settings = [](const W& w) -> const Settings& { return w.app_.settings(); };
  // The array is built at compile time and counts its own records. Each record sets either run or
  // runOnTurn, and each one with runOnTurn also has an enabled test, since it needs a session. The
  // designators must follow the order of the members in Command, or the code doesn't compile. The
  // shortcut after the tab in menuText is plain text and the binding comes from keys, so the two
  // must be changed together; where a command has two keys, the text names the first.
  static constexpr std::array kCommands = {
      Command{.id = kCmdOpen,
              .menuText = "&Open...\tCtrl+O",
              .prompt = "Open an existing turn results file",
              .keys = {Qt::CTRL | Qt::Key_O},
              .run = [](W& w) { w.showOpenDialog(); }},
      Command{.id = kCmdClose,
              .menuText = "&Close",
              .prompt = "Close the active turn",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.closeDocument(s); }},
      Command{.id = kCmdSaveMoves,
              .menuText = "&Save Moves...\tCtrl+S",
              .prompt = "Save the orders of this turn to the Moves file",
              .keys = {Qt::CTRL | Qt::Key_S},
              .enabled = turnActive,
              .runOnTurn =
                  [](W& w, DocumentSession& s) {
                    // The setting is read at the moment of the command, so switching Check Before
                    // Saving takes effect at once. When it is on, nothing is saved here and the
                    // send check takes over, exactly as for Check and Save Moves, which ignores
                    // the setting.
                    if (w.app_.settings().checkBeforeSaving)
                      runSendCheck(s, &w);
                    else
                      s.saveMoves();
                  }},
      Command{.id = kCmdCheckAndSaveMoves,
              .menuText = "Chec&k and Save Moves...",
              .prompt = "Show the Moves file, its changes and what may be missing before saving it",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { runSendCheck(s, &w); }},
      Command{.id = kCmdMerge,
              .menuText = "&Merge...",
              .prompt = "Merge an ally's turn results file into this turn",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.mergeFile(s); }},
      Command{.id = kCmdBatchMerge,
              .menuText = "&Batch Merge...",
              .prompt = "Merge every ally's turn results file found beside this turn",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { batchMerge(s.doc(), s.doc().pathName, *w.host_); }},
      Command{.id = kCmdMergeAux,
              .menuText = "Merge Aux &Info",
              .prompt = "Merge the game's auxiliary information file into this turn",
              .enabled = turnActive,
              .runOnTurn = [](W&, DocumentSession& s) { s.mergeAuxInfo(); }},
      Command{.id = kCmdSaveAux,
              .menuText = "Save &Aux Info",
              .prompt = "Save what is known of the provinces to the auxiliary file",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { saveAuxInfo(s.doc(), *w.host_); }},
      Command{.id = kCmdPrint,
              .menuText = "&Print...\tCtrl+P",
              .prompt = "Print the active window",
              .keys = {Qt::CTRL | Qt::Key_P},
              .enabled = turnActive,
              .run = [](W& w) { w.printActive(false); }},
      Command{.id = kCmdPrintPreview,
              .menuText = "Print Pre&view",
              .prompt = "Show how the active window will look when printed",
              .enabled = turnActive,
              .run = [](W& w) { w.printActive(true); }},
      Command{.id = kCmdPrintSetup,
              .menuText = "P&rint Setup...",
              .prompt = "Change the printer and the printing options",
              .run = [](W& w) { QPageSetupDialog(w.printer_.get(), &w).exec(); }},
      Command{.id = kCmdExit,
              .menuText = "E&xit",
              .prompt = "Quit the program; asks whether to save changed orders",
              .run = [](W& w) { w.close(); }},
      Command{.id = kCmdUndo,
              .menuText = "&Undo\tCtrl+Z",
              .prompt = "Take back the last change of orders or the last merge",
              .keys = {Qt::CTRL | Qt::Key_Z, Qt::ALT | Qt::Key_Backspace},
              .enabled =
                  [](const W& w) {
                    // An empty label means there is nothing to take back. The history belongs to
                    // the document, so the answer changes with the active window: a change made in
                    // one turn doesn't enable Undo while another turn is active. The frame must be
                    // tested first, as its session is reached through it.
                    return w.activeFrame() && !w.activeFrame()->session().doc().history.undoLabel().empty();
                  },
              .runOnTurn = [](W&, DocumentSession& s) { undoChange(s.doc()); }},
      Command{.id = kCmdRedo,
              .menuText = "&Redo\tCtrl+Shift+Z",
              .prompt = "Make the change taken back last again",
              .keys = {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, Qt::CTRL | Qt::Key_Y},
              .enabled =
                  [](const W& w) {
                    // The counterpart of the test for Undo, on the same history: it is true while
                    // a change that was taken back can be made again.
                    return w.activeFrame() && !w.activeFrame()->session().doc().history.redoLabel().empty();
                  },
              .runOnTurn = [](W&, DocumentSession& s) { redoChange(s.doc()); }},
      Command{.id = kCmdCopy,
              .menuText = "&Copy\tCtrl+C",
              .prompt = "Copy the whole text of the active window to the clipboard",
              .keys = {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert},
              .enabled = [](const W& w) { return w.activeFrame() && w.activeFrame()->activeTextView(); },
              .run = [](W& w) { w.copyActive(); }},
      Command{.id = kCmdCopyTextMap,
              .menuText = "Copy &Text Map...",
              .prompt = "Copy a text drawing of the map around a province",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.copyTextMap(s); }},
      Command{.id = kCmdTreatWithKings,
              .menuText = "&Treat With Kings...",
              .prompt = "Offer treaties to other kings",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { runTreatyDialog(&w, s.doc(), TreatyOrder::Treat); }},
      Command{.id = kCmdBreakWithKings,
              .menuText = "&Break With Kings...",
              .prompt = "Break treaties with other kings",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { runTreatyDialog(&w, s.doc(), TreatyOrder::Break); }},
      Command{.id = kCmdVote,
              .menuText = "&Vote...",
              .prompt = "Call for a vote or vote for a king",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { runVoteCommand(&w, s.doc(), *w.host_); }},
      Command{
          .id = kCmdSetNewAbilities,
          .menuText = "Set &New Abilities...",
          .prompt = "Set the abilities, name and title of the new king",
          .enabled = [](const W& w) { return w.activeFrame() && canSetNewAbilities(w.activeFrame()->session().doc()); },
          .runOnTurn = [](W& w, DocumentSession& s) { runNewAbilitiesDialog(&w, s.doc(), *w.host_); }},
      Command{.id = kCmdLocateHero,
              .menuText = "&Locate Hero...",
              .prompt = "Find a character by name or number",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.locateHero(s); }},
      Command{.id = kCmdLocateProvince,
              .menuText = "Locate &Province...",
              .prompt = "Find a province by number or by name",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.locateProvince(s); }},
      Command{.id = kCmdSimulateBattle,
              .menuText = "&Simulate Battle...",
              .prompt = "Estimate the outcome of a battle",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { AttackSimulatorDialog(s.doc(), *w.host_, &w).exec(); }},
      Command{.id = kCmdCheckActions,
              .menuText = "&Check For Action Errors...",
              .prompt = "Check all hero orders and report any possible errors",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { checkForActionErrors(s.doc(), *w.host_); }},
      Command{.id = kCmdWhatChanged,
              .menuText = "What C&hanged...",
              .prompt = "List what changed since an earlier open turn",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { runWhatChanged(w.app_, s, &w); }},
      Command{.id = kCmdRepeatAction,
              .menuText = "&Repeat Action\tCtrl+R",
              .prompt = "Give the selected character's last order again",
              .keys = {Qt::CTRL | Qt::Key_R},
              .enabled = [](const W& w) { return w.canRepeatActingOrder(); },
              .runOnTurn = [](W& w, DocumentSession& s) { w.repeatActingOrder(s); }},
      Command{.id = kCmdToolbar,
              .menuText = "&Toolbar",
              .prompt = "Show or hide the toolbar",
              .checked = [](const W& w) { return w.toolBar_->isVisibleTo(&w); },
              .run = [](W& w) { w.toolBar_->setVisible(w.action(kCmdToolbar)->isChecked()); }},
      // Checked while the main window is hidden, as the status bar shows with it.
      Command{.id = kCmdStatusBar,
              .menuText = "&Status Bar",
              .prompt = "Show or hide the status bar",
              .checked = [](const W& w) { return w.statusBar()->isVisible() || !w.isVisible(); },
              .run = [](W& w) { w.statusBar()->setVisible(w.action(kCmdStatusBar)->isChecked()); }},
      Command{.id = kCmdVerticalSplit,
              .menuText = "Adjust &Vertical Split",
              .prompt = "Move the split between the map and the texts",
              .enabled = standardActive,
              .run =
                  [](W& w) {
                    // true selects the split between the map and the texts. The frame is tested
                    // again before use, but its kind is not; that the window is a standard one
                    // rests on the enabled test.
                    if (CVordaFrame* frame = w.activeFrame()) frame->trackSplit(true);
                  }},
      Command{.id = kCmdHorizontalSplit,
              .menuText = "Adjust &Horiztonal Split",
              .prompt = "Move the split between the summary and the report",
              .enabled = standardActive,
              .run =
                  [](W& w) {
                    // The same call with false, which selects the other split, between the summary
                    // and the report.
                    if (CVordaFrame* frame = w.activeFrame()) frame->trackSplit(false);
                  }},
      Command{.id = kCmdSetOrigin,
              .menuText = "Set &Origin...",
              .prompt = "Choose the column shown at the left edge of the map",
              .enabled = [](const W& w) { return standardActive(w) && w.activeMap()->canSetOrigin(); },
              .run = [](W& w) { w.setOrigin(); }},
      // Ctrl and "=" too, the key "+" shares on most keyboards.
      Command{.id = kCmdZoomIn,
              .menuText = "Zoom &In\tCtrl++",
              .prompt = "Show the map larger",
              .keys = {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal},
              .enabled = standardActive,
              .run = [](W& w) { w.zoomMap(1); }},
      Command{.id = kCmdZoomOut,
              .menuText = "Zoom O&ut\tCtrl+-",
              .prompt = "Show the map smaller",
              .keys = {Qt::CTRL | Qt::Key_Minus},
              .enabled = standardActive,
              .run = [](W& w) { w.zoomMap(-1); }},
      Command{.id = kCmdActualSize,
              .menuText = "Actual Si&ze\tCtrl+0",
              .prompt = "Show the map at its own size",
              .keys = {Qt::CTRL | Qt::Key_0},
              .enabled = standardActive,
              .run = [](W& w) { w.zoomMap(0); }},
      Command{.id = kCmdResultsWindow,
              .menuText = "&Results Window",
              .prompt = "Open a window with the moderator's results text",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.openWindow(s, FrameKind::Results); }},
      Command{.id = kCmdAnalysisWindow,
              .menuText = "&Analysis Window",
              .prompt = "Analyse where other kingdoms' characters were seen",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.openAnalysisWindow(s); }},
      Command{.id = kCmdTimelineStart,
              .menuText = "&Start\tAlt+0",
              .prompt = "Show the map as the turn starts",
              .keys = {Qt::ALT | Qt::Key_0},
              .enabled = mapActive,
              .checked = showsStep<0>,
              .run = showStep<0>},
      Command{.id = kCmdTimelineAfter1,
              .menuText = "After phase &1\tAlt+1",
              .prompt = "Show where the characters stand after phase 1",
              .keys = {Qt::ALT | Qt::Key_1},
              .enabled = mapActive,
              .checked = showsStep<1>,
              .run = showStep<1>},
      Command{.id = kCmdTimelineAfter2,
              .menuText = "After phase &2\tAlt+2",
              .prompt = "Show where the characters stand after phase 2",
              .keys = {Qt::ALT | Qt::Key_2},
              .enabled = mapActive,
              .checked = showsStep<2>,
              .run = showStep<2>},
      Command{.id = kCmdTimelineAfter3,
              .menuText = "After phase &3\tAlt+3",
              .prompt = "Show where the characters stand after phase 3",
              .keys = {Qt::ALT | Qt::Key_3},
              .enabled = mapActive,
              .checked = showsStep<3>,
              .run = showStep<3>},
      Command{.id = kCmdTimelineAfter4,
              .menuText = "After phase &4\tAlt+4",
              .prompt = "Show where the characters stand after phase 4",
              .keys = {Qt::ALT | Qt::Key_4},
              .enabled = mapActive,
              .checked = showsStep<4>,
              .run = showStep<4>},
      Command{.id = kCmdTimelineAfter5,
              .menuText = "After phase &5\tAlt+5",
              .prompt = "Show where the characters stand after phase 5",
              .keys = {Qt::ALT | Qt::Key_5},
              .enabled = mapActive,
              .checked = showsStep<5>,
              .run = showStep<5>},
      Command{.id = kCmdPrintoutScaling,
              .menuText = "&Printout Scaling...",
              .prompt = "Set the scaling factors for printouts",
              .run = [](W& w) { runScalingDialog(&w, w.app_.settings(), w.app_.store()); }},
      Command{.id = kCmdPrintInColor,
              .menuText = "Print in &Color",
              .prompt = "Print the map in colour",
              .checked = [](const W& w) { return settings(w).map.inColor; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::InColor); }},
      Command{.id = kCmdEmptyHexes,
              .menuText = "&Display Empty Hexes",
              .prompt = "Show the provinces nothing is known about",
              .checked = [](const W& w) { return settings(w).map.showEmptyHexes; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::EmptyHexes); }},
      Command{.id = kCmdShowDiscoveries,
              .menuText = "Display &Sage Discoveries",
              .prompt = "Show the sage discoveries in the report",
              .checked = [](const W& w) { return settings(w).report.showDiscoveries; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::Discoveries); }},
      Command{.id = kCmdShowTreasures,
              .menuText = "Display T&reasures",
              .prompt = "Show each character's treasures in the report",
              .checked = [](const W& w) { return settings(w).report.showTreasures; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::Treasures); }},
      Command{.id = kCmdShowHeroes,
              .menuText = "Display &Hero Summary",
              .prompt = "Show the summary of foreign heroes in the report",
              .checked = [](const W& w) { return settings(w).report.showHeroes; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::Heroes); }},
      Command{.id = kCmdBorders,
              .menuText = "&Borders...",
              .prompt = "Choose which borders the map draws",
              .run =
                  [](W& w) {
                    // The settings are shared by the whole program, so all open turns are
                    // refreshed and not just the active one. When the dialog returns false, the
                    // refresh is skipped.
                    if (runBordersDialog(&w, w.app_.settings(), w.app_.store())) w.app_.refreshAllDocuments();
                  }},
      Command{.id = kCmdTags,
              .menuText = "Provincial &Tags...",
              .prompt = "Choose which provinces get tags",
              .run =
                  [](W& w) {
                    // Tags follow the same rule as borders: a true result from the dialog
                    // refreshes every open document, as each may show provinces whose tags have
                    // changed.
                    if (runTagsDialog(&w, w.app_.settings(), w.app_.store())) w.app_.refreshAllDocuments();
                  }},
      Command{.id = kCmdPrintArea,
              .menuText = "Print &Area...",
              .prompt = "Choose the part of the map to print",
              .enabled = standardActive,
              .run = [](W& w) { w.setPrintArea(); }},
      Command{.id = kCmdCheckBeforeSaving,
              .menuText = "Chec&k Before Saving",
              .prompt = "Show the send check before every Save Moves",
              .checked = [](const W& w) { return settings(w).checkBeforeSaving; },
              .run = [](W& w) { w.toggleOption(SettingsToggle::CheckBeforeSaving); }},
      Command{.id = kCmdHeraldryDirectory,
              .menuText = "S&et Heraldry Directory...",
              .prompt = "Choose the folder of the default heraldry",
              .run = [](W& w) { runHeraldryDirectoryDialog(&w, w.app_.settings(), w.app_.store(), *w.host_); }},
      Command{.id = kCmdNewWindow,
              .menuText = "&New Window",
              .prompt = "Open another window on the active turn",
              .enabled = turnActive,
              .runOnTurn = [](W& w, DocumentSession& s) { w.openWindow(s, FrameKind::Standard); }},
      Command{.id = kCmdCascade,
              .menuText = "&Cascade",
              .prompt = "Arrange the windows so that they overlap",
              .enabled = turnActive,
              .run = [](W& w) { w.area_->cascadeSubWindows(); }},
      Command{.id = kCmdTile,
              .menuText = "&Tile",
              .prompt = "Arrange the windows side by side",
              .enabled = turnActive,
              .run = [](W& w) { w.area_->tileSubWindows(); }},
      Command{.id = kCmdArrangeIcons,
              .menuText = "&Arrange Icons",
              .prompt = "Arrange the icons of minimised windows",
              .enabled = turnActive,
              .run = [](W& w) { w.arrangeIcons(); }},
      Command{.id = kCmdHelpContents,
              .menuText = "&Contents",
              .prompt = "Show the contents of the help",
              .keys = {Qt::Key_F1},
              .run = [](W& w) { w.showHelp(QStringLiteral("index.html")); }},
      Command{.id = kCmdUsingHelp,
              .menuText = "&Using Help",
              .prompt = "Show how to use the help",
              .run = [](W& w) { w.showHelp(QStringLiteral("using-help.html")); }},
      // The next click on a command tells what it does.
      Command{.id = kCmdContextHelp,
              .menuText = "",
              .prompt = "",
              .keys = {Qt::SHIFT | Qt::Key_F1},
              .run = [](W&) { QWhatsThis::enterWhatsThisMode(); }},
      Command{.id = kCmdAbout,
              .menuText = "&About Vorda...",
              .prompt = "Show the program's name and version",
              .run = [](W& w) { w.showAbout(); }},
      Command{.id = kCmdSpecialAbilities,
              .menuText = " ",
              .prompt = "List the kingdom's special abilities",
              .enabled = turnActive,
              .runOnTurn =
                  [](W& w, DocumentSession& s) {
                    // Asks the window system for the keys held down right now; keyboardModifiers()
                    // would give the state as of the last events Qt received. Testing the single
                    // bit lets Shift count even when Ctrl or Alt is held as well.
                    const bool shift = (QApplication::queryKeyboardModifiers() & Qt::ShiftModifier) != 0;
                    // The command works the same way with and without Shift up to this call; what
                    // the key changes is left to showSpecialAbilities().
                    showSpecialAbilities(s.doc(), shift, *w.host_);
                  }},
  };
  // The span refers to the static array and copies nothing, so it and pointers to its records stay
  // valid until the program ends.
  return kCommands;
}

// Searches the table from the start, which is quick enough for a list of this size. If two records
// had the same id, the first would win and the second could not be found this way. The pointer
// refers to the static table, so a caller may keep it and must not delete it.
const Command* findCommand(CommandId id) {
  for (const Command& command : commandTable()) {
    if (command.id == id) return &command;
  }
  // This is also the answer for kCmdNone and kCmdRecentFirst, which appear in the menu lists but
  // have no record. Code that walks a layout has to deal with these two before it uses the result.
  return nullptr;
}

// Turns the record's keys into the form Qt's actions take, in the same order. Undo gives two
// sequences, Ctrl+Z and Alt+Backspace, Open gives one, and Close an empty list.
QList<QKeySequence> commandShortcuts(const Command& command) {
  QList<QKeySequence> keys;
  for (QKeyCombination key : command.keys) {
    // A QKeyCombination that was not given a key holds Qt::Key_unknown, which marks an unused
    // place in keys. Without the test such a place would become a shortcut of its own. key()
    // leaves the modifiers out, so they don't disturb the comparison.
    if (key.key() != Qt::Key_unknown) keys.append(QKeySequence(key));
  }
  return keys;
}

// Gives one of two fixed layouts and keeps no record of the last choice, so the caller has to ask
// again when the first turn is opened or the last one closed.
std::span<const MenuLayout> menuBarLayout(bool documentOpen) {
  // Two return statements and not a conditional expression, because the arrays have 8 and 3
  // elements and are therefore different types with no common one. Each return makes its own span.
  if (documentOpen) return kDocumentMenus;
  return kShortMenus;
}

// The list contains kCmdNone where a gap belongs, so not every entry can be looked up with
// findCommand(). As with the menus, the span refers to a constant that lasts as long as the
// program.
std::span<const CommandId> toolBarSlots() { return kToolBar; }

}  // namespace vorda::app

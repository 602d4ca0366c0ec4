#include "app/command_table.h"

#include <array>

namespace vorda::app {

namespace {

constexpr std::array kCommands = {
    CommandInfo{kCmdOpen, "&Open...\tCtrl+O", "Open an existing turn results file"},
    CommandInfo{kCmdClose, "&Close", "Close the active turn"},
    CommandInfo{kCmdSaveMoves, "&Save Moves...\tCtrl+S", "Save the orders of this turn to the Moves file"},
    CommandInfo{kCmdCheckAndSaveMoves, "Chec&k and Save Moves...",
                "Show the Moves file, its changes and what may be missing before saving it"},
    CommandInfo{kCmdMerge, "&Merge...", "Merge an ally's turn results file into this turn"},
    CommandInfo{kCmdBatchMerge, "&Batch Merge...", "Merge every ally's turn results file found beside this turn"},
    CommandInfo{kCmdMergeAux, "Merge Aux &Info", "Merge the game's auxiliary information file into this turn"},
    CommandInfo{kCmdSaveAux, "Save &Aux Info", "Save what is known of the provinces to the auxiliary file"},
    CommandInfo{kCmdPrint, "&Print...\tCtrl+P", "Print the active window"},
    CommandInfo{kCmdPrintPreview, "Print Pre&view", "Show how the active window will look when printed"},
    CommandInfo{kCmdPrintSetup, "P&rint Setup...", "Change the printer and the printing options"},
    CommandInfo{kCmdExit, "E&xit", "Quit the program; asks whether to save changed orders"},
    CommandInfo{kCmdUndo, "&Undo\tCtrl+Z", "Take back the last change of orders or the last merge"},
    CommandInfo{kCmdRedo, "&Redo\tCtrl+Shift+Z", "Make the change taken back last again"},
    CommandInfo{kCmdCopy, "&Copy\tCtrl+C", "Copy the whole text of the active window to the clipboard"},
    CommandInfo{kCmdCopyTextMap, "Copy &Text Map...", "Copy a text drawing of the map around a province"},
    CommandInfo{kCmdTreatWithKings, "&Treat With Kings...", "Offer treaties to other kings"},
    CommandInfo{kCmdBreakWithKings, "&Break With Kings...", "Break treaties with other kings"},
    CommandInfo{kCmdVote, "&Vote...", "Call for a vote or vote for a king"},
    CommandInfo{kCmdSetNewAbilities, "Set &New Abilities...", "Set the abilities, name and title of the new king"},
    CommandInfo{kCmdLocateHero, "&Locate Hero...", "Find a character by name or number"},
    CommandInfo{kCmdLocateProvince, "Locate &Province...", "Find a province by number or by name"},
    CommandInfo{kCmdSimulateBattle, "&Simulate Battle...", "Estimate the outcome of a battle"},
    CommandInfo{kCmdCheckActions, "&Check For Action Errors...",
                "Check all hero orders and report any possible errors"},
    CommandInfo{kCmdWhatChanged, "What C&hanged...", "List what changed since an earlier open turn"},
    CommandInfo{kCmdRepeatAction, "&Repeat Action\tCtrl+R", "Give the selected character's last order again"},
    CommandInfo{kCmdToolbar, "&Toolbar", "Show or hide the toolbar"},
    CommandInfo{kCmdStatusBar, "&Status Bar", "Show or hide the status bar"},
    CommandInfo{kCmdVerticalSplit, "Adjust &Vertical Split", "Move the split between the map and the texts"},
    CommandInfo{kCmdHorizontalSplit, "Adjust &Horiztonal Split", "Move the split between the summary and the report"},
    CommandInfo{kCmdSetOrigin, "Set &Origin...", "Choose the column shown at the left edge of the map"},
    CommandInfo{kCmdZoomIn, "Zoom &In\tCtrl++", "Show the map larger"},
    CommandInfo{kCmdZoomOut, "Zoom O&ut\tCtrl+-", "Show the map smaller"},
    CommandInfo{kCmdActualSize, "Actual Si&ze\tCtrl+0", "Show the map at its own size"},
    CommandInfo{kCmdResultsWindow, "&Results Window", "Open a window with the moderator's results text"},
    CommandInfo{kCmdAnalysisWindow, "&Analysis Window", "Analyse where other kingdoms' characters were seen"},
    CommandInfo{kCmdTimelineStart, "&Start\tAlt+0", "Show the map as the turn starts"},
    CommandInfo{kCmdTimelineAfter1, "After phase &1\tAlt+1", "Show where the characters stand after phase 1"},
    CommandInfo{kCmdTimelineAfter2, "After phase &2\tAlt+2", "Show where the characters stand after phase 2"},
    CommandInfo{kCmdTimelineAfter3, "After phase &3\tAlt+3", "Show where the characters stand after phase 3"},
    CommandInfo{kCmdTimelineAfter4, "After phase &4\tAlt+4", "Show where the characters stand after phase 4"},
    CommandInfo{kCmdTimelineAfter5, "After phase &5\tAlt+5", "Show where the characters stand after phase 5"},
    CommandInfo{kCmdPrintoutScaling, "&Printout Scaling...", "Set the scaling factors for printouts"},
    CommandInfo{kCmdPrintInColor, "Print in &Color", "Print the map in colour"},
    CommandInfo{kCmdEmptyHexes, "&Display Empty Hexes", "Show the provinces nothing is known about"},
    CommandInfo{kCmdShowDiscoveries, "Display &Sage Discoveries", "Show the sage discoveries in the report"},
    CommandInfo{kCmdShowTreasures, "Display T&reasures", "Show each character's treasures in the report"},
    CommandInfo{kCmdShowHeroes, "Display &Hero Summary", "Show the summary of foreign heroes in the report"},
    CommandInfo{kCmdBorders, "&Borders...", "Choose which borders the map draws"},
    CommandInfo{kCmdTags, "Provincial &Tags...", "Choose which provinces get tags"},
    CommandInfo{kCmdPrintArea, "Print &Area...", "Choose the part of the map to print"},
    CommandInfo{kCmdCheckBeforeSaving, "Chec&k Before Saving", "Show the send check before every Save Moves"},
    CommandInfo{kCmdHeraldryDirectory, "S&et Heraldry Directory...", "Choose the folder of the default heraldry"},
    CommandInfo{kCmdNewWindow, "&New Window", "Open another window on the active turn"},
    CommandInfo{kCmdCascade, "&Cascade", "Arrange the windows so that they overlap"},
    CommandInfo{kCmdTile, "&Tile", "Arrange the windows side by side"},
    CommandInfo{kCmdArrangeIcons, "&Arrange Icons", "Arrange the icons of minimised windows"},
    CommandInfo{kCmdHelpContents, "&Contents", "Show the contents of the help"},
    CommandInfo{kCmdUsingHelp, "&Using Help", "Show how to use the help"},
    CommandInfo{kCmdAbout, "&About Vorda...", "Show the program's name and version"},
    CommandInfo{kCmdSpecialAbilities, " ", "List the kingdom's special abilities"},
};

constexpr std::array kToolBar = {
    kCmdOpen, kCmdSaveMoves,  kCmdNone,           kCmdUndo, kCmdRedo,           kCmdNone, kCmdPrint,
    kCmdNone, kCmdMerge,      kCmdBatchMerge,     kCmdNone, kCmdSimulateBattle, kCmdNone, kCmdCheckActions,
    kCmdNone, kCmdLocateHero, kCmdLocateProvince, kCmdNone, kCmdVote,           kCmdNone, kCmdAbout,
};

}  // namespace

std::span<const CommandInfo> commandTable() { return kCommands; }

const CommandInfo* findCommand(CommandId id) {
  for (const CommandInfo& info : kCommands) {
    if (info.id == id) return &info;
  }
  return nullptr;
}

std::span<const CommandId> toolBarSlots() { return kToolBar; }

}  // namespace vorda::app

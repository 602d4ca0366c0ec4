#pragma once
// The program's commands, one record each: the number, the menu text, the prompt the status bar shows while the
// menu item or tool bar button is highlighted, the shortcuts, what decides whether the command can be chosen now
// (and whether its check mark shows, for the toggles) and what carries it out. The menus and the tool bar are lists
// of these numbers; the main window makes one action per record and lays the lists out with them.

#include <QKeySequence>
#include <array>
#include <span>
#include <string_view>

namespace vorda::app {

class CMainFrame;

enum CommandId : int {
  kCmdNone = 0,
  kCmdOpen = 57601,
  kCmdClose = 57602,
  kCmdSaveMoves = 57603,
  kCmdPrintSetup = 57606,
  kCmdPrint = 57607,
  kCmdPrintPreview = 57608,
  kCmdRecentFirst = 57616,
  kCmdCopy = 57634,
  kCmdUndo = 57643,
  kCmdRedo = 57644,
  kCmdNewWindow = 57648,
  kCmdArrangeIcons = 57649,
  kCmdCascade = 57650,
  kCmdTile = 57651,
  kCmdAbout = 57664,
  kCmdExit = 57665,
  kCmdHelpContents = 57666,
  kCmdUsingHelp = 57667,
  kCmdContextHelp = 57668,
  kCmdToolbar = 59392,
  kCmdStatusBar = 59393,
  kCmdBreakWithKings = 32769,
  kCmdTreatWithKings = 32770,
  kCmdMerge = 32771,
  kCmdBatchMerge = 32779,
  kCmdCopyTextMap = 32780,
  kCmdShowDiscoveries = 32781,
  kCmdShowTreasures = 32782,
  kCmdSimulateBattle = 32783,
  kCmdPrintoutScaling = 32784,
  kCmdEmptyHexes = 32785,
  kCmdBorders = 32786,
  kCmdTags = 32787,
  kCmdPrintArea = 32789,
  kCmdShowHeroes = 32790,
  kCmdLocateHero = 32791,
  kCmdPrintInColor = 32792,
  kCmdSetOrigin = 32793,
  kCmdSaveAux = 32794,
  kCmdMergeAux = 32795,
  kCmdSpecialAbilities = 32796,
  kCmdHeraldryDirectory = 32797,
  kCmdCheckActions = 32798,
  kCmdVerticalSplit = 32799,
  kCmdHorizontalSplit = 32800,
  kCmdLocateProvince = 32801,
  kCmdVote = 32802,
  kCmdSetNewAbilities = 32852,
  kCmdAnalysisWindow = 32853,
  kCmdRepeatAction = 32854,
  kCmdResultsWindow = 32855,
  kCmdCheckAndSaveMoves = 32856,
  kCmdCheckBeforeSaving = 32857,
  kCmdWhatChanged = 32858,
  kCmdZoomIn = 32859,
  kCmdZoomOut = 32860,
  kCmdActualSize = 32861,
  // The phase timeline's steps, in order: Start, then after each of the five phases.
  kCmdTimelineStart = 33000,
  kCmdTimelineAfter1 = 33001,
  kCmdTimelineAfter2 = 33002,
  kCmdTimelineAfter3 = 33003,
  kCmdTimelineAfter4 = 33004,
  kCmdTimelineAfter5 = 33005,
};

class DocumentSession;

struct Command {
  CommandId id;
  // With "&" before the mnemonic and "\t" before the shortcut's name; empty for a command only a key gives.
  std::string_view menuText;
  std::string_view prompt;
  // The first is the one the menu shows; an unused slot holds Qt::Key_unknown.
  std::array<QKeyCombination, 2> keys{};
  // Asked whenever the main window's state may have changed; null: always enabled, or no check mark.
  bool (*enabled)(const CMainFrame&) = nullptr;
  bool (*checked)(const CMainFrame&) = nullptr;
  // What carries the command out: one of the two. A command on the active turn does nothing while no turn's
  // window is active.
  void (*run)(CMainFrame&) = nullptr;
  void (*runOnTurn)(CMainFrame&, DocumentSession&) = nullptr;
};

// Every command of the main window, in no particular order.
std::span<const Command> commandTable();
const Command* findCommand(CommandId id);

// The shortcuts of a command, first the one its menu item shows.
QList<QKeySequence> commandShortcuts(const Command& command);

struct MenuLayout {
  std::string_view title;
  std::span<const CommandId> items;  // kCmdNone is a separator, kCmdRecentFirst the list of recent files
  bool listsWindows;                 // the open windows follow the items
};

// The menu bar while a turn is open, or the short one while none is.
std::span<const MenuLayout> menuBarLayout(bool documentOpen);

// The tool bar's slots (the game's 18 with Undo and Redo after Save Moves); kCmdNone is a separator gap.
std::span<const CommandId> toolBarSlots();

inline constexpr std::string_view kIdlePrompt = "For Help, press F1";

}  // namespace vorda::app

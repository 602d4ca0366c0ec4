// The command table and what the main window makes of it: every command reachable once, by its menu item and its
// keys, and a command that cannot act now doing nothing.

#include "app/command_table.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMdiArea>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWhatsThis>
#include <map>
#include <set>

#include "app/action_view.h"
#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/qsettings_store.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "app/vorda_view.h"
#include "demo_turn.h"
#include "map/map_orders.h"
#include "program_window.h"

namespace vorda::app {
namespace {

QString keyName(QKeyCombination key) { return QKeySequence(key).toString(QKeySequence::PortableText); }

std::string idText(CommandId id) { return std::to_string(static_cast<int>(id)); }

// Each layout item: a command of the table, a separator or the recent files; each command with a menu text on a
// menu of the open turn, and one without on a key.
TEST(CommandTableTest, EveryCommandIsListedOnceAndReachable) {
  std::map<CommandId, int> listed;
  for (const Command& command : commandTable()) {
    ++listed[command.id];
    EXPECT_NE((command.run == nullptr), (command.runOnTurn == nullptr)) << idText(command.id) << ": one handler";
    EXPECT_EQ(findCommand(command.id), &command);
    if (command.menuText.empty()) {
      EXPECT_FALSE(commandShortcuts(command).isEmpty()) << idText(command.id) << " has neither item nor key";
    }
  }
  for (const auto& [id, count] : listed) EXPECT_EQ(count, 1) << idText(id);

  const auto isLayoutItem = [](CommandId id) { return id == kCmdNone || findCommand(id) != nullptr; };
  std::set<CommandId> onMenus;
  for (bool documentOpen : {false, true}) {
    for (const MenuLayout& menu : menuBarLayout(documentOpen)) {
      for (CommandId id : menu.items) {
        EXPECT_TRUE(id == kCmdRecentFirst || isLayoutItem(id)) << std::string(menu.title) << ": " << idText(id);
        if (documentOpen) onMenus.insert(id);
      }
    }
  }
  for (CommandId id : toolBarSlots()) EXPECT_TRUE(isLayoutItem(id)) << "tool bar: " << idText(id);
  for (const Command& command : commandTable()) {
    if (command.menuText.empty()) continue;
    EXPECT_TRUE(onMenus.contains(command.id)) << idText(command.id) << " on no menu";
  }
}

// Two commands on one key would both go dead (the key is then ambiguous), and the key a menu text names is the
// one the item's key press gives.
TEST(CommandTableTest, EveryKeyBelongsToOneCommandAndIsTheOneItsMenuTextNames) {
  std::map<int, CommandId> owners;
  for (const Command& command : commandTable()) {
    for (const QKeySequence& key : commandShortcuts(command)) {
      const auto [owner, added] = owners.emplace(key[0].toCombined(), command.id);
      EXPECT_TRUE(added) << key.toString().toStdString() << ": " << idText(owner->second) << " and "
                         << idText(command.id);
    }
    const size_t tab = command.menuText.find('\t');
    if (tab == std::string_view::npos) continue;
    const std::string_view named = command.menuText.substr(tab + 1);
    EXPECT_EQ(keyName(command.keys[0]).toStdString(), named) << idText(command.id);
  }
}

class NoMapDialogs : public MapOrderDialogs {
 public:
  void openOrderEntry(int, CharacterOrders&, int, std::optional<OrderEntryPreset>) override {}
};

class CommandWindowTest : public test::ProgramWindowTest {
 protected:
  CommandWindowTest() {
    // Whatever a command opens closes at once, and is counted.
    QObject::connect(&closer, &QTimer::timeout, [this] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        ++dialogs;
        dialog->reject();
      }
    });
    closer.start(5);
  }

  // Makes the main window the one keys go to, with the focus in the pane.
  void focus(QWidget& pane) {
    window.activateWindow();
    QApplication::setActiveWindow(&window);
    pane.setFocus();
    QApplication::processEvents();
  }

  QTimer closer;
  int dialogs = 0;
};

// The short menus show only what works without a turn.
TEST_F(CommandWindowTest, EveryItemOfTheShortMenusCanBeChosenWithNoTurnOpen) {
  for (const MenuLayout& menu : menuBarLayout(false)) {
    for (CommandId id : menu.items) {
      if (id == kCmdNone || id == kCmdRecentFirst) continue;
      EXPECT_TRUE(window.action(id)->isEnabled()) << std::string(menu.title) << ": " << idText(id);
    }
  }
}

// A command greyed while no turn is open does nothing when it is run all the same: no dialog, no window, no crash.
TEST_F(CommandWindowTest, ACommandThatNeedsATurnDoesNothingWithoutOne) {
  for (const Command& command : commandTable()) {
    if (window.action(command.id)->isEnabled()) continue;
    SCOPED_TRACE(idText(command.id));
    window.runCommand(command.id);
    QApplication::processEvents();
    EXPECT_EQ(dialogs, 0);
    EXPECT_TRUE(window.workArea()->subWindowList().isEmpty());
  }
}

// Each key of each command, pressed in each pane of the demo turn's window, runs its command exactly when the
// command can be chosen: no pane keeps a command's key for itself.
TEST_F(CommandWindowTest, EveryKeyRunsItsCommandFromEveryPaneWhileTheCommandIsEnabled) {
  ASSERT_TRUE(window.openFile(test::copyDemoTurn(dir)));
  CVordaFrame* frame = window.activeFrame();
  ASSERT_NE(frame, nullptr);
  CVordaDoc& doc = frame->session().doc();
  const int king = doc.playerKingdom;
  CharacterOrders& orders = doc.charOrders[static_cast<size_t>(king)];
  struct Pane {
    const char* name;
    QWidget* widget;
  };
  const Pane panes[] = {{"map", frame->mapView()}, {"summary", frame->actionView()}, {"report", frame->reportView()}};
  std::set<std::pair<CommandId, int>> ran;
  for (const Pane& pane : panes) {
    // The king explores, so that Undo and Repeat Action have something to act on.
    frame->mapView()->showProvince(doc.charCol[king], doc.charRow[king], king, &orders);
    NoMapDialogs none;
    runMapCommand(doc, MapOrderTarget{king, &orders, 0, doc.charCol[king], doc.charRow[king], 0}, kCmdExplore, none,
                  frame->session().host());
    for (const Command& command : commandTable()) {
      QAction* action = window.action(command.id);
      for (const QKeySequence& key : commandShortcuts(command)) {
        SCOPED_TRACE(std::string(pane.name) + ", " + key.toString().toStdString());
        focus(*pane.widget);
        const bool enabled = action->isEnabled();
        QSignalSpy triggered(action, &QAction::triggered);
        QTest::keyClick(QApplication::focusWidget(), key[0].key(), key[0].keyboardModifiers());
        EXPECT_EQ(triggered.count(), enabled ? 1 : 0);
        if (enabled) ran.insert({command.id, pane.widget == frame->mapView()});
        if (QWhatsThis::inWhatsThisMode()) QWhatsThis::leaveWhatsThisMode();
      }
    }
  }
  // Every command with keys ran from the map at least once, and those a text pane enables from there too.
  for (const Command& command : commandTable()) {
    if (commandShortcuts(command).isEmpty() || command.id == kCmdCopy) continue;
    EXPECT_TRUE(ran.contains({command.id, true})) << idText(command.id) << " never ran from the map";
  }
  EXPECT_TRUE(ran.contains({kCmdCopy, false}));
  EXPECT_GT(dialogs, 0);
}

}  // namespace
}  // namespace vorda::app

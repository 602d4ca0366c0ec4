/*
 * Drives the attack simulator and its options dialog through real widgets and checks what they
 * show against the model behind them. Input goes in as key and mouse events, the dialog updates
 * its model, and the tests compare labels, lists and odds with values computed from that model.
 * The simulator tests start from a demo turn loaded afresh by the fixture. The live odds arrive
 * later through the event loop, so a test must wait for them to settle before reading them.
 */
#include "app/battle_dialogs.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <fstream>

#include "app/battle_panel.h"
#include "files/turn_reader.h"
#include "support/recording_host.h"

namespace vorda::app {
namespace {

// Sends bare key presses straight to the widget, so the dialog need not be shown or focused. Focus
// never moves, so leaving the field has to be signalled separately.
void type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

// The match is on the exact text, "&" included, so finding a button also proves its access key.
// Gives null when no button matches.
QPushButton* button(QWidget& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == text) return b;
  }
  return nullptr;
}

class AttackSimulatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::ifstream in(VORDA_DEMO_TURN, std::ios::binary);
    // A fatal failure here keeps the test body from running on a half-read turn.
    ASSERT_TRUE(readTurnFile(doc, in, host));
  }
  CVordaDoc doc;
  test::RecordingHost host;
};

// Every "&" of a label marks its access key: the label has a field to give the focus to, and shows no "&".
void expectAccessKeysOnLabels(QWidget& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    const QString text = label->text();
    // Rich text is skipped because there "&" belongs to the markup and marks no key.
    if (!text.contains(QLatin1Char('&')) || label->textFormat() == Qt::RichText) continue;
    EXPECT_NE(label->buddy(), nullptr) << text.toStdString() << " shows its & as text";
  }
}

TEST(SimulationOptionsDialogTest, TheFrontWidthLabelsAreAccessKeysOfTheirFields) {
  CBattleSetup setup;
  CSimOptionsDlg model(setup, Side::Attacker);
  bool seen = false;
  // runOptionsDialog blocks until the dialog closes, so the checks are queued beforehand and run
  // inside its own event loop.
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    seen = true;
    expectAccessKeysOnLabels(*dialog);
    QStringList shown;
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
      if (label->buddy()) shown << label->text();
    }
    EXPECT_TRUE(shown.contains(QStringLiteral("Width of Front:     &Minimum:"))) << shown.join(',').toStdString();
    EXPECT_TRUE(shown.contains(QStringLiteral("Ma&ximum:")));
    // Escape ends the modal loop and is what makes runOptionsDialog return false below.
    QTest::keyClick(dialog, Qt::Key_Escape);
  });
  EXPECT_FALSE(runOptionsDialog(nullptr, model));
  // Proves that the queued checks found a dialog and did not pass by never running.
  EXPECT_TRUE(seen);
}

TEST_F(AttackSimulatorTest, TheButtonsCarryTheirAccessKeys) {
  AttackSimulatorDialog dialog(doc, host);
  for (const char* text : {"&Load...", "S&ave...", "Exchange!", "Log &Inputs!", "&Simulate!", "&Done"}) {
    EXPECT_NE(button(dialog, QString::fromLatin1(text)), nullptr) << text;
  }
  expectAccessKeysOnLabels(dialog);
}

TEST_F(AttackSimulatorTest, TypingAProvinceAndACommanderFillsTheirDefaults) {
  AttackSimulatorDialog dialog(doc, host);
  // The fields are found by position: the province is first and the attacker's commander second. A
  // new line edit placed before them would shift both.
  const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
  QLineEdit* province = fields.value(0);
  ASSERT_NE(province, nullptr);
  type(province, QStringLiteral("1207"));
  // The model counts from zero: typed 1207 splits into 12 and 07, giving column 11 and row 6.
  EXPECT_EQ(dialog.model().setup.provinceCol, 11);
  EXPECT_EQ(dialog.model().setup.provinceRow, 6);
  EXPECT_FALSE(dialog.findChildren<QLabel*>().isEmpty());
  const QString shown = QString::fromLatin1(dialog.model().provinceLabel.c_str());
  bool labelled = false;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labelled = labelled || label->text() == shown;
  EXPECT_TRUE(labelled) << shown.toStdString();

  QLineEdit* attacker = fields.value(1);
  ASSERT_NE(attacker, nullptr);
  type(attacker, QStringLiteral("3"));
  // The keys were sent without focus, so nothing finishes the edit; the signal is raised by hand.
  QMetaObject::invokeMethod(attacker, "editingFinished");
  const auto lists = dialog.findChildren<QListWidget*>();
  ASSERT_EQ(lists.size(), 2);
  EXPECT_EQ(lists[0]->count(), static_cast<int>(dialog.model().armyLines(Side::Attacker).size()));

  if (const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR"); !folder.isEmpty()) {
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(QDir(folder).filePath(QStringLiteral("attack-simulator.png")));
  }
  // A copy, because each exchange alters the model's setup. The first puts commander 3 on the
  // defender's side and the second must bring back the original attacker.
  const CBattleSetup before = dialog.model().setup;
  button(dialog, QStringLiteral("Exchange!"))->click();
  EXPECT_EQ(dialog.model().setup.defender.commander, "3");
  EXPECT_EQ(lists[1]->count(), static_cast<int>(dialog.model().armyLines(Side::Defender).size()));
  button(dialog, QStringLiteral("Exchange!"))->click();
  EXPECT_EQ(dialog.model().setup.attacker.commander, before.attacker.commander);
}

// Types into a field as the player does, every key a real key event.
void typeKeys(QWidget* field, const QString& text) {
  field->setFocus();
  // Selects the old content so that the text replaces it; otherwise 2000 would be added to the
  // 10000 already in the trials field.
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(field, text);
}

// Runs the event loop until the panel is idle and the odds label is enabled, and returns false
// after 20 seconds.
bool settled(AttackSimulatorDialog& dialog, QLabel* odds) {
  return QTest::qWaitFor([&] { return !dialog.panel().busy() && odds->isEnabled(); }, 20000);
}

// The figure the pane must show for the battle as the dialog holds it.
QString expectedFigure(AttackSimulatorDialog& dialog, const CVordaDoc& doc, int32_t trials, uint64_t seed) {
  // Works out the odds independently of the pane, from the dialog's current setup and armies. The
  // text can match exactly only with the same trials and seed as the pane. A probability of 0.6234
  // gives "Attacker victory 62.3%".
  EstimateOptions options;
  options.trials = trials;
  options.seed = seed;
  const CAttackSimDlg& m = dialog.model();
  const std::optional<BattleEstimate> e = estimateBattle(battleInputs(m.setup, m.attackers, m.defenders, doc), options);
  return e ? QStringLiteral("Attacker victory %1%").arg(e->probability * 100, 0, 'f', 1) : QString();
}

TEST_F(AttackSimulatorTest, LivePaneFollowsTypedChangesAndAppliesADoubleClickedOne) {
  AttackSimulatorDialog dialog(doc, host);
  dialog.show();
  dialog.activateWindow();
  // Focus and the Tab key below depend on the window being active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
  QLabel* odds = dialog.findChild<QLabel*>(QStringLiteral("liveOdds"));
  auto* seed = dialog.findChild<QLineEdit*>(QStringLiteral("seed"));
  auto* trials = dialog.findChild<QSpinBox*>(QStringLiteral("trials"));
  auto* effects = dialog.findChild<QTreeWidget*>(QStringLiteral("sensitivity"));
  ASSERT_TRUE(odds && seed && trials && effects);
  EXPECT_EQ(trials->value(), 10000);
  typeKeys(seed, QStringLiteral("5"));
  typeKeys(trials, QStringLiteral("2000"));
  ASSERT_TRUE(settled(dialog, odds));
  // With no province or commanders entered yet, the pane must say so instead of giving odds.
  EXPECT_TRUE(odds->text().startsWith(QStringLiteral("No battle"))) << odds->text().toStdString();

  // The demo's land battle, typed: the king attacks character 50 in 1607.
  typeKeys(dialog.findChildren<QLineEdit*>().value(0), QStringLiteral("1607"));
  for (const auto& [name, number] : {std::pair{"attackerCommander", "3"}, std::pair{"defenderCommander", "50"}}) {
    auto* field = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
    ASSERT_NE(field, nullptr) << name;
    typeKeys(field, QString::fromLatin1(number));
    // Tab leaves the field, which finishes the edit as a player would.
    QTest::keyClick(field, Qt::Key_Tab);
  }
  ASSERT_GT(dialog.model().attackers.count, 0);
  ASSERT_GT(dialog.model().defenders.count, 0);
  ASSERT_TRUE(settled(dialog, odds));
  const QString before = odds->text();
  // Only the start is compared, since the label goes on with more text, such as the number of
  // trials.
  EXPECT_TRUE(before.startsWith(expectedFigure(dialog, doc, 2000, 5))) << before.toStdString();
  EXPECT_TRUE(before.contains(QStringLiteral("2000 trials"))) << before.toStdString();

  // A typed TA/NA for the defender changes the battle and the figure.
  auto* defenderTana = dialog.findChild<QSpinBox*>(QStringLiteral("defenderTana"));
  ASSERT_NE(defenderTana, nullptr);
  typeKeys(defenderTana, QStringLiteral("9"));
  ASSERT_EQ(dialog.model().setup.defender.tana, 9);
  ASSERT_TRUE(settled(dialog, odds));
  // The first check shows that the figure moved, the second that it moved to the right value.
  EXPECT_NE(odds->text(), before);
  EXPECT_TRUE(odds->text().startsWith(expectedFigure(dialog, doc, 2000, 5))) << odds->text().toStdString();

  // Double-clicking the largest effect makes that change.
  ASSERT_TRUE(QTest::qWaitFor([&] { return effects->isEnabled() && effects->topLevelItemCount() > 0; }, 20000));
  // Taken before the double-click, which changes the model these inputs are built from.
  const BattleInputs unchanged =
      battleInputs(dialog.model().setup, dialog.model().attackers, dialog.model().defenders, doc);
  const QRect row = effects->visualItemRect(effects->topLevelItem(0));
  // The row's rectangle is in viewport coordinates, so the mouse events go to the viewport and not
  // to the tree itself.
  QTest::mouseClick(effects->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  QTest::mouseDClick(effects->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
  EXPECT_FALSE(sameBattle(unchanged,
                          battleInputs(dialog.model().setup, dialog.model().attackers, dialog.model().defenders, doc)));
  ASSERT_TRUE(settled(dialog, odds));
  EXPECT_TRUE(odds->text().startsWith(expectedFigure(dialog, doc, 2000, 5))) << odds->text().toStdString();
  if (const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR"); !folder.isEmpty()) {
    dialog.grab().save(QDir(folder).filePath(QStringLiteral("attack-simulator-live.png")));
  }
}

}  // namespace
}  // namespace vorda::app

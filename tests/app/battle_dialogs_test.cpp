#include "app/battle_dialogs.h"

#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <fstream>
#include <gtest/gtest.h>

#include "files/turn_reader.h"
#include "support/recording_host.h"

namespace vorda::app {
namespace {

void type(QWidget* field, const QString& text) {
  for (const QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
    QApplication::sendEvent(field, &press);
  }
}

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
    ASSERT_TRUE(readTurnFile(doc, in, host));
  }
  CVordaDoc doc;
  test::RecordingHost host;
};

TEST_F(AttackSimulatorTest, TypingAProvinceAndACommanderFillsTheirDefaults) {
  AttackSimulatorDialog dialog(doc, host);
  const QList<QLineEdit*> fields = dialog.findChildren<QLineEdit*>();
  QLineEdit* province = fields.value(0);
  ASSERT_NE(province, nullptr);
  type(province, QStringLiteral("1207"));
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
  QMetaObject::invokeMethod(attacker, "editingFinished");
  const auto lists = dialog.findChildren<QListWidget*>();
  ASSERT_EQ(lists.size(), 2);
  EXPECT_EQ(lists[0]->count(), static_cast<int>(dialog.model().armyLines(Side::Attacker).size()));

  if (const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR"); !folder.isEmpty()) {
    dialog.show();
    QApplication::processEvents();
    dialog.grab().save(QDir(folder).filePath(QStringLiteral("attack-simulator.png")));
  }
  const CBattleSetup before = dialog.model().setup;
  button(dialog, QStringLiteral("Exchange!"))->click();
  EXPECT_EQ(dialog.model().setup.defender.commander, "3");
  EXPECT_EQ(lists[1]->count(), static_cast<int>(dialog.model().armyLines(Side::Defender).size()));
  button(dialog, QStringLiteral("Exchange!"))->click();
  EXPECT_EQ(dialog.model().setup.attacker.commander, before.attacker.commander);
}

}  // namespace
}  // namespace vorda::app

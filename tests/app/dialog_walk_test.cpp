// Every dialog of the program opened the way the player opens it, on the demo turn in the real main window, and
// checked for what each one owes the player: its caption and texts, access keys that show as underlines and never as
// a literal "&", a name for screen readers on every control, the frame of a dialog and room for its caption.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "app/app_data.h"
#include "app/battle_dialogs.h"
#include "app/dialog_frame.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/message_window.h"
#include "app/order_entry_dialog.h"
#include "app/plan_entry_dialogs.h"
#include "app/qsettings_store.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "battle/army_info_dlg.h"
#include "battle/attack_sim_dlg.h"
#include "battle/sim_options_dlg.h"
#include "demo_turn.h"
#include "orders/kingdom_orders.h"
#include "orders/order_entry_plan_dialogs.h"
#include "program_window.h"

namespace vorda::app {
namespace {

// Opens dialogs one after another from a table and checks each while it is modal. A row holds the
// caption, some of the texts to expect and a function that opens the dialog, by a menu command or
// by a direct call. Because opening blocks until the dialog closes, the test first queues a timer
// that fires inside the dialog's event loop, hands the active modal widget to checkDialog and then
// rejects it, so that the opening call returns. The rows share one window, so what a row changes
// in the document stays for those after it.
class DialogWalkTest : public test::ProgramWindowTest {
 public:
  DialogWalkTest() {
    const QString turn = test::copyDemoTurn(dir);
    // The turn is opened here because session() needs an active frame.
    EXPECT_TRUE(window.openFile(turn));
  }

  // Public, since the table's lambdas call it through a DialogWalkTest reference, which C++
  // refuses for a protected member even inside a test derived from this class. It asks for the
  // active frame at each call, so it follows whichever turn is in front.
  DocumentSession& session() { return window.activeFrame()->session(); }
};

// The texts a control shows to the player, as its program gives them (with the "&" of an access key).
QStringList controlTexts(QWidget& dialog) {
  // findChildren searches at any depth and also returns hidden children. Check boxes and radio
  // buttons count as buttons. The order follows the kind of control, not the layout, and the
  // caller only looks texts up in it.
  QStringList texts;
  for (QLabel* label : dialog.findChildren<QLabel*>()) texts << label->text();
  for (QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) texts << button->text();
  for (QGroupBox* group : dialog.findChildren<QGroupBox*>()) texts << group->title();
  return texts;
}

// The controls a player reaches; the editor inside a spin box or combo box and a list's header speak through
// their owner.
bool isControl(QWidget* widget) {
  // A widget without a parent passes this test, as qobject_cast of null gives null.
  QWidget* owner = widget->parentWidget();
  if (qobject_cast<QAbstractSpinBox*>(owner) || qobject_cast<QComboBox*>(owner)) return false;
  // QHeaderView is itself a QAbstractItemView, so it has to be turned away before the list below
  // would accept it.
  if (qobject_cast<QHeaderView*>(widget)) return false;
  return qobject_cast<QAbstractButton*>(widget) || qobject_cast<QLineEdit*>(widget) ||
         qobject_cast<QAbstractSpinBox*>(widget) || qobject_cast<QComboBox*>(widget) ||
         qobject_cast<QAbstractItemView*>(widget) || qobject_cast<QPlainTextEdit*>(widget);
}

// The ASSERTs leave only this function, so the caller still goes on to close the dialog after a
// fatal failure.
void checkDialog(QWidget& widget, const QString& caption, const QStringList& texts) {
  auto* dialog = qobject_cast<QDialog*>(&widget);
  ASSERT_NE(dialog, nullptr);
  const std::string name = caption.toStdString();
  EXPECT_EQ(dialog->windowTitle(), caption);
  const Qt::WindowFlags flags = dialog->windowFlags();
  // The mask strips the hint bits and leaves the window type, which must match exactly. Testing
  // for shared bits would accept an ordinary window too, because Qt::Dialog contains the
  // Qt::Window bit.
  EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog) << name;
  EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)) << name;
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint) << name;
  EXPECT_GE(dialog->width(), captionWidth(*dialog, caption)) << name;

  // The expected texts may be a part of what is shown: extra texts pass, and an empty list leaves
  // just the general checks.
  const QStringList shown = controlTexts(*dialog);
  for (const QString& text : texts) {
    EXPECT_TRUE(shown.contains(text)) << name << " lacks \"" << text.toStdString() << "\" among \""
                                      << shown.join(QStringLiteral("\", \"")).toStdString() << '"';
  }
  // A label shows its "&" as text unless it names the field its access key moves to.
  for (QLabel* label : dialog->findChildren<QLabel*>()) {
    // Rich text is passed over because an "&" there can begin a character entity.
    if (label->textFormat() == Qt::RichText || !label->text().contains(QLatin1Char('&'))) continue;
    EXPECT_NE(label->buddy(), nullptr) << name << ": \"" << label->text().toStdString() << "\" shows its &";
  }
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
    // In a button's text a doubled "&" is Qt's way to draw one literal "&", while a single one
    // marks the access key.
    EXPECT_FALSE(button->text().contains(QStringLiteral("&&"))) << name << ": " << button->text().toStdString();
  }
  for (QWidget* control : dialog->findChildren<QWidget*>()) {
    // isVisibleTo asks whether the control would show if the dialog did, so controls hidden within
    // the dialog need no name.
    if (!isControl(control) || !control->isVisibleTo(dialog)) continue;
    // Qt keeps and owns the interface, so it is not deleted here.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    ASSERT_NE(accessible, nullptr);
    EXPECT_FALSE(accessible->text(QAccessible::Name).isEmpty())
        << name << ": a " << control->metaObject()->className() << " has no accessible name";
  }
}

// One row of the table. The texts are compared with their "&" in place. `open` must show a modal
// dialog and return when it closes, since the check looks for the active modal widget.
struct DialogCase {
  QString caption;
  QStringList texts;
  std::function<void(DialogWalkTest&)> open;
};

TEST_F(DialogWalkTest, EveryDialogShowsItsTextsAccessKeysAndTheFrameOfADialog) {
  // The inner lambda copies `id`, because the parameter is gone by the time the row runs.
  const auto command = [](CommandId id) { return [id](DialogWalkTest& t) { t.window.runCommand(id); }; };
  const QStringList kingButtons = {QStringLiteral("&Select All"), QStringLiteral("&Clear All"),
                                   QStringLiteral("&Reverse All")};
  const std::vector<DialogCase> cases = {
      {QStringLiteral("Treat With Kings"), kingButtons, command(kCmdTreatWithKings)},
      {QStringLiteral("Break With Kings"), kingButtons, command(kCmdBreakWithKings)},
      {QStringLiteral("Vote For King"),
       {QStringLiteral("&Don't Vote")},
       [](DialogWalkTest& t) {
         // The row sets the vote state itself, so it does not depend on what the demo turn holds
         // or on earlier rows.
         t.session().doc().voteState() = kVoteCall;
         t.window.runCommand(kCmdVote);
       }},
      {QStringLiteral("Reset Dead King's Abilities"),
       {QStringLiteral("&Name:"), QStringLiteral("&Title:"), QStringLiteral("T&emper:"), QStringLiteral("&Male"),
        QStringLiteral("&Female"), QStringLiteral("&Abilities:")},
       command(kCmdSetNewAbilities)},
      {QStringLiteral("Text Map"), {QStringLiteral("&Focus on Province:")}, command(kCmdCopyTextMap)},
      {QStringLiteral("Locate Hero"), {}, command(kCmdLocateHero)},
      {QStringLiteral("Locate Province"),
       {QStringLiteral("&Enter province number or name:"),
        QStringLiteral("(if you don't know the exact name you can enter just the first few characters)")},
       command(kCmdLocateProvince)},
      {QStringLiteral("Attack Simulator"), {}, command(kCmdSimulateBattle)},
      {QStringLiteral("Army Information"),
       {},
       [](DialogWalkTest&) {
         // An empty army and a null parent: this dialog is run on its own model, without the
         // document or the main window.
         CArmyInfoDlg model(CBattleArmy{});
         runArmyDialog(nullptr, model);
       }},
      {QStringLiteral("Simulation Options"),
       {QStringLiteral("Width of Front:     &Minimum:"), QStringLiteral("Ma&ximum:"),
        QStringLiteral("&Race of Leader:"), QStringLiteral("Chance of &Duel Occuring:"),
        QStringLiteral("Chance of &Victory:"), QStringLiteral("&Chance of Phantasmal armies:"),
        QStringLiteral("&Level of spell:"), QStringLiteral("&Battle in home province:"),
        QStringLiteral("Chance of successful &Oratory:"), QStringLiteral("Leader gets one &fanatical front unit")},
       [](DialogWalkTest&) {
         // `setup` is declared before the model and outlives it, so it stays valid while the
         // dialog runs.
         CBattleSetup setup;
         CSimOptionsDlg model(setup, Side::Attacker);
         runOptionsDialog(nullptr, model);
       }},
      {QStringLiteral("Set Scaling Factor For Printouts"),
       {QStringLiteral("&Map Scaling Factor:"), QStringLiteral("&Text Scaling Factor:"), QStringLiteral("&Auto Scale")},
       command(kCmdPrintoutScaling)},
      {QStringLiteral("Show Borders"), {QStringLiteral("&Print &Thicker Borders")}, command(kCmdBorders)},
      {QStringLiteral("Tag Provinces"),
       {QStringLiteral("With Your &Leaders"), QStringLiteral("With Foreign &Heroes"),
        QStringLiteral("With &Mercenary Units"), QStringLiteral("Use &Big Tags"), QStringLiteral("&Emphasize Tags")},
       command(kCmdTags)},
      {QStringLiteral("Set Heraldry Directory"), {QStringLiteral("&Browse...")}, command(kCmdHeraldryDirectory)},
      {QStringLiteral("Set View Origin"), {QStringLiteral("&Column to display at left:")}, command(kCmdSetOrigin)},
      {QStringLiteral("Set Print Area"),
       {QStringLiteral("&Left:"), QStringLiteral("&Right:"), QStringLiteral("&Top:"), QStringLiteral("&Bottom:")},
       command(kCmdPrintArea)},
      {QStringLiteral("Message"), {}, [](DialogWalkTest& t) { showMessage("A line", "Message", &t.window); }},
      {QStringLiteral("Check and Save Moves - XK7T12.K3"), {}, command(kCmdCheckAndSaveMoves)},
      {QStringLiteral("Orders for: Aldric, phase 2"),
       {QStringLiteral("&Select Action:"), QStringLiteral("&Add ->"), QStringLiteral("<- &Del"),
        QStringLiteral("&Gold or Item#:"), QStringLiteral("&Terrain"), QStringLiteral("&Hide"),
        QStringLiteral("C&lear"), QStringLiteral("&Next Phase...")},
       [](DialogWalkTest& t) { enterOrders(t.session(), &t.window, 3, t.session().doc().charOrders[3], 1); }},
      {QStringLiteral("Personal Combat Spell"),
       {},
       [](DialogWalkTest& t) {
         PlanEntryModel model = PlanEntryModel::combatSpell({});
         runPlanEntryDialog(model, t.session().host(), &t.window);
       }},
      {QStringLiteral("Say Something Interesting During Combat"),
       {QStringLiteral("What will you say?")},
       [](DialogWalkTest& t) {
         PlanEntryModel model = PlanEntryModel::say();
         runPlanEntryDialog(model, t.session().host(), &t.window);
       }},
      {QStringLiteral("Use Item"),
       {QStringLiteral("&What item will you use?")},
       [](DialogWalkTest& t) {
         PlanEntryModel model = PlanEntryModel::item(t.session().doc(), 3, 1);
         runPlanEntryDialog(model, t.session().host(), &t.window);
       }},
      {QStringLiteral("Give Item"),
       {QStringLiteral("&What item will you give?")},
       [](DialogWalkTest& t) {
         // The last argument decides between using and giving: the row above passes 1 and expects
         // "Use Item", this one passes 5 and expects "Give Item".
         PlanEntryModel model = PlanEntryModel::item(t.session().doc(), 3, 5);
         runPlanEntryDialog(model, t.session().host(), &t.window);
       }},
      // Last, as it opens the next turn beside the first.
      {QStringLiteral("What Changed - XK7T13.K3"),
       {},
       [](DialogWalkTest& t) {
         const QString next = t.dir.filePath(QStringLiteral("XK7T13.K3"));
         QFile::copy(QFileInfo(QStringLiteral(VORDA_DEMO_TURN)).dir().filePath(QStringLiteral("XK7T13.K3")), next);
         // A failure here leaves just this lambda; no dialog opens then, and the loop reports that
         // as well. Once the file is open, session() means the new turn.
         ASSERT_TRUE(t.window.openFile(next));
         t.window.runCommand(kCmdWhatChanged);
       }},
  };
  for (const DialogCase& c : cases) {
    // Adds the caption to failures that do not name the dialog themselves, such as a missing
    // accessible interface.
    SCOPED_TRACE(c.caption.toStdString());
    bool seen = false;
    QTimer::singleShot(0, &window, [&] {
      QWidget* dialog = QApplication::activeModalWidget();
      // Leaves `seen` false, which the loop reports after the opening call has returned.
      if (!dialog) return;
      seen = true;
      checkDialog(*dialog, c.caption, c.texts);
      // Rejects the dialog whether or not its checks passed; left open, it would keep c.open from
      // returning. The cast is repeated because checkDialog may have stopped at a widget that is
      // no QDialog.
      if (auto* shown = qobject_cast<QDialog*>(dialog)) shown->reject();
    });
    c.open(*this);
    EXPECT_TRUE(seen) << "the dialog did not open";
  }
}

}  // namespace
}  // namespace vorda::app

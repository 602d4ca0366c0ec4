// The order entry dialog in the real main window on the demo turn: opened through enterOrders and the summary's
// double click, driven with mouse clicks and keys on its widgets, checked by what the character's record holds.

#include "app/order_entry_dialog.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

#include "app/action_view.h"
#include "app/app_data.h"
#include "app/document_session.h"
#include "app/main_window.h"
#include "app/message_window.h"
#include "app/qsettings_store.h"
#include "app/text_view.h"
#include "app/vorda_app.h"
#include "app/vorda_frame.h"
#include "demo_turn.h"
#include "orders/orders_summary.h"
#include "program_window.h"

namespace vorda::app {
namespace {

// Drives the order entry dialog as a player would and checks what reaches the document. A test
// queues its steps in a ModalDriver, then calls enterOrders or double-clicks the summary; that
// call blocks in the dialog while the driver's timer runs the steps, so the record is checked only
// after it returns. These numbers index doc().charOrders. Phases in code count from 0, while
// captions and the notes here count from 1: Saeward's phase 3 is index 2.
constexpr int kKing = 3;       // Aldric, at 1207 with his armies 0..4
constexpr int kMonk = 30;      // Brother Anselm, holding item 22 (a Resurrection item) and 27
constexpr int kThorvald = 33;  // hires hero 60 in phase 1
constexpr int kSaeward = 34;   // pursues 50 in phase 3 with the plan FI, ME
constexpr int kHild = 35;      // Old Mother Hild, a caster at 1109
constexpr int kCedric = 36;
constexpr int kOsric = 38;

// Runs each step on the next modal window that opens, in order; the quiet check's message windows are closed
// and their texts kept on the way.
class ModalDriver {
 public:
  using Step = std::function<void(QWidget&)>;
  // The first look waits for an event loop, which the modal window itself brings. So the driver
  // has to exist before the call that opens the window, as that call does not return until the
  // window closes.
  explicit ModalDriver(std::initializer_list<Step> steps) : steps_(steps) {
    QTimer::singleShot(0, &context_, [this] { poll(); });
  }
  // The step for the modal window that opens next, before the steps given at the start.
  void add(Step step) { steps_.push_front(std::move(step)); }
  // A step leaves the queue before it runs, so this says that each step was started, not that it
  // ended. Once the blocking call has returned, the two mean the same.
  bool done() const { return steps_.empty(); }

  QStringList checkTexts;
  QStringList messageBoxes;  // "caption: text" of the message boxes the steps answered

 private:
  // Runs again and again inside whichever event loop is current, also the nested loop of a window
  // that a running step has opened. The count ends the polling at the 20000th look, so a test
  // cannot keep its timer going for ever.
  void poll() {
    // The next look is due before a step runs, as the step may open the window the next look must find.
    if (++polls_ < 20000) QTimer::singleShot(1, &context_, [this] { poll(); });
    QWidget* modal = QApplication::activeModalWidget();
    // last_ is the window whose step has already run; without it, each poll during the window's
    // life would spend another step on it. Once hidden it is forgotten, so the same window shown
    // again can take a step. The QPointer turns null by itself when the window is deleted.
    if (last_ && !last_->isVisible()) last_ = nullptr;
    // Message windows are dealt with first and use up no step, so a test's list of steps need not
    // foresee them.
    if (auto* window = qobject_cast<MessageWindow*>(modal)) {
      checkTexts << window->shownText();
      window->accept();
    } else if (modal && modal != last_ && !steps_.empty()) {
      last_ = modal;
      // The step is moved out and popped before it is called, because it may block in a nested
      // window: the polls there must find the following step at the front, and add() may change
      // the queue meanwhile.
      Step step = std::move(steps_.front());
      steps_.pop_front();
      step(*modal);
    }
  }

  std::deque<Step> steps_;
  QPointer<QWidget> last_;
  int polls_ = 0;
  QObject context_;  // the timers go with the driver
};

// Looks through the whole widget tree by object name and type. A miss is recorded as a failure but
// does not stop the test, and the null pointer is handed back.
template <typename T>
T* child(QWidget& dialog, const char* name) {
  T* found = dialog.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(found, nullptr) << name;
  return found;
}

// The text has to match the whole label with its mnemonic mark, as in "&Next Phase...". Hidden
// buttons are passed over, but disabled ones are found, which the test of the last phase relies
// on.
QPushButton* button(QWidget& dialog, const QString& text) {
  for (QPushButton* b : dialog.findChildren<QPushButton*>()) {
    if (b->text() == text && b->isVisible()) return b;
  }
  ADD_FAILURE() << "no button " << text.toStdString();
  return nullptr;
}

// The click is delivered at once: if the button opens a modal window, this returns only after that
// window has closed. A step for such a window must therefore be queued before the press.
void press(QWidget& dialog, const char* text) {
  if (QPushButton* b = button(dialog, QString::fromLatin1(text))) QTest::mouseClick(b, Qt::LeftButton);
}

// Replaces the field's text by typing, as the player would after selecting it all.
void retype(QLineEdit* field, const QString& text) {
  field->setFocus();
  QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(field, Qt::Key_Backspace);
  // Key by key, so the field can refuse a single character as it would for a player; setText would
  // bypass a validator. The gold test depends on it, where typing 300 leaves 30.
  QTest::keyClicks(field, text);
}

// The letters go to the combo box as key presses, and its own key handling picks the action; two
// letters are enough for the actions used here.
void typeAction(QWidget& dialog, const char* letters) {
  QComboBox* action = child<QComboBox>(dialog, "action");
  action->setFocus();
  QTest::keyClicks(action, QString::fromLatin1(letters));
}

// The entry of a list whose text begins with the text.
QListWidgetItem* entry(QListWidget* list, const QString& begins) {
  // The first match wins, so the beginning must be narrow enough: "22 " with its blank cannot
  // match an entry numbered 220.
  for (int i = 0; i < list->count(); ++i) {
    if (list->item(i)->text().startsWith(begins)) return list->item(i);
  }
  ADD_FAILURE() << "no entry " << begins.toStdString();
  return nullptr;
}

void clickEntry(QListWidget* list, const QString& begins) {
  QListWidgetItem* item = entry(list, begins);
  // visualItemRect gives viewport coordinates, which lie outside the viewport for an entry
  // scrolled out of view, so the list has to scroll before the position is taken.
  list->scrollToItem(item);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
}

void doubleClickEntry(QListWidget* list, const QString& begins) {
  QListWidgetItem* item = entry(list, begins);
  list->scrollToItem(item);
  // A double click is a click, then the second press, which comes as the double click, and its release.
  const QPoint at = list->visualItemRect(item).center();
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, at);
}

// The point is in viewport pixels, so the caller scrolls the view first and then works out the
// position.
void doubleClick(QAbstractScrollArea& view, QPoint at) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, at);
}

// Types a plan entry's letters into the main list and adds it.
void addChoice(QWidget& dialog, const char* letters) {
  // For plain entries such as ME or FL this just adds to the plan. CA and SA open a sub-dialog
  // within the press, so the step that answers it must be in the driver already.
  retype(child<QLineEdit>(dialog, "mainEdit"), QString::fromLatin1(letters));
  press(dialog, "&Add ->");
}

// A step that answers a message box with OK and notes it.
ModalDriver::Step answerMessage(ModalDriver& driver) {
  // The step keeps a reference to the driver, which must outlive it; a step queued in that same
  // driver does. The ASSERT leaves only this lambda, not the test.
  return [&driver](QWidget& modal) {
    auto* box = qobject_cast<QMessageBox*>(&modal);
    ASSERT_NE(box, nullptr) << "a message box was expected";
    driver.messageBoxes << box->windowTitle() + QStringLiteral(": ") + box->text();
    box->button(QMessageBox::Ok)->click();
  };
}

// Keeps only the numbers and drops each entry's argument and text. A missing list and an empty one
// both give an empty vector, so a test that must tell them apart asks has_value().
std::vector<int> values(const std::optional<OrderList>& list) {
  std::vector<int> v;
  if (list) {
    for (const OrderItem& i : *list) v.push_back(i.value);
  }
  return v;
}

class OrderEntryDialogTest : public test::ProgramWindowTest {
 public:
  // The base class has already made the folder and shown the window. The turn is copied into that
  // folder, so the tests that save write beside the copy. EXPECT is used because ASSERT cannot
  // return from a constructor.
  OrderEntryDialogTest() {
    const QString turn = test::copyDemoTurn(dir);
    EXPECT_TRUE(window.openFile(turn));
    frame = window.activeFrame();
  }

  DocumentSession& session() { return frame->session(); }
  CVordaDoc& doc() { return session().doc(); }
  // Takes column and row counted from 0, while the number a player types counts both from 1: 1308
  // is province(12, 7), and 1110 is province(10, 9).
  int16_t province(int col, int row) { return static_cast<int16_t>(col * doc().provinceCodeBase + row); }

  // Opens the dialog for the phase and runs the steps on it and on what it opens; true when an order was stored.
  bool enter(int character, int phase, std::initializer_list<ModalDriver::Step> steps) {
    // The driver lives just for this call, so no timer of it reaches the next dialog. A step left
    // over means that an expected window never opened, which would otherwise pass unnoticed.
    ModalDriver driver(steps);
    const bool stored = enterOrders(session(), &window, character, doc().charOrders[character], phase);
    EXPECT_TRUE(driver.done()) << "every step ran";
    return stored;
  }

  void screenshot(QWidget& widget, const QString& name) {
    // Does nothing unless the environment variable names a folder, so ordinary runs write no
    // pictures. The folder must exist already, as QDir does not create it.
    const QString folder = qEnvironmentVariable("VORDA_SCREENSHOT_DIR");
    if (!folder.isEmpty()) widget.grab().save(QDir(folder).filePath(name));
  }

  // The frame of the turn opened in the constructor. After a test closes that document, this
  // pointer must not be used; window.activeFrame() gives the frame of the file opened next.
  CVordaFrame* frame = nullptr;
};

// One case a kind of action: what the player does in the dialog, and what the record then holds for the phase.
struct EntryCase {
  const char* name;
  int character;
  int phase;
  // Runs inside the open dialog and has to close it, or enterOrders does not return. The driver is
  // passed along so that a case can queue steps for sub-dialogs.
  std::function<void(OrderEntryDialogTest&, QWidget&, ModalDriver&)> drive;
  // Runs after the dialog has closed, on the record in the document, with the same phase index
  // that was opened.
  std::function<void(OrderEntryDialogTest&, const CharacterOrders&, int phase)> check;
};

TEST_F(OrderEntryDialogTest, EachKindOfActionIsEnteredWithTheMouseAndKeysAndStored) {
  // The Defend case picks its province at run time and needs the text again in its check. The
  // vector copies the lambdas, but each copy of the shared pointer leads to the same string.
  const auto chosen = std::make_shared<QString>();
  // All cases work on one document, one after another. Each has a character and phase pair of its
  // own, so none overwrites what another stored; a new case should keep to that.
  const std::vector<EntryCase> cases = {
      {"a Move to a typed province", kKing, 0,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "MO");
         retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("1308"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest& t, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 0);
         EXPECT_EQ(r.target[p], t.province(12, 7));
       }},
      {"a Defend of a province chosen in the list", kCedric, 1,
       [chosen](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "DE");
         QListWidget* provinces = child<QListWidget>(d, "mainList");
         ASSERT_EQ(provinces->count(), 19);
         *chosen = provinces->item(0)->text();
         clickEntry(provinces, *chosen);
         EXPECT_EQ(child<QLineEdit>(d, "mainEdit")->text(), *chosen);
         press(d, "OK");
       },
       [chosen](OrderEntryDialogTest& t, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 15);
         // The entry begins with the four-digit number as players read it. 1308, for instance,
         // gives 1308 / 100 - 1 = 12 and 1308 % 100 - 1 = 7.
         const int number = chosen->left(4).toInt();
         EXPECT_EQ(r.target[p], t.province(number / 100 - 1, number % 100 - 1)) << chosen->toStdString();
       }},
      {"a Search of a feature with its plan", kKing, 1,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "SE");
         retype(child<QComboBox>(d, "second")->lineEdit(), QStringLiteral("3"));
         addChoice(d, "ME");
         addChoice(d, "FL");
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 2);
         EXPECT_EQ(r.target[p], 3);
         EXPECT_EQ(r.attachment[p].listKind, 2);
         // The plan is stored in the order its entries were added: ME as 9, then FL as 10.
         EXPECT_EQ(values(r.attachment[p].list), (std::vector<int>{9, 10}));
       }},
      {"a Trail of a character", kKing, 2,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "TR");
         retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("50"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 17);
         EXPECT_EQ(r.target[p], 50);
       }},
      {"a Plague cast on a neighbour", kHild, 0,
       [](OrderEntryDialogTest& t, QWidget& d, ModalDriver&) {
         typeAction(d, "CA");
         retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("PL"));
         QComboBox* target = child<QComboBox>(d, "spellTarget");
         EXPECT_TRUE(target->isVisible());
         retype(target->lineEdit(), QStringLiteral("1110"));
         t.screenshot(d, QStringLiteral("order-entry-spell.png"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest& t, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 9);
         // For a Cast, target holds the spell and detail the place it is cast on; a Move keeps its
         // province in target instead.
         EXPECT_EQ(r.target[p], 6);
         EXPECT_EQ(r.detail[p], t.province(10, 9));
       }},
      {"Illusory Terrain with its terrain", kHild, 1,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "CA");
         retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("IL"));
         QComboBox* terrain = child<QComboBox>(d, "terrain");
         EXPECT_TRUE(terrain->isVisible());
         terrain->setFocus();
         // Two steps down the list give the 2 that the check finds in extra.
         QTest::keyClick(terrain, Qt::Key_Down);
         QTest::keyClick(terrain, Qt::Key_Down);
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 9);
         EXPECT_EQ(r.target[p], 16);
         EXPECT_EQ(r.attachment[p].extra, 2) << "Jungle";
       }},
      {"an item used on a leader it resurrects", kMonk, 2,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "US");
         clickEntry(child<QListWidget>(d, "mainList"), QStringLiteral("22 "));
         retype(child<QComboBox>(d, "spellTarget")->lineEdit(), QStringLiteral("31"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 10);
         EXPECT_EQ(r.target[p], 22);
         EXPECT_EQ(r.detail[p], 31);
         EXPECT_NE(r.attachment[p].nested, nullptr) << "the resurrected leader's orders";
       }},
      {"an item given to a leader", kKing, 3,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "GI");
         clickEntry(child<QListWidget>(d, "mainList"), QStringLiteral("25 "));
         retype(child<QComboBox>(d, "second")->lineEdit(), QStringLiteral("30"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 14);
         EXPECT_EQ(r.target[p], 25);
         // In a gift, detail is the receiver and extra the gold. Here an item goes along and extra
         // stays 0; the gold case below finds its 120 there.
         EXPECT_EQ(r.detail[p], 30);
         EXPECT_EQ(r.attachment[p].extra, 0);
       }},
      {"gold given to a leader", kCedric, 2,
       [](OrderEntryDialogTest& t, QWidget& d, ModalDriver&) {
         typeAction(d, "GI");
         retype(child<QComboBox>(d, "second")->lineEdit(), QStringLiteral("31"));
         retype(child<QLineEdit>(d, "gold"), QStringLiteral("120"));
         t.screenshot(d, QStringLiteral("order-entry-give.png"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 14);
         EXPECT_EQ(r.detail[p], 31);
         EXPECT_EQ(r.attachment[p].extra, 120);
       }},
      {"armies disbanded with Add and Del", kKing, 4,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "DI");
         QListWidget* armies = child<QListWidget>(d, "mainList");
         // Both ways of adding are tried: a double click for the armies 0 and 4, a click and the
         // Add button for army 1. Removing 4 again must leave 0 and 1.
         doubleClickEntry(armies, QStringLiteral("0th"));
         clickEntry(armies, QStringLiteral("1st"));
         press(d, "&Add ->");
         doubleClickEntry(armies, QStringLiteral("4th"));
         QListWidget* chosen = child<QListWidget>(d, "listBox");
         EXPECT_EQ(chosen->count(), 3);
         clickEntry(chosen, QStringLiteral("4th"));
         press(d, "<- &Del");
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 4);
         EXPECT_EQ(values(r.attachment[p].list), (std::vector<int>{0, 1}));
       }},
      {"a Hire at the price chosen", kThorvald, 0,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver&) {
         typeAction(d, "HI");
         retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("60"));
         clickEntry(child<QListWidget>(d, "listBox"), QStringLiteral("for 4 Gold"));
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 5);
         EXPECT_EQ(r.target[p], 60);
         // The price chosen, "for 4 Gold", goes into detail, while target names the hero.
         EXPECT_EQ(r.detail[p], 4);
         EXPECT_NE(r.attachment[p].nested, nullptr) << "the hero's orders";
       }},
      {"a Pursue plan with a spell and words from the sub-dialogs", kSaeward, 2,
       [](OrderEntryDialogTest&, QWidget& d, ModalDriver& driver) {
         typeAction(d, "PU");
         retype(child<QComboBox>(d, "second")->lineEdit(), QStringLiteral("50"));
         // Queued just before the entry that opens the sub-dialog. add() puts a step at the front,
         // so queuing both sub-dialog steps at once would run them in reverse.
         driver.add([](QWidget& spell) {
           EXPECT_EQ(spell.windowTitle(), QStringLiteral("Personal Combat Spell"));
           QTest::keyClicks(spell.findChild<QComboBox*>()->lineEdit(), QStringLiteral("HO"));
           EXPECT_EQ(spell.findChild<QComboBox*>()->currentText(), QStringLiteral("HO Holy Symbol"));
           press(spell, "OK");
         });
         addChoice(d, "CA");
         driver.add([](QWidget& say) {
           EXPECT_EQ(say.windowTitle(), QStringLiteral("Say Something Interesting During Combat"));
           QTest::keyClicks(say.findChild<QLineEdit*>(), QStringLiteral("Hail"));
           press(say, "OK");
         });
         addChoice(d, "SA");
         press(d, "OK");
       },
       [](OrderEntryDialogTest&, const CharacterOrders& r, int p) {
         EXPECT_EQ(r.action[p], 16);
         EXPECT_EQ(r.target[p], 50);
         // Only the two new entries, CA as 0 and SA as 4, may be there: the plan FI, ME that the
         // phase had before must not be mixed in. ASSERT guards the two index accesses that
         // follow.
         ASSERT_EQ(values(r.attachment[p].list), (std::vector<int>{0, 4}));
         EXPECT_EQ((*r.attachment[p].list)[0].argument, 3) << "Holy Symbol";
         EXPECT_EQ((*r.attachment[p].list)[1].text, std::optional<std::string>("Hail"));
       }},
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The step needs the driver that holds it, which does not exist yet while its own argument is
    // built. The pointer is filled in on the line after and read only once the dialog is open.
    ModalDriver* current = nullptr;
    ModalDriver driver({[&](QWidget& d) { c.drive(*this, d, *current); }});
    current = &driver;
    EXPECT_TRUE(enterOrders(session(), &window, c.character, doc().charOrders[c.character], c.phase));
    EXPECT_TRUE(driver.done());
    c.check(*this, doc().charOrders[c.character], c.phase);
  }
  EXPECT_TRUE(doc().modified);
}

TEST_F(OrderEntryDialogTest, NextPhaseWalksToTheLastPhaseAndThenIsDisabled) {
  QStringList captions;
  auto next = [&](QWidget& d) {
    captions << d.windowTitle();
    press(d, "&Next Phase...");
  };
  // Four presses lead from index 0 to index 4, the fifth phase. The result is true although the
  // last dialog is cancelled, since the phases before it were passed with Next.
  EXPECT_TRUE(enter(kCedric, 0, {next, next, next, next, [&](QWidget& d) {
                                   captions << d.windowTitle();
                                   EXPECT_FALSE(button(d, QStringLiteral("&Next Phase..."))->isEnabled());
                                   press(d, "Cancel");
                                 }}));
  EXPECT_EQ(captions, QStringList({"Orders for: Cedric Longbow, phase 1", "Orders for: Cedric Longbow, phase 2",
                                   "Orders for: Cedric Longbow, phase 3", "Orders for: Cedric Longbow, phase 4",
                                   "Orders for: Cedric Longbow, phase 5"}));
}

TEST_F(OrderEntryDialogTest, CancelChangesNothingAndClearStoresNoOrder) {
  const CharacterOrders& saeward = doc().charOrders[kSaeward];
  // Puts an Explore-style short entry, EX, in place of the demo turn's Pursue, so that the
  // cancelled Pursue below would show if it were stored by mistake.
  EXPECT_TRUE(enter(kSaeward, 2, {[](QWidget& d) {
                      typeAction(d, "EX");
                      press(d, "OK");
                    }}));
  ASSERT_EQ(saeward.action[2], 1);
  app.settings().checkBeforeSaving = false;  // saves at once, without the send check
  // Saving resets the modified mark; without it, the check after Cancel could not tell whether
  // Cancel had set it.
  window.runCommand(kCmdSaveMoves);
  const std::vector<std::string> summary = session().summaryLines();
  EXPECT_FALSE(enter(kSaeward, 2, {[](QWidget& d) {
                       typeAction(d, "PU");
                       EXPECT_TRUE(child<QListWidget>(d, "listBox")->isVisible());
                       press(d, "Cancel");
                     }}));
  EXPECT_EQ(saeward.action[2], 1);
  EXPECT_EQ(session().summaryLines(), summary);
  EXPECT_FALSE(doc().modified);

  // Clear counts as a change: enterOrders returns true and the document is modified, though the
  // phase ends up with no order and no list.
  EXPECT_TRUE(enter(kSaeward, 2, {[](QWidget& d) { press(d, "C&lear"); }}));
  EXPECT_EQ(saeward.action[2], kNoOrder);
  EXPECT_FALSE(saeward.attachment[2].list.has_value());
  EXPECT_TRUE(doc().modified);
}

TEST_F(OrderEntryDialogTest, HideShowsTheStandInUntilUnhideBringsTheDialogBack) {
  EXPECT_TRUE(enter(kOsric, 1,
                    {[](QWidget& d) {
                       typeAction(d, "PR");
                       press(d, "&Hide");
                       EXPECT_TRUE(d.isVisible()) << "back after Unhide";
                       press(d, "OK");
                     },
                     [](QWidget& standIn) {
                       EXPECT_FALSE(QApplication::activeModalWidget() == nullptr);
                       EXPECT_NE(standIn.findChild<QPushButton*>(), nullptr);
                       press(standIn, "&Unhide");
                     }}));
  EXPECT_EQ(doc().charOrders[kOsric].action[1], 12);
}

TEST_F(OrderEntryDialogTest, BadInputGetsItsAnswerAndIsNotStored) {
  CharacterOrders& osric = doc().charOrders[kOsric];
  // A province that does not exist leaves the Move's target where it was: where Osric stands.
  EXPECT_TRUE(enter(kOsric, 0, {[](QWidget& d) {
                      typeAction(d, "MO");
                      retype(child<QLineEdit>(d, "mainEdit"), QStringLiteral("9999"));
                      press(d, "OK");
                    }}));
  EXPECT_EQ(osric.action[0], 0);
  // Column 12 and row 8 are the province players call 1309.
  EXPECT_EQ(osric.target[0], province(12, 8));

  // Gold beyond 255 does not fit the order: the digit that would go beyond is refused, and the field shows what
  // is given.
  EXPECT_TRUE(enter(kOsric, 2, {[](QWidget& d) {
                      typeAction(d, "GI");
                      retype(child<QComboBox>(d, "second")->lineEdit(), QStringLiteral("3"));
                      QLineEdit* gold = child<QLineEdit>(d, "gold");
                      retype(gold, QStringLiteral("300"));
                      // 3 and 30 fit; the second zero would make 300, so that key has no effect.
                      EXPECT_EQ(gold->text(), QStringLiteral("30"));
                      press(d, "OK");
                    }}));
  EXPECT_EQ(osric.attachment[2].extra, 30);

  // Words with line breaks would split the moderator's line: they are said on one line.
  QApplication::clipboard()->setText(QStringLiteral("I yield\r\nto none"));
  EXPECT_TRUE(enter(kOsric, kSpecialPlanPhase,
                    {[](QWidget& d) {
                       addChoice(d, "SA");
                       press(d, "OK");
                     },
                     [](QWidget& say) {
                       auto* field = say.findChild<QLineEdit*>();
                       field->setFocus();
                       // Pasting is the way to get a line break to the field, since typed letters
                       // bring none.
                       QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
                       press(say, "OK");
                     }}));
  ASSERT_EQ(osric.specialPlan.size(), 1u);
  const std::string said = osric.specialPlan[0].text.value_or("");
  // Checked on its own, because an empty text would also pass the search for line breaks below.
  EXPECT_FALSE(said.empty());
  EXPECT_EQ(said.find_first_of("\r\n"), std::string::npos) << said;

  // A plan order without a plan, and an army order without armies, are refused with their messages; the dialog
  // stays open with the order as typed until the player cancels it.
  const std::vector<std::string> summary = session().summaryLines();
  // Set once the driver exists and read only while a step runs, as in the test of all actions.
  ModalDriver* driver = nullptr;
  QStringList keptActions;
  const auto refuseThenCancel = [&](QWidget& d, const char* action) {
    typeAction(d, action);
    // The message box opens inside the press of OK, so its answer has to be queued first; it goes
    // ahead of the step waiting for the second dialog.
    driver->add(answerMessage(*driver));
    press(d, "OK");
    if (d.isVisible()) keptActions << child<QComboBox>(d, "action")->currentText().left(2);
    press(d, "Cancel");
  };
  // One driver serves both calls below: its first step meets the dialog of the first call, its
  // second that of the next.
  ModalDriver refusals(
      {[&](QWidget& d) { refuseThenCancel(d, "EN"); }, [&](QWidget& d) { refuseThenCancel(d, "PI"); }});
  driver = &refusals;
  EXPECT_FALSE(enterOrders(session(), &window, kOsric, osric, 3));
  EXPECT_FALSE(enterOrders(session(), &window, kOsric, osric, 3));
  EXPECT_EQ(
      refusals.messageBoxes,
      QStringList({"Error Entering Actions: You must specify an encounter plan for Search/Pursue/Encounter actions",
                   "Error Entering Actions: You must Recruit/PickUp/Leave/Disband at least one army"}));
  EXPECT_EQ(keptActions, QStringList({"EN", "PI"}));
  EXPECT_EQ(osric.action[3], kNoOrder) << "nothing was stored";
  EXPECT_EQ(session().summaryLines(), summary);
}

TEST_F(OrderEntryDialogTest, ASummaryDoubleClickOpensThePhaseAndTheStoredOrderIsShownMarkedAndSaved) {
  CActionView& summary = *frame->actionView();
  const std::vector<SummaryEntry> blocks = summaryIndex(doc());
  const auto cedric =
      std::find_if(blocks.begin(), blocks.end(), [](const SummaryEntry& e) { return e.character == kCedric; });
  ASSERT_NE(cedric, blocks.end());
  summary.verticalScrollBar()->setValue(cedric->firstLine);
  // A summary column is 13 characters wide, measured in the view's own font. Column 0 is the
  // special plan, so phase 3 is column 3, and the click lands in its middle. The row is taken from
  // topLine(), as the scroll bar may stop short of the line asked for.
  const int cell = QFontMetrics(textViewFont(14)).horizontalAdvance(QStringLiteral("(___________)"));
  // Rows count from the top margin: the block's first line is clicked in the row above where it is drawn.
  const QPoint phase3(cell * 3 + cell / 2, 14 * (cedric->firstLine - summary.topLine()) + 3);
  QString caption;
  ModalDriver driver({[&](QWidget& d) {
    caption = d.windowTitle();
    screenshot(d, QStringLiteral("order-entry.png"));
    typeAction(d, "SP");
    press(d, "OK");
  }});
  doubleClick(summary, phase3);
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(caption, QStringLiteral("Orders for: Cedric Longbow, phase 3"));
  const CharacterOrders& orders = doc().charOrders[kCedric];
  EXPECT_EQ(orders.action[2], 13);
  // The king's block now ends with the reminder to save, so Cedric's block has moved down.
  const std::vector<SummaryEntry> after = summaryIndex(doc());
  const auto moved =
      std::find_if(after.begin(), after.end(), [](const SummaryEntry& e) { return e.character == kCedric; });
  ASSERT_NE(moved, after.end());
  const std::string& line = session().summaryLines()[static_cast<size_t>(moved->firstLine)];
  // Three columns of 13 characters precede phase 3, so its cell starts at 3 * 13 = 39.
  EXPECT_EQ(line.substr(39, 6), "(SP)_1") << line;
  EXPECT_TRUE(frame->isWindowModified());
  EXPECT_TRUE(window.isWindowModified());

  app.settings().checkBeforeSaving = false;  // saves at once, without the send check
  window.runCommand(kCmdSaveMoves);
  EXPECT_FALSE(frame->isWindowModified());
  EXPECT_FALSE(window.isWindowModified());
  window.runCommand(kCmdClose);
  // Qt deletes closed windows through deferred events, which processEvents alone does not deliver
  // here. They are sent explicitly, in several rounds because handling one may post more, so that
  // the old frame is gone before the file is opened again.
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QApplication::processEvents();
  }
  ASSERT_TRUE(window.openFile(dir.filePath(QStringLiteral("XK7T12.K3"))));
  EXPECT_EQ(window.activeFrame()->session().doc().charOrders[kCedric].action[2], 13) << "read back from the Moves file";
}

TEST_F(OrderEntryDialogTest, ADoubleClickOnTheFirstColumnOpensTheSpecialPlanNarrowed) {
  CActionView& summary = *frame->actionView();
  std::vector<int> plan = values(std::optional<OrderList>(doc().charOrders[kKing].specialPlan));
  // Adding ME, stored as 9, must append to the special plan and keep the entries it already had.
  plan.push_back(9);
  QString caption;
  // Starts as true so that the check fails if the step never runs.
  bool actionShown = true;
  int width = 0;
  ModalDriver driver({[&](QWidget& d) {
    caption = d.windowTitle();
    actionShown = child<QComboBox>(d, "action")->isVisible();
    width = d.width();
    screenshot(d, QStringLiteral("special-plan.png"));
    addChoice(d, "ME");
    press(d, "OK");
  }});
  // Position 20 lies in the first column, and 14 + 3 is one row of 14 pixels down plus 3 into the
  // next.
  doubleClick(summary, QPoint(20, 14 + 3));
  EXPECT_TRUE(driver.done());
  EXPECT_EQ(caption, QStringLiteral("Special Encounter Plan for Aldric"));
  EXPECT_FALSE(actionShown);
  EXPECT_EQ(values(std::optional<OrderList>(doc().charOrders[kKing].specialPlan)), plan);
  // The first driver has no steps left, so it leaves this dialog alone even though it still
  // exists.
  ModalDriver phase({[&](QWidget& d) {
    EXPECT_GT(d.width(), width) << "a phase's dialog shows the actions beside the rest";
    press(d, "Cancel");
  }});
  EXPECT_FALSE(enterOrders(session(), &window, kKing, doc().charOrders[kKing], 0));
}

}  // namespace
}  // namespace vorda::app

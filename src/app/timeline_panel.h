#pragma once
// The phase timeline's controls: a "Phase" box on the tool bar that chooses the step with the View menu's six
// step commands, and the Meetings pane under the work area that lists the active map's meetings
// at that step; a click on one shows its province and makes its character the acting one.

#include <QDockWidget>
#include <QObject>
#include <QPointer>
#include <span>
#include <vector>

class QAction;
class QActionGroup;
class QComboBox;
class QListWidget;
class QToolBar;

namespace vorda::app {

class CVordaView;

class TimelineControl : public QObject {
 public:
  // actions: the step commands, Start first; the control makes them an exclusive choice.
  TimelineControl(std::span<QAction* const> actions, QToolBar& bar, QObject* parent);

  // Shows the step of the active map in the box; without one the box is off.
  void show(int step, bool enabled);

 private:
  std::vector<QAction*> actions_;
  QComboBox* box_;
};

class MeetingsPane : public QDockWidget {
 public:
  explicit MeetingsPane(QWidget* parent);

  // Lists the view's meetings and follows its timeline; null empties the pane.
  void follow(CVordaView* view);
  QListWidget* list() const { return list_; }

 private:
  void refill();

  QPointer<CVordaView> view_;
  QListWidget* list_;
  QMetaObject::Connection connection_;
};

}  // namespace vorda::app

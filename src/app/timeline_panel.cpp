/*
 * Lets the user choose a timeline step and lists the meetings at that step. The box triggers the
 * step's action instead of changing a view itself, and show() sets the box from outside. The pane
 * follows one view at a time and refills on its timelineChanged signal.
 */
#include "app/timeline_panel.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QListWidget>
#include <QToolBar>

#include "app/vorda_view.h"
#include "map/phase_timeline.h"

namespace vorda::app {

namespace {

QString latin1(const std::string& text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

TimelineControl::TimelineControl(std::span<QAction* const> actions, QToolBar& bar, QObject* parent)
    : QObject(parent), actions_(actions.begin(), actions.end()), box_(new QComboBox(&bar)) {
  box_->setAccessibleName(QStringLiteral("Phase"));
  box_->setToolTip(QStringLiteral("Phase"));
  box_->setFocusPolicy(Qt::NoFocus);  // the map keeps the keyboard; Alt+0 … Alt+5 choose from anywhere
  // Choosing the step already shown keeps its check mark.
  auto* group = new QActionGroup(this);
  // The position in actions_ is both the step number and the box index, so the order of the
  // actions must match timelineStepName.
  for (size_t step = 0; step < actions_.size(); ++step) {
    group->addAction(actions_[step]);
    box_->addItem(latin1(timelineStepName(static_cast<int>(step))));
  }
  // Qt emits activated for the user's choice but not for setCurrentIndex, so show() does not
  // trigger an action.
  connect(box_, &QComboBox::activated, this, [this](int index) {
    if (index >= 0 && static_cast<size_t>(index) < actions_.size()) actions_[static_cast<size_t>(index)]->trigger();
  });
  bar.addSeparator();
  bar.addWidget(box_);
}

void TimelineControl::show(int step, bool enabled) {
  if (step >= 0 && step < box_->count()) box_->setCurrentIndex(step);
  box_->setEnabled(enabled);
}

MeetingsPane::MeetingsPane(QWidget* parent)
    : QDockWidget(QStringLiteral("Meetings"), parent), list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("meetings"));
  setAccessibleName(QStringLiteral("Meetings"));
  list_->setAccessibleName(QStringLiteral("Meetings"));
  setWidget(list_);
  const auto show = [this](QListWidgetItem* item) {
    // Rows are added in the order of meetingLines(), so the row number serves as the meeting's
    // index; view_ turns null by itself when the view is destroyed.
    if (view_ && item) view_->showMeeting(static_cast<size_t>(list_->row(item)));
  };
  connect(list_, &QListWidget::itemClicked, this, show);
  connect(list_, &QListWidget::itemActivated, this, show);
  hide();
}

void MeetingsPane::follow(CVordaView* view) {
  if (view == view_) return;
  // Without this the pane would go on refilling on the signals of the view it has left.
  disconnect(connection_);
  view_ = view;
  if (view) connection_ = connect(view, &CVordaView::timelineChanged, this, [this] { refill(); });
  refill();
}

void MeetingsPane::refill() {
  list_->clear();
  // Step 0 counts as no step shown: the list stays empty and the pane is hidden, as it is without
  // a view.
  const bool stepShown = view_ && view_->timelineStep() > 0;
  if (stepShown) {
    for (const std::string& line : view_->meetingLines()) list_->addItem(latin1(line));
  }
  setVisible(stepShown);
}

}  // namespace vorda::app

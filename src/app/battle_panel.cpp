/*
 * Shows a battle's odds and keeps them current by running the estimate on a worker thread. A
 * change comes in through BattlePanel::inputsChanged(), which folds the edits of one event into a
 * single start(). That takes a snapshot of the battle, cancels the previous run and hands
 * runEstimates() its own copy of the job. Results return through watcher_ to showResult(), which
 * drops those of an older generation, fills the label and the StrengthChart from the first result
 * and the list of changes from the second. A double-clicked change leaves through the apply
 * callback.
 */
#include "app/battle_panel.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPromise>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QSpinBox>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <thread>

#include "qtcanvas/latin1.h"

namespace vorda::app {

namespace {

// One click of the spin box's arrows adds or removes this many trials; other numbers can be typed.
constexpr int kTrialStep = 1000;
constexpr unsigned kMaxThreads = 4;
constexpr int kBarMargin = 4;
constexpr int kViewHeight = 170;
const QColor kAttackerColour(0xB0, 0x3A, 0x2E);
const QColor kDefenderColour(0x2E, 0x5E, 0xAA);

// Takes a fraction and keeps one decimal: 0.1234 gives "12.3%".
QString percent(double fraction) { return QString::number(fraction * 100, 'f', 1) + QLatin1Char('%'); }
// Zero counts as positive; a negative number brings its own minus sign, so only "+" has to be
// added.
QString signedPercent(double fraction) { return (fraction >= 0 ? QStringLiteral("+") : QString()) + percent(fraction); }

// One estimate, then the sensitivity list; nothing more once cancelled.
void runEstimates(QPromise<PanelResult>& promise, PanelResult job, EstimateOptions options,
                  std::shared_ptr<std::atomic<bool>> cancel) {
  // options holds just a raw pointer to the flag. The shared_ptr parameter keeps the flag alive
  // until this run ends, even when the panel has taken a new one or is gone.
  options.cancel = cancel.get();
  if (!canFight(job.inputs.setup, job.inputs.attackers, job.inputs.defenders)) {
    job.refused = true;
    promise.addResult(job);
    return;
  }
  std::optional<BattleEstimate> estimate = estimateBattle(job.inputs, options);
  if (!estimate) return;
  job.estimate = *estimate;
  // Delivers a copy, because the same job is completed below and delivered a second time.
  promise.addResult(job);
  std::optional<Sensitivity> sensitivity = battleSensitivity(job.inputs, options);
  if (!sensitivity) return;
  job.effects = std::move(sensitivity->effects);
  job.complete = true;
  promise.addResult(std::move(job));
}

}  // namespace

StrengthChart::StrengthChart(QWidget* parent) : QWidget(parent) {
  setAccessibleName(QStringLiteral("Strengths"));
  // Under the Minimum policy the size hint is the least height, so the scroll area around the
  // chart scrolls instead of squeezing the rows.
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
}

// Copies what it needs into bars_, so the estimate may go away after the call. The bars are also
// spelled out as the accessible description, since painted text is out of a screen reader's reach.
void StrengthChart::setEstimate(const BattleEstimate* estimate) {
  bars_.clear();
  QStringList described;
  if (estimate != nullptr) {
    for (const bool attacker : {true, false}) {
      std::vector<Bar> side;
      for (const ArmyStrengthFigure& f : attacker ? estimate->attackerStrengths : estimate->defenderStrengths) {
        side.push_back({fromLatin1(f.description), f.hundredths, attacker});
      }
      // A stable sort leaves armies of equal strength in the order the estimate lists them.
      std::stable_sort(side.begin(), side.end(),
                       [](const Bar& a, const Bar& b) { return a.hundredths > b.hundredths; });
      for (const Bar& bar : side) {
        described << (bar.attacker ? QStringLiteral("Attacker ") : QStringLiteral("Defender ")) + bar.label + ' ' +
                         QString::fromStdString(strengthText(bar.hundredths));
      }
      bars_.insert(bars_.end(), side.begin(), side.end());
    }
  }
  setAccessibleDescription(described.join(QStringLiteral("; ")));
  // The size hint depends on the number of bars, so the layout has to ask for it again; update()
  // alone would just repaint.
  updateGeometry();
  update();
}

int StrengthChart::rowHeight() const { return fontMetrics().height() + kBarMargin; }

QSize StrengthChart::sizeHint() const {
  // Without bars there is still room for one row. With rows 20 pixels high, three bars need 3 * 20
  // + 4 = 64.
  return {360, std::max<int>(1, static_cast<int>(bars_.size())) * rowHeight() + kBarMargin};
}

void StrengthChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  if (bars_.empty()) return;
  const QFontMetrics metrics = fontMetrics();
  int labelWidth = 0;
  for (const Bar& bar : bars_) labelWidth = std::max(labelWidth, metrics.horizontalAdvance(bar.label));
  labelWidth = std::min(labelWidth, width() / 2);
  const int valueWidth = metrics.horizontalAdvance(QStringLiteral("000.00"));
  // The four margins stand before the label, between label and bar, between bar and number, and
  // after the number.
  const int barSpace = std::max(1, width() - labelWidth - valueWidth - 4 * kBarMargin);
  // At least 1, because the bar lengths are divided by it and the strengths may all be 0.
  const int64_t strongest =
      std::max<int64_t>(1, std::max_element(bars_.begin(), bars_.end(), [](const Bar& a, const Bar& b) {
                             return a.hundredths < b.hundredths;
                           })->hundredths);
  int y = kBarMargin;
  for (const Bar& bar : bars_) {
    const QRect label(kBarMargin, y, labelWidth, rowHeight() - kBarMargin);
    painter.setPen(palette().text().color());
    painter.drawText(label, Qt::AlignVCenter | Qt::AlignRight,
                     metrics.elidedText(bar.label, Qt::ElideMiddle, labelWidth));
    // Multiplies first, in 64 bits: 500 against a strongest of 1000 fills 100 of 200 pixels, while
    // dividing first would lose the fraction.
    const int length = static_cast<int>(bar.hundredths * barSpace / strongest);
    const QRect filled(label.right() + kBarMargin, y + 1, length, label.height() - 2);
    painter.fillRect(filled, bar.attacker ? kAttackerColour : kDefenderColour);
    painter.drawText(QRect(filled.right() + kBarMargin, y, valueWidth, label.height()), Qt::AlignVCenter,
                     QString::fromStdString(strengthText(bar.hundredths)));
    y += rowHeight();
  }
}

BattlePanel::BattlePanel(std::function<BattleInputs()> snapshot, std::function<void(const BattleChange&)> apply,
                         QWidget* parent)
    : QGroupBox(QStringLiteral("Live Odds"), parent), snapshot_(std::move(snapshot)), apply_(std::move(apply)) {
  trials_ = new QSpinBox(this);
  trials_->setRange(1, kMaxEstimateTrials);
  trials_->setSingleStep(kTrialStep);
  trials_->setValue(kDefaultEstimateTrials);
  trials_->setAccessibleName(QStringLiteral("Trials"));
  trials_->setObjectName(QStringLiteral("trials"));
  seed_ = new QLineEdit(this);
  // An empty text is valid and means a seed from the clock; nine digits fit easily into the 64
  // bits options() reads.
  seed_->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,9}")), seed_));
  seed_->setPlaceholderText(QStringLiteral("clock"));
  seed_->setMaximumWidth(110);
  seed_->setAccessibleName(QStringLiteral("Seed"));
  seed_->setObjectName(QStringLiteral("seed"));
  odds_ = new QLabel(this);
  odds_->setAccessibleName(QStringLiteral("Live odds"));
  odds_->setObjectName(QStringLiteral("liveOdds"));
  odds_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  chart_ = new StrengthChart(this);
  chart_->setObjectName(QStringLiteral("strengths"));
  auto* chartArea = new QScrollArea(this);
  chartArea->setWidget(chart_);
  chartArea->setWidgetResizable(true);
  chartArea->setAccessibleName(QStringLiteral("Strengths"));
  effects_ = new QTreeWidget(this);
  effects_->setObjectName(QStringLiteral("sensitivity"));
  effects_->setAccessibleName(QStringLiteral("What flips the odds"));
  effects_->setHeaderLabels(
      {QStringLiteral("What flips the odds"), QStringLiteral("Effect"), QStringLiteral("95% interval")});
  effects_->setRootIsDecorated(false);
  effects_->header()->setStretchLastSection(false);
  effects_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
  effects_->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
  effects_->header()->setSectionResizeMode(2, QHeaderView::ResizeToContents);
  effects_->setToolTip(QStringLiteral("Double-click a change to make it"));

  auto* controls = new QHBoxLayout;
  auto* trialsLabel = new QLabel(QStringLiteral("&Trials:"), this);
  trialsLabel->setBuddy(trials_);
  auto* seedLabel = new QLabel(QStringLiteral("See&d:"), this);
  seedLabel->setBuddy(seed_);
  controls->addWidget(trialsLabel);
  controls->addWidget(trials_);
  controls->addWidget(seedLabel);
  controls->addWidget(seed_);
  controls->addStretch(1);
  odds_->setWordWrap(true);
  chartArea->setMinimumSize(260, kViewHeight);
  effects_->setMinimumSize(380, kViewHeight);
  auto* chartColumn = new QVBoxLayout;
  chartColumn->addWidget(new QLabel(QStringLiteral("Mean strength: attackers red, defenders blue"), this));
  chartColumn->addWidget(chartArea, 1);
  auto* views = new QHBoxLayout;
  views->addLayout(chartColumn, 2);
  views->addWidget(effects_, 3);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(controls);
  layout->addWidget(odds_);
  layout->addLayout(views, 1);

  // Connected after the start value is set, so building the panel asks for no estimate; the first
  // one needs a call of inputsChanged().
  connect(trials_, &QSpinBox::valueChanged, this, [this] { inputsChanged(); });
  connect(seed_, &QLineEdit::textChanged, this, [this] { inputsChanged(); });
  connect(effects_, &QTreeWidget::itemDoubleClicked, this,
          [this](QTreeWidgetItem* item) { applyRow(effects_->indexOfTopLevelItem(item)); });
  connect(&watcher_, &QFutureWatcher<PanelResult>::resultReadyAt, this,
          [this](int index) { showResult(watcher_.resultAt(index)); });
  // Sent when the watched run ends, whether it delivered two results, one or none, so busy()
  // doesn't depend on a result arriving.
  connect(&watcher_, &QFutureWatcher<PanelResult>::finished, this, [this] { running_ = false; });
}

// Raises the flag without waiting for the worker, which has its own job and a share in the flag.
BattlePanel::~BattlePanel() { cancelRunning(); }

void BattlePanel::inputsChanged() {
  if (scheduled_) return;
  scheduled_ = true;
  // A delay of 0 lets the current event finish first, so loading a whole battle into the controls
  // causes one run. With the panel as context, the call is dropped if the panel is deleted before.
  QTimer::singleShot(0, this, [this] {
    scheduled_ = false;
    start();
  });
}

void BattlePanel::cancelRunning() {
  if (cancel_) cancel_->store(true);
}

EstimateOptions BattlePanel::options() const {
  EstimateOptions options;
  options.trials = trials_->value();
  // Reads the clock on each call, so a caller that shows the seed must keep the value it got.
  options.seed =
      seed_->text().isEmpty() ? static_cast<uint64_t>(QDateTime::currentSecsSinceEpoch()) : seed_->text().toULongLong();
  // hardware_concurrency() may return 0 when the number is unknown, which becomes 1; a machine
  // with 8 is held to 4.
  options.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, kMaxThreads));
  return options;
}

void BattlePanel::start() {
  BattleInputs inputs = snapshot_();
  // Compares the seed as typed, not the one used: an empty field stays equal to itself although
  // the clock moves on. Returning here leaves a run of the same battle undisturbed.
  if (last_ && sameBattle(*last_, inputs) && lastTrials_ == trials_->value() && lastSeed_ == seed_->text()) return;
  last_ = inputs;
  lastTrials_ = trials_->value();
  lastSeed_ = seed_->text();
  cancelRunning();
  // A new flag for each run; resetting the old one to false could set the cancelled worker going
  // again.
  cancel_ = std::make_shared<std::atomic<bool>>(false);
  PanelResult job;
  job.generation = ++generation_;
  job.inputs = std::move(inputs);
  // Called once, so that the seed shown with the odds is the one the run used.
  const EstimateOptions runOptions = options();
  job.seed = runOptions.seed;
  odds_->setEnabled(false);
  effects_->setEnabled(false);
  running_ = true;
  watcher_.setFuture(QtConcurrent::run(runEstimates, job, runOptions, cancel_));
}

void BattlePanel::showResult(const PanelResult& result) {
  if (result.generation != generation_) return;
  odds_->setEnabled(true);
  if (result.refused) {
    odds_->setText(QStringLiteral("No battle: a terrain and armies on both sides are needed."));
    chart_->setEstimate(nullptr);
    effects_->clear();
    shownEffects_.clear();
    return;
  }
  const BattleEstimate& e = result.estimate;
  odds_->setText(QStringLiteral("Attacker victory %1 (95%: %2 to %3), %4 to 1 odds, %5 trials, seed %6")
                     .arg(percent(e.probability), percent(e.interval.low), percent(e.interval.high),
                          QString::number(e.odds.odds, 'f', 2), QString::number(e.trials),
                          QString::number(result.seed)));
  chart_->setEstimate(&e);
  // The first result stops here: the old list of changes stays visible but disabled until its
  // successor arrives.
  if (!result.complete) return;
  effects_->clear();
  for (const ChangeEffect& effect : result.effects) {
    auto* item = new QTreeWidgetItem(effects_);
    item->setText(0, fromLatin1(effect.label));
    item->setText(1, signedPercent(effect.effect));
    item->setText(2, signedPercent(effect.interval.low) + QStringLiteral(" to ") + signedPercent(effect.interval.high));
    item->setTextAlignment(1, Qt::AlignRight);
  }
  // Filled in the order of the rows, so a row's number is also its index here.
  shownEffects_ = result.effects;
  effects_->setEnabled(true);
}

void BattlePanel::applyRow(int row) {
  // A disabled list belongs to an earlier battle, whose changes must not be applied to this one.
  // The row is -1 for an item that isn't at top level.
  if (!effects_->isEnabled() || row < 0 || row >= static_cast<int>(shownEffects_.size())) return;
  apply_(shownEffects_[static_cast<size_t>(row)].change);
}

}  // namespace vorda::app

/*
 * Keeps undo and redo steps by comparing the document with a stored baseline copy. On commit(),
 * takeDifferences() moves the old values out of the baseline into a step and brings the baseline
 * level with the document. undo() and redo() both go through exchange(), which swaps a step's
 * values with the document's, so one step serves both directions. position_ divides steps_ into
 * done and undone ones, and clean_ is an index on the same scale, so removing steps at either end
 * may have to move clean_ too.
 */
#include "core/edit_history.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/document.h"

namespace vorda {

namespace {

// The tables are compared in blocks of this many bytes; a changed block is kept whole.
constexpr std::size_t kBlock = 32;
constexpr std::string_view kUnnamedChange = "Change";

const uint8_t* tableBytes(const DocumentTables& tables) { return reinterpret_cast<const uint8_t*>(&tables); }
uint8_t* tableBytes(DocumentTables& tables) { return reinterpret_cast<uint8_t*>(&tables); }

// Puts from's orders into into, keeping every nested record into already has in the same phase where from has one
// too: a view may point at it.
void assignKeepingNested(CharacterOrders& into, const CharacterOrders& from) {
  into.firstPhase = from.firstPhase;
  into.lastPhase = from.lastPhase;
  into.specialPlan = from.specialPlan;
  into.action = from.action;
  into.target = from.target;
  into.detail = from.detail;
  into.startCol = from.startCol;
  into.startRow = from.startRow;
  for (std::size_t p = 0; p < kPhaseCount; ++p) {
    PhaseAttachment& to = into.attachment[p];
    const PhaseAttachment& source = from.attachment[p];
    to.listKind = source.listKind;
    to.extra = source.extra;
    to.list = source.list;
    if (!source.nested) {
      to.nested.reset();
    } else if (to.nested) {
      // Recursing writes into the existing object, so its address survives, as do those of deeper
      // records present on both sides; a new unique_ptr would replace them.
      assignKeepingNested(*to.nested, *source.nested);
    } else {
      to.nested = std::make_unique<CharacterOrders>(*source.nested);
    }
  }
}

std::size_t listBytes(const OrderList& list) {
  std::size_t bytes = list.capacity() * sizeof(OrderItem);
  for (const OrderItem& item : list) {
    // A capacity up to 15 is counted as stored inside the string object itself; beyond that the
    // separate buffer has one more byte for the terminating null.
    if (item.text && item.text->capacity() > 15) bytes += item.text->capacity() + 1;
  }
  return bytes;
}

// What a record holds beyond its own size: its lists, texts and nested records.
std::size_t heldBytes(const CharacterOrders& record) {
  std::size_t bytes = listBytes(record.specialPlan);
  for (const PhaseAttachment& attachment : record.attachment) {
    if (attachment.list) bytes += listBytes(*attachment.list);
    if (attachment.nested) bytes += sizeof(CharacterOrders) + heldBytes(*attachment.nested);
  }
  return bytes;
}

}  // namespace

struct EditHistory::Baseline {
  // Built as a copy of the document's tables and orders, not filled in after a construction of its own: the copy is
  // made on every open.
  Baseline(const CVordaDoc& doc, Extras current)
      : tables(static_cast<const DocumentTables&>(doc)), orders(doc.charOrders), extras(std::move(current)) {}

  DocumentTables tables;
  std::array<CharacterOrders, kCharacterSlots> orders;
  Extras extras;
};

EditHistory::EditHistory(CVordaDoc& doc) : doc_(doc) {}

EditHistory::~EditHistory() = default;

EditHistory::Extras EditHistory::currentExtras() const { return {doc_.newKing, doc_.auxLoaded, doc_.heraldry}; }

void EditHistory::ensureBaseline() {
  if (baseline_) return;
  baseline_ = std::make_unique<Baseline>(doc_, currentExtras());
  clean_ = doc_.modified ? std::nullopt : std::optional<std::size_t>(0);
}

// The old baseline has to go first, because ensureBaseline() returns early while one exists. That
// call also sets clean_ to 0 or none, which fits only an empty step list.
void EditHistory::reset() {
  baseline_.reset();
  steps_.clear();
  position_ = 0;
  pendingLabel_.clear();
  pendingKind_ = ChangeKind::Orders;
  ensureBaseline();
}

void EditHistory::record(std::string label, ChangeKind kind) {
  ensureBaseline();
  pendingLabel_ = std::move(label);
  pendingKind_ = kind;
}

EditHistory::Step EditHistory::takeDifferences() {
  Step step;
  const uint8_t* now = tableBytes(std::as_const(doc_));
  uint8_t* before = tableBytes(baseline_->tables);
  for (std::size_t at = 0; at < kDocumentTablesBytes; at += kBlock) {
    const std::size_t n = std::min(kBlock, kDocumentTablesBytes - at);
    if (std::memcmp(now + at, before + at, n) == 0) continue;
    auto& runs = step.tableRuns;
    // Adjacent changed blocks join into one run: changes in the blocks at 64 and 96 give a single
    // run of offset 64 and length 64.
    if (!runs.empty() && runs.back().first + runs.back().second == at) {
      runs.back().second += static_cast<uint32_t>(n);
    } else {
      runs.emplace_back(static_cast<uint32_t>(at), static_cast<uint32_t>(n));
    }
    step.tableBytes.insert(step.tableBytes.end(), before + at, before + at + n);
    std::memcpy(before + at, now + at, n);
  }
  for (int k = 0; k < kCharacterSlots; ++k) {
    CharacterOrders& kept = baseline_->orders[static_cast<std::size_t>(k)];
    const CharacterOrders& current = doc_.charOrders[static_cast<std::size_t>(k)];
    if (kept == current) continue;
    step.orders.emplace_back(k, std::move(kept));
    kept = current;
  }
  Extras extras = currentExtras();
  if (!(extras == baseline_->extras)) {
    step.extras = std::move(baseline_->extras);
    baseline_->extras = std::move(extras);
  }
  return step;
}

bool EditHistory::commit() {
  const std::string label = pendingLabel_.empty() ? std::string(kUnnamedChange) : std::move(pendingLabel_);
  const ChangeKind kind = pendingKind_;
  pendingLabel_.clear();
  pendingKind_ = ChangeKind::Orders;
  if (!baseline_) {
    // A change made before the history began: the history begins after it, and what was saved is not known.
    ensureBaseline();
    // Overrides the clean position ensureBaseline() may just have set, so undoing back to this
    // point still leaves the document modified.
    clean_.reset();
    doc_.modified = true;
    return false;
  }
  Step step = takeDifferences();
  // Leaving before dropRedoSteps() means that an announcement without a change keeps the steps
  // that can be redone.
  if (step.empty()) return false;
  step.label = label;
  step.kind = kind;
  dropRedoSteps();
  steps_.push_back(std::move(step));
  ++position_;
  if (steps_.size() > kStepLimit) dropOldestStep();
  doc_.modified = modifiedHere();
  return true;
}

// Afterwards document and baseline agree on every value the step covers, and the step has what the
// document held before, so a second call reverses the first.
void EditHistory::exchange(Step& step) {
  // The runs are changed in a whole copy of the tables, then the copy is assigned back member by member.
  auto tables = std::make_unique<DocumentTables>();
  std::memcpy(tableBytes(*tables), tableBytes(std::as_const(doc_)), kDocumentTablesBytes);
  uint8_t* now = tableBytes(*tables);
  uint8_t* kept = tableBytes(baseline_->tables);
  // The step's bytes carry no offsets of their own, so used adds up the lengths: runs (0, 32) and
  // (96, 64) take bytes 0 to 31 and 32 to 95.
  std::size_t used = 0;
  for (const auto& [offset, length] : step.tableRuns) {
    uint8_t* other = step.tableBytes.data() + used;
    std::swap_ranges(other, other + length, now + offset);
    std::memcpy(kept + offset, now + offset, length);
    used += length;
  }
  if (!step.tableRuns.empty()) static_cast<DocumentTables&>(doc_) = *tables;
  for (auto& [k, record] : step.orders) {
    CharacterOrders& orders = doc_.charOrders[static_cast<std::size_t>(k)];
    CharacterOrders current = orders;
    // record is copied here, not moved, because the baseline takes it next; current was saved
    // first so that the step can receive it.
    assignKeepingNested(orders, record);
    baseline_->orders[static_cast<std::size_t>(k)] = std::move(record);
    record = std::move(current);
  }
  if (step.extras) {
    Extras current = currentExtras();
    doc_.newKing = step.extras->newKing;
    doc_.auxLoaded = step.extras->auxLoaded;
    doc_.heraldry = step.extras->heraldry;
    baseline_->extras = std::move(*step.extras);
    step.extras = std::move(current);
  }
}

std::optional<ChangeKind> EditHistory::undo() {
  // A name recorded for a change that was never committed would otherwise label a later step.
  pendingLabel_.clear();
  if (!canUndo()) return std::nullopt;
  --position_;
  // With position_ lowered first, this is the last done step: from position 3, steps_[2] is taken
  // back and becomes the next one to redo.
  Step& step = steps_[position_];
  exchange(step);
  doc_.modified = modifiedHere();
  return step.kind;
}

std::optional<ChangeKind> EditHistory::redo() {
  pendingLabel_.clear();
  if (!canRedo()) return std::nullopt;
  Step& step = steps_[position_];
  exchange(step);
  ++position_;
  doc_.modified = modifiedHere();
  return step.kind;
}

std::string_view EditHistory::undoLabel() const {
  return canUndo() ? std::string_view(steps_[position_ - 1].label) : std::string_view();
}

std::string_view EditHistory::redoLabel() const {
  return canRedo() ? std::string_view(steps_[position_].label) : std::string_view();
}

void EditHistory::markClean() {
  clean_ = position_;
  doc_.modified = false;
}

void EditHistory::dropRedoSteps() {
  if (position_ == steps_.size()) return;
  // The clean point lies beyond steps about to be erased. With clean_ 5 and position_ 3, steps 3
  // and 4 are checked: if both are merges clean_ becomes 3, otherwise no position is clean any
  // more.
  if (clean_ && *clean_ > position_) {
    // The saved orders are those of here when only merges lie between.
    const bool ordersBetween = std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(position_),
                                           steps_.begin() + static_cast<std::ptrdiff_t>(*clean_),
                                           [](const Step& s) { return s.kind != ChangeKind::Knowledge; });
    clean_ = ordersBetween ? std::nullopt : std::optional<std::size_t>(position_);
  }
  steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(position_), steps_.end());
}

// Indexes shift down by one, so position_ and clean_ follow; commit() calls this just after
// raising position_, so it is at least 1.
void EditHistory::dropOldestStep() {
  const bool ordersChanged = steps_.front().kind != ChangeKind::Knowledge;
  steps_.pop_front();
  --position_;
  if (!clean_) return;
  if (*clean_ > 0) {
    --*clean_;
  } else if (ordersChanged) {
    // Position 0 was the clean one and undoing can no longer reach it. Had the dropped step been a
    // merge, the new position 0 would count as clean too.
    clean_.reset();
  }
}

// Looks at the steps between the two positions, whichever is lower: clean_ 2 with position_ 5, or
// the reverse, checks steps 2 to 4. Equal positions give an empty range and so false.
bool EditHistory::modifiedHere() const {
  if (!clean_) return true;
  const auto [from, to] = std::minmax(*clean_, position_);
  return std::any_of(steps_.begin() + static_cast<std::ptrdiff_t>(from),
                     steps_.begin() + static_cast<std::ptrdiff_t>(to),
                     [](const Step& s) { return s.kind != ChangeKind::Knowledge; });
}

std::size_t EditHistory::stepBytes() const {
  std::size_t bytes = 0;
  for (const Step& step : steps_) {
    bytes += sizeof(Step) + step.label.capacity() + step.tableRuns.capacity() * sizeof(step.tableRuns[0]) +
             step.tableBytes.capacity() + step.orders.capacity() * sizeof(step.orders[0]);
    for (const auto& [k, record] : step.orders) bytes += heldBytes(record);
    if (step.extras) bytes += step.extras->heraldry.capacity() * kHeraldryRecordSize;
  }
  return bytes;
}

}  // namespace vorda

#pragma once
// Undo and Redo of the player's changes to one document: every change of a character's or the kingdom's orders,
// of the new king, and every merge. Each change path names its change with record(label) before it alters the
// document; the change's announcement (markOrdersChanged, the end of a merge) calls commit(), which keeps what the
// change altered as one step. undo() and redo() put a step's values back; a new change after an undo drops the
// steps that could have been redone.
//
// The history keeps a copy of the document as it stood after the last step (the tables, the orders and the few
// extras a change can touch) and, per step, only what differs: the blocks of the tables that changed, the order
// records of the characters whose orders changed, the extras when they changed. So a step costs about what it
// altered, and anything that changed the document between two announcements without a step of its own (a record
// set up when the map first shows its route) is taken back by the next step's undo as well.
//
// The modified flag follows the history: saving marks the clean point; the document counts as modified whenever
// a change of orders lies between it and where the history stands. Merges do not count, as they never did: the
// Moves file does not hold what a merge brought in.
//
// The history belongs to its document (CVordaDoc::history) and refers to it; it holds no reference to any view.
// Undo and Redo keep every nested order record whose phase still holds one at the same address, so that a view
// pointing at a hero's record keeps pointing at it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/document_tables.h"
#include "core/order_record.h"

namespace vorda {

class CVordaDoc;

// What a change alters, which decides what must be shown anew after it and whether it counts as modifying.
enum class ChangeKind {
  Orders,     // a character's or the kingdom's orders: the summary and the routes change
  King,       // the new king's abilities, name and title: the report changes too
  Knowledge,  // a merge: what the document knows; everything is shown anew, and the document is not modified
};

class EditHistory {
 public:
  // At least this many steps are kept; the oldest go first.
  static constexpr std::size_t kStepLimit = 200;

  explicit EditHistory(CVordaDoc& doc);
  ~EditHistory();
  EditHistory(const EditHistory&) = delete;
  EditHistory& operator=(const EditHistory&) = delete;

  // The document as it stands now is where the history begins: no steps, and the clean point is here unless the
  // document is marked modified. Opening a turn does this once the turn is loaded.
  void reset();

  // Names the change about to be made. A history that was never reset begins at the document as it stands.
  void record(std::string label, ChangeKind kind = ChangeKind::Orders);

  // The change has been made: what it altered becomes one step (named by the last record(), "Change" if none) and
  // the modified flag follows. A change that altered nothing leaves no step and the flag as it was. Returns
  // whether a step was kept.
  bool commit();

  bool canUndo() const { return position_ > 0; }
  bool canRedo() const { return position_ < steps_.size(); }
  // The names of the steps Undo and Redo would take; empty when there is none.
  std::string_view undoLabel() const;
  std::string_view redoLabel() const;

  // Takes the last step back (or makes the next one again) and sets the modified flag; the caller rebuilds the
  // texts and tells the views. Returns the step's kind, or nothing when there was no step.
  std::optional<ChangeKind> undo();
  std::optional<ChangeKind> redo();

  // The Moves file was saved: the document as it stands is clean.
  void markClean();

  std::size_t stepCount() const { return steps_.size(); }
  // The bytes the steps hold, for measuring what a step costs (the copy of the document not included).
  std::size_t stepBytes() const;

 private:
  struct Baseline;

  // The values of the extras a change can touch besides the tables and the orders.
  struct Extras {
    uint8_t newKing = 0;
    int16_t auxLoaded = 0;
    std::vector<std::array<uint8_t, kHeraldryRecordSize>> heraldry;
    bool operator==(const Extras&) const = default;
  };

  // What one change altered, as the values on the other side of it: before the change while it is done, after
  // it while it is undone. Undo and Redo exchange these with the document's.
  struct Step {
    std::string label;
    ChangeKind kind = ChangeKind::Orders;
    std::vector<std::pair<uint32_t, uint32_t>> tableRuns;  // offset and length of each changed run of bytes
    std::vector<uint8_t> tableBytes;                       // the bytes of every run, one after the other
    std::vector<std::pair<int, CharacterOrders>> orders;   // character number and his record
    std::optional<Extras> extras;
    bool empty() const { return tableRuns.empty() && orders.empty() && !extras; }
  };

  Extras currentExtras() const;

  void ensureBaseline();
  Step takeDifferences();
  void exchange(Step& step);
  void dropRedoSteps();
  void dropOldestStep();
  bool modifiedHere() const;

  CVordaDoc& doc_;
  std::unique_ptr<Baseline> baseline_;
  std::deque<Step> steps_;
  std::size_t position_ = 0;              // steps_[0 .. position_ - 1] are done
  std::optional<std::size_t> clean_ = 0;  // the position the Moves file was last saved at; none when it is gone
  std::string pendingLabel_;
  ChangeKind pendingKind_ = ChangeKind::Orders;
};

}  // namespace vorda

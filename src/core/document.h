#pragma once
// CVordaDoc: everything known about one kingdom's turn. Plain data in fixed-capacity tables sized for the largest
// game, zero-filled on construction; the turn reader fills it, merges and the auxiliary file add to it, the order
// editors change the orders. The document owns every table, list and text it holds; views and dialogs keep only
// references to it and register as observers to hear about changes.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/document_tables.h"
#include "core/edit_history.h"
#include "core/line_list.h"
#include "core/order_record.h"

namespace vorda {

// A kingdom's banner: the bitmap description and the 32 x 32 pixels the heraldry code fills in.
struct Banner {
  std::array<uint8_t, 76> info{};
  std::vector<uint8_t> pixels;
};

// A view of the document: told to update with a hint after every change.
class DocumentObserver {
 public:
  virtual void onUpdate(int hint) = 0;

 protected:
  ~DocumentObserver() = default;
};

// Update hints sent to the views.
inline constexpr int kHintAll = 0;
inline constexpr int kHintDialogOrder = 1;
inline constexpr int kHintMapOrder = 3;
inline constexpr int kHintTurn = 7;

class CVordaDoc : public DocumentTables {
 public:
  // Defined with the document, so that a document made by value (make_unique<CVordaDoc>()) is not zero-filled
  // whole before its members' initialisers fill every table again.
  CVordaDoc();
  CVordaDoc(const CVordaDoc&) = delete;
  CVordaDoc& operator=(const CVordaDoc&) = delete;

  // ---- orders (index k) -----------------------------------------------------------------------------------
  std::array<CharacterOrders, kCharacterSlots> charOrders{};

  // ---- kingdom extras, text and flags --------------------------------------------------------------------
  std::vector<std::array<uint8_t, kHeraldryRecordSize>> heraldry;  // kingdomCount records once read
  std::vector<Banner> banners;                                     // kingdomCount banners once read
  uint8_t newKing = 0;
  LineList resultsLines;
  int16_t treasuryGold = 0;
  int16_t expectedRevenues = 0;
  int16_t expectedExpenses = 0;
  bool modified = false;
  // The player's comments found below the terminator of this turn's Moves file; saving writes them back.
  std::vector<std::string> movesComments;
  int16_t auxLoaded = 0;
  // Why this turn's Moves file, which exists, could not be read (or not whole) when the turn was opened; empty when
  // it was read or there was none. Saving would replace the player's orders in it, so Save Moves asks first.
  std::string movesFileUnread;
  // The turn file ended early ("Premature End Of File"): characters it lost are missing from a Moves file saved now.
  bool turnReadIncomplete = false;

  // The path of the opened turn file; the reader's premature-end warning uses it as its caption.
  std::string pathName;

  // ---- views -----------------------------------------------------------------------------------------------
  void addObserver(DocumentObserver* observer);
  void removeObserver(DocumentObserver* observer);
  void updateAllViews(int hint);

  // ---- the player's changes, for Undo and Redo -------------------------------------------------------------
  EditHistory history{*this};

 private:
  std::vector<DocumentObserver*> observers_;
};

// The text of a NUL-terminated slot, up to its NUL or the slot's end, as it stands in the slot.
template <size_t N>
std::string_view slotView(const std::array<char, N>& slot) {
  const void* nul = std::memchr(slot.data(), '\0', N);
  return {slot.data(), nul ? static_cast<size_t>(static_cast<const char*>(nul) - slot.data()) : N};
}

// The same text as a string of its own.
template <size_t N>
std::string slotText(const std::array<char, N>& slot) {
  return std::string(slotView(slot));
}

// Stores text in a slot followed by a NUL, cut to N - 1 characters so that the last byte stays NUL; the bytes
// after the NUL keep what they held.
template <size_t N>
void setSlotText(std::array<char, N>& slot, std::string_view text) {
  const size_t n = text.size() < N - 1 ? text.size() : N - 1;
  std::copy_n(text.data(), n, slot.data());
  slot[n] = '\0';
}

}  // namespace vorda

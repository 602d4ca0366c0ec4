#pragma once
// The small dialogs that add an encounter plan entry which needs more than its code: the personal combat spell of
// a Cast entry (dialog 110), the words of a Say entry (111), the item of a Use or Give entry (128). Each is a
// caption, a prompt, an optional list and the text the player types or chooses; accept() gives the entry to add,
// or none when the text is not acceptable. Cancel adds nothing, so it needs no call.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/document.h"
#include "core/order_record.h"

namespace vorda {

class PlanEntryModel {
 public:
  // Dialog 110: the personal combat spells the plan does not cast yet.
  static PlanEntryModel combatSpell(const OrderList& plan);
  // Dialog 111: the words to say, at most 128 characters.
  static PlanEntryModel say();
  // Dialog 128 for a Use (plan code 1) or Give (5) entry: the character's items.
  static PlanEntryModel item(const CVordaDoc& doc, int character, int16_t code);

  int resource() const { return resource_; }
  const std::string& caption() const { return caption_; }
  const std::string& prompt() const { return prompt_; }
  // The combo's entries; none for dialog 111, whose control is a plain edit field.
  const std::vector<std::string>& entries() const { return entries_; }
  std::size_t maxLength() const { return maxLength_; }
  const std::string& text() const { return text_; }

  // The player's text, cut to maxLength. In dialog 110 two typed letters that begin an entry complete it (the
  // window shows text() again afterwards). The Say text drops carriage returns, line feeds and Ctrl-Z: returns
  // false when such a character was refused, so that the window can beep.
  bool type(std::string_view text);
  void choose(std::size_t entry);

  // OK: the plan entry, or none for a spell that is not a personal combat spell or is cast already, or an item
  // number outside 0..255.
  std::optional<OrderItem> accept() const;

 private:
  PlanEntryModel(int resource, int16_t code, std::string caption, std::string prompt, std::size_t maxLength)
      : resource_(resource),
        code_(code),
        caption_(std::move(caption)),
        prompt_(std::move(prompt)),
        maxLength_(maxLength) {}

  int resource_;
  int16_t code_;  // the plan entry's code
  std::string caption_;
  std::string prompt_;
  std::size_t maxLength_;
  std::vector<std::string> entries_;
  std::vector<int16_t> castAlready_;  // dialog 110: the spells the plan casts
  std::string text_;
};

}  // namespace vorda

/*
 * Maps an order code to what the dialog shows for it: a helper text, a set of control groups and a
 * label for the second combo. The action combo has its own order, so a code is first looked up in
 * kActionComboCodes to find its row, while the layout switch works on the code itself. The texts
 * are fixed except for Explore and Spy, which read their province from the document.
 */
#include "orders/order_entry_layout.h"

#include "core/cformat.h"
#include "orders/order_entry_lists.h"
#include "orders/order_operations.h"

namespace vorda {

namespace {

// Runs parallel to kActionComboCodes, so a label moved here must be moved there too. The row is
// not the order code: "HI" stands in row 4 with code 5, "DI" in row 5 with code 4, and "GI" in the
// last row with code 14.
constexpr std::array<const char*, 18> kActionLabels = {"MO  Move",
                                                       "EX  Explore",
                                                       "SE  Search Feature",
                                                       "RE  Recruit Army(s)",
                                                       "HI  Hire Hero",
                                                       "DI  Disband Army(s)",
                                                       "FI  Fire Hero",
                                                       "LE  Leave Army(s)",
                                                       "PI  Pick Up Army(s)",
                                                       "CA  Cast Spell",
                                                       "US  Use Magic Item",
                                                       "EN  Encounter Character",
                                                       "PR  Practice Ability",
                                                       "SP  Spy Province",
                                                       "DE  Defend",
                                                       "PU  Pursue",
                                                       "TR  Trail",
                                                       "GI  Give"};

// The format must take two integers and a string, in that order. Columns and rows count from 0
// inside and from 1 on screen, so column 4, row 11 reads "0512". A target that decodes to a place
// outside the grid shows "?Unknown?" as its name.
std::string provinceHelper(const CVordaDoc& doc, const char* format, int16_t target) {
  const MapPosition p = decodeProvince(doc, target);
  return cformat(format, p.col + 1, p.row + 1, provinceNameText(doc, p.col, p.row).c_str());
}

// These are bit sums: 1 + 2 + 4 = 7 for an order that builds a list, and 15 with the second combo
// added.
constexpr int kPlanGroups = kGroupMainList | kGroupListBox | kGroupAddDel;
constexpr int kPlanWithCombo = kPlanGroups | kGroupSecondCombo;

}  // namespace

std::vector<std::string> actionComboEntries() { return {kActionLabels.begin(), kActionLabels.end()}; }

// Returns the row, not the code: 5 gives row 4 and 14 gives row 17. The special plan's -1 is not
// in the table and gives none.
std::optional<std::size_t> actionComboEntry(int16_t action) {
  for (std::size_t i = 0; i < kActionComboCodes.size(); ++i) {
    if (kActionComboCodes[i] == action) return i;
  }
  return std::nullopt;
}

// The case numbers are order codes, not combo rows. A second label is given exactly where the
// groups include the second combo, and the two should be changed together.
ActionLayout actionLayout(const CVordaDoc& doc, int16_t action, int16_t target) {
  switch (action) {
    case kSpecialPlanAction:
      return {"Use the encounter choices to set your special encounter plan", kPlanGroups, ""};
    case 0:
      return {"Select the province you wish to move to from the list of adjacent provinces below, or enter a province",
              kGroupMainList, ""};
    case 1:
      // No groups are shown, since the province comes from the order's target and nothing is left
      // to choose.
      return {provinceHelper(doc, "Exploring %02d%02d (%s)", target), 0, ""};
    case 2:
      return {"Select the feature you wish to search from the list and then enter your encounter plan", kPlanWithCombo,
              "&Feature:"};
    case 3:
      return {"Select the army types you wish to recruit from the list below", kPlanWithCombo, "&For Leader:"};
    case 4:
      return {
          "Select the army(s) you wish to disband from the list below.  Use the Add and Delete buttons to create "
          "the list...",
          kPlanGroups, ""};
    case 5:
      // The list box appears without Add and Del, because here it offers the prices instead of
      // collecting entries.
      return {"Select the hero you wish to hire and the price you are willing to pay from the lists below",
              kGroupMainList | kGroupListBox, ""};
    case 6:
      return {"Select the hero you wish to fire from the list below", kGroupMainList, ""};
    case 7:
      return {
          "Select the army(s) you wish to leave from the list below.  Use the Add and Delete buttons to create "
          "the list...",
          kPlanWithCombo, "&For Leader:"};
    case 8:
      return {
          "Select the army(s) you wish to pick up from the list below.  Use the Add and Delete buttons to create "
          "the list...",
          kPlanGroups, ""};
    case 9:
      return {"Select the action spell you wish to cast from the list below, or enter a secret spell", 0, ""};
    case 10:
      return {"Select the item you wish to use from the list below", 0, ""};
    case 11:
      return {"Select the character you wish to challenge from the list and then enter your encounter plan",
              kPlanWithCombo, "&Character:"};
    case 12:
      return {"Select the ability you wish to practice from the list below", kGroupMainList, ""};
    case 13:
      return {provinceHelper(doc, "Spying on %02d%02d (%s)", target), 0, ""};
    case 14:
      return {
          "Select the item you wish to give and the recipient.  Or enter the amount of gold you wish to "
          "give/recieve.",
          kGroupMainList | kGroupSecondCombo | kGroupGold, "&To Leader:"};
    // The sum is 1 + 8 + 16 = 25: the item, the recipient and the gold field, with no list to
    // build.
    case 15:
      return {"Select the province you wish to defend from the list of adjacent provinces below, or enter a province",
              kGroupMainList, ""};
    case 16:
      return {"Select the character you wish to pursue from the list and then enter your encounter plan",
              kPlanWithCombo, "&Character:"};
    case 17:
      return {"Select the character you wish to trail from the list", kGroupMainList, ""};
    default:
      // An unknown code gives empty texts and no groups, so with this layout add() and del() have
      // nothing to act on.
      return {};
  }
}

}  // namespace vorda

#pragma once
// The send check: what the player should see once more before the Moves file goes out. The file's exact text,
// what it changes against the file on disk, every character who could act but has a phase without an order,
// every finding of the move analysis with the order behind it, and the kingdom's own orders in words. It only
// reads the document; the Moves text and the file on disk are handed in by the caller, who knows where the file
// goes.

#include <optional>
#include <string>
#include <vector>

#include "core/document.h"
#include "reports/line_diff.h"
#include "reports/order_check.h"

namespace vorda {

// A character of the player's kingdom with active phases that have no order.
struct IdleCharacter {
  int character = 0;
  const CharacterOrders* plan = nullptr;  // into the document's orders, as CheckFinding::plan
  std::vector<int> phases;                // 0..4; empty for a record whose orders were never set up
  int col = 255;                          // where he stands when the first of those phases begins
  int row = 255;
};

struct SendCheck {
  std::string movesText;                      // the bytes about to be written
  std::optional<std::vector<DiffLine>> diff;  // against the file on disk; none when there is none to compare
  bool sameAsDisk = false;                    // the file on disk holds these very bytes
  std::string diskProblem;                    // why a file on disk could not be compared
  std::vector<IdleCharacter> idle;
  std::vector<CheckFinding> findings;  // every finding of the move analysis but the phases without an order
  std::vector<std::string> kingdomOrders;

  // Nothing to warn of: every character has his orders and the analysis found nothing.
  bool clean() const { return idle.empty() && findings.empty(); }
};

SendCheck buildSendCheck(const CVordaDoc& doc, std::string movesText, const std::optional<std::string>& onDisk,
                         std::string diskProblem = {});

// A line of the check's list. A line about a character names the order to open and the province to show.
struct CheckLine {
  std::string text;
  int character = -1;  // -1: a heading or a line about the kingdom
  const CharacterOrders* plan = nullptr;
  int phase = -1;  // the phase to open in the order dialog
  int col = 255;
  int row = 255;
  bool heading = false;
};

// The characters without orders, the findings and the kingdom orders, each part under its heading.
std::vector<CheckLine> sendCheckLines(const CVordaDoc& doc, const SendCheck& check);

// What the Moves file changes against the one on disk, in words and marked lines.
std::vector<std::string> diskComparisonLines(const SendCheck& check, const std::string& movesPath);

// The whole report as text lines: the Moves file, the comparison, then the check's list.
std::vector<std::string> sendCheckReport(const CVordaDoc& doc, const SendCheck& check, const std::string& movesPath);

// The order of a phase in short words: "MO to 1308 Thornwood", "RE for 20: Bo,Ax", "HI 57 Gorm for 3 gold".
std::string orderWords(const CVordaDoc& doc, const CharacterOrders& plan, int phase);

// The document's own record that a line or finding points to, found among the player's orders (nested records
// included), or null when the orders have changed since and the record is gone.
CharacterOrders* findOrders(CVordaDoc& doc, const CharacterOrders* plan);

}  // namespace vorda

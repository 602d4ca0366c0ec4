#pragma once
// The orders summary: a fixed-width table of every order the player has entered, one block per character (and per
// character an order brings into play). The window or command that shows it builds it whole from the document after
// every change; the document keeps no copy.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/document.h"

namespace vorda {

// One block of the summary: whose orders it shows and where it starts. The record belongs to the document.
struct SummaryEntry {
  int16_t character = 0;
  int16_t firstLine = 0;
  CharacterOrders* orders = nullptr;
};

// The summary's lines, from the orders and the modified mark.
std::vector<std::string> buildOrdersSummary(CVordaDoc& doc);

// The blocks of the summary as buildOrdersSummary lays them out, in order.
std::vector<SummaryEntry> summaryIndex(CVordaDoc& doc);

// The block that holds the line: the last one starting at or before it; none before the first block.
std::optional<SummaryEntry> summaryEntryAt(CVordaDoc& doc, int line);

}  // namespace vorda

#pragma once
// The orders summary: a fixed-width table of every order the player has entered, one block per character (and per
// character an order brings into play), kept in doc.summaryLines and rebuilt whole after every change.

#include <cstdint>
#include <optional>
#include <vector>

#include "core/document.h"

namespace vorda {

// One block of the summary: whose orders it shows and where it starts. The record belongs to the document.
struct SummaryEntry {
  int16_t character = 0;
  int16_t firstLine = 0;
  CharacterOrders* orders = nullptr;
};

// Rebuilds doc.summaryLines from the orders.
void rebuildSummary(CVordaDoc& doc);

// The blocks of the summary as rebuildSummary lays them out, in order.
std::vector<SummaryEntry> summaryIndex(CVordaDoc& doc);

// The block that holds the line: the last one starting at or before it; none before the first block.
std::optional<SummaryEntry> summaryEntryAt(CVordaDoc& doc, int line);

}  // namespace vorda

#pragma once
// The cells of the orders summary: the four 13-character lines that show one phase of a character's orders, and
// the character's own first column.

#include <string>

#include "core/document.h"
#include "orders/summary_plan_text.h"

namespace vorda {

inline constexpr std::size_t kSummaryCellWidth = 13;
inline constexpr std::size_t kSummaryRowWidth = (kPhaseCount + 1) * kSummaryCellWidth;

struct SummaryCell {
  std::string a, b, c, d;  // a row: each kSummaryRowWidth characters; a cell alone: kSummaryCellWidth
};

// A row's lines, to be written over.
SummaryCell blankRow();

// Writes the row's first column: the character's number and name.
void writeCharacterCell(SummaryCell& row, const CVordaDoc& doc, int character);

// The cell of phase p of the record; the Say texts of its plan are collected.
SummaryCell phaseCell(const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says);

// The same cell written over the row's four lines from the column on, which the lines must hold.
void writePhaseCell(SummaryCell& row, std::size_t column, const CVordaDoc& doc, const CharacterOrders& record, int p,
                    SayTexts& says);

}  // namespace vorda

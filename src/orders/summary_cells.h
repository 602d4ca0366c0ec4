#pragma once
// The cells of the orders summary: the four 13-character lines that show one phase of a character's orders, and
// the character's own first column.

#include <string>

#include "core/document.h"
#include "orders/summary_plan_text.h"

namespace vorda {

inline constexpr std::size_t kSummaryCellWidth = 13;

struct SummaryCell {
  std::string a, b, c, d;  // each exactly kSummaryCellWidth characters
};

// The text cut to width, or filled up to it with the fill character.
std::string fitText(const std::string& text, std::size_t width, char fill);

// The first column: the character's number and name.
SummaryCell characterCell(const CVordaDoc& doc, int character);

// The cell of phase p of the record; the Say texts of its plan are collected.
SummaryCell phaseCell(const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says);

// The same cell appended to the row's four lines.
void appendPhaseCell(SummaryCell& row, const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says);

}  // namespace vorda

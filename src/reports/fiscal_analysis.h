#pragma once
// The basic fiscal analysis: the treasury after the turn, from the figures of the moderator's results text, the gold
// effects the move analysis totalled and the revenue bonus of the kingdom's sage discoveries.

#include "core/document.h"
#include "reports/order_check.h"

namespace vorda {

// The revenue bonus, in percent, of the revenue discoveries (36..63) whose mask holds the kingdom's bit.
int revenueBonusPercent(const CVordaDoc& doc, int kingdom);

// Appends the fiscal section to the analysis: a forecast below zero is one more problem, and an analysis that ends
// with no problem at all says "No errors found.". The figures are 16-bit; only the bonus product is formed at 32.
void appendFiscalAnalysis(const CVordaDoc& doc, MoveAnalysis& analysis);

}  // namespace vorda

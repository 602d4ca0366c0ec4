#pragma once
// The sections of the character report, in the order the report adds them. Each appends its lines to the list.

#include <string>
#include <vector>

#include "core/document.h"
#include "reports/character_report.h"

namespace vorda::report {

using Lines = std::vector<std::string>;

// The three heading lines.
void addHeader(const CVordaDoc& doc, Lines& lines);
// The player's own characters, two lines each, with the kings' sage bonus lines and the held treasures.
void addOwnCharacters(const CVordaDoc& doc, const ReportFlags& flags, Lines& lines);
// Foreign characters of known location, higher status first.
void addOtherCharacters(const CVordaDoc& doc, Lines& lines);
// Every visible army, grouped by leader and province; may cut armyListCount.
void addArmies(CVordaDoc& doc, Lines& lines);
// The known features with guardian and treasure; may cut knownFeatureCount.
void addFeatures(CVordaDoc& doc, Lines& lines);
// Which of the player's kings know which sage discoveries.
void addDiscoveries(const CVordaDoc& doc, Lines& lines);
// One line per kingdom: home castle, tax total, king.
void addKingdomSummaries(const CVordaDoc& doc, Lines& lines);

}  // namespace vorda::report

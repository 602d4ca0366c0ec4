/*
 * Builds a fresh sighting table for one kingdom at a time from the open documents of the active
 * one's game, then renders it as text lines or as map sightings. kingdomSightings is the shared
 * core: analyseKingdom prints its table and knownSightings filters it. No table outlives a call,
 * so the reports are read from disk again for each kingdom.
 */
#include "files/intelligence_analysis.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/file_reading.h"
#include "files/intelligence_report.h"
#include "files/intelligence_sightings.h"

namespace vorda {

namespace {

constexpr size_t kNotesShown = 1023;

bool sameGame(const CVordaDoc& a, const CVordaDoc& b) { return a.gameNumber() == b.gameNumber(); }

// A report that cannot be read is passed over here: it was told once before the analysis began.
void readReports(SightingTable& table, const CVordaDoc& doc, int k, const CVordaDoc& latest) {
  // The report beside turn 5's document is named for turn 4, yet it is entered under 5, the
  // document's own turn, to match the turns that noteLocations stores.
  for (int n = 0; n < kIntelligenceReportKingdoms; ++n) {
    const std::optional<std::string> path = findIntelligenceReport(doc, n);
    if (!path) continue;
    FileReadResult read = readFileContents(*path);
    if (!read.contents) continue;
    std::istringstream in(std::string(read.contents->bytes.view()));
    readIntelligenceReport(table, in, k, doc.turnNumber(), latest);
  }
}

// The notes as lines: the first 1023 characters split at each line end. A piece cut off by that limit stands
// without the indent.
void addNotes(std::vector<std::string>& lines, const std::string& notes) {
  const std::string text = notes.substr(0, kNotesShown);
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = text.find('\r', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      return;
    }
    lines.push_back("    " + text.substr(start, end - start));
    // Skips the whole run of line ends, so blank lines vanish: "A\r\nB\r\n" gives two indented
    // lines and no empty third.
    start = text.find_first_not_of("\r\n", end);
    if (start == std::string::npos) return;
  }
}

// Each report that is there but cannot be read is told once, before the analysis passes over it.
void tellUnreadableReports(const CVordaDoc& active, const OpenDocuments& open, Host& host) {
  for (const CVordaDoc* doc : open) {
    if (!sameGame(*doc, active)) continue;
    for (int n = 0; n < kIntelligenceReportKingdoms; ++n) {
      const std::optional<std::string> path = findIntelligenceReport(*doc, n);
      if (!path) continue;
      // Only success or failure counts here. readReports opens the same files once per kingdom, so
      // a message there would be repeated.
      const FileReadResult read = readFileContents(*path, 0);
      if (!read.contents && read.exists) host.tell(unreadableFileMessage(*path, read.reason));
    }
  }
}

void addEntry(std::vector<std::string>& lines, const Sighting& entry, int i, const CVordaDoc& latest) {
  const std::string name = slotText(latest.charName[static_cast<size_t>(i)]);
  const bool located = entry.col != kSightingUnknown && entry.row != kSightingUnknown;
  if (entry.turn == 0 && !located && entry.notes.empty()) {
    lines.push_back(cformat("  %s (%d) : No Information", name.c_str(), i));
  } else {
    // Unknown becomes -1 so that the one added for display prints 00: column 4, row 11 shows as
    // 0512, an unplaced character as 0000. The turn is shown one lower, so an entry of turn 5
    // reads Turn 4.
    const int col = entry.col == kSightingUnknown ? -1 : entry.col;
    const int row = entry.row == kSightingUnknown ? -1 : entry.row;
    lines.push_back(cformat("  %s (%d) : Last seen at %s (%02d%02d) on Turn %d", name.c_str(), i,
                            provinceDisplayName(latest, col, row).c_str(), col + 1, row + 1, entry.turn - 1));
  }
  if (!entry.notes.empty()) addNotes(lines, entry.notes);
}

}  // namespace

const CVordaDoc& latestDocument(const CVordaDoc& active, const OpenDocuments& open) {
  const CVordaDoc* latest = nullptr;
  for (const CVordaDoc* doc : open) {
    if (!sameGame(*doc, active)) continue;
    if (latest == nullptr || doc->turnNumber() > latest->turnNumber()) latest = doc;
  }
  return latest != nullptr ? *latest : active;
}

SightingTable kingdomSightings(const CVordaDoc& active, const OpenDocuments& open, int k) {
  const CVordaDoc& latest = latestDocument(active, open);
  SightingTable table = makeSightingTable(active);
  for (const CVordaDoc* doc : open) {
    if (!sameGame(*doc, active)) continue;
    // Locations go in before the same document's reports: noteLocations skips a seen entry whose
    // turn is not older, so one already brought to this turn would not get its place.
    noteLocations(table, *doc, active, k);
    readReports(table, *doc, k, latest);
  }
  // Waits for all documents, because it searches just the last note and fills just the entries
  // still without a place.
  locateFromNotes(table, active, latest);
  // Kingdom number k is also its king's character number; marking him seen gives him a line even
  // when nothing is known of him.
  if (static_cast<size_t>(k) < table.size()) table[static_cast<size_t>(k)].seen = true;
  return table;
}

std::vector<ForeignSighting> knownSightings(const CVordaDoc& active, const OpenDocuments& open) {
  std::vector<ForeignSighting> sightings = sightingsInTurn(active);
  std::vector<bool> inTurn(kCharacterSlots, false);
  for (const ForeignSighting& s : sightings) {
    // Armies are numbered separately and must not hide the character of the same number.
    if (s.kind == SightingKind::Character) inTurn[static_cast<size_t>(s.number)] = true;
  }
  const int kingdoms = std::clamp<int>(active.kingdomCount(), 0, kKingdomSlots);
  for (int k = 0; k < kingdoms; ++k) {
    if (k == active.playerKingdom) continue;
    const SightingTable table = kingdomSightings(active, open, k);
    for (size_t i = 0; i < table.size(); ++i) {
      const Sighting& entry = table[i];
      const bool located = entry.col < kColumns && entry.row < kRows;
      if (!entry.seen || !located || entry.turn == 0 || inTurn[i]) continue;
      // With turn 8 active, an entry of turn 5 is 3 turns old; one from a later open turn counts
      // as 0 rather than negative.
      const int age = std::max(active.turnNumber() - entry.turn, 0);
      sightings.push_back({SightingKind::Character, static_cast<int>(i), k, entry.col, entry.row, age});
      inTurn[i] = true;
    }
  }
  return sightings;
}

void analyseKingdom(const CVordaDoc& active, const OpenDocuments& open, int k, std::vector<std::string>& lines) {
  lines.emplace_back();
  lines.push_back(
      cformat("Analysis for Kingdom of %s (%d)", slotText(active.charName[static_cast<size_t>(k)]).c_str(), k));
  const CVordaDoc& latest = latestDocument(active, open);
  const SightingTable table = kingdomSightings(active, open, k);
  for (size_t i = 0; i < table.size(); ++i) {
    if (table[i].seen) addEntry(lines, table[i], static_cast<int>(i), latest);
  }
}

std::vector<std::string> analyseAllKingdoms(const CVordaDoc& active, const OpenDocuments& open, Host& host) {
  tellUnreadableReports(active, open, host);
  host.beginWaitCursor();
  std::vector<std::string> lines{"ANALYSIS OF RECENT HERO MOVEMENTS FOR ALL KINGDOMS"};
  const int kingdoms = std::clamp<int>(active.kingdomCount(), 0, kKingdomSlots);
  for (int k = 0; k < kingdoms; ++k) {
    if (k == active.playerKingdom) continue;
    // Both numbers count from 0: with 12 kingdoms the highest is King 11 of 11.
    host.setStatusText(cformat("Analyzing King %d of %d", k, active.kingdomCount() - 1));
    analyseKingdom(active, open, k, lines);
  }
  host.endWaitCursor();
  return lines;
}

}  // namespace vorda

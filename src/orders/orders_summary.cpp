/*
 * Lays out the orders table and, in the same walk, an index of where each block starts. The
 * builder visits the player's characters in turn, writes a block for each and then descends into
 * the records nested in its phases, so their blocks follow the parent's. The public functions each
 * run the whole walk afresh and keep one half of its result, so lines and index agree as long as
 * the document does not change in between.
 */
#include "orders/orders_summary.h"

#include <string>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "orders/summary_cells.h"

namespace vorda {

namespace {

constexpr std::size_t kSpecialPlanWidth = 75;
constexpr std::string_view kSpecialPlanPrefix = " Spec Plan:   ";
// A plan's text may end with "..." past its width.
constexpr std::string_view kEllipsis = "...";
constexpr std::string_view kSayPrefix = "* ";
// Read in two places: as the document's vote state it opens the vote line, and in the king's own
// vote slot it stands for a call for a vote instead of a character number.
constexpr int16_t kVoteCalled = 31000;

struct SummaryBuilder {
  explicit SummaryBuilder(CVordaDoc& document) : doc(document) {}

  CVordaDoc& doc;
  std::vector<std::string> lines;
  std::vector<SummaryEntry> index;
  SayTexts says;
  // Each block's row is written over this one and copied into the lines, so that a blank fourth line costs
  // nothing.
  SummaryCell row = blankRow();

  void build();
  void block(CharacterOrders& record, int character);
  void kingdomLines(int kd);
  std::string kingdomList(uint32_t mask, int kd) const;
};

void SummaryBuilder::build() {
  int shown = 0;
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    if (kingdomOfCharacter(doc, doc.myCharacters[i]) == doc.playerKingdom) ++shown;
  }
  // A block takes five lines or six; the blocks of characters the orders bring into play come on top.
  lines.reserve(1 + static_cast<std::size_t>(shown) * 6);
  index.reserve(static_cast<std::size_t>(shown));
  lines.emplace_back("  Character:    Phase 1:     Phase 2:     Phase 3:     Phase 4:     Phase 5:  ");
  for (int i = 0; i < doc.myCharacterCount; ++i) {
    const int k = doc.myCharacters[i];
    if (kingdomOfCharacter(doc, k) == doc.playerKingdom) block(doc.charOrders[k], k);
  }
}

void SummaryBuilder::block(CharacterOrders& record, int character) {
  index.push_back({static_cast<int16_t>(character), static_cast<int16_t>(lines.size()), &record});
  writeCharacterCell(row, doc, character);
  for (int p = 0; p < kPhaseCount; ++p) {
    writePhaseCell(row, static_cast<std::size_t>(p + 1) * kSummaryCellWidth, doc, record, p, says);
  }
  lines.push_back(row.a);
  lines.push_back(row.b);
  lines.push_back(row.c);
  // Dropping a blank fourth line makes block heights vary, so a block's start has to come from the
  // index.
  if (row.d.find_first_not_of(' ') != std::string::npos) lines.push_back(row.d);
  std::string& plan = lines.emplace_back();
  plan.reserve(kSpecialPlanPrefix.size() + kSpecialPlanWidth + kEllipsis.size());
  plan += kSpecialPlanPrefix;
  appendPlanText(plan, nullptr, &record.specialPlan, kSpecialPlanWidth, says);
  if (character == doc.playerKingdom) kingdomLines(character);
  for (std::string_view text : says.texts()) {
    std::string& line = lines.emplace_back();
    line.reserve(kSayPrefix.size() + text.size());
    line += kSayPrefix;
    line += text;
  }
  // Must come before the nested blocks: they share this collection and would print the parent's
  // Say texts again.
  says.clear();
  lines.emplace_back(" ");
  for (int p = 0; p < kPhaseCount; ++p) {
    if (CharacterOrders* nested = record.attachment[p].nested.get()) {
      // Action 5 keeps the character in target because its detail is an amount of gold; the other
      // orders keep him in detail. With action 5, target 40 and detail 200, the nested block is
      // character 40's.
      block(*nested, record.action[p] == 5 ? record.target[p] : record.detail[p]);
    }
  }
}

std::string SummaryBuilder::kingdomList(uint32_t mask, int kd) const {
  std::string list;
  for (int k = 0; k < doc.kingdomCount(); ++k) {
    // With kingdoms 1, 3 and 4 in the mask and kd 3, the list reads "1,4".
    if (k == kd || (mask & kingdomBit(k)) == 0) continue;
    if (!list.empty()) list += ",";
    list += cformat("%d", k);
  }
  return list;
}

void SummaryBuilder::kingdomLines(int kd) {
  if (kd < 0 || kd >= kKingdomSlots) return;
  if (doc.treatMask[kd] != 0) lines.push_back(" Treat: " + kingdomList(doc.treatMask[kd], kd));
  if (doc.breakMask[kd] != 0) lines.push_back(" Break: " + kingdomList(doc.breakMask[kd], kd));
  const int vote = doc.kingVote[kd];
  if (doc.voteState() == kVoteCalled) {
    if (vote == doc.noKingdom) {
      lines.push_back(" Vote: No one");
    } else {
      const std::string name = vote >= 0 && vote < kCharacterSlots ? slotText(doc.charName[vote]) : std::string();
      lines.push_back(cformat(" Vote: %s (%d)", name.c_str(), vote));
    }
  } else if (vote == kVoteCalled) {
    lines.push_back(" Call for Vote");
  }
  if (doc.modified) lines.push_back(" The game turn for this kingdom has changed and needs to be saved");
}

}  // namespace

std::vector<std::string> buildOrdersSummary(CVordaDoc& doc) {
  SummaryBuilder builder(doc);
  builder.build();
  return std::move(builder.lines);
}

std::vector<SummaryEntry> summaryIndex(CVordaDoc& doc) {
  SummaryBuilder builder(doc);
  builder.build();
  return std::move(builder.index);
}

std::optional<SummaryEntry> summaryEntryAt(CVordaDoc& doc, int line) {
  std::optional<SummaryEntry> found;
  for (const SummaryEntry& entry : summaryIndex(doc)) {
    if (entry.firstLine > line) break;
    found = entry;
  }
  return found;
}

}  // namespace vorda

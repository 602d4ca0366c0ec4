/*
 * Gathers what the player sees before the Moves file goes out. buildSendCheck compares the new
 * text with the one on disk, runs the move analysis and splits its findings between the idle list
 * and the rest, then puts the kingdom's orders into words. The plan pointers in the result refer
 * to the document's own records, and findOrders later turns such a pointer back into a record that
 * can be changed.
 */
#include "reports/send_check.h"

#include <algorithm>

#include "core/cformat.h"
#include "core/vocabulary.h"
#include "reports/object_names.h"

namespace vorda {

namespace {

constexpr int kVoteCalled = 31000;

bool neverSetUp(const CharacterOrders& plan) { return plan.firstPhase == -1 && plan.lastPhase == -1; }

// The findings of one plan come together, so a phase without an order joins the plan's last entry.
void addIdlePhase(std::vector<IdleCharacter>& idle, const CheckFinding& finding) {
  if (idle.empty() || idle.back().plan != finding.plan) {
    idle.push_back({finding.character, finding.plan, {}, finding.col, finding.row});
  }
  idle.back().phases.push_back(finding.phase);
}

std::string maskWords(const CVordaDoc& doc, uint32_t mask) {
  std::string words;
  // The mask has 32 bits, and a shift by 32 or more would be undefined, so later kingdoms are not
  // looked at.
  const int kingdoms = std::min<int>(doc.kingdomCount(), 32);
  for (int kd = 0; kd < kingdoms; ++kd) {
    if (kd == doc.playerKingdom || (mask & (1u << kd)) == 0) continue;
    if (!words.empty()) words += "; ";
    words += kingdomLabel(doc, kd);
  }
  return words.empty() ? "none" : words;
}

std::string voteWords(const CVordaDoc& doc) {
  const int vote = doc.kingVote[doc.playerKingdom];
  // The stored vote is read in two ways. Until a vote is called, only the value that asks for one
  // matters; afterwards the number names a kingdom or no one.
  if (doc.voteState() != kVoteCalled) {
    return vote == kVoteCalled ? "Vote: call for a vote next turn" : "Vote: no vote called";
  }
  if (vote == doc.noKingdom) return "Vote: for no one";
  if (vote >= 0 && vote < doc.kingdomCount()) return "Vote: for " + kingdomLabel(doc, vote);
  return cformat("Vote: for %d, which is no kingdom of this game", vote);
}

std::string newKingWords(const CVordaDoc& doc) {
  const int k = doc.playerKingdom;
  std::string words =
      cformat("New king: %s %s, %s, %s; skills", slotText(doc.kingTitle[k]).c_str(), slotText(doc.charName[k]).c_str(),
              tableText(temperName, doc.charTemper[k]), doc.kingGender[k] == 'F' ? "female" : "male");
  bool first = true;
  for (int s = 0; s < kSkillCount; ++s) {
    if (doc.charSkill[k][s] == 0) continue;
    words += cformat("%s %s %d", first ? "" : ",", skillName[s], doc.charSkill[k][s]);
    first = false;
  }
  return first ? words + " none" : words;
}

std::vector<std::string> kingdomOrderWords(const CVordaDoc& doc) {
  const int k = doc.playerKingdom;
  // The player's number indexes the kingdom tables below, so a number outside them yields no lines
  // at all.
  if (k < 0 || k >= kKingdomSlots) return {};
  std::vector<std::string> lines = {"Treat with: " + maskWords(doc, doc.treatMask[k]),
                                    "Break with: " + maskWords(doc, doc.breakMask[k]), voteWords(doc)};
  if (doc.newKing) lines.push_back(newKingWords(doc));
  return lines;
}

// Compares addresses and never reads through plan, so a pointer to a record that is gone can still
// be passed in. Nested records are searched depth first.
CharacterOrders* findIn(CharacterOrders& record, const CharacterOrders* plan) {
  if (&record == plan) return &record;
  for (PhaseAttachment& attachment : record.attachment) {
    if (!attachment.nested) continue;
    if (CharacterOrders* found = findIn(*attachment.nested, plan)) return found;
  }
  return nullptr;
}

}  // namespace

SendCheck buildSendCheck(const CVordaDoc& doc, std::string movesText, const std::optional<std::string>& onDisk,
                         std::string diskProblem) {
  SendCheck check;
  check.movesText = std::move(movesText);
  if (onDisk) {
    // The parameter has been moved from by now, so the new text must be read from check.
    check.diff = diffLines(splitTextLines(*onDisk), splitTextLines(check.movesText));
    // Compares the whole strings, so the answer does not depend on how the text is split into
    // lines.
    check.sameAsDisk = *onDisk == check.movesText;
  }
  check.diskProblem = std::move(diskProblem);
  MoveAnalysis analysis;
  checkPlayerPlans(doc, analysis);
  for (CheckFinding& finding : analysis.findings) {
    if (finding.kind == FindingKind::NoOrder) {
      addIdlePhase(check.idle, finding);
      // Phases without an order go to the idle list alone and must not reach the findings below.
      continue;
    }
    // A record never set up acts in no phase, yet its character could act in all of them.
    if (finding.kind == FindingKind::NoPlan && neverSetUp(*finding.plan)) {
      // The empty phase list marks a record that was never set up. There is no continue here, so
      // the same finding is also kept in the findings.
      check.idle.push_back({finding.character, finding.plan, {}, finding.col, finding.row});
    }
    check.findings.push_back(std::move(finding));
  }
  check.kingdomOrders = kingdomOrderWords(doc);
  return check;
}

CharacterOrders* findOrders(CVordaDoc& doc, const CharacterOrders* plan) {
  if (!plan) return nullptr;
  for (CharacterOrders& record : doc.charOrders) {
    if (CharacterOrders* found = findIn(record, plan)) return found;
  }
  return nullptr;
}

}  // namespace vorda

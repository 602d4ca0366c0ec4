/*
 * Turns one phase of a character's orders into four text lines of equal width, so that cells set
 * side by side keep their columns. The phase is first checked against the record's range; then the
 * action code decides what each line holds. The functions that choose the texts ignore width, and
 * the cell's assembly cuts or fills what they return. The plan formatter adds its words to the
 * caller's collection, so formatting a phase twice collects them twice.
 */
#include "orders/summary_cells.h"

#include <algorithm>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"

namespace vorda {

namespace {

// Seven columns, since the frame "(XX)_" and the closing blank take six of the cell's 13; "to
// 0512" just fills them. The other lines lose one column at each side, which leaves 11.
constexpr std::size_t kArmyField = 7;
constexpr std::size_t kField = 11;

template <typename Table>
std::string lookup(const Table& table, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(table))) return {};
  return table[index];
}

std::string characterName(const CVordaDoc& doc, int k) {
  if (k < 0 || k >= kCharacterSlots) return {};
  return slotText(doc.charName[k]);
}

std::string featureName(const CVordaDoc& doc, int f) {
  if (f < 0 || f >= kFeatureSlots) return {};
  return lookup(featureTypeName, doc.featureType[f]);
}

// The name of the type of treasure t.
std::string treasureName(const CVordaDoc& doc, int t) {
  if (t < 0 || t >= kTreasureSlots) return {};
  const int type = doc.treasureType[t];
  if (type < 0 || type >= kTreasureTypes) return {};
  return slotText(doc.treasureTypeName[type]);
}

// Columns and rows count from 0 in the decoded position and from 1 in the text: column 4, row 11
// reads "0512".
std::string provinceNumber(const CVordaDoc& doc, int code) {
  const MapPosition at = decodeProvince(doc, code);
  return cformat("%02d%02d", at.col + 1, at.row + 1);
}

std::string provinceName(const CVordaDoc& doc, int code) {
  const MapPosition at = decodeProvince(doc, code);
  return provinceDisplayName(doc, at.col, at.row);
}

std::string leaderName(const CVordaDoc& doc, int k) {
  return k == kGarrisonCommander ? "Garr Cmdr" : characterName(doc, k);
}

// A list's values after the first `skip`, as up to `most` numbers; one 255 alone means all armies.
std::string armyCell(const std::optional<OrderList>& list, std::size_t skip, std::size_t most = 3) {
  if (!list || list->size() <= skip) return {};
  const std::size_t left = list->size() - skip;
  const OrderList& items = *list;
  if (left == 1) return items[skip].value == kAllArmies ? "ALL" : cformat("%d", items[skip].value);
  // Here `most` only tells two from three: with 5 values, skip 0 and most 2, the cell shows the
  // first two, and the caller's next cell starts at skip 2.
  if (left == 2 || most == 2) return cformat("%d,%d", items[skip].value, items[skip + 1].value);
  return cformat("%d,%d,%d", items[skip].value, items[skip + 1].value, items[skip + 2].value);
}

// Up to four army types of the list from `skip` on, as their codes.
std::string armyTypeCodes(const std::optional<OrderList>& list, std::size_t skip) {
  std::string text;
  if (!list) return text;
  for (std::size_t i = skip; i < list->size() && i < skip + 4; ++i) {
    if (i > skip) text += ",";
    text += lookup(armyTypeCode, (*list)[i].value);
  }
  return text;
}

// The text after the letters in line a. Action 9 shows the spell's code, while action 10 has no
// case and shows its target as a number, like the other codes up to 21 without one; higher codes
// leave the field empty.
std::string fieldA(const CVordaDoc& doc, const CharacterOrders& r, int p, int spell) {
  const int t = r.target[p];
  const int d = r.detail[p];
  switch (r.action[p]) {
    case 0:
      return "to " + provinceNumber(doc, t);
    case 1:
    case 13:
    case 15:
      return provinceNumber(doc, t);
    case 3:
      return t == 255 ? std::string("for the") : cformat("for %d", t);
    case 4:
    case 8:
      return armyCell(r.attachment[p].list, 0, 2);
    case 7:
      return d == kGarrisonCommander ? std::string("to GC") : cformat("to %d", d);
    case 9:
      return lookup(spellCode, spell);
    case 12:
      return lookup(skillCode, t);
    case kNoOrder:
      return {};
    default:
      return r.action[p] <= 21 ? cformat("%d", t) : std::string();
  }
}

// The spell decides what d means: a province, a feature, a bare number, nothing, or for the
// remaining spells from 0 to 34 a character. A four-digit province number and its dash take 5 of
// the field's 11 columns, which leaves 6 for the name.
std::string spellTargetText(const CVordaDoc& doc, int spell, int d) {
  switch (spell) {
    case 1:
    case 2:
    case 6:
    case 8:
    case 9:
    case 10:
    case 16:
    case 27:
    case 33:
      return provinceNumber(doc, d) + "-" + provinceName(doc, d);
    case 18:
      return cformat("%d-", d) + featureName(doc, d);
    case 31:
      return cformat("%d", d);
    case 4:
    case 19:
    case 25:
      return {};
    default:
      return spell >= 0 && spell <= 34 ? characterName(doc, d) : std::string();
  }
}

// Army lists run on from line to line, so the skips here must match those in fieldA and fieldsCD.
// Actions 4 and 8 show values 0-1 in a, 2-4 in b, 5-7 in c and 8-10 in d; action 7 starts in b
// with 0-2 and goes on with 3-5 and 6-8.
std::string fieldB(const CVordaDoc& doc, const CharacterOrders& r, int p, int spell) {
  const int t = r.target[p];
  switch (r.action[p]) {
    case 0:
    case 1:
    case 13:
    case 15:
      return provinceName(doc, t);
    case 2:
      return featureName(doc, t);
    case 3:
    case 5:
    case 6:
    case 11:
    case 16:
    case 17:
      return leaderName(doc, t);
    case 4:
    case 8:
      return armyCell(r.attachment[p].list, 2);
    case 7:
      return armyCell(r.attachment[p].list, 0);
    case 9:
    case 10:
      return spellTargetText(doc, spell, r.detail[p]);
    case 14:
      return treasureName(doc, t);
    default:
      return {};
  }
}

// Expects c and d to come in empty: an action without a case leaves them untouched, and the caller
// then draws c as underscores and d as blanks.
void fieldsCD(const CharacterOrders& r, int p, int spell, SayTexts& says, std::string& c, std::string& d) {
  const PhaseAttachment& attachment = r.attachment[p];
  switch (r.action[p]) {
    case 2:
    case 11:
    case 16: {
      const PlanText plan = formatPlanText(attachment.list ? &*attachment.list : nullptr, kField, true, says);
      c = plan.first;
      d = plan.second;
      break;
    }
    case 3:
      c = armyTypeCodes(attachment.list, 0);
      d = armyTypeCodes(attachment.list, 4);
      break;
    case 4:
    case 8:
      c = armyCell(attachment.list, 5);
      d = armyCell(attachment.list, 8);
      break;
    case 5:
      c = cformat("For %d gold", r.detail[p]);
      break;
    case 7:
      c = armyCell(attachment.list, 3);
      d = armyCell(attachment.list, 6);
      break;
    case 9:
    case 10:
      if (spell == kSpellIllusoryTerrain) c = "->" + lookup(terrainName, attachment.extra);
      break;
    case 14:
      c = cformat("To %d", r.detail[p]);
      if (attachment.extra != 0 && attachment.extra != 255) d = cformat("For %d", attachment.extra);
      break;
    default:
      break;
  }
}

const char* orderLetters(int action) {
  if (action < 0 || action >= kOrderCodeCount) return "??";
  return orderCode[action];
}

// The text cut to width, or filled up to it with the fill character, appended to out.
void appendFitted(std::string& out, const std::string& text, std::size_t width, char fill) {
  const std::size_t kept = std::min(text.size(), width);
  out.append(text, 0, kept);
  out.append(width - kept, fill);
}

void appendCell(SummaryCell& row, const char* a, const char* b, const char* c) {
  row.a += a;
  row.b += b;
  row.c += c;
  row.d.append(kSummaryCellWidth, ' ');
}

}  // namespace

std::string fitText(const std::string& text, std::size_t width, char fill) {
  std::string fitted = text.substr(0, width);
  fitted.resize(width, fill);
  return fitted;
}

// The opening bracket counts among the 12 columns, so 11 characters of the name fit.
SummaryCell characterCell(const CVordaDoc& doc, int character) {
  return {fitText(cformat(" %d", character), 12, '_') + " ",
          fitText("(" + characterName(doc, character), 12, '_') + ")",
          " Enctr Plans:", std::string(kSummaryCellWidth, ' ')};
}

// Each call adds one cell's width to all four lines, whichever way it returns, and this keeps a
// row's columns aligned. Both ends of the range count as inside: with firstPhase 1 and lastPhase
// 3, phase 0 reads "Unemployed", phase 4 is an empty form and 1 to 3 show orders.
void appendPhaseCell(SummaryCell& row, const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says) {
  if (p < record.firstPhase) return appendCell(row, "(--)________ ", "(Unemployed_)", " ___________ ");
  if (p > record.lastPhase) return appendCell(row, "(__)________ ", "(___________)", " ___________ ");
  const int action = record.action[p];
  // Resolved once for the three functions that need it; only for these two actions does the target
  // lead to a spell.
  const int spell = (action == 9 || action == 10) ? orderSpell(doc, action, record.target[p]) : kNoSpell;
  std::string c;
  std::string d;
  fieldsCD(record, p, spell, says, c, d);
  row.a += '(';
  row.a += orderLetters(action);
  row.a += ")_";
  appendFitted(row.a, fieldA(doc, record, p, spell), kArmyField, '_');
  row.a += ' ';
  row.b += '(';
  appendFitted(row.b, fieldB(doc, record, p, spell), kField, '_');
  row.b += ')';
  row.c += ' ';
  appendFitted(row.c, c, kField, '_');
  row.c += ' ';
  row.d += ' ';
  appendFitted(row.d, d, kField, ' ');
  row.d += ' ';
}

SummaryCell phaseCell(const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says) {
  SummaryCell cell;
  appendPhaseCell(cell, doc, record, p, says);
  return cell;
}

}  // namespace vorda

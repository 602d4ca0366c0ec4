/*
 * Writes the cells of the summary table in place, each a fixed-width stretch of four parallel
 * strings. A phase outside the record's span gets a ready-made cell; for the others writePhaseCell
 * sets the brackets, reserves a field in each line and lets the addField functions fill them
 * according to the action code. The meaning of target, detail, list and extra changes with that
 * code, so the switches for the separate lines have to agree on it. Say texts met in a plan are
 * gathered in the caller's SayTexts.
 */
#include "orders/summary_cells.h"

#include <algorithm>

#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"
#include "orders/summary_text.h"

namespace vorda {

namespace {

// The widths add up to the same 13 characters in every line: "(", two letters, ")_", 7 and a blank
// in the first; one character, 11 and one more in the others; 12 and one in the character cell.
// The ready-made cells in writePhaseCell are typed out to this width, so a change here must be
// made there too.
constexpr std::size_t kArmyField = 7;
constexpr std::size_t kField = 11;
constexpr std::size_t kNameColumn = 12;

// The fields of a cell's first line start after the order's letters, in the same column in every cell.
constexpr std::size_t kOrderLetters = 2;
// Checked while compiling because orderLetters takes two characters of a code without measuring
// it; a code of another length would be misread or shift the fields behind it.
constexpr bool allOrderLettersAlike() {
  for (const char* code : orderCode) {
    if (std::char_traits<char>::length(code) != kOrderLetters) return false;
  }
  return true;
}
static_assert(allOrderLettersAlike());

// An index outside the table gives an empty text, so an odd value in a record leaves its field
// blank instead of reading past the table.
template <typename Table>
const char* lookup(const Table& table, int index) {
  if (index < 0 || index >= static_cast<int>(std::size(table))) return "";
  return table[index];
}

void addCharacterName(CellField& out, const CVordaDoc& doc, int k) {
  if (k >= 0 && k < kCharacterSlots) out.add(slotView(doc.charName[k]));
}

void addFeatureName(CellField& out, const CVordaDoc& doc, int f) {
  if (f >= 0 && f < kFeatureSlots) out.add(lookup(featureTypeName, doc.featureType[f]));
}

// The name of the type of treasure t.
void addTreasureName(CellField& out, const CVordaDoc& doc, int t) {
  if (t < 0 || t >= kTreasureSlots) return;
  const int type = doc.treasureType[t];
  if (type >= 0 && type < kTreasureTypes) out.add(slotView(doc.treasureTypeName[type]));
}

void addProvinceNumber(CellField& out, const CVordaDoc& doc, int code) {
  const MapPosition at = decodeProvince(doc, code);
  // Columns and rows count from 0 but are shown from 1: column 4, row 11 reads "0512".
  out.addTwoDigits(at.col + 1);
  out.addTwoDigits(at.row + 1);
}

void addProvinceName(CellField& out, const CVordaDoc& doc, int code) {
  const MapPosition at = decodeProvince(doc, code);
  out.add(provinceDisplayName(doc, at.col, at.row));
}

void addLeaderName(CellField& out, const CVordaDoc& doc, int k) {
  if (k == kGarrisonCommander) {
    out.add("Garr Cmdr");
  } else {
    addCharacterName(out, doc, k);
  }
}

// A list's values after the first `skip`, as up to `most` numbers; one 255 alone means all armies.
void addArmies(CellField& out, const std::optional<OrderList>& list, std::size_t skip, std::size_t most = 3) {
  // The size test also protects the unsigned subtraction below, which would wrap to a huge count
  // for a list shorter than skip.
  if (!list || list->size() <= skip) return;
  const OrderList& items = *list;
  const std::size_t shown = std::min(items.size() - skip, most);
  if (shown == 1 && items[skip].value == kAllArmies) {
    out.add("ALL");
    return;
  }
  for (std::size_t i = skip; i < skip + shown; ++i) {
    if (i > skip) out.add(',');
    out.addNumber(items[i].value);
  }
}

// Up to four army types of the list from `skip` on, as their codes.
void addArmyTypeCodes(CellField& out, const std::optional<OrderList>& list, std::size_t skip) {
  if (!list) return;
  for (std::size_t i = skip; i < list->size() && i < skip + 4; ++i) {
    if (i > skip) out.add(',');
    out.add(lookup(armyTypeCode, (*list)[i].value));
  }
}

void addFieldA(CellField& out, const CVordaDoc& doc, const CharacterOrders& r, int p, int spell) {
  const int t = r.target[p];
  const int d = r.detail[p];
  switch (r.action[p]) {
    case 0:
      // "to " and the four digits fill the seven places of this field exactly.
      out.add("to ");
      addProvinceNumber(out, doc, t);
      return;
    case 1:
    case 13:
    case 15:
      addProvinceNumber(out, doc, t);
      return;
    case 3:
      if (t == 255) {
        out.add("for the");
      } else {
        out.add("for ");
        out.addNumber(t);
      }
      return;
    case 4:
    case 8:
      // Two numbers of three digits and a comma take up the seven places. The list goes on in the
      // wider lines with three each, from items 2, 5 and 8, so a cell shows at most eleven armies.
      // Each skip must equal the count already shown, or armies would be repeated or lost.
      addArmies(out, r.attachment[p].list, 0, 2);
      return;
    case 7:
      if (d == kGarrisonCommander) {
        out.add("to GC");
      } else {
        out.add("to ");
        out.addNumber(d);
      }
      return;
    case 9:
      out.add(lookup(spellCode, spell));
      return;
    case 12:
      out.add(lookup(skillCode, t));
      return;
    case kNoOrder:
      return;
    default:
      // The plain number pairs with the name on the second line: action 11 with target 40 shows 40
      // here and that leader's name below. For action 10 it is the item's number, so the spell
      // itself is not named.
      if (r.action[p] <= 21) out.addNumber(t);
      return;
  }
}

// The spell alone decides what d is: a province code, a feature, a bare number, nothing, or for
// the remaining spells a character. A character target of -1, meaning none chosen yet, adds no
// name.
void addSpellTarget(CellField& out, const CVordaDoc& doc, int spell, int d) {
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
      // Number and dash use five of the eleven places, which leaves six for the province name.
      addProvinceNumber(out, doc, d);
      out.add('-');
      addProvinceName(out, doc, d);
      return;
    case 18:
      out.addNumber(d);
      out.add('-');
      addFeatureName(out, doc, d);
      return;
    case 31:
      out.addNumber(d);
      return;
    case 4:
    case 19:
    case 25:
      return;
    default:
      if (spell >= 0 && spell <= 34) addCharacterName(out, doc, d);
      return;
  }
}

void addFieldB(CellField& out, const CVordaDoc& doc, const CharacterOrders& r, int p, int spell) {
  const int t = r.target[p];
  switch (r.action[p]) {
    case 0:
    case 1:
    case 13:
    case 15:
      addProvinceName(out, doc, t);
      return;
    case 2:
      addFeatureName(out, doc, t);
      return;
    case 3:
    case 5:
    case 6:
    case 11:
    case 16:
    case 17:
      addLeaderName(out, doc, t);
      return;
    case 4:
    case 8:
      addArmies(out, r.attachment[p].list, 2);
      return;
    case 7:
      addArmies(out, r.attachment[p].list, 0);
      return;
    case 9:
    case 10:
      addSpellTarget(out, doc, spell, r.detail[p]);
      return;
    case 14:
      addTreasureName(out, doc, t);
      return;
    default:
      return;
  }
}

// The third and fourth lines of the cell.
void addFieldsCD(CellField& c, CellField& d, const CharacterOrders& r, int p, int spell, SayTexts& says) {
  const PhaseAttachment& attachment = r.attachment[p];
  switch (r.action[p]) {
    case 2:
    case 11:
    case 16: {
      // The plan is formatted once for both lines, because the second continues the first. A phase
      // without a list passes null.
      const PlanText plan = formatPlanText(attachment.list ? &*attachment.list : nullptr, kField, true, says);
      c.add(plan.first);
      d.add(plan.second);
      return;
    }
    case 3:
      addArmyTypeCodes(c, attachment.list, 0);
      addArmyTypeCodes(d, attachment.list, 4);
      return;
    case 4:
    case 8:
      addArmies(c, attachment.list, 5);
      addArmies(d, attachment.list, 8);
      return;
    case 5:
      c.add("For ");
      c.addNumber(r.detail[p]);
      c.add(" gold");
      return;
    case 7:
      addArmies(c, attachment.list, 3);
      addArmies(d, attachment.list, 6);
      return;
    case 9:
    case 10:
      // The detail of this spell already holds the province, so the new terrain is kept in extra.
      if (spell == kSpellIllusoryTerrain) {
        c.add("->");
        c.add(lookup(terrainName, attachment.extra));
      }
      return;
    case 14:
      c.add("To ");
      c.addNumber(r.detail[p]);
      // Both 0 and 255 count as no amount and leave the fourth line blank.
      if (attachment.extra != 0 && attachment.extra != 255) {
        d.add("For ");
        d.addNumber(attachment.extra);
      }
      return;
    default:
      return;
  }
}

std::string_view orderLetters(int action) {
  if (action < 0 || action >= kOrderCodeCount) return "??";
  return {orderCode[action], kOrderLetters};
}

void writeCell(SummaryCell& row, std::size_t column, std::string_view a, std::string_view b, std::string_view c) {
  CellField(row.a, column, kSummaryCellWidth).add(a);
  CellField(row.b, column, kSummaryCellWidth).add(b);
  CellField(row.c, column, kSummaryCellWidth).add(c);
  // The row is reused from block to block, so even an empty line must be overwritten or the
  // previous character's text would show through.
  CellField(row.d, column, kSummaryCellWidth).fill(' ');
}

SummaryCell blankLines(std::size_t width) {
  return {std::string(width, ' '), std::string(width, ' '), std::string(width, ' '), std::string(width, ' ')};
}

}  // namespace

SummaryCell blankRow() { return blankLines(kSummaryRowWidth); }

void writeCharacterCell(SummaryCell& row, const CVordaDoc& doc, int character) {
  CellField a(row.a, 0, kSummaryCellWidth);
  CellField b(row.b, 0, kSummaryCellWidth);
  // Taking the field first lets the closing character land in the last place however short the
  // name is. Character 7 called Orla gives " 7__________ " and "(Orla_______)".
  CellField number = a.take(kNameColumn);
  CellField name = b.take(kNameColumn);
  number.add(' ');
  number.addNumber(character);
  name.add('(');
  addCharacterName(name, doc, character);
  number.fill('_');
  name.fill('_');
  a.add(' ');
  b.add(')');
  CellField(row.c, 0, kSummaryCellWidth).add(" Enctr Plans:");
  CellField(row.d, 0, kSummaryCellWidth).fill(' ');
}

void writePhaseCell(SummaryCell& row, std::size_t column, const CVordaDoc& doc, const CharacterOrders& record, int p,
                    SayTexts& says) {
  // A record nested in phase index 1 starts at 2, so its cells 0 and 1 read Unemployed. One never
  // set up has both phases at -1 and shows five "(__)" cells. Returning here also means that no
  // order is read outside the span.
  if (p < record.firstPhase) return writeCell(row, column, "(--)________ ", "(Unemployed_)", " ___________ ");
  if (p > record.lastPhase) return writeCell(row, column, "(__)________ ", "(___________)", " ___________ ");
  const int action = record.action[p];
  const int spell = (action == 9 || action == 10) ? orderSpell(doc, action, record.target[p]) : kNoSpell;
  CellField a(row.a, column, kSummaryCellWidth);
  CellField b(row.b, column, kSummaryCellWidth);
  CellField c(row.c, column, kSummaryCellWidth);
  CellField d(row.d, column, kSummaryCellWidth);
  a.add('(');
  a.add(orderLetters(action));
  a.add(")_");
  b.add('(');
  c.add(' ');
  d.add(' ');
  // The fields are taken after the opening characters and before the closing ones, since each take
  // reserves the next stretch of its line.
  CellField fieldA = a.take(kArmyField);
  CellField fieldB = b.take(kField);
  CellField fieldC = c.take(kField);
  CellField fieldD = d.take(kField);
  addFieldA(fieldA, doc, record, p, spell);
  addFieldB(fieldB, doc, record, p, spell);
  addFieldsCD(fieldC, fieldD, record, p, spell, says);
  fieldA.fill('_');
  fieldB.fill('_');
  fieldC.fill('_');
  // Blanks, not underscores: the summary drops a fourth line only when the whole row is blank
  // there.
  fieldD.fill(' ');
  a.add(' ');
  b.add(')');
  c.add(' ');
  d.add(' ');
}

// Uses the table's own writer at column 0 of a cell-wide buffer, so a single cell looks the same
// as in the summary.
SummaryCell phaseCell(const CVordaDoc& doc, const CharacterOrders& record, int p, SayTexts& says) {
  SummaryCell cell = blankLines(kSummaryCellWidth);
  writePhaseCell(cell, 0, doc, record, p, says);
  return cell;
}

}  // namespace vorda

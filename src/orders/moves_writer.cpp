/*
 * Builds the complete text of a kingdom's Moves file in one string and hands it to saveFileSafely.
 * Fixed lines are appended directly, while order blocks go through a CountingWriter on the same
 * string, which wraps long lines. writeBlock writes the phases, writeAttachment adds what an
 * action needs, and nested records lead back to writeBlock. The order of the values and the line
 * breaks must stay matched with MovesReader, which reads the text back.
 */
#include "orders/moves_writer.h"

#include <cstdio>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/safe_save.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"

namespace vorda {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
// The reader chooses its rules by this number: 26 puts the special plan inside the block and keeps
// the detail of action 7 as written.
constexpr int kMovesFormatVersion = 26;
constexpr int kBreakColumn = 75;

// A line end or end-of-file mark inside a text would split the moderator's line or end his file early.
std::string fileSafe(std::string_view text) {
  std::string safe(text);
  for (char& c : safe) {
    if (c == '\r' || c == '\n' || c == '\x1A') c = ' ';
  }
  return safe;
}

// Writes the order blocks: every line it starts begins with a blank, and a line that has reached column 75 is
// ended at the next blank.
class CountingWriter {
 public:
  explicit CountingWriter(std::string& out) : out_(out) {}

  // Breaking only after a blank keeps numbers and words whole, so a long word can run past the
  // column. The blank stays on the old line, which lets the reader join a wrapped text without
  // loss.
  void put(char c) {
    out_ += c;
    ++column_;
    justBroke_ = false;
    if (c == ' ' && column_ >= kBreakColumn) {
      lineBreak();
      justBroke_ = true;
    }
  }
  void text(std::string_view s) {
    for (char c : s) put(c);
  }
  void number(long value) { text(cformat("%ld ", value)); }
  // The new line already holds its leading blank, hence column 1.
  void lineBreak() {
    out_ += kLineEnd;
    out_ += ' ';
    column_ = 1;
    justBroke_ = false;
  }
  // A Say text must start on the line right after its code, where the reader looks for it: when the code's
  // blank has just ended the line, the text already starts a fresh line.
  void lineBreakBeforeText() {
    // A second break here would leave an empty line, which the reader takes for the end of the
    // text.
    if (!justBroke_) lineBreak();
  }

 private:
  std::string& out_;
  int column_ = 1;
  bool justBroke_ = false;
};

// The closing -1 is written even without a list, because the reader expects it after each such
// action.
void writeNumberList(CountingWriter& w, const std::optional<OrderList>& list) {
  if (list) {
    for (const OrderItem& item : *list) w.number(item.value);
  }
  w.number(-1);
}

void writePlan(CountingWriter& w, const OrderList* plan) {
  if (plan) {
    for (const OrderItem& item : *plan) {
      w.number(item.value);
      // Only these items carry an argument; readItemDetails tests for the same three.
      if (item.value == 0 || item.value == 1 || item.value == 5) w.number(item.argument);
      if (item.value == 4) {
        w.lineBreakBeforeText();
        w.text(fileSafe(item.text.value_or("")));
        // The first break ends the text and the second makes the empty line that closes it.
        w.lineBreak();
        w.lineBreak();
      }
    }
  }
  w.number(-1);
}

void writeBlock(CountingWriter& w, const CVordaDoc& doc, const CharacterOrders& record);

void writeNestedBlock(CountingWriter& w, const CVordaDoc& doc, const PhaseAttachment& attachment) {
  if (attachment.nested) {
    writeBlock(w, doc, *attachment.nested);
    return;
  }
  // An order from the turn file may bring a character in without a nested record: the reader still needs a block.
  w.text("AP: ");
  w.number(-1);
  w.number(-1);
  w.text("SP: ");
  w.number(-1);
  w.lineBreak();
}

void writeAttachment(CountingWriter& w, const CVordaDoc& doc, const CharacterOrders& record, int p) {
  const PhaseAttachment& attachment = record.attachment[p];
  // The last phase gets no nested block, and the reader expects none there.
  const bool nestedAllowed = p < kPhaseCount - 1;
  switch (record.action[p]) {
    case 2:
    case 11:
    case 16:
      writePlan(w, attachment.list ? &*attachment.list : nullptr);
      break;
    case 3:
    case 4:
    case 7:
    case 8:
      writeNumberList(w, attachment.list);
      break;
    case 5:
      if (nestedAllowed) writeNestedBlock(w, doc, attachment);
      break;
    case 9:
    case 10: {
      // The spell, not the action alone, decides what follows; readPhase makes the same
      // distinction.
      const int spell = orderSpell(doc, record.action[p], record.target[p]);
      if (spell == kSpellIllusoryTerrain) {
        w.number(attachment.extra);
      } else if (spellBringsCharacter(spell) && nestedAllowed) {
        writeNestedBlock(w, doc, attachment);
      }
      break;
    }
    case 14:
      w.number(attachment.extra);
      break;
    default:
      break;
  }
}

// A phase comes out as "P3 : 7 12 255 " followed by its attachment. The blank before the colon
// comes from number(), and the reader skips to the colon.
void writeBlock(CountingWriter& w, const CVordaDoc& doc, const CharacterOrders& record) {
  w.text("AP: ");
  w.number(record.firstPhase);
  w.number(record.lastPhase);
  w.text("SP: ");
  writePlan(w, &record.specialPlan);
  const PhaseSpan span = activePhases(record);
  for (int p = span.first; p <= span.last; ++p) {
    // The reader passes over a line end before phase 2, so this break belongs to the layout and is
    // made whatever the column.
    if (p == 2) w.lineBreak();
    w.text("P");
    w.number(p);
    w.text(": ");
    w.number(record.action[p]);
    w.number(record.target[p]);
    w.number(record.detail[p]);
    writeAttachment(w, doc, record, p);
  }
  w.lineBreak();
}

void writeLine(std::string& out, std::string_view line) {
  out += line;
  out += kLineEnd;
}

// Writes nine lines: five of heading, one of kingdom values, then the skills, name and title. The
// reader skips the heading by count, so a line added there would shift everything after it.
void writeKingLines(std::string& out, const CVordaDoc& doc, int k, const std::string& titleName) {
  writeLine(out, "    This moves file contains the moves of your King and his characters.");
  writeLine(out, " It is read in by the game moderator's computer.  Don't alter anything!");
  writeLine(out, " If you have any comments, write them at the very bottom of this file.");
  writeLine(out, " ");
  writeLine(out,
            cformat(" Moves for %s's Kingdom (%s):", fileSafe(slotText(doc.charName[k])).c_str(), titleName.c_str()));
  // A gender that is a line end or end-of-file mark is written as a blank, as it would otherwise
  // break the line.
  const char gender = fileSafe(std::string_view(&doc.kingGender[k], 1))[0];
  writeLine(out, cformat(" %c %d %ld %ld %d %d %d %d", gender, kMovesFormatVersion,
                         static_cast<long>(static_cast<int32_t>(doc.treatMask[k])),
                         static_cast<long>(static_cast<int32_t>(doc.breakMask[k])), doc.kingHeaderValue5[k],
                         doc.kingHeaderValue6[k], doc.kingVote[k], doc.kingHeaderValue8[k]));
  std::string skills = " ";
  for (int j = 0; j < kSkillCount; ++j) skills += cformat("%d %d ", doc.charSkill[k][j], doc.charAptitude[k][j]);
  skills += cformat("%d", doc.charTemper[k]);
  writeLine(out, skills);
  writeLine(out, " " + fileSafe(slotText(doc.charName[k])));
  writeLine(out, " " + fileSafe(slotText(doc.kingTitle[k])));
}

}  // namespace

// Returns an empty text for a kingdom number outside the slots.
std::string movesFileText(const CVordaDoc& doc, int kingdom, const std::string& titleName) {
  std::string out;
  if (kingdom < 0 || kingdom >= kKingdomSlots) return out;
  writeKingLines(out, doc, kingdom, titleName);
  // This blank begins the first character's line; for later ones, and for the 255, the line break
  // ending the previous block has written it.
  out += ' ';
  CountingWriter writer(out);
  const int characters = std::min<int>(doc.maxCharacters, kCharacterSlots);
  for (int i = 0; i < characters; ++i) {
    if (kingdomOfCharacter(doc, i) != kingdom) continue;
    writeLine(out, cformat("%d -%s", i, fileSafe(slotText(doc.charName[i])).c_str()));
    // Puts the block at column 1, which is what the writer's count holds at this point, although
    // these lines bypass it.
    out += ' ';
    writeBlock(writer, doc, doc.charOrders[i]);
  }
  writeLine(out, "255");
  // Comments get no blank in front, so reading and saving them again does not shift them.
  for (const std::string& comment : doc.movesComments) writeLine(out, fileSafe(comment));
  return out;
}

std::optional<std::string> writeMovesFile(const CVordaDoc& doc, int kingdom, const std::string& path,
                                          const std::string& titleName) {
  return saveFileSafely(path, movesFileText(doc, kingdom, titleName));
}

}  // namespace vorda

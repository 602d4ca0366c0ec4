/*
 * Reads the text of a Moves file into the document: the kingdom's values, the king, the orders of
 * its characters and the closing comment lines. One token stream runs through every step and a
 * value is known only by its position, so even unwanted parts must be consumed exactly or all that
 * follows is misread. The file's version number, met early, decides where special plans stand and
 * how one older order is read. Character blocks recurse into nested records for orders that bring
 * in another character. A value the stream can't deliver leaves the document's field as it was,
 * and once all blocks are read the nested orders are placed in the document.
 */
#include "orders/moves_reader.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/vocabulary.h"
#include "orders/moves_tokens.h"
#include "orders/new_abilities_model.h"
#include "orders/order_operations.h"
#include "orders/order_spells.h"

namespace vorda {

namespace {

constexpr std::size_t kMaxLine = 254;
// Stands where a character number would and ends the character list.
constexpr int32_t kTerminator = 255;
// Lines of one or two characters among the comments are neither kept nor counted.
constexpr std::size_t kMinCommentLength = 3;

// Labelled blocks have a label to skip before each group of numbers; in unlabelled ones the reader
// skips to the line end before and after a group.
enum class Layout { Labelled, Unlabelled };
// Numbers is a bare list. In the two plan kinds some items carry an argument or a text, and
// SearchPlan also turns one item value into another.
enum class ListKind { Numbers, Plan, SearchPlan };

// Narrows by wrapping and never refuses a value: as a 32-bit mask -1 becomes all bits set, and a
// mask with its top bit set, which reads as a negative number, comes back intact.
template <typename T>
T wrapped(int32_t value) {
  return static_cast<T>(value);
}

class MovesReader {
 public:
  MovesReader(CVordaDoc& doc, int kingdom, std::string_view bytes, Host& host)
      : doc_(doc), kingdom_(kingdom), tokens_(bytes), host_(host) {}

  void readNormal();
  void readCarryOver();

 private:
  void skipLines(int count);
  void readKingdomValues();
  void readKingLines();
  void readCharacterList();
  void readCharacter(int32_t c);
  std::vector<std::string> readComments();

  void readBlockWithDetection(CharacterOrders& record, int character);
  void readBlock(CharacterOrders& record, int character, Layout layout, int depth);
  void readPhase(CharacterOrders& record, int p, Layout layout, int depth);
  void readNested(CharacterOrders& record, int p, Layout layout, int depth);
  void label(Layout layout);
  void endGroup(Layout layout);
  std::optional<OrderList> readList(Layout layout, ListKind kind);
  void readItemDetails(OrderItem& item, int32_t value, Layout layout, ListKind kind);
  std::string readSayText();

  bool specialPlanInBlock() const { return movesVersion_ >= 2; }

  CVordaDoc& doc_;
  // Indexes the document's kingdom arrays unchecked here; readMovesFile tests the range before it
  // builds a reader.
  int kingdom_;
  MovesTokens tokens_;
  Host& host_;
  // Stays 0, the oldest format, when the file gives no version. It must be read before the first
  // character block.
  int32_t movesVersion_ = 0;
  // The items of the list being read, moved into a list of their own number once it is read whole: a list grown
  // item by item would take an allocation at each doubling.
  OrderList listItems_;
  // Set when nesting past the limit ended the reading, so that readComments doesn't take the rest
  // of a damaged block for comments.
  bool stoppedDeep_ = false;
  // Set by readComments when it dropped lines; only readNormal acts on it.
  bool commentsCut_ = false;
};

void MovesReader::skipLines(int count) {
  for (int i = 0; i < count; ++i) tokens_.line(kMaxLine);
}

void MovesReader::readNormal() {
  skipLines(5);
  readKingdomValues();
  readKingLines();
  readCharacterList();
  doc_.movesComments = readComments();
  // Saving writes back only the comments kept: the rest of them would be lost.
  if (commentsCut_) doc_.movesFileUnread = cformat("it has more than %zu comment lines", kMaxMovesComments);
}

// Takes only the orders from the previous turn's file. The king's gender is read and dropped, and
// the masks, vote and king lines are skipped, so this turn's values in the document stay
// untouched.
void MovesReader::readCarryOver() {
  skipLines(5);
  tokens_.skipOne();
  tokens_.character();
  if (const auto version = tokens_.number()) movesVersion_ = *version;
  tokens_.skipToLineEnd();
  tokens_.skipOne();
  for (int i = 0; i < 3; ++i) {
    tokens_.skipToLineEnd();
    tokens_.skipOne();
  }
  readCharacterList();
  // Last turn's comments are shown, not kept: they were meant for last turn.
  readComments();
}

void MovesReader::readKingdomValues() {
  const int k = kingdom_;
  tokens_.skipOne();
  if (const auto gender = tokens_.character()) doc_.kingGender[k] = *gender;
  if (const auto version = tokens_.number()) movesVersion_ = *version;
  if (const auto treat = tokens_.number()) doc_.treatMask[k] = wrapped<uint32_t>(*treat);
  // The two numbers after the masks and the one after the vote are read only to keep the stream in
  // step.
  if (const auto breaks = tokens_.number()) doc_.breakMask[k] = wrapped<uint32_t>(*breaks);
  tokens_.number();
  tokens_.number();
  if (const auto vote = tokens_.number()) doc_.kingVote[k] = wrapped<int16_t>(*vote);
  tokens_.number();
}

void MovesReader::readKingLines() {
  const int k = kingdom_;
  tokens_.skipOne();
  // A total of 7 or more means the abilities are already set. The three lines skipped here are the
  // ones the code below would read: skills with temper, name, title.
  if (kingSkillTotal(doc_, k) >= 7) {
    for (int i = 0; i < 3; ++i) {
      tokens_.skipToLineEnd();
      tokens_.skipOne();
    }
    return;
  }
  // A king whose abilities are still to be set takes them, his name and title from the file.
  for (int j = 0; j < kSkillCount; ++j) {
    if (const auto skill = tokens_.number()) doc_.charSkill[k][j] = wrapped<uint8_t>(*skill);
    // A second number follows each skill and is dropped.
    tokens_.number();
  }
  // With the skills cut short there is nothing sound to check, so no warning is raised.
  if (tokens_.ended()) return;
  checkKingAbilities(doc_, k, host_);
  if (const auto temper = tokens_.number()) doc_.charTemper[k] = wrapped<int16_t>(*temper);
  tokens_.skipToLineEnd();
  tokens_.skipOne();
  for (auto* slot : {&doc_.charName[k], &doc_.kingTitle[k]}) {
    bool complete = false;
    const std::optional<std::string_view> text = tokens_.line(kMaxLine, &complete);
    tokens_.skipOne();
    // An empty or incomplete line keeps the name or title the document already has.
    if (text && complete && !text->empty()) setSlotText(*slot, *text);
  }
}

void MovesReader::readCharacterList() {
  std::optional<int32_t> c = tokens_.number();
  tokens_.skipToLineEnd();
  while (c && *c != kTerminator && !tokens_.ended()) {
    tokens_.skipOne();
    readCharacter(*c);
    c = tokens_.number();
    tokens_.skipToLineEnd();
    // A -1 in place of a character number marks an interlude in the list: it is skipped, and the
    // next number is taken as the character.
    if (c && *c == -1) {
      for (int i = 0; i < 3; ++i) tokens_.skipToLineEnd();
      tokens_.skipOne();
      c = tokens_.number();
      tokens_.skipToLineEnd();
    }
  }
}

void MovesReader::readCharacter(int32_t c) {
  // This entry holds no orders; its lines are passed over until one starts with M.
  if (c == 254) {
    for (std::optional<char> mark; !tokens_.ended() && mark != 'M';) {
      tokens_.skipToLineEnd();
      tokens_.skipOne();
      mark = tokens_.character();
    }
    tokens_.skipToLineEnd();
    return;
  }
  if (c == 250) {
    for (int i = 0; i < 4; ++i) tokens_.skipToLineEnd();
    return;
  }
  // The range test comes first because the number is straight from the file and indexes
  // charOrders.
  const bool ours = c >= 0 && c < kCharacterSlots && kingdomOfCharacter(doc_, c) == kingdom_;
  // Another kingdom's block is read in full, to stay in step, and then dropped.
  CharacterOrders discarded;
  CharacterOrders& record = ours ? doc_.charOrders[c] : discarded;
  // Before version 2 the special plan stands ahead of the block, always unlabelled; from version 2
  // on readBlock finds it after the phase range.
  if (!specialPlanInBlock()) record.specialPlan = readList(Layout::Unlabelled, ListKind::Plan).value_or(OrderList{});
  readBlockWithDetection(record, c);
}

// The first two characters of the block betray its layout: a P in second place, or a blank and
// then an A, means labels. They are consumed, so readBlock's first label call skips only what is
// left.
void MovesReader::readBlockWithDetection(CharacterOrders& record, int character) {
  const std::optional<char> x = tokens_.character();
  const std::optional<char> y = tokens_.character();
  const bool labelled = y == 'P' || (x == ' ' && y == 'A');
  readBlock(record, character, labelled ? Layout::Labelled : Layout::Unlabelled, 0);
}

void MovesReader::label(Layout layout) {
  if (layout == Layout::Labelled) {
    tokens_.skipLabel();
  } else {
    tokens_.skipToLineEnd();
  }
}

void MovesReader::endGroup(Layout layout) {
  if (layout == Layout::Unlabelled) tokens_.skipToLineEnd();
}

// Once a read has met the end of the file the block ends there: no later step of it changes the record.
void MovesReader::readBlock(CharacterOrders& record, int character, Layout layout, int depth) {
  if (tokens_.ended()) return;
  // A block replaces the record's orders whole, lists and nested records included.
  for (PhaseAttachment& attachment : record.attachment) attachment = PhaseAttachment{};
  label(layout);
  if (const auto first = tokens_.number()) record.firstPhase = wrapped<int8_t>(*first);
  if (const auto last = tokens_.number()) record.lastPhase = wrapped<int8_t>(*last);
  endGroup(layout);
  if (specialPlanInBlock()) {
    label(layout);
    // Leaving before the assignment keeps the record's former plan when the file ends here.
    if (tokens_.ended()) return;
    record.specialPlan = readList(layout, ListKind::Plan).value_or(OrderList{});
  }
  if (tokens_.ended()) return;
  // A negative first phase means the character doesn't act this turn: no phases follow in the file
  // and all are cleared.
  if (record.firstPhase < 0) {
    for (int p = 0; p < kPhaseCount; ++p) setNoOrder(record, p);
  } else {
    // Clears every action first, so phases outside the span, or not reached before the file ends,
    // hold no order.
    for (int p = 0; p < kPhaseCount; ++p) record.action[p] = kNoOrder;
    // The range comes unchecked from the file; the indexing below relies on activePhases for a
    // span within the record's phases.
    const PhaseSpan span = activePhases(record);
    for (int p = span.first; p <= span.last && !tokens_.ended(); ++p) readPhase(record, p, layout, depth);
    if (tokens_.ended()) return;
    // A character with a phase limit keeps no orders past it: with a limit of 2, phases 3 and 4
    // are cleared and lastPhase becomes 2.
    if (const std::optional<int> limit = phaseLimit(doc_, character)) {
      record.lastPhase = static_cast<int8_t>(*limit);
      for (int p = *limit + 1; p < kPhaseCount; ++p) setNoOrder(record, p);
    }
  }
  tokens_.skipToLineEnd();
  tokens_.skipOne();
}

void MovesReader::readPhase(CharacterOrders& record, int p, Layout layout, int depth) {
  // The labelled layout breaks the line before the third phase, so the stream has to step over it.
  if (layout == Layout::Labelled && p == 2) {
    tokens_.skipToLineEnd();
    tokens_.skipOne();
    if (tokens_.ended()) return;
  }
  PhaseAttachment& attachment = record.attachment[p];
  // 255 stands for no list; it remains if the file ends within the list.
  attachment.listKind = 255;
  label(layout);
  if (const auto action = tokens_.number()) record.action[p] = wrapped<int16_t>(*action);
  if (const auto target = tokens_.number()) record.target[p] = wrapped<int16_t>(*target);
  if (const auto detail = tokens_.number()) record.detail[p] = wrapped<int16_t>(*detail);
  endGroup(layout);
  if (tokens_.ended()) return;
  // A phase's list kind is set once its list (or value) is read whole.
  auto setListKind = [this, &attachment](uint8_t kind) {
    if (!tokens_.ended()) attachment.listKind = kind;
  };
  switch (record.action[p]) {
    case 2:
      attachment.list = readList(layout, ListKind::SearchPlan);
      setListKind(2);
      break;
    case 11:
    case 16:
      attachment.list = readList(layout, ListKind::Plan);
      setListKind(2);
      break;
    case 3:
      attachment.list = readList(layout, ListKind::Numbers);
      setListKind(1);
      break;
    case 4:
    case 7:
    case 8:
      // Files before version 17 knew only the garrison commander as the one who receives left armies.
      if (movesVersion_ <= 16 && record.action[p] == 7) record.detail[p] = 255;
      attachment.list = readList(layout, ListKind::Numbers);
      setListKind(0);
      break;
    case 5:
      readNested(record, p, layout, depth);
      break;
    case 9:
    case 10: {
      // The spell follows from the action and target just read, and decides whether a terrain, a
      // nested block or nothing comes next.
      const int spell = orderSpell(doc_, record.action[p], record.target[p]);
      if (spell == kSpellIllusoryTerrain) {
        if (const auto terrain = tokens_.number()) attachment.extra = wrapped<uint8_t>(*terrain);
        endGroup(layout);
        setListKind(3);
      } else if (spellBringsCharacter(spell)) {
        readNested(record, p, layout, depth);
      }
      break;
    }
    case 14:
      if (const auto gold = tokens_.number()) attachment.extra = wrapped<uint8_t>(*gold);
      if (layout == Layout::Unlabelled) {
        tokens_.skipToLineEnd();
        tokens_.skipOne();
      }
      setListKind(3);
      break;
    default:
      break;
  }
}

void MovesReader::readNested(CharacterOrders& record, int p, Layout layout, int depth) {
  record.attachment[p].listKind = 1;
  // In the last phase a character brought in has no phase left to act in, so no block follows.
  if (p >= kPhaseCount - 1) return;
  // No file this program writes nests deeper; a deeper block can only be damage, and ends the reading.
  if (depth + 1 > kMaxNestedDepth) {
    tokens_.stop();
    stoppedDeep_ = true;
    return;
  }
  record.attachment[p].nested = std::make_unique<CharacterOrders>();
  CharacterOrders& nested = *record.attachment[p].nested;
  if (!specialPlanInBlock()) nested.specialPlan = readList(Layout::Unlabelled, ListKind::Plan).value_or(OrderList{});
  // The order's target is the new character, whose own phase limit then applies to the nested
  // block.
  readBlock(nested, record.target[p], layout, depth + 1);
}

// Reads up to a -1 or the first missing number. An empty list comes back as none, which callers
// storing a special plan turn into an empty list.
std::optional<OrderList> MovesReader::readList(Layout layout, ListKind kind) {
  OrderList& list = listItems_;
  list.clear();
  std::optional<int32_t> previous;
  for (;;) {
    const std::optional<int32_t> value = tokens_.number();
    if (!value) break;
    if (*value == -1) {
      endGroup(layout);
      break;
    }
    // A run of 7s in a plan counts once: 7 7 3 7 is kept as 7 3 7.
    if (kind != ListKind::Numbers && *value == 7 && previous == 7) continue;
    previous = value;
    OrderItem scratch;
    // Items beyond kMaxListItems still have their details read, into scratch, so the stream stays
    // in step.
    const bool kept = list.size() < kMaxListItems;
    if (kept) list.push_back(OrderItem{wrapped<int16_t>(*value), 0, std::nullopt});
    OrderItem& item = kept ? list.back() : scratch;
    readItemDetails(item, *value, layout, kind);
    // A 0 item whose argument names no spell says nothing and is taken out again.
    if (kept && item.value == 0 && item.argument == kNoSpell) list.pop_back();
  }
  if (list.empty()) return std::nullopt;
  return OrderList(std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
}

// Consumes whatever follows an item's number: a text after 4, a second number after 0, 1 or 5. It
// tests the raw value, since item.value has been narrowed.
void MovesReader::readItemDetails(OrderItem& item, int32_t value, Layout layout, ListKind kind) {
  if (kind != ListKind::Numbers) {
    if (value == 4) {
      item.text = readSayText();
      return;
    }
    if (value == 0 || value == 1 || value == 5) {
      const auto argument = tokens_.number();
      if (!argument) return;
      item.argument = wrapped<int16_t>(*argument);
    }
    // In a search plan, 5 with argument 0 is stored as 13; with any other argument it stays 5.
    if (item.value == 5 && kind == ListKind::SearchPlan && item.argument == 0) item.value = 13;
  }
  endGroup(layout);
}

std::string MovesReader::readSayText() {
  tokens_.skipToLineEnd();
  tokens_.skipOne();
  std::string text;
  for (;;) {
    bool complete = false;
    const std::optional<std::string_view> line = tokens_.line(kMaxLine, &complete);
    tokens_.skipOne();
    // An empty line or a single blank closes the text; so does a line the file breaks off, whose
    // content is dropped.
    if (!line || !complete || line->empty() || *line == " ") break;
    // Lines past kMaxSayText are read but add nothing. The min keeps the unsigned subtraction from
    // going below zero.
    text.append(line->substr(0, kMaxSayText - std::min(kMaxSayText, text.size())));
  }
  return text;
}

// Keeps at most kMaxMovesComments lines and shows a screenful of them.
std::vector<std::string> MovesReader::readComments() {
  if (stoppedDeep_) return {};
  std::vector<std::string> comments;
  size_t count = 0;
  while (const std::optional<std::string_view> line = tokens_.line(kMaxLine)) {
    if (line->size() < kMinCommentLength) continue;
    ++count;
    if (comments.size() < kMaxMovesComments) comments.emplace_back(*line);
  }
  if (comments.empty()) return comments;
  // The count covers dropped lines too, so it exceeds the kept ones exactly when some were lost.
  commentsCut_ = count > comments.size();
  std::string message = cformat("Additional Comments from King #%u", static_cast<unsigned>(kingdom_));
  for (size_t i = 0; i < comments.size() && i < kCommentsShown; ++i) message += "\r\n" + comments[i];
  // Counts from the lines shown, not from those kept, so the number includes lines that were
  // dropped.
  if (count > kCommentsShown) message += cformat("\r\n... and %zu more lines", count - kCommentsShown);
  host_.tell(message);
  return comments;
}

}  // namespace

void readMovesFile(CVordaDoc& doc, int kingdom, std::string_view bytes, MovesReadMode mode, Host& host) {
  if (kingdom < 0 || kingdom >= kKingdomSlots) return;
  MovesReader reader(doc, kingdom, bytes, host);
  if (mode == MovesReadMode::Normal) {
    reader.readNormal();
  } else {
    reader.readCarryOver();
  }
  // Runs last, once every record has been read, in both modes.
  placeNestedOrders(doc);
}

void readMovesFile(CVordaDoc& doc, int kingdom, std::istream& in, MovesReadMode mode, Host& host) {
  // The reader works on a view, so the whole stream is first copied into a string that lives until
  // the call below returns.
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  readMovesFile(doc, kingdom, std::string_view(bytes), mode, host);
}

}  // namespace vorda

/*
 * Walks through the sections of an XK file in their fixed order and hands each decoded piece to an
 * XkSections object. The sections carry few markers, so the reader's position alone tells what
 * comes next: misjudging the width or presence of one field would shift everything after it.
 * decodeRecord delivers even a record the file cuts short, then lets PrematureEnd end the whole
 * decoding. The store functions at the end are the other half: handlers call them to copy parts of
 * such records into a document.
 */
#include "files/xk_sections.h"

#include <algorithm>

#include "core/cformat.h"
#include "core/document_queries.h"

namespace vorda {

namespace {

// No record in a list closed by this key can be numbered 254. 255 is an ordinary key there, read
// in full and dropped if it lies outside the tables.
constexpr uint8_t kEndKey = 254;
constexpr int kNameChars = 15;
constexpr int kProvinceNameChars = 30;
constexpr int kTreasureNameChars = 30;
constexpr int kDiscoveryNameChars = 40;

// Fills a record field by field. When the file ends inside it, what was read is handed over before the end
// goes on to end the decoding.
template <typename Record, typename Fill, typename HandOver>
void decodeRecord(Record& record, Fill fill, HandOver handOver) {
  // complete turns true only after the last field, so handlers can take it as proof that the fill
  // ran to its end. Without the rethrow the decoder would go on as if the next section followed.
  try {
    fill(record);
  } catch (const PrematureEnd&) {
    handOver(record);
    throw;
  }
  record.complete = true;
  handOver(record);
}

class XkDecoder {
 public:
  XkDecoder(ByteReader& in, const XkLayout& layout, XkSections& sections, Host& host)
      : in_(in), layout_(layout), sections_(sections), host_(host) {}

  void decode();

 private:
  void characterNames();
  void characterRecords();
  void fillCharacter(CharacterRecord& r);
  void locatedCharacters();
  void racesAndStatuses();
  void kingTexts();
  void provinces();
  void fillProvince(ProvinceRecord& r);
  void features();
  void treasures();
  void armies();
  void fillArmy(ArmyRecord& r);
  void discoveries();
  void kingdomValues();
  void tail();
  void heraldry(int16_t m);

  ByteReader& in_;
  const XkLayout& layout_;
  XkSections& sections_;
  Host& host_;
};

void XkDecoder::characterNames() {
  for (int k = 0; k < layout_.maxCharacters; ++k) sections_.characterName(k, in_.text(kNameChars));
}

// A record numbered beyond the tables is still read to its last field before being dropped, since
// the next key lies right behind it. The other keyed sections do the same.
void XkDecoder::characterRecords() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) {
    CharacterRecord record;
    record.k = k;
    decodeRecord(
        record, [this](CharacterRecord& r) { fillCharacter(r); },
        [this](const CharacterRecord& r) {
          if (r.k < kCharacterSlots) sections_.characterRecord(r);
        });
  }
}

void XkDecoder::fillCharacter(CharacterRecord& r) {
  r.auxKingdom = in_.byte();
  r.kingdom = in_.byte();
  r.skills = in_.bytes<16>();
  r.aptitudes = in_.bytes<16>();
  r.col = in_.byte();
  r.row = in_.byte();
  r.auxCol = in_.byte();
  r.auxRow = in_.byte();
  for (auto& word : r.words) word = in_.word();
  for (auto& byte : r.bytes) byte = in_.byte();
  r.temper = in_.widened();
  r.align = in_.widened();
  r.flags = in_.uword();
  for (auto& action : r.actions) action = in_.widened();
  for (auto& target : r.targets) target = in_.word();
  // Details are read differently in large games; the wrong choice would misplace the two phases
  // and all later records.
  for (auto& detail : r.details) detail = layout_.largeGame ? in_.word() : in_.widened();
  r.firstPhase = in_.byte();
  r.lastPhase = in_.byte();
}

void XkDecoder::locatedCharacters() {
  for (int k = in_.byte(); k != kEndKey; k = in_.byte()) {
    LocatedCharacter record;
    record.k = k;
    decodeRecord(
        record,
        [this](LocatedCharacter& r) {
          r.col = in_.byte();
          r.row = in_.byte();
        },
        [this](const LocatedCharacter& r) {
          if (r.k < kCharacterSlots) sections_.locatedCharacter(r);
        });
  }
}

// Both runs include maxCharacters itself, one more than there are names: 101 values each when it
// is 100. All races come before the first status.
void XkDecoder::racesAndStatuses() {
  for (int k = 0; k <= layout_.maxCharacters; ++k) sections_.race(k, in_.widened());
  for (int k = 0; k <= layout_.maxCharacters; ++k) sections_.status(k, in_.widened());
}

void XkDecoder::kingTexts() {
  const auto entries = static_cast<size_t>(layout_.kingdomEntries());
  auto rawNames = [this, entries] {
    std::vector<Name16> names(entries);
    in_.raw(names.data(), entries * sizeof(Name16));
    return names;
  };
  auto converted = [](std::vector<Name16> names) {
    for (Name16& slot : names) {
      convertPaddedName(reinterpret_cast<uint8_t*>(slot.data()), kNameChars);
      slot.back() = '\0';
    }
    return names;
  };
  KingTexts record;
  decodeRecord(
      record,
      [&](KingTexts& r) {
        // Filled locally and moved into the record only after the read succeeds, so a block cut
        // short stays absent instead of half filled.
        std::vector<char> genders(entries);
        in_.raw(genders.data(), entries);
        r.genders = std::move(genders);
        r.playerWord = in_.word();
        r.rawTitles = rawNames();
        r.rawSuffixes = rawNames();
        // Conversion waits until both raw blocks are in, and works on copies: storeKingTexts falls
        // back on the raw names when the file ends before this point.
        r.titles = converted(r.rawTitles);
        r.suffixes = converted(r.rawSuffixes);
      },
      [this](const KingTexts& r) { sections_.kingTexts(r); });
}

void XkDecoder::provinces() {
  for (int c = in_.byte(); c != kEndKey; c = in_.byte()) {
    ProvinceRecord record;
    record.col = c;
    // Read before decodeRecord takes over, so a file ending here delivers nothing: without a row
    // the record has no place on the map.
    record.row = in_.widened();
    decodeRecord(
        record, [this](ProvinceRecord& p) { fillProvince(p); },
        [this](const ProvinceRecord& p) {
          if (p.col < kColumns && p.row < kRows) sections_.province(p);
        });
  }
}

void XkDecoder::fillProvince(ProvinceRecord& p) {
  p.name = in_.text(kProvinceNameChars);
  p.terrain = in_.widened();
  p.race = in_.widened();
  p.word = in_.word();
  p.explored = in_.byte();
  p.mark = in_.byte();
  // The mark decides how long the record is. With file kingdom 3, a mark of 3 is followed by the
  // tax and army types, 255 by one owner byte, and 5 by nothing.
  if (*p.mark == layout_.fileKingdom) {
    p.markIsFileKingdom = true;
    p.tax = in_.byte();
    for (auto& type : p.armyTypes) type = in_.widened();
  } else if (*p.mark == 255) {
    p.seenOwner = in_.byte();
  }
}

void XkDecoder::features() {
  for (int f = in_.byte(); f != kEndKey; f = in_.byte()) {
    FeatureRecord record;
    record.f = f;
    decodeRecord(
        record,
        [this](FeatureRecord& r) {
          r.col = in_.byte();
          r.row = in_.byte();
          r.word1 = in_.word();
          r.monster = in_.widened();
          r.word2 = in_.widened();
          r.type = in_.widened();
        },
        [this](const FeatureRecord& r) {
          if (r.f < kFeatureSlots) sections_.feature(r);
        });
  }
  sections_.featuresEnd();
}

void XkDecoder::treasures() {
  // Files before version 13 end the list with 92; from 13 on 92 is a treasure number like any other.
  const int endKey = layout_.fileVersion < 13 ? 92 : kEndKey;
  for (int t = in_.byte(); t != endKey; t = in_.byte()) {
    TreasureRecord record;
    record.t = t;
    decodeRecord(
        record,
        [this](TreasureRecord& r) {
          r.type = in_.widened();
          // Type 69 is followed at once by the holder, type 70 by a value first.
          if (*r.type >= 70) r.value = in_.widened();
          r.holder = in_.word();
          r.name = in_.text(kTreasureNameChars);
        },
        [this](const TreasureRecord& r) {
          if (r.t < kTreasureSlots) sections_.treasure(r);
        });
  }
}

void XkDecoder::armies() {
  sections_.armiesBegin();
  // Army records carry no key: the number is the position, with a gap at 255, so a count of 300
  // reads 299 records. The count must already fit the document's tables.
  for (int a = 0; a < layout_.armyCount; ++a) {
    if (a == 255) continue;  // army 255 has no record
    ArmyRecord record;
    record.a = a;
    decodeRecord(
        record, [this](ArmyRecord& r) { fillArmy(r); }, [this](const ArmyRecord& r) { sections_.army(r); });
  }
  sections_.armiesEnd();
}

void XkDecoder::fillArmy(ArmyRecord& r) {
  r.race = in_.widened();
  r.type = in_.widened();
  r.quality = in_.widened();
  r.kind = in_.widened();
  r.mark = in_.byte();
  // An absent army's record ends with its mark. Returning normally still makes it complete, so
  // handlers must ask absent() as well.
  if (r.absent()) return;
  r.row = in_.byte();
  r.commander = in_.byte();
  r.secondKind = in_.widened();
}

void XkDecoder::discoveries() {
  for (int d = in_.byte(); d != kEndKey; d = in_.byte()) {
    // Read outside decodeRecord: a name cut short by the end of the file is not handed over.
    const std::string_view name = in_.text(kDiscoveryNameChars);
    if (d < kDiscoverySlots) sections_.discovery(d, name);
  }
}

void XkDecoder::kingdomValues() {
  KingdomValues record;
  decodeRecord(
      record,
      [this](KingdomValues& r) {
        r.byte1 = in_.byte();
        r.overdrawn = in_.byte();
        std::vector<uint8_t> groups(static_cast<size_t>(layout_.kingdomEntries()));
        in_.raw(groups.data(), groups.size());
        r.groups = std::move(groups);
        r.vote = in_.word();
        r.value8 = in_.word();
        r.value5 = in_.word();
        // The width is noted beside the value, because storeLowEnd must know how many bytes of the
        // member to replace.
        r.long1Bytes = layout_.largeGame ? 4 : 2;
        r.long1 = in_.littleEndian(static_cast<size_t>(r.long1Bytes));
        r.value6 = in_.word();
        r.treat = in_.uword();
        r.breaks = in_.uword();
      },
      [this](const KingdomValues& r) { sections_.kingdomValues(r); });
}

// The tail is optional: a file may end right after the end marker.
void XkDecoder::tail() {
  // Matches none of the markers tested below, so a file that ends here reaches heraldry with a
  // value that makes it read no record.
  int16_t m = 16001;
  if (!in_.atEnd()) {
    for (int c = layout_.minCol; c <= layout_.maxCol; ++c) {
      for (int r = layout_.minRow; r <= layout_.maxRow; ++r) {
        for (int i = 0; i < 2; ++i) sections_.tailArmyType(c, r, i, in_.widened());
      }
    }
    m = in_.word();
    if (m == 16004) {
      for (int k = in_.widened(); k != 255; k = in_.widened()) {
        const uint8_t kingdom = in_.byte();
        if (k < kCharacterSlots) sections_.allegiance(k, kingdom);
      }
    }
    // Without wholeTail the decoding ends here, and heraldryBegins is never called.
    if (!layout_.wholeTail) return;
    m = in_.word();
    // This block and the next are optional. When the marker is not the block's own, m passes
    // unchanged to the next test: 16006 goes straight to the skip of 15 times 30, or 450, bytes,
    // and 16007 on to heraldry.
    if (m == 16005) {
      std::array<std::array<uint8_t, 6>, kSkillCount> table{};
      in_.raw(table.data(), sizeof(table));
      sections_.levelAbilities(table);
      m = in_.word();
    }
    if (m == 16006) {
      for (int block = 0; block < 15; ++block) in_.skip(30);
      m = in_.word();
    }
  }
  if (layout_.wholeTail) heraldry(m);
}

// Begins the set even when no record follows. The loop ends at the first marker other than 16007
// or at a kingdom number not below the count, and nothing after that is read.
void XkDecoder::heraldry(int16_t m) {
  sections_.heraldryBegins();
  while (m == 16007) {
    const int kd = in_.widened();
    if (kd >= layout_.kingdomCount) break;
    HeraldryRecord record{};
    in_.raw(record.data(), record.size());
    convertPaddedName(record.data() + kHeraldryMottoOffset, 60);
    sections_.heraldry(kd, record);
    m = in_.word();
  }
}

void XkDecoder::decode() {
  characterNames();
  characterRecords();
  locatedCharacters();
  racesAndStatuses();
  kingTexts();
  provinces();
  features();
  treasures();
  armies();
  discoveries();
  kingdomValues();
  const int16_t marker = in_.word();
  // A wrong marker is only reported; the tail is read all the same.
  if (marker != 16001) host_.tell(cformat("Grr != %d", marker));
  tail();
}

// The low `bytes` bytes of the member take the value; the bytes above them keep theirs.
template <typename Member>
void storeLowEnd(Member& member, uint32_t value, int bytes) {
  // Two bytes of 0xABCD put into 0x12345678 give 0x1234ABCD. Four bytes need their own case, as
  // shifting a 32-bit value by 32 is undefined.
  const uint32_t mask = bytes >= 4 ? 0xFFFFFFFFu : (uint32_t{1} << (8 * bytes)) - 1;
  member = static_cast<Member>((static_cast<uint32_t>(member) & ~mask) | (value & mask));
}

}  // namespace

// The sizes come from the document, so its header and maxCharacters must be set first. Kingdom,
// version and army count are passed separately, so they can differ from the document's.
XkLayout xkLayout(const CVordaDoc& doc, int fileKingdom, int16_t fileVersion, int armyCount) {
  XkLayout layout;
  layout.largeGame = doc.isLargeGame();
  layout.maxCharacters = doc.maxCharacters;
  layout.fileKingdom = fileKingdom;
  layout.fileVersion = fileVersion;
  layout.armyCount = armyCount;
  layout.minCol = doc.minCol();
  layout.maxCol = doc.maxCol();
  layout.minRow = doc.minRow();
  layout.maxRow = doc.maxRow();
  layout.kingdomCount = doc.kingdomCount();
  return layout;
}

void decodeXkSections(ByteReader& in, const XkLayout& layout, XkSections& sections, Host& host) {
  XkDecoder(in, layout, sections, host).decode();
}

void storeKingTexts(CVordaDoc& doc, const KingTexts& texts) {
  std::copy(texts.genders.begin(), texts.genders.end(), doc.kingGender.begin());
  // A file that ends before the titles are converted leaves them as the file holds them, each still ending in NUL.
  auto storeNames = [](std::array<Name16, kKingdomSlots>& slots, const std::vector<Name16>& names) {
    std::copy(names.begin(), names.end(), slots.begin());
    for (size_t kd = 0; kd < names.size(); ++kd) slots[kd].back() = '\0';
  };
  storeNames(doc.kingTitle, texts.complete ? texts.titles : texts.rawTitles);
  storeNames(doc.kingSuffix, texts.complete ? texts.suffixes : texts.rawSuffixes);
}

void storeCharacterWordsAndBytes(CVordaDoc& doc, const CharacterRecord& record) {
  const int k = record.k;
  store(doc.charWord1[k], record.words[0]);
  store(doc.charWord2[k], record.words[1]);
  store(doc.charWord3[k], record.words[2]);
  for (size_t i = 0; i < record.bytes.size(); ++i) store(doc.charBytes[i][k], record.bytes[i]);
}

void storeProvinceDescription(CVordaDoc& doc, const ProvinceRecord& record) {
  const int c = record.col;
  const int r = record.row;
  if (record.name) setSlotText(doc.provinceName[c][r], *record.name);
  store(doc.provinceTerrain[c][r], record.terrain);
  store(doc.provinceRace[c][r], record.race);
  store(doc.provinceWord[c][r], record.word);
}

void storeFeature(CVordaDoc& doc, const FeatureRecord& record) {
  const int f = record.f;
  doc.featureKnown[f] = 1;
  store(doc.featureCol[f], record.col);
  store(doc.featureRow[f], record.row);
  store(doc.featureWord1[f], record.word1);
  store(doc.featureMonster[f], record.monster);
  store(doc.featureWord2[f], record.word2);
  store(doc.featureType[f], record.type);
}

void storeArmy(CVordaDoc& doc, const ArmyRecord& record) {
  const int a = record.a;
  store(doc.armyRace[a], record.race);
  store(doc.armyType[a], record.type);
  // Has to follow the store of the type, because it is given only the document and the army's
  // number.
  if (record.type) deriveArmyClass(doc, a);
  store(doc.armyQuality[a], record.quality);
  store(doc.armyKind[a], record.kind);
  if (record.absent()) {
    doc.armyQuality[a] = 0;
    doc.armyCommander[a] = 254;
    doc.armyKind[a] = 1;
    doc.armyCol[a] = doc.armyRow[a] = 0;
    return;
  }
  // For an army that is present the mark is its column, and secondKind takes the place of the kind
  // stored above.
  store(doc.armyCol[a], record.mark);
  store(doc.armyRow[a], record.row);
  store(doc.armyCommander[a], record.commander);
  store(doc.armyKind[a], record.secondKind);
}

void storeDiscovery(CVordaDoc& doc, int d, std::string_view name, int kingdom) {
  setSlotText(doc.discoveryName[d], name);
  // Adds one bit and keeps the others, so calls for several kingdoms add up.
  doc.discoveryKnownBy[d] |= kingdomBit(kingdom);
}

void storeKingdomValues(CVordaDoc& doc, int kingdom, const KingdomValues& values) {
  if (kingdom < 0 || kingdom >= kKingdomSlots) return;
  const auto kd = static_cast<size_t>(kingdom);
  store(doc.kingdomByte1[kd], values.byte1);
  store(doc.kingdomOverdrawn[kd], values.overdrawn);
  store(doc.kingVote[kd], values.vote);
  store(doc.kingHeaderValue8[kd], values.value8);
  store(doc.kingHeaderValue5[kd], values.value5);
  if (values.long1) storeLowEnd(doc.kingdomLong1[kd], *values.long1, values.long1Bytes);
  store(doc.kingHeaderValue6[kd], values.value6);
  // Only the low two bytes of each mask are replaced. A treat value outlasts the reset below only
  // when the file ends before the break field has been read.
  if (values.treat) storeLowEnd(doc.treatMask[kd], *values.treat, 2);
  if (values.breaks) storeLowEnd(doc.breakMask[kd], *values.breaks, 2);
  // The treat and break fields are consumed; the kingdom's own orders start empty.
  if (values.complete) doc.treatMask[kd] = doc.breakMask[kd] = 0;
}

}  // namespace vorda

/*
 * Turns a battle set-up and its two army lists into a flat byte string and back, and moves those
 * bytes to and from disk. Writing appends words and texts to one string, which is then handed to
 * the safe save. Reading runs a cursor over the bytes, checks the head first, then fills copies
 * that replace the caller's objects only once the body has been accepted. Both directions take the
 * set-up fields from the same ordered table, so writer and reader can't disagree about their
 * places.
 */
#include "battle/battle_file.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "battle/battle_tables.h"
#include "core/file_reading.h"
#include "core/safe_save.h"

namespace vorda {

namespace {

constexpr int16_t kFormatWord1 = 1;
constexpr int16_t kFormatWord2 = 4096;
constexpr std::string_view kEndMarker = "OSIR";
constexpr int kMaxSpellLevel = 9;
constexpr uint8_t kLongTextMark = 255;
// No battle file reaches this size: two texts of at most 65535 characters and two full lists.
constexpr size_t kMaxFileSize = size_t{1} << 18;

// Low byte first, whatever the machine's own byte order: 4096 goes out as 00 10. The unsigned cast
// keeps the bit pattern of negative values, so -1 becomes FF FF.
void putWord(std::string& out, int v) {
  const auto u = static_cast<uint16_t>(v);
  out += static_cast<char>(u & 0xFF);
  out += static_cast<char>(u >> 8);
}

// Lengths up to 254 take one byte; 255 is the mark that a length word follows. A text of 300
// characters therefore starts FF 2C 01, and an empty one is a single zero byte. Characters beyond
// 65535 are dropped, as the length word can't count them.
void putText(std::string& out, const std::string& text) {
  const size_t n = std::min<size_t>(text.size(), 0xFFFF);
  if (n < kLongTextMark) {
    out += static_cast<char>(n);
  } else {
    out += static_cast<char>(kLongTextMark);
    putWord(out, static_cast<int>(n));
  }
  out.append(text, 0, n);
}

void putList(std::string& out, const BattleArmyList& list) {
  // The clamped count is both written and used as the loop bound, so the stored number matches the
  // entries that follow and the index stays inside the array.
  const int count = std::clamp<int>(list.count, 0, kMaxBattleArmies);
  putWord(out, count);
  for (int i = 0; i < count; ++i) {
    const CBattleArmy& a = list.entries[static_cast<size_t>(i)];
    putWord(out, a.race);
    putWord(out, a.type);
    putWord(out, a.quality);
    putWord(out, a.fanatical);
  }
}

// The 28 set-up words in file order.
std::array<int16_t*, 28> setupWords(CBattleSetup& s) {
  // The pointers lead into the caller's set-up and are good only while it lives. The order is the
  // file layout and isn't regular: the alignments, for one, come defender first. Moving an entry
  // would make existing files load into the wrong fields.
  BattleSide& a = s.attacker;
  BattleSide& d = s.defender;
  return {&s.provinceCol,
          &s.provinceRow,
          &s.frontMin,
          &s.frontMax,
          &a.leaderRace,
          &d.leaderRace,
          &a.exploration,
          &d.exploration,
          &a.fanaticalFrontUnit,
          &d.fanaticalFrontUnit,
          &a.homeProvince,
          &d.homeProvince,
          &s.duelChance,
          &a.oratory,
          &d.oratory,
          &a.phantasmChance,
          &a.spellLevel,
          &d.phantasmChance,
          &d.spellLevel,
          &s.attackerDuelVictory,
          &d.alignment,
          &a.alignment,
          &a.tana,
          &d.tana,
          &s.terrain,
          reinterpret_cast<int16_t*>(&s.provinceNumber),
          &a.dr,
          &d.dr};
}

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  bool word(int16_t& v) {
    // The position never passes the end, so this unsigned subtraction can't wrap around.
    if (bytes_.size() - pos_ < 2) return false;
    const auto lo = static_cast<uint8_t>(bytes_[pos_]);
    const auto hi = static_cast<uint8_t>(bytes_[pos_ + 1]);
    v = static_cast<int16_t>(static_cast<uint16_t>(lo | (hi << 8)));
    pos_ += 2;
    return true;
  }

  bool text(std::string& t) {
    if (pos_ >= bytes_.size()) return false;
    size_t n = static_cast<uint8_t>(bytes_[pos_++]);
    if (n == kLongTextMark) {
      int16_t length = 0;
      if (!word(length)) return false;
      // Going through unsigned restores lengths above 32767: 40000 is read as -25536 and becomes
      // 40000 again.
      n = static_cast<uint16_t>(length);
    }
    if (bytes_.size() - pos_ < n) return false;
    t.assign(bytes_.substr(pos_, n));
    pos_ += n;
    return true;
  }

 private:
  // Only a view: the bytes must outlive the reader.
  std::string_view bytes_;
  size_t pos_ = 0;
};

bool readList(ByteReader& in, BattleArmyList& list) {
  int16_t count = 0;
  if (!in.word(count) || count < 0 || count > kMaxBattleArmies) return false;
  for (int i = 0; i < count; ++i) {
    CBattleArmy& a = list.entries[static_cast<size_t>(i)];
    if (!in.word(a.race) || !in.word(a.type) || !in.word(a.quality) || !in.word(a.fanatical)) return false;
    if (a.race < 0 || a.race >= kRaceCount || a.type < 0 || a.type >= kArmyTypeCount || a.quality < 0 ||
        a.quality >= kBattleQualityCount) {
      return false;
    }
  }
  // Set last, after each entry has passed. Entries beyond the count keep their former contents.
  list.count = count;
  return true;
}

// Reads everything after the game number into the copies; false when the file is short or an entry is bad.
bool readBody(ByteReader& in, CBattleSetup& setup, BattleArmyList& attackers, BattleArmyList& defenders) {
  if (!in.text(setup.attacker.commander) || !in.text(setup.defender.commander)) return false;
  for (int16_t* field : setupWords(setup)) {
    if (!in.word(*field)) return false;
  }
  // Unlike a bad army code, a spell level out of range doesn't refuse the file: 12 becomes 9 and
  // -1 becomes 0.
  setup.attacker.spellLevel = std::clamp<int16_t>(setup.attacker.spellLevel, 0, kMaxSpellLevel);
  setup.defender.spellLevel = std::clamp<int16_t>(setup.defender.spellLevel, 0, kMaxSpellLevel);
  return readList(in, attackers) && readList(in, defenders);
}

}  // namespace

std::string battleFileBytes(const CBattleSetup& setup, const BattleArmyList& attackers, const BattleArmyList& defenders,
                            int16_t gameNumber) {
  std::string out;
  putWord(out, kFormatWord1);
  putWord(out, kFormatWord2);
  putWord(out, gameNumber);
  putText(out, setup.attacker.commander);
  putText(out, setup.defender.commander);
  // The field table hands out writable pointers, which a const set-up can't give.
  CBattleSetup copy = setup;
  for (const int16_t* field : setupWords(copy)) putWord(out, *field);
  putList(out, attackers);
  putList(out, defenders);
  out += kEndMarker;
  return out;
}

bool saveBattleFile(const std::string& path, const CBattleSetup& setup, const BattleArmyList& attackers,
                    const BattleArmyList& defenders, int16_t gameNumber, Host& host) {
  const std::optional<std::string> failure =
      saveFileSafely(path, battleFileBytes(setup, attackers, defenders, gameNumber));
  if (!failure) return true;
  host.tell(std::string(kBattleFileCantWrite) + "\r\n" + *failure);
  return false;
}

bool readBattleFile(std::string_view bytes, int16_t gameNumber, CBattleSetup& setup, BattleArmyList& attackers,
                    BattleArmyList& defenders, Host& host) {
  ByteReader in(bytes);
  int16_t format1 = 0;
  int16_t format2 = 0;
  // Checked before the game number, so that a foreign file is reported as a wrong format and not
  // as another game's.
  if (!in.word(format1) || !in.word(format2) || format1 != kFormatWord1 || format2 != kFormatWord2) {
    host.tell(kBattleFileWrongFormat);
    return false;
  }
  int16_t fileGame = 0;
  if (!in.word(fileGame)) {
    host.tell(kBattleFileWrongFormat);
    return false;
  }
  if (fileGame != gameNumber) {
    host.tell(kBattleFileOtherGame);
    return false;
  }
  // The copies start from the current values, so whatever the file doesn't store survives the
  // load.
  CBattleSetup newSetup = setup;
  BattleArmyList newAttackers = attackers;
  BattleArmyList newDefenders = defenders;
  if (!readBody(in, newSetup, newAttackers, newDefenders)) {
    host.tell(kBattleFileWrongFormat);
    return false;
  }
  setup = newSetup;
  attackers = newAttackers;
  defenders = newDefenders;
  return true;
}

bool loadBattleFile(const std::string& path, int16_t gameNumber, CBattleSetup& setup, BattleArmyList& attackers,
                    BattleArmyList& defenders, Host& host) {
  const FileReadResult read = readFileContents(path, kMaxFileSize);
  if (!read.contents) {
    host.tell(std::string(kBattleFileCantOpen) + "\r\n" + read.reason);
    return false;
  }
  // The view points into the local read result, which lives until this call returns.
  return readBattleFile(read.contents->bytes.view(), gameNumber, setup, attackers, defenders, host);
}

}  // namespace vorda

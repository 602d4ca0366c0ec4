#include "files/aux_file.h"

#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/file_reading.h"
#include "core/message_paths.h"
#include "core/safe_save.h"
#include "core/text_compare.h"
#include "core/text_lines.h"
#include "core/vocabulary.h"

namespace vorda {

GameFileName auxFileName(const std::string& turnPath, int gameNumber) {
  GameFileName aux = splitGameFileName(turnPath);
  aux.name = cformat("AK%d", gameNumber);
  aux.extension = ".AUX";
  return aux;
}

namespace {

constexpr size_t kMaxLine = 1023;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number read the way C's %d reads it: white space, a sign, digits; whatever follows is ignored. Values beyond
// the int range are held at its ends.
std::optional<int> readNumber(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
  const bool negative = i < text.size() && text[i] == '-';
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
  if (i == text.size() || !isDigit(text[i])) return std::nullopt;
  long long value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i) {
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

template <size_t N, size_t M>
std::optional<int> findName(std::string_view field, int count, const char* const (&first)[N],
                            const char* const (&second)[M], const char* const (&third)[M]) {
  static_assert(N == M);
  for (int i = 0; i < count; ++i) {
    if (equalsIgnoringCase(field, first[i]) || equalsIgnoringCase(field, second[i]) ||
        equalsIgnoringCase(field, third[i])) {
      return i;
    }
  }
  return std::nullopt;
}

std::optional<int> terrainNamed(std::string_view field) {
  for (int t = 0; t <= 5; ++t) {
    if (equalsIgnoringCase(field, terrainName[t])) return t;
  }
  return std::nullopt;
}

// A tax level word, or an exact tax as a number; nothing for anything else.
std::optional<int8_t> taxFrom(std::string_view field) {
  if (equalsIgnoringCase(field, "Poor")) return 1;
  if (equalsIgnoringCase(field, "Prosp")) return 3;
  if (equalsIgnoringCase(field, "Rich")) return 7;
  if (field.empty() || !isDigit(field[0])) return std::nullopt;
  return static_cast<int8_t>(-static_cast<long long>(*readNumber(field)) - 1);
}

// Applies the fields of one province's line after its number, field 2 onwards.
class ProvinceLine {
 public:
  ProvinceLine(CVordaDoc& doc, int c, int r) : doc_(doc), c_(c), r_(r) {}

  void apply(int fieldNumber, std::string_view field);

 private:
  bool explored() const { return doc_.provinceExplored[c_][r_] != 0; }

  CVordaDoc& doc_;
  int c_;
  int r_;
};

void ProvinceLine::apply(int fieldNumber, std::string_view field) {
  switch (fieldNumber) {
    case 2:
      if (!explored()) setSlotText(doc_.provinceName[c_][r_], field.substr(0, 30));
      break;
    case 3:
      if (const auto terrain = terrainNamed(field); terrain && !explored()) doc_.provinceTerrain[c_][r_] = *terrain;
      break;
    case 4:
      if (const auto race = findName(field, 13, racePlural, raceName, raceAbbrev); race && !explored()) {
        doc_.provinceRace[c_][r_] = static_cast<int16_t>(*race);
      }
      break;
    case 5:
      if (!field.empty() && isDigit(field[0]) && doc_.provinceOwner[c_][r_] == kUnknownOwner) {
        doc_.provinceOwner[c_][r_] = static_cast<uint8_t>(*readNumber(field));
      }
      break;
    case 6:
      if (const auto tax = taxFrom(field)) doc_.provinceTax[c_][r_] = *tax;
      break;
    case 7:
    case 8:
      if (const auto type = findName(field, 21, armyTypeShort, armyTypeName, armyTypeCode); type && !explored()) {
        doc_.provinceArmyType[c_][r_][fieldNumber - 7] = static_cast<int16_t>(*type);
      }
      break;
    default:
      break;
  }
}

void readLine(CVordaDoc& doc, std::string_view line) {
  const size_t comma = line.find(',');
  if (comma == std::string_view::npos) return;
  const std::optional<int> number = readNumber(line.substr(0, comma));
  if (!number) return;
  const int c = *number / 100 - 1;
  const int r = *number % 100 - 1;
  // The player's own provinces are always current in his own turn file.
  if (!isOnMap(doc, c, r) || doc.provinceOwner[c][r] == static_cast<uint8_t>(doc.playerKingdom)) return;
  ProvinceLine province(doc, c, r);
  std::string_view rest = line.substr(comma + 1);
  for (int fieldNumber = 2; fieldNumber <= 8; ++fieldNumber) {
    const size_t end = rest.find(',');
    province.apply(fieldNumber, rest.substr(0, end));
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

bool readAuxInfo(CVordaDoc& doc, std::istream& in) {
  TextLineReader lines(in);
  std::string line;
  while (lines.next(line, kMaxLine)) readLine(doc, line);
  doc.auxLoaded = 1;
  return true;
}

bool mergeAuxInfo(CVordaDoc& doc, Host& host) {
  const GameFileName name = auxFileName(doc.pathName, doc.gameNumber());
  return mergeAuxInfoFrom(doc, findGameFile(name).value_or(name.path()), host);
}

bool mergeAuxInfoFrom(CVordaDoc& doc, const std::string& path, Host& host) {
  FileReadResult read = readFileContents(path);
  if (!read.contents) {
    host.tell(cformat("Unable to open auxilliary info file %s\r\n%s", messagePath(path).c_str(), read.reason.c_str()));
    return false;
  }
  doc.history.record("Merge Aux Info", ChangeKind::Knowledge);
  std::istringstream in(std::string(read.contents->bytes.view()));
  readAuxInfo(doc, in);
  doc.history.commit();
  doc.updateAllViews(kHintTurn);
  return true;
}

namespace {

constexpr const char* kLineEnd = "\r\n";

// The file has no quoting: a comma or a line end inside a name would split the line, and a Ctrl-Z would end the
// file for every reader of it.
std::string fieldText(std::string text) {
  for (char& c : text) {
    if (c == ',' || c == '\r' || c == '\n' || c == '\x1a') c = ' ';
  }
  return text;
}

// An exact tax as its number, the player's own tax as its number, anyone else's tax level as its word. Levels
// above 10 have no word and are left empty.
std::string taxField(const CVordaDoc& doc, int c, int r) {
  const int tax = static_cast<int8_t>(doc.provinceTax[c][r]);
  if (tax < 0) return cformat("%d", -tax - 1);
  if (doc.provinceOwner[c][r] == static_cast<uint8_t>(doc.playerKingdom)) return cformat("%d", tax);
  return tableText(taxLevelName, tax);
}

bool isWrittenArmyType(int type) { return type >= 0 && type <= 20 && type != 15; }

// Each army type field is written with its comma only when the type is known. A known second type after an
// unknown first one keeps the first field (empty, which reads back as None), so the second stays second.
std::string armyTypeFields(const std::array<int16_t, 2>& types) {
  std::string fields;
  if (isWrittenArmyType(types[0]) || isWrittenArmyType(types[1])) {
    fields += ",";
    if (isWrittenArmyType(types[0])) fields += armyTypeCode[types[0]];
  }
  if (isWrittenArmyType(types[1])) fields += cformat(",%s", armyTypeCode[types[1]]);
  return fields;
}

void writeProvince(const CVordaDoc& doc, int c, int r, std::ostream& out) {
  const std::string name = fieldText(slotText(doc.provinceName[c][r]));
  std::string line = cformat("%02d%02d,%s,", c + 1, r + 1, name.c_str());
  line += cformat("%s,", tableText(terrainName, doc.provinceTerrain[c][r]));
  line += cformat("%s,", tableText(raceAbbrev, doc.provinceRace[c][r]));
  const int owner = doc.provinceOwner[c][r];
  line += owner >= kUnknownOwner ? std::string(",") : cformat("%d,", owner);
  line += taxField(doc, c, r);
  line += armyTypeFields(doc.provinceArmyType[c][r]);
  out << line << kLineEnd;
}

// Merges the file about to be replaced when the document has not read it, so that the provinces known only from it
// are kept; false when the save must not go on (the player cancelled, or the file could not be read).
bool mergeBeforeReplacing(CVordaDoc& doc, const GameFileName& name, AuxSaveMerge merge, Host& host) {
  const std::optional<std::string> existing = findGameFile(name);
  if (!existing || doc.auxLoaded != 0 || merge == AuxSaveMerge::Replace) return true;
  if (merge == AuxSaveMerge::Ask) {
    const MessageAnswer answer = host.messageBox(cformat("Merge %s before saving?", messagePath(*existing).c_str()),
                                                 kAppCaption, MessageIcon::Question, MessageButtons::YesNoCancel);
    if (answer == MessageAnswer::Cancel) return false;
    if (answer == MessageAnswer::No) return true;
  }
  return mergeAuxInfoFrom(doc, *existing, host);
}

}  // namespace

void writeAuxInfo(const CVordaDoc& doc, std::ostream& out) {
  out << kAuxHeaderLine << kLineEnd;
  for (int r = doc.minRow(); r <= doc.maxRow(); ++r) {
    for (int c = doc.minCol(); c <= doc.maxCol(); ++c) {
      if (slotText(doc.provinceName[c][r]) != "?Province?") writeProvince(doc, c, r, out);
    }
  }
}

bool saveAuxInfo(CVordaDoc& doc, Host& host, AuxSaveMerge merge) {
  const GameFileName name = auxFileName(doc.pathName, doc.gameNumber());
  if (!mergeBeforeReplacing(doc, name, merge, host)) return false;
  const std::string path = gameFilePathForWriting(name);
  std::ostringstream text;
  writeAuxInfo(doc, text);
  if (const std::optional<std::string> failure = saveFileSafely(path, text.str())) {
    host.tell(cformat("The auxiliary file %s could not be written: %s", messagePath(path).c_str(), failure->c_str()));
    return false;
  }
  return true;
}

}  // namespace vorda

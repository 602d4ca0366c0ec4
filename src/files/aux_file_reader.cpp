/*
 * Turns the text of an auxiliary file into province fields of the document. mergeAuxInfo derives
 * the path and hands it to mergeAuxInfoFrom, which reads the file before it opens a history step,
 * so a failed read leaves no step behind. readAuxInfo then goes through the lines: readLine finds
 * the province and cuts the fields, and ProvinceLine decides field by field what may be stored.
 * readAuxInfo itself neither records history nor tells the views, so a caller that uses it
 * directly must do both.
 */
#include "files/aux_file_reader.h"

#include <climits>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "core/cformat.h"
#include "core/document_queries.h"
#include "core/file_reading.h"
#include "core/message_paths.h"
#include "core/text_compare.h"
#include "core/text_lines.h"
#include "core/vocabulary.h"
#include "files/aux_file_name.h"

namespace vorda {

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
    // Digits are dropped once the value has passed INT_MAX. That keeps the long long from
    // overflowing, and the value is still large enough for the clamps below to act.
    if (value <= INT_MAX) value = value * 10 + (text[i] - '0');
  }
  if (negative) value = -value;
  if (value > INT_MAX) return INT_MAX;
  if (value < INT_MIN) return INT_MIN;
  return static_cast<int>(value);
}

// The result is the index shared by the three tables, whichever spelling matched; the lowest index
// wins. The second and third table share M, so the assertion makes all three equally long; count
// must stay within that length.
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
  // An exact tax n is stored as -n - 1, so 0 becomes -1 and 12 becomes -13. Being negative keeps
  // it apart from the levels 1, 3 and 7 above, and taxField in the writer turns it back.
  // readNumber cannot come back empty here because the first character is a digit.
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
      // Fills in only an owner still unknown. The writer leaves this field empty for an unknown
      // owner, and an empty field changes nothing.
      if (!field.empty() && isDigit(field[0]) && doc_.provinceOwner[c_][r_] == kUnknownOwner) {
        doc_.provinceOwner[c_][r_] = static_cast<uint8_t>(*readNumber(field));
      }
      break;
    case 6:
      // Unlike the other fields, the tax is taken even for an explored province; an empty or
      // unreadable field leaves it as it was.
      if (const auto tax = taxFrom(field)) doc_.provinceTax[c_][r_] = *tax;
      break;
    case 7:
    case 8:
      if (const auto type = findName(field, 21, armyTypeShort, armyTypeName, armyTypeCode); type && !explored()) {
        // Field 7 goes to slot 0 and field 8 to slot 1.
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
  // The header line starts with "#", so it gives no number and is passed over here.
  const std::optional<int> number = readNumber(line.substr(0, comma));
  if (!number) return;
  // The number is column then row, two digits each and counted from 1: 0312 gives c = 2 and r =
  // 11. A number such as 0 gives -1 for both, so isOnMap has to be asked before the arrays are
  // indexed.
  const int c = *number / 100 - 1;
  const int r = *number % 100 - 1;
  // The player's own provinces are always current in his own turn file.
  if (!isOnMap(doc, c, r) || doc.provinceOwner[c][r] == static_cast<uint8_t>(doc.playerKingdom)) return;
  ProvinceLine province(doc, c, r);
  std::string_view rest = line.substr(comma + 1);
  for (int fieldNumber = 2; fieldNumber <= 8; ++fieldNumber) {
    const size_t end = rest.find(',');
    province.apply(fieldNumber, rest.substr(0, end));
    // A line may stop early, as the writer omits unknown army types; the fields it lacks stay
    // untouched. Anything after field 8 is ignored.
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
}

}  // namespace

bool readAuxInfo(CVordaDoc& doc, std::istream& in) {
  TextLineReader lines(in);
  std::string line;
  while (lines.next(line, kMaxLine)) readLine(doc, line);
  // Set even when the stream held no usable line. saveAuxInfo and the batch merge read it to
  // decide whether the file still needs merging.
  doc.auxLoaded = 1;
  return true;
}

bool mergeAuxInfo(CVordaDoc& doc, Host& host) {
  const GameFileName name = auxFileName(doc.pathName, doc.gameNumber());
  // Without a match on disk the derived upper-case path is tried anyway, so that the failure
  // message can name it.
  return mergeAuxInfoFrom(doc, findGameFile(name).value_or(name.path()), host);
}

bool mergeAuxInfoFrom(CVordaDoc& doc, const std::string& path, Host& host) {
  FileReadResult read = readFileContents(path);
  if (!read.contents) {
    host.tell(cformat("Unable to open auxilliary info file %s\r\n%s", messagePath(path).c_str(), read.reason.c_str()));
    return false;
  }
  // The step must be open before the first province changes and committed before the views are
  // told.
  doc.history.record("Merge Aux Info", ChangeKind::Knowledge);
  std::istringstream in(std::move(read.contents->bytes));
  readAuxInfo(doc, in);
  doc.history.commit();
  doc.updateAllViews(kHintTurn);
  return true;
}

}  // namespace vorda

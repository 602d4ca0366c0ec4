#include "files/aux_file_writer.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>

#include "core/cformat.h"
#include "core/vocabulary.h"
#include "files/aux_file_name.h"

namespace vorda {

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
  const int tax = doc.provinceTax[c][r];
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
  line += owner >= 254 ? std::string(",") : cformat("%d,", owner);
  line += taxField(doc, c, r);
  line += armyTypeFields(doc.provinceArmyType[c][r]);
  out << line << kLineEnd;
}

std::string failureReason(std::error_code error) {
  return error ? error.message() : std::string(std::strerror(errno != 0 ? errno : EIO));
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

bool saveAuxInfo(const CVordaDoc& doc, Host& host) {
  namespace fs = std::filesystem;
  const std::string path = gameFilePathForWriting(auxFileName(doc.pathName, doc.gameNumber()));
  const std::string temporary = path + ".tmp";
  std::error_code error;
  errno = 0;
  bool written = false;
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (out) {
      writeAuxInfo(doc, out);
      out.close();
      written = !out.fail();
    }
  }
  if (written) fs::rename(temporary, path, error);
  if (!written || error) {
    const std::string reason = failureReason(error);
    std::error_code ignored;
    fs::remove(temporary, ignored);
    host.tell(cformat("The auxiliary file %s could not be written: %s", path.c_str(), reason.c_str()));
    return false;
  }
  return true;
}

}  // namespace vorda

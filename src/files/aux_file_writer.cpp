#include "files/aux_file_writer.h"

#include <sstream>
#include <string>

#include "core/cformat.h"
#include "core/message_paths.h"
#include "core/safe_save.h"
#include "core/vocabulary.h"
#include "files/aux_file_name.h"
#include "files/aux_file_reader.h"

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

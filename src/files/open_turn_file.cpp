#include "files/open_turn_file.h"

#include <cerrno>
#include <cstring>

#include "core/cformat.h"
#include "core/file_reading.h"
#include "core/message_paths.h"
#include "core/text_compare.h"
#include "files/game_file_names.h"
#include "files/results_text.h"
#include "files/turn_file_kind.h"
#include "files/turn_reader.h"
#include "orders/moves_reader.h"
#include "orders/order_operations.h"
#include "reports/ancestral_heraldry.h"
#include "reports/banner.h"
#include "reports/heraldry_record.h"
#include "reports/heraldry_text.h"
#include "reports/results_facts.h"

namespace vorda {

namespace {

void loadResults(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, Host& host) {
  doc.resultsLines.clear();
  const std::optional<GameFileName> name = resultsTextFileName(turnPath);
  if (!name) return;
  const std::optional<std::string> found = findGameFile(*name, folder);
  if (!found) return;
  if (const std::optional<FileBytes> bytes = readOptionalFile(*found, host))
    doc.resultsLines = loadResultsText(bytes->view());
}

// Reads this turn's Moves file; false when there is none or it could not be read. A file that is there but could
// not be read, or not whole, is told and remembered, so that saving does not replace it unasked.
bool loadThisTurnsOrders(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, Host& host) {
  const std::optional<std::string> moves = findGameFile(movesFileName(turnPath), folder);
  if (!moves) return false;
  FileReadResult read = readFileContents(*moves);
  if (!read.contents) {
    if (!read.exists) return false;
    doc.movesFileUnread = read.reason;
    host.tell(cformat("The Moves file %s could not be read: %s", messagePath(*moves).c_str(), read.reason.c_str()));
    return false;
  }
  if (read.contents->truncated) {
    doc.movesFileUnread = cformat("it is longer than %zu bytes", kMaxGameFileBytes);
    host.tell(
        cformat("The Moves file %s could not be read: %s", messagePath(*moves).c_str(), doc.movesFileUnread.c_str()));
  }
  readMovesFile(doc, doc.playerKingdom, read.contents->bytes.view(), MovesReadMode::Normal, host);
  return true;
}

// This turn's Moves file brings back every order; failing that, last turn's file brings back the special plans.
void loadSavedOrders(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, Host& host) {
  if (loadThisTurnsOrders(doc, turnPath, folder, host)) return;
  const std::optional<GameFileName> previous = previousMovesFileName(turnPath);
  if (!previous) return;
  const std::optional<std::string> old = findGameFile(*previous, folder);
  if (!old) return;
  const std::optional<FileBytes> bytes = readOptionalFile(*old, host);
  if (!bytes) return;
  readMovesFile(doc, doc.playerKingdom, bytes->view(), MovesReadMode::CarryOver, host);
  for (int k = 0; k < doc.maxCharacters; ++k) clearOrders(doc.charOrders[k]);
  doc.treatMask[doc.playerKingdom] = 0;
  doc.breakMask[doc.playerKingdom] = 0;
}

// Each kingdom without heraldry from the turn file reads its own heraldry file, else takes an ancestral device;
// then every kingdom with heraldry gets its banner.
bool loadHeraldry(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, const Settings& settings,
                  Host& host) {
  for (int kd = 0; kd < static_cast<int>(doc.heraldry.size()); ++kd) {
    if (!isEmptyHeraldry(doc.heraldry[kd])) continue;
    const std::optional<std::string> file = findGameFile(heraldryFileName(turnPath, kd), folder);
    if (!file) continue;
    if (const std::optional<FileBytes> bytes = readOptionalFile(*file, host))
      readHeraldryText(doc.heraldry[kd], bytes->view());
  }
  for (int kd = 0; kd < static_cast<int>(doc.heraldry.size()); ++kd) {
    applyAncestralHeraldry(doc, kd, settings.heraldryDirectory, host);
  }
  return buildKingdomBanners(doc);
}

// The turn file's bytes; none, after "Sorry cannot open the file..." with the system's reason, when it cannot be
// read.
std::optional<FileBytes> readTurnBytes(const GameFileName& file, const FolderListing& folder, Host& host) {
  const std::optional<std::string> found = findGameFile(file, folder);
  const std::string shown = found.value_or(file.path());
  FileReadResult read = found ? readFileContents(*found) : FileReadResult{std::nullopt, false, std::strerror(ENOENT)};
  if (!read.contents) {
    host.tell(cformat("Sorry cannot open the file...\r\n%s: %s", messagePath(shown).c_str(), read.reason.c_str()));
    return std::nullopt;
  }
  return std::move(read.contents->bytes);
}

}  // namespace

std::string upperCasePath(const std::string& path) {
  std::string upper = path;
  for (char& c : upper) c = asciiUpper(c);
  return upper;
}

bool openTurnFile(CVordaDoc& doc, const std::string& path, const Settings& settings, Host& host) {
  GameFileName file = splitGameFileName(path);
  if (!recogniseTurnFile(file, TurnFileUse::Open, host)) return false;
  const std::string turnPath = file.path();
  // The game's files lie beside the turn: their folder is read once for every look-up.
  const FolderListing folder(file.directory);
  loadResults(doc, turnPath, folder, host);

  const std::optional<FileBytes> bytes = readTurnBytes(file, folder, host);
  if (!bytes) return false;
  doc.pathName = upperCasePath(turnPath);
  if (!readTurnBytes(doc, bytes->octets(), host)) {
    return false;
  }
  // The directory stays as given, so that the game's other files are found beside the turn file.
  doc.pathName = turnPath;

  loadSavedOrders(doc, turnPath, folder, host);
  // A file that ended before its heraldry has no heraldry table: no banners and no motto line.
  if (!doc.heraldry.empty()) {
    if (!loadHeraldry(doc, turnPath, folder, settings, host)) return false;
    placeMottoLine(doc.resultsLines, heraldryMotto(doc.heraldry[static_cast<size_t>(doc.playerKingdom)]));
  }
  readResultsFacts(doc);
  doc.updateAllViews(kHintTurn);
  // Opening is not a change the player can take back: the history begins with the opened turn as its views left
  // it, since the character report's first build cuts an army or feature list at a record it cannot read.
  doc.history.reset();
  return true;
}

}  // namespace vorda

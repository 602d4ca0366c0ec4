#include "files/open_turn_file.h"

#include <fstream>

#include "core/text_compare.h"
#include "files/document_refresh.h"
#include "files/game_file_names.h"
#include "files/results_text.h"
#include "files/turn_reader.h"
#include "orders/moves_reader.h"
#include "orders/order_operations.h"
#include "orders/orders_summary.h"
#include "reports/ancestral_heraldry.h"
#include "reports/banner.h"
#include "reports/heraldry_record.h"
#include "reports/heraldry_text.h"
#include "reports/results_facts.h"

namespace vorda {

namespace {

// Refuses what is not a turn file; a Moves file (AK) is turned into its turn file (XK).
bool recogniseKind(GameFileName& file, Host& host) {
  if (file.extension.size() < 2 || file.extension[1] != 'K') {
    host.tell("The filename you specified doesn't have the right extension\r\nIt must end in .k?? where ?? is the "
              "number of your king");
    return false;
  }
  const std::string prefix = file.name.substr(0, 2);
  if (prefix == "SE") {
    host.tell("Cannot open the SE file directly\r\nOpen the XK file first, then choose 'Results Windows' from the "
              "View Menu");
    return false;
  }
  if (prefix == "PK") {
    host.tell("Sorry, this file must be unpacked before it can be processed.\r\nUse an archiver like pkunpak or "
              "arc-E to extract the information");
    return false;
  }
  if (prefix == "AK") file.name[0] = 'X';
  if (file.name.substr(0, 2) != "XK") {
    host.tell("Sorry, Windows Vorda doesn't understand the kind of file you specified.");
    return false;
  }
  return true;
}

void loadResults(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder) {
  doc.resultsLines.clear();
  const std::optional<GameFileName> name = resultsTextFileName(turnPath);
  if (!name) return;
  const std::optional<std::string> found = findGameFile(*name, folder);
  if (!found) return;
  std::ifstream in(*found, std::ios::binary);
  if (in) doc.resultsLines = loadResultsText(in);
}

// This turn's Moves file brings back every order; failing that, last turn's file brings back the special plans.
void loadSavedOrders(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, Host& host) {
  if (const std::optional<std::string> moves = findGameFile(movesFileName(turnPath), folder)) {
    std::ifstream in(*moves, std::ios::binary);
    if (in) {
      readMovesFile(doc, doc.playerKingdom, in, MovesReadMode::Normal, host);
      return;
    }
  }
  const std::optional<GameFileName> previous = previousMovesFileName(turnPath);
  if (!previous) return;
  const std::optional<std::string> old = findGameFile(*previous, folder);
  if (!old) return;
  std::ifstream in(*old, std::ios::binary);
  if (!in) return;
  readMovesFile(doc, doc.playerKingdom, in, MovesReadMode::CarryOver, host);
  for (int k = 0; k < doc.maxCharacters; ++k) clearOrders(doc.charOrders[k]);
  doc.treatMask[doc.playerKingdom] = 0;
  doc.breakMask[doc.playerKingdom] = 0;
}

// Each kingdom without heraldry from the turn file reads its own heraldry file, else takes an ancestral device;
// then every kingdom with heraldry gets its banner.
bool loadHeraldry(CVordaDoc& doc, const std::string& turnPath, const FolderListing& folder, const Settings& settings) {
  for (int kd = 0; kd < static_cast<int>(doc.heraldry.size()); ++kd) {
    if (!isEmptyHeraldry(doc.heraldry[kd])) continue;
    const std::optional<std::string> file = findGameFile(heraldryFileName(turnPath, kd), folder);
    if (!file) continue;
    std::ifstream in(*file, std::ios::binary);
    if (in) readHeraldryText(doc.heraldry[kd], in);
  }
  for (int kd = 0; kd < static_cast<int>(doc.heraldry.size()); ++kd) {
    applyAncestralHeraldry(doc, kd, settings.heraldryDirectory);
  }
  return buildKingdomBanners(doc);
}

}  // namespace

std::string upperCasePath(const std::string& path) {
  std::string upper = path;
  for (char& c : upper) c = asciiUpper(c);
  return upper;
}

bool openTurnFile(CVordaDoc& doc, const std::string& path, const Settings& settings, Host& host) {
  GameFileName file = splitGameFileName(path);
  if (!recogniseKind(file, host)) return false;
  const std::string turnPath = file.path();
  // The game's files lie beside the turn: their folder is read once for every look-up.
  const FolderListing folder(file.directory);
  loadResults(doc, turnPath, folder);

  const std::optional<std::string> found = findGameFile(file, folder);
  std::ifstream in;
  if (found) in.open(*found, std::ios::binary);
  if (!in.is_open()) {
    host.tell("Sorry cannot open the file...");
    return false;
  }
  doc.pathName = upperCasePath(turnPath);
  if (!readTurnFile(doc, in, host)) return false;
  in.close();
  // The directory stays as given, so that the game's other files are found beside the turn file.
  doc.pathName = turnPath;

  loadSavedOrders(doc, turnPath, folder, host);
  // A file that ended before its heraldry has no heraldry table: no banners and no motto line.
  if (!doc.heraldry.empty()) {
    if (!loadHeraldry(doc, turnPath, folder, settings)) return false;
    placeMottoLine(doc.resultsLines, heraldryMotto(doc.heraldry[static_cast<size_t>(doc.playerKingdom)]));
  }
  readResultsFacts(doc);
  refreshDocument(doc, settings);
  return true;
}

}  // namespace vorda

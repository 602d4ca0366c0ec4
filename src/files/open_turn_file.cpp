#include "files/open_turn_file.h"

#include <fstream>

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

void loadResults(CVordaDoc& doc, const std::string& turnPath) {
  doc.resultsLines.clear();
  const std::optional<GameFileName> name = resultsTextFileName(turnPath);
  if (!name) return;
  const std::optional<std::string> found = findGameFile(*name);
  if (!found) return;
  std::ifstream in(*found, std::ios::binary);
  if (in) doc.resultsLines = loadResultsText(in);
}

// This turn's Moves file brings back every order; failing that, last turn's file brings back the special plans.
void loadSavedOrders(CVordaDoc& doc, const std::string& turnPath, Host& host) {
  if (const std::optional<std::string> moves = findGameFile(movesFileName(turnPath))) {
    std::ifstream in(*moves, std::ios::binary);
    if (in) {
      readMovesFile(doc, doc.playerKingdom, in, MovesReadMode::Normal, host);
      return;
    }
  }
  const std::optional<GameFileName> previous = previousMovesFileName(turnPath);
  if (!previous) return;
  const std::optional<std::string> old = findGameFile(*previous);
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
bool loadHeraldry(CVordaDoc& doc, const std::string& turnPath, const Settings& settings) {
  for (int kd = 0; kd < static_cast<int>(doc.heraldry.size()); ++kd) {
    if (!isEmptyHeraldry(doc.heraldry[kd])) continue;
    const std::optional<std::string> file = findGameFile(heraldryFileName(turnPath, kd));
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
  if (!recogniseTurnFile(file, TurnFileUse::Open, host)) return false;
  const std::string turnPath = file.path();
  loadResults(doc, turnPath);

  const std::optional<std::string> found = findGameFile(file);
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

  loadSavedOrders(doc, turnPath, host);
  // A file that ended before its heraldry has no heraldry table: no banners and no motto line.
  if (!doc.heraldry.empty()) {
    if (!loadHeraldry(doc, turnPath, settings)) return false;
    placeMottoLine(doc.resultsLines, heraldryMotto(doc.heraldry[static_cast<size_t>(doc.playerKingdom)]));
  }
  readResultsFacts(doc);
  doc.updateAllViews(kHintTurn);
  return true;
}

}  // namespace vorda

/*
 * Looks beside the opened turn file for the XK files of kings 0 to 31 and the game's auxiliary
 * file, then merges the ones the player accepts. batchMerge gathers the candidates first. The
 * proposal and the merging each check isAlreadyIncorporated for themselves, so the candidate list
 * may hold files that are already merged. Nothing in the document changes until the player answers
 * OK.
 */
#include "files/batch_merge.h"

#include <optional>
#include <sstream>

#include "core/file_reading.h"
#include "core/text_compare.h"
#include "files/aux_file.h"
#include "files/game_file_names.h"
#include "files/merge_turn_file.h"
#include "files/merge_xk_stream.h"

namespace vorda {

namespace {

constexpr const char* kCaption = "Batch Merge";
constexpr int kHighestKing = 31;

std::string upperCase(std::string text) {
  for (char& c : text) c = asciiUpper(c);
  return text;
}

std::string proposalText(const CVordaDoc& doc, const std::vector<BatchCandidate>& candidates,
                         const std::optional<GameFileName>& aux) {
  std::string text =
      "WinVorda has searched the current directory for XK files for the same game "
      "and turn as the XK file that was originally opened.\r\n\r\n"
      "WinVorda proposes to merge in the following XK files:\r\n\r\n";
  for (const BatchCandidate& candidate : candidates) {
    if (!isAlreadyIncorporated(doc, candidate.fileName)) text += candidate.fileName + " ";
  }
  if (aux) text += aux->name + ".AUX ";
  return text;
}

bool anyProposed(const CVordaDoc& doc, const std::vector<BatchCandidate>& candidates) {
  for (const BatchCandidate& candidate : candidates) {
    if (!isAlreadyIncorporated(doc, candidate.fileName)) return true;
  }
  return false;
}

// The game's auxiliary file when it exists and has not been read yet.
std::optional<GameFileName> proposedAuxFile(const CVordaDoc& doc, const std::string& openedPath) {
  // readAuxInfo sets auxLoaded, so once the file has been read a later batch merge does not
  // propose it again.
  if (doc.auxLoaded != 0) return std::nullopt;
  GameFileName aux = auxFileName(openedPath, doc.gameNumber());
  const std::optional<std::string> found = findGameFile(aux);
  if (!found || !readFileContents(*found, 0).contents) return std::nullopt;
  return aux;
}

void mergeAll(CVordaDoc& doc, const std::vector<BatchCandidate>& candidates, const std::optional<GameFileName>& aux,
              Host& host) {
  // A file merged a moment ago may have brought in the king of a later candidate.
  for (const BatchCandidate& candidate : candidates) {
    if (isAlreadyIncorporated(doc, candidate.fileName)) continue;
    if (const std::optional<FileBytes> bytes = readOptionalFile(candidate.path, host)) {
      mergeXkBytes(doc, bytes->octets(), candidate.caption, host);
    }
  }
  // The auxiliary file comes last: readAuxInfo fills in an owner only where it is still unknown,
  // so an owner set by an XK merge stands.
  if (!aux) return;
  if (const std::optional<FileBytes> bytes = readOptionalFile(findGameFile(*aux).value_or(aux->path()), host)) {
    std::istringstream in(std::string(bytes->view()));
    // Calls readAuxInfo directly because mergeAuxInfoFrom would record a history step of its own
    // and update the views in the middle of the batch.
    readAuxInfo(doc, in);
  }
}

}  // namespace

std::vector<BatchCandidate> batchCandidates(const std::string& openedPath) {
  GameFileName pattern = splitGameFileName(openedPath);
  // An opened AK12T5.K7 gives XK12T5 as the name to look for. The check is needed because an empty
  // name has no first letter to replace.
  if (!pattern.name.empty()) pattern.name[0] = 'X';
  std::vector<BatchCandidate> candidates;
  const FolderListing folder(pattern.directory);
  for (int king = 0; king <= kHighestKing; ++king) {
    GameFileName file = pattern;
    file.extension = ".K" + std::to_string(king);
    const std::optional<std::string> found = findGameFile(file, folder);
    // A file that is found but cannot be read is left out here, so it is never proposed.
    if (!found || !readFileContents(*found, 0).contents) continue;
    candidates.push_back({file.fileName(), *found, upperCase(file.path())});
  }
  return candidates;
}

void batchMerge(CVordaDoc& doc, const std::string& openedPath, Host& host) {
  const std::vector<BatchCandidate> candidates = batchCandidates(openedPath);
  const std::optional<GameFileName> aux = proposedAuxFile(doc, openedPath);
  if (!anyProposed(doc, candidates) && !aux) {
    host.messageBox("No suitable files are in the current directory, or they have all been already merged.", kCaption,
                    MessageIcon::Warning, MessageButtons::Ok);
    return;
  }
  const std::string text = proposalText(doc, candidates, aux);
  // Any answer but OK returns before the wait cursor and the history step are begun, so neither
  // needs undoing.
  if (host.messageBox(text, kCaption, MessageIcon::Warning, MessageButtons::OkCancel) != MessageAnswer::Ok) return;
  host.beginWaitCursor();
  // Recorded before the first merge and committed after the last, so the whole batch is a single
  // step.
  doc.history.record(kCaption, ChangeKind::Knowledge);
  mergeAll(doc, candidates, aux, host);
  doc.history.commit();
  doc.updateAllViews(kHintTurn);
  host.endWaitCursor();
}

}  // namespace vorda

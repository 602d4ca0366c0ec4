#pragma once
// The Batch Merge command: every XK file of the same game and turn lying beside the opened turn file (kings 0..31)
// that is not yet incorporated, and the game's auxiliary file if it has not been read, are proposed to the player
// in one message box; on OK they are all merged.

#include <string>
#include <vector>

#include "core/document.h"
#include "core/host.h"

namespace vorda {

// One existing XK file of the same game and turn.
struct BatchCandidate {
  std::string fileName;  // the derived upper-case name, as the proposal shows it
  std::string path;      // the file found on disk
  std::string caption;   // the full path in upper case, for the premature-end warning
};

// The existing files XK...K0 .. XK...K31 beside the opened turn, in king order.
std::vector<BatchCandidate> batchCandidates(const std::string& openedPath);

// Proposes, asks and merges, all of it one step of the document's history ("Batch Merge"). `openedPath` is the
// path of the document's turn file (its pathName). The views are told with hint 7 once all are merged.
void batchMerge(CVordaDoc& doc, const std::string& openedPath, Host& host);

}  // namespace vorda

#pragma once
// The options that add allies' knowledge to an opened turn before a command shows it: --merge ALLY (again for each
// ally), --aux FILE and --batch. They apply in the order given on the command line.

#include <CLI/CLI.hpp>
#include <memory>

#include "cli/command.h"

namespace vorda::cli {

struct MergeOptions;

// Adds the options to the subcommand; --aux and --batch only when `withAuxAndBatch`. The returned record collects
// them as they are parsed and must live until the subcommand's callback has run.
std::shared_ptr<MergeOptions> addMergeOptions(CLI::App& cmd, bool withAuxAndBatch);

// Applies the options given to the document, in their order. False (after the messages) when one was refused:
// the command then ends with kExitFailed.
bool applyMergeOptions(const MergeOptions& options, CVordaDoc& doc, CliState& state);

}  // namespace vorda::cli

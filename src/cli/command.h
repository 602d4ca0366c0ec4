#pragma once
// The subcommands of vorda-cli. Each registers itself on the app with an add<Name>Command function; its callback
// stores the exit status in the shared state. They live in files by theme (turn_text_commands.cpp,
// lookup_commands.cpp, ...), and a command of its own size in a file of its own (battle_command.cpp).

#include <CLI/CLI.hpp>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_host.h"
#include "core/document.h"
#include "core/settings.h"
#include "files/document_texts.h"

namespace vorda::cli {

// Exit statuses: 0 done, 1 the operation refused or failed, 2 wrong usage.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

struct CliState {
  int exitCode = kExitDone;
  std::string heraldryDir;  // --heraldry-dir; empty for the default folder
  Settings settings;        // the default settings; the report's options change them
  CliHost host;
};

// A turn opened as the desktop program opens it, with the texts the program shows from it, which follow every
// change to the document (an ally merged, the Moves file saved) as the program's windows do.
struct OpenedTurn {
  CVordaDoc doc;
  std::optional<DocumentTexts> texts;  // set once the turn is open
};

// Runs a program of vorda-cli: its options and the commands `addCommands` adds, parsed from the command line;
// returns the exit status.
int runCommandLine(int argc, char** argv, const std::function<void(CLI::App&, CliState&)>& addCommands);

// Adds the required TURN argument, the turn file a command opens.
CLI::Option* addTurnArgument(CLI::App& cmd, std::string& turn);

// A subcommand that opens its TURN argument and runs `run` on the opened turn; when the turn cannot be opened the
// exit status is kExitFailed. Further options can be added to the returned subcommand.
CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(OpenedTurn&)> run);
// The same for a command that needs only the document.
CLI::App* addTurnCommand(CLI::App& app, CliState& state, const std::string& name, const std::string& description,
                         std::function<void(CVordaDoc&)> run);

// Prints text lines, one a line, for the terminal.
void printLines(const std::vector<std::string>& lines);
void printLines(const LineList& lines);

// Opens TURN as the desktop program opens a file; null (after the messages) when it cannot be opened.
std::unique_ptr<OpenedTurn> openTurn(const std::string& path, CliState& state);

void addDumpCommand(CLI::App& app, CliState& state);
void addAuxSaveCommand(CLI::App& app, CliState& state);
void addReportCommand(CLI::App& app, CliState& state);
void addResultsCommand(CLI::App& app, CliState& state);
void addCheckCommand(CLI::App& app, CliState& state);
void addAnalysisCommand(CLI::App& app, CliState& state);
void addTextmapCommand(CLI::App& app, CliState& state);
void addDescribeCommand(CLI::App& app, CliState& state);
void addLocateHeroCommand(CLI::App& app, CliState& state);
void addLocateProvinceCommand(CLI::App& app, CliState& state);
void addAbilitiesCommand(CLI::App& app, CliState& state);
void addBattleCommand(CLI::App& app, CliState& state);
void addSummaryCommand(CLI::App& app, CliState& state);
void addMovesCommand(CLI::App& app, CliState& state);
void addPositionsCommand(CLI::App& app, CliState& state);
void addChangesCommand(CLI::App& app, CliState& state);

}  // namespace vorda::cli

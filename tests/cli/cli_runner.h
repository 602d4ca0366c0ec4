#pragma once
// Runs the real vorda-cli binary with arguments and collects its exit status, standard output and standard error.

#include <string>
#include <vector>

namespace vorda::test {

struct CliRun {
  int status = -1;
  std::string out;
  std::string err;
};

CliRun runCli(const std::vector<std::string>& args);

// The same for `program` (a copy of vorda-cli elsewhere), run in the folder `workDir` with `pathDir` first on PATH.
CliRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                  const std::string& pathDir);

// A file of the demo game.
std::string demoFile(const std::string& name);

}  // namespace vorda::test

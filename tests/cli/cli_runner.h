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

// A file of the demo game.
std::string demoFile(const std::string& name);

}  // namespace vorda::test

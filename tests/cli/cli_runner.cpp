#include "cli_runner.h"

#include <sys/wait.h>

#include <cstdlib>

#include "support/temp_dir.h"

namespace vorda::test {

namespace {

// Quotes an argument for the shell, so that any text reaches the program unchanged.
std::string quoted(const std::string& arg) {
  std::string q = "'";
  for (char c : arg) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

// Runs the shell command that starts a program, with the arguments.
CliRun runCommand(std::string command, const std::vector<std::string>& args) {
  TempDir dir;
  for (const std::string& arg : args) command += " " + quoted(arg);
  command += " >" + quoted(dir.file("out")) + " 2>" + quoted(dir.file("err")) + " </dev/null";
  const int raw = std::system(command.c_str());
  CliRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = dir.read("out");
  run.err = dir.read("err");
  return run;
}

}  // namespace

CliRun runCli(const std::vector<std::string>& args) { return runCommand(quoted(VORDA_CLI_PATH), args); }

CliRun runProgram(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
                  const std::string& pathDir) {
  return runCommand("cd " + quoted(workDir) + " && PATH=" + quoted(pathDir) + ":\"$PATH\" " + quoted(program), args);
}

std::string demoFile(const std::string& name) { return std::string(VORDA_DEMO_DIR) + "/" + name; }

}  // namespace vorda::test

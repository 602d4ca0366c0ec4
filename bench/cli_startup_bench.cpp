// How long vorda-cli takes as a whole process: fork, exec, the command and exit, with its output thrown away. The
// commands that do not draw load no Qt library; the map command, handed to the drawing program, is measured
// beside them, and /bin/true gives the cost of starting any program at all.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

const std::string kDemoTurn = VORDA_DEMO_DIR "/XK7T12.K3";

// Runs the program once with standard input, output and error on /dev/null; its exit status, or -1.
int runOnce(const std::vector<std::string>& command) {
  std::vector<char*> argv;
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", fd == STDIN_FILENO ? O_RDONLY : O_WRONLY, 0);
  }
  pid_t pid = 0;
  const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  if (failed || waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

void BM_Run(benchmark::State& state, const std::vector<std::string>& command) {
  for (auto _ : state) {
    if (runOnce(command) != 0) {
      state.SkipWithError("the command failed");
      break;
    }
  }
}

// The map is drawn into a fresh folder, removed afterwards.
void BM_Map(benchmark::State& state) {
  std::string folder = (std::filesystem::temp_directory_path() / "vorda-bench-XXXXXX").string();
  if (!mkdtemp(folder.data())) {
    state.SkipWithError("no folder for the map");
    return;
  }
  BM_Run(state, {VORDA_CLI_PATH, "map", kDemoTurn, folder + "/map.png"});
  std::filesystem::remove_all(folder);
}

void processBenchmark(benchmark::internal::Benchmark* b) {
  b->UseRealTime()->Unit(benchmark::kMillisecond)->Repetitions(9)->ReportAggregatesOnly(true);
}

BENCHMARK_CAPTURE(BM_Run, true, std::vector<std::string>{"/bin/true"})->Apply(processBenchmark);
BENCHMARK_CAPTURE(BM_Run, help, std::vector<std::string>{VORDA_CLI_PATH, "--help"})->Apply(processBenchmark);
BENCHMARK_CAPTURE(BM_Run, summary, std::vector<std::string>{VORDA_CLI_PATH, "summary", kDemoTurn})
    ->Apply(processBenchmark);
BENCHMARK_CAPTURE(BM_Run, report, std::vector<std::string>{VORDA_CLI_PATH, "report", kDemoTurn})
    ->Apply(processBenchmark);
BENCHMARK(BM_Map)->Apply(processBenchmark);

}  // namespace

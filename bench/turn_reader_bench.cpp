// How long reading the largest-class demo turn takes, from memory (the file is read once, outside the loop).
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "files/turn_reader.h"
#include "silent_host.h"

namespace {

std::vector<uint8_t> demoTurn() {
  std::ifstream in(VORDA_DEMO_TURN, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void BM_ReadDemoTurn(benchmark::State& state) {
  const std::vector<uint8_t> bytes = demoTurn();
  vorda::fuzz::SilentHost host;
  for (auto _ : state) {
    auto doc = std::make_unique<vorda::CVordaDoc>();
    const bool ok = vorda::readTurnBytes(*doc, bytes, host);
    benchmark::DoNotOptimize(ok);
    benchmark::DoNotOptimize(doc->armyListCount);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_ReadDemoTurn);

}  // namespace

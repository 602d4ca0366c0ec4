#pragma once
// A display reporter that shows the usual table and then, for every benchmark measured on turns of several sizes
// (named "Step/quarter", "Step/half", "Step/full"), how much longer it takes each time the turn doubles: about 2
// for work that grows with the turn, about 4 for work that grows with its square.

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace vorda::bench {

class GrowthReporter : public benchmark::BenchmarkReporter {
 public:
  GrowthReporter();
  bool ReportContext(const Context& context) override;
  void ReportRuns(const std::vector<Run>& runs) override;
  void Finalize() override;

 private:
  std::unique_ptr<benchmark::BenchmarkReporter> display_;
  std::map<std::string, std::vector<double>> times_;  // real time per iteration of each repetition
  std::map<std::string, double> medians_;             // the median aggregate, when repetitions report one
};

// The sizes in the order they double.
inline const std::vector<std::string> kDoublingSizes = {"quarter", "half", "full"};

}  // namespace vorda::bench

/*
 * Passes each report on to the library's default display reporter and gathers CPU times on the
 * way, to print growth ratios once all runs are done. ReportRuns files times under the full run
 * name; Finalize splits the names into step and size and divides neighbouring sizes.
 */
#include "growth_reporter.h"

#include <algorithm>
#include <cstdio>
#include <ostream>

namespace vorda::bench {

namespace {

// Sorts its own copy and needs at least one value. For 1, 4, 10 and 20 it gives 7, the mean of the
// middle two.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// "Step/half" -> ("Step", "half"); a name without a size gives an empty size.
std::pair<std::string, std::string> splitSize(const std::string& name) {
  // The last slash counts, so a step name may itself contain slashes.
  const size_t slash = name.rfind('/');
  if (slash == std::string::npos) return {name, {}};
  return {name.substr(0, slash), name.substr(slash + 1)};
}

}  // namespace

GrowthReporter::GrowthReporter() : display_(benchmark::CreateDefaultDisplayReporter()) {}

bool GrowthReporter::ReportContext(const Context& context) {
  // The inner reporter must get the streams before it prints its first line.
  display_->SetOutputStream(&GetOutputStream());
  display_->SetErrorStream(&GetErrorStream());
  return display_->ReportContext(context);
}

void GrowthReporter::ReportRuns(const std::vector<Run>& runs) {
  display_->ReportRuns(runs);
  for (const Run& run : runs) {
    // A failed run has no meaningful time and would distort the median.
    if (run.error_occurred) continue;
    const std::string name = run.run_name.str();
    if (run.run_type == Run::RT_Iteration) {
      times_[name].push_back(run.GetAdjustedCPUTime());
    } else if (run.aggregate_name == "median") {
      medians_[name] = run.GetAdjustedCPUTime();
    }
  }
}

void GrowthReporter::Finalize() {
  display_->Finalize();
  std::map<std::string, std::map<std::string, double>> steps;
  for (const auto& [name, values] : times_) {
    const auto [step, size] = splitSize(name);
    steps[step][size] = median(values);
  }
  // Runs second so that a reported median replaces the one worked out from single repetitions.
  for (const auto& [name, value] : medians_) {
    const auto [step, size] = splitSize(name);
    steps[step][size] = value;
  }
  std::ostream& out = GetOutputStream();
  bool headed = false;
  for (const auto& [step, bySize] : steps) {
    std::string line;
    for (size_t i = 1; i < kDoublingSizes.size(); ++i) {
      const auto smaller = bySize.find(kDoublingSizes[i - 1]);
      const auto larger = bySize.find(kDoublingSizes[i]);
      // A ratio needs both sizes and a smaller time above zero; 4 for half and 8.4 for full give
      // x2.10.
      if (smaller == bySize.end() || larger == bySize.end() || smaller->second <= 0) continue;
      char ratio[96];
      std::snprintf(ratio, sizeof ratio, "  %s->%s x%.2f", kDoublingSizes[i - 1].c_str(), kDoublingSizes[i].c_str(),
                    larger->second / smaller->second);
      line += ratio;
    }
    if (line.empty()) continue;
    // The heading waits for the first step with a ratio, so runs without sizes print nothing
    // extra.
    if (!headed) out << "\nGrowth per doubling of the turn (median CPU time, larger / smaller):\n";
    headed = true;
    out << step << ':' << line << '\n';
  }
}

}  // namespace vorda::bench

#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

// The console report of a benchmark program, keeping each run's real time in milliseconds by
// name, so the program can print its figures as ratios once every benchmark has run.
class TimesReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const auto& run : runs) milliseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
  }

  // The time of the first run whose name begins with `prefix`; 0 when none ran.
  double Find(const std::string& prefix) const {
    for (const auto& [name, value] : milliseconds_) {
      if (name.rfind(prefix, 0) == 0) return value;
    }
    return 0;
  }

 private:
  std::map<std::string, double> milliseconds_;
};

// Runs the program's benchmarks, then `summary` with their times.
inline int RunWithSummary(int argc, char** argv, const std::function<void(const TimesReporter&)>& summary) {
  benchmark::Initialize(&argc, argv);
  TimesReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  summary(reporter);
  benchmark::Shutdown();
  return 0;
}

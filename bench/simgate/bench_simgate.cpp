// How long one HasDatabase round trip takes against the fake emulator on loopback: connect, one
// DmFindDatabase call, close. The figure is the wall time a caller waits, the fake's own work
// included: the fake runs on threads of this process, partly at the same time as simgate (its
// accept beside simgate's connect, its close beside simgate's), so no share of it can honestly be
// taken out. The processor time Google Benchmark reports beside it is the calling thread's alone:
// simgate's framing and socket calls, without the fake.
#include <benchmark/benchmark.h>

#include <chrono>

#include "simgate/emulator_commands.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

void BM_HasDatabaseRoundTrip(benchmark::State& state) {
  fake_emulator::FakeEmulatorOptions options;
  options.lifetime = std::chrono::minutes(10);
  fake_emulator::FakeEmulator fake(options);
  fake.Device().AddDatabase("MathLib", 1);
  const simgate::EmulatorPorts ports{fake.Port(0), fake.Port(1)};

  for (auto _ : state) {
    const bool found = simgate::commands::HasDatabase(ports, "MathLib");
    if (!found) {
      state.SkipWithError("the fake emulator did not answer");
      break;
    }
    benchmark::DoNotOptimize(found);
  }
}

BENCHMARK(BM_HasDatabaseRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

// How long one HasDatabase round trip takes against the fake emulator: connect, one
// DmFindDatabase call, close. The link waits one 50 ms poll interval before its first look
// for the reply, so everything above that is our own cost (framing, sockets, the fake's
// answer), reported as "own_ms".
#include <benchmark/benchmark.h>

#include <chrono>

#include "simgate/emulator_commands.h"
#include "simgate/emulator_link.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

void BM_HasDatabaseRoundTrip(benchmark::State& state) {
  fake_emulator::FakeEmulatorOptions options;
  options.lifetime = std::chrono::minutes(10);
  fake_emulator::FakeEmulator fake(options);
  fake.Device().AddDatabase("MathLib", 1);
  const simgate::EmulatorPorts ports{fake.Port(0), fake.Port(1)};

  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const bool found = simgate::commands::HasDatabase(ports, "MathLib");
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                   .count();
    if (!found) {
      state.SkipWithError("the fake emulator did not answer");
      break;
    }
    benchmark::DoNotOptimize(found);
  }
  if (state.iterations() > 0)
    state.counters["own_ms"] =
        totalMs / static_cast<double>(state.iterations()) - simgate::EmulatorLink::kPollIntervalMs;
}

BENCHMARK(BM_HasDatabaseRoundTrip)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();

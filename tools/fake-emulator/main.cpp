// fake-emulator: runs the fake Palm OS Emulator on loopback ports and prints every packet and
// trap it receives, until it is interrupted or its time is up.
//
//   fake-emulator [--port N]... [--database NAME[:VERSION]]... [--fault NAME [--delay MS]]
//                 [--seconds N] [--strict]
#include <signal.h>

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>
#include <vector>

#include "tools/fake-emulator/fake_emulator.h"

namespace {

// The fault names repeat those in the table behind ParseFault, so the two must change together.
constexpr const char* kUsage =
    "usage: fake-emulator [--port N]... [--database NAME[:VERSION]]... "
    "[--fault none|never-reply|close-after-header|late-body|in-pieces|short-body|"
    "lying-slot-sizes] [--delay MS] [--seconds N] [--strict]\n"
    "Listens on 127.0.0.1 (ports 2000 and 6415 unless given) and prints what it receives.\n"
    "A packet with a wrong header checksum or CRC is answered with a warning, as the emulator\n"
    "does; --strict drops it.\n";

struct Settings {
  fake_emulator::FakeEmulatorOptions options;
  std::vector<std::pair<std::string, std::uint16_t>> databases;
  fake_emulator::Fault fault = fake_emulator::Fault::None;
  std::chrono::milliseconds delay{300};
  long seconds = 0;  // 0: until interrupted
};

// The whole text must be used up, so 12x fails, and empty text is refused separately because
// strtol stops at its NUL too. A number too large for long comes back as LONG_MAX, which is above
// each max used here. value is written even when the result is false.
bool ParseNumber(const std::string& text, long max, long& value) {
  char* end = nullptr;
  value = std::strtol(text.c_str(), &end, 10);
  return !text.empty() && *end == '\0' && value >= 0 && value <= max;
}

bool Parse(int argc, char** argv, Settings& settings) {
  // Drops the default pair of free ports so that --port adds to an empty list; if none is given,
  // the fixed pair goes in at the end.
  settings.options.ports.clear();
  for (int i = 1; i < argc; ++i) {
    const std::string option = argv[i];
    if (option == "--strict") {
      settings.options.strict = true;
      continue;
    }
    // Options from here on take a value, so a last word without one is an error.
    if (i + 1 >= argc)
      return false;
    const std::string value = argv[++i];
    long number = 0;
    // A value that fails its test falls through the chain to the last else, so it ends in the
    // usage text just as an unknown option does.
    if (option == "--port" && ParseNumber(value, 65535, number)) {
      settings.options.ports.push_back(static_cast<std::uint16_t>(number));
    } else if (option == "--database") {
      // Splits at the last colon: Name:2 gives version 2, while plain Name gets version 1 and
      // substr takes the whole text. A name that contains a colon needs a version after it.
      const auto colon = value.rfind(':');
      long version = 1;
      if (colon != std::string::npos && !ParseNumber(value.substr(colon + 1), 65535, version))
        return false;
      settings.databases.emplace_back(value.substr(0, colon), static_cast<std::uint16_t>(version));
    } else if (option == "--fault" && fake_emulator::ParseFault(value)) {
      settings.fault = *fake_emulator::ParseFault(value);
    } else if (option == "--delay" && ParseNumber(value, 600000, number)) {
      settings.delay = std::chrono::milliseconds(number);
    } else if (option == "--seconds" && ParseNumber(value, 86400, number)) {
      settings.seconds = number;
    } else {
      return false;
    }
  }
  if (settings.options.ports.empty())
    settings.options.ports = {2000, 6415};
  return true;
}

}  // namespace

// Exits with 2 for a bad command line, 1 for an exception such as a port that cannot be bound, and
// 0 otherwise.
int main(int argc, char** argv) {
  Settings settings;
  if (!Parse(argc, argv, settings)) {
    std::cerr << kUsage;
    return 2;
  }
  // Blocked before the server threads start, so that only the wait below sees them.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // Without --seconds, or with 0, the run lasts at most 86400 seconds, which is one day. The
  // servers' lifetime and the wait below share this length.
  const std::chrono::seconds runFor(settings.seconds > 0 ? settings.seconds : 86400);
  settings.options.lifetime = runFor;
  settings.options.report = [](const std::string& line) { std::cout << line << std::endl; };
  try {
    fake_emulator::FakeEmulator emulator(settings.options);
    for (const auto& [name, version] : settings.databases)
      emulator.Device().AddDatabase(name, version);
    emulator.SetFault(settings.fault, settings.delay);
    // Printed after the databases and the fault are set, so a script that waits for these lines
    // finds both in place.
    for (std::size_t i = 0; i < settings.options.ports.size(); ++i)
      std::cout << "listening on 127.0.0.1:" << emulator.Port(i) << std::endl;

    const timespec wait{static_cast<time_t>(runFor.count()), 0};
    // Returns on either signal or when the time is up; the result is not needed, as each case
    // leads to Stop.
    sigtimedwait(&stopSignals, nullptr, &wait);
    // Stop joins the server threads, so the list of launches is final when it is read.
    emulator.Stop();
    for (const auto& launch : emulator.Device().Launches())
      std::cout << "launched \"" << launch.name << "\"" << std::endl;
  } catch (const std::exception& error) {
    std::cerr << "fake-emulator: " << error.what() << "\n";
    return 1;
  }
  return 0;
}

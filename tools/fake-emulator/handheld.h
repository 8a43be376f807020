#pragma once
// The emulated handheld behind the fake emulator: a table of databases and a record of what
// it was asked to do. Safe to use from the server's threads and the test at once.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "tools/fake-emulator/slp_wire.h"

namespace fake_emulator {

struct Database {
  std::string name;
  std::uint32_t localId = 0;
  std::uint16_t version = 0;
};

struct Launch {
  std::uint32_t localId = 0;
  std::string name;
  std::uint16_t command = 0;
};

struct KeyEvent {
  std::uint16_t character = 0;
  std::uint16_t keyCode = 0;
  std::uint16_t modifiers = 0;
};

class Handheld {
 public:
  // Error codes in D0; any value but 0 is a failure to the caller.
  static constexpr std::uint32_t kErrNone = 0;
  static constexpr std::uint32_t kDmErrCantFind = 0x0205;
  static constexpr std::uint32_t kHostErrImportFailed = 0x1C01;

  // Adds (or replaces) a database and returns its LocalID.
  std::uint32_t AddDatabase(const std::string& name, std::uint16_t version);
  std::vector<Database> Databases() const;
  std::optional<Database> FindDatabase(const std::string& name) const;
  std::vector<Launch> Launches() const;
  int ResetCount() const;
  std::vector<KeyEvent> KeyEvents() const;

  // Runs the trap of one call: fills its by-reference slots and its D0. Returns a line that
  // says what was done.
  std::string Execute(RpcCall& call);

 private:
  std::string FindDatabaseTrap(RpcCall& call);
  std::string DatabaseInfoTrap(RpcCall& call);
  std::string ImportFile(RpcCall& call);
  std::string AppSwitch(RpcCall& call);
  const Database* ById(std::uint32_t localId) const;
  const Database* ByName(const std::string& name) const;
  std::uint32_t AddLocked(const std::string& name, std::uint16_t version);

  mutable std::mutex mutex_;
  std::vector<Database> databases_;
  std::vector<Launch> launches_;
  std::vector<KeyEvent> keyEvents_;
  int resets_ = 0;
  std::uint32_t nextLocalId_ = 0x00010000;
};

}  // namespace fake_emulator

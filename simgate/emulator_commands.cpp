/*
 * Turns each request into one or two trap calls on the emulator, over a link that lives for that
 * one command. A command connects first and, when that fails, returns false or 0, or just returns
 * if it has no result. Those that work on a database by name first resolve it to a LocalID through
 * FindDatabase and go on only with a nonzero one. Nothing is kept between commands, so the LocalID
 * is looked up afresh each time.
 */
#include "simgate/emulator_commands.h"

#include <array>
#include <optional>

#include "simgate/emulator_link.h"
#include "simgate/palm_traps.h"

namespace simgate::commands {
namespace {

// The database's LocalID (0 when the handheld has no such database), or nothing when the
// call failed.
std::optional<std::uint32_t> FindDatabase(EmulatorLink& link, std::string_view name) {
  std::uint16_t card = 0;
  const std::array params{RpcParam::Word(card), RpcParam::Text(name)};
  std::uint32_t localId = 0;
  if (!link.CallTrap(trap::kDmFindDatabase, params, &localId))
    return std::nullopt;
  return localId;
}

}  // namespace

// The answer rests on the connection alone: true as soon as either port accepts, with no trap
// sent.
bool IsEmulatorRunning(const EmulatorPorts& ports) {
  EmulatorLink link(ports);
  return link.Connect();
}

// The call's result is dropped, so the caller cannot learn whether the reset took place.
void EmulatorReset(const EmulatorPorts& ports) {
  EmulatorLink link(ports);
  if (link.Connect())
    link.CallTrap(trap::kSysReset, {});
}

void EmulatorStartAppLauncher(const EmulatorPorts& ports) {
  EmulatorLink link(ports);
  if (!link.Connect())
    return;
  // The launcher is opened by a simulated key event: the same value serves as character and key
  // code, and the modifier marks it as a command key. The trap only queues the event, so the
  // launcher may not be in front yet when this returns.
  std::uint16_t character = trap::kLaunchCharacter;
  std::uint16_t keyCode = trap::kLaunchCharacter;
  std::uint16_t modifiers = trap::kCommandKeyMask;
  const std::array params{RpcParam::Word(character), RpcParam::Word(keyCode),
                          RpcParam::Word(modifiers)};
  link.CallTrap(trap::kEvtEnqueueKey, params);
}

bool HasDatabase(const EmulatorPorts& ports, std::string_view databaseName) {
  EmulatorLink link(ports);
  if (!link.Connect())
    return false;
  const auto localId = FindDatabase(link, databaseName);
  // A failed call and a LocalID of 0 both give false, so false does not prove that the database is
  // absent.
  return localId && *localId != 0;
}

bool InstallFile(const EmulatorPorts& ports, std::string_view hostPath) {
  EmulatorLink link(ports);
  if (!link.Connect())
    return false;
  // HostControl is one trap for many host functions, and the selector, passed first, picks the
  // file import.
  std::uint16_t selector = trap::kHostImportFileSelector;
  std::uint32_t card = 0;
  const std::array params{RpcParam::Word(selector), RpcParam::Text(hostPath),
                          RpcParam::DoubleWord(card)};
  std::uint32_t error = 0;
  // Two things must hold: the call itself got through, and the error code it brought back is 0.
  // The code is looked at only after a successful call, as its initial 0 would otherwise pass for
  // success.
  return link.CallTrap(trap::kHostControl, params, &error) && error == 0;
}

void LaunchApp(const EmulatorPorts& ports, std::string_view databaseName) {
  EmulatorLink link(ports);
  if (!link.Connect())
    return;
  auto localId = FindDatabase(link, databaseName);
  if (!localId || *localId == 0)
    return;
  std::uint16_t card = 0;
  std::uint16_t launchCommand = 0;
  // A null pointer in the trap's last place: the application is started without a parameter block.
  std::uint32_t noParameterBlock = 0;
  const std::array params{RpcParam::Word(card), RpcParam::DoubleWord(*localId),
                          RpcParam::Word(launchCommand), RpcParam::DoubleWord(noParameterBlock)};
  link.CallTrap(trap::kSysUIAppSwitch, params);
}

std::uint16_t QuillmaxRtVersion(const EmulatorPorts& ports) {
  EmulatorLink link(ports);
  if (!link.Connect())
    return 0;
  auto localId = FindDatabase(link, kRuntimeDatabaseName);
  if (!localId || *localId == 0)
    return 0;

  // The trap's parameters go by position, so each output needs its place although only the version
  // is used. The ones marked true are filled in by the call, which is why they are named variables
  // that outlive it.
  std::uint16_t card = 0;
  std::uint16_t attributes = 0;
  std::uint16_t version = 0;
  std::uint32_t creationDate = 0, modificationDate = 0, backupDate = 0, modificationNumber = 0;
  std::uint32_t appInfoId = 0, sortInfoId = 0, type = 0, creator = 0;
  const std::array params{
      RpcParam::Word(card),
      RpcParam::DoubleWord(*localId),
      RpcParam::Text(kRuntimeDatabaseName),
      RpcParam::Word(attributes, true),
      RpcParam::Word(version, true),
      RpcParam::DoubleWord(creationDate, true),
      RpcParam::DoubleWord(modificationDate, true),
      RpcParam::DoubleWord(backupDate, true),
      RpcParam::DoubleWord(modificationNumber, true),
      RpcParam::DoubleWord(appInfoId, true),
      RpcParam::DoubleWord(sortInfoId, true),
      RpcParam::DoubleWord(type, true),
      RpcParam::DoubleWord(creator, true),
  };
  // A result of 0 covers no connection, no database and a failed call, and a database whose own
  // version is 0 looks the same.
  return link.CallTrap(trap::kDmDatabaseInfo, params) ? version : 0;
}

}  // namespace simgate::commands

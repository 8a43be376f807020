/*
 * Emulates a few system traps over an in-memory list of databases, and records launches, key
 * events and resets for later reading. Execute picks the trap and checks that the call has enough
 * parameters; the trap's code then puts its results into D0 and the call's by-reference slots. The
 * public methods take mutex_, while the private ones expect it to be held already, since it is not
 * recursive. Readers get copies, so later calls do not change what they hold.
 */
#include "tools/fake-emulator/handheld.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>

namespace fake_emulator {
namespace {

constexpr std::uint16_t kDmFindDatabase = 0xA045;
constexpr std::uint16_t kDmDatabaseInfo = 0xA046;
constexpr std::uint16_t kSysReset = 0xA08C;
constexpr std::uint16_t kSysUIAppSwitch = 0xA0A7;
constexpr std::uint16_t kEvtEnqueueKey = 0xA12D;
constexpr std::uint16_t kHostControl = 0xA344;
constexpr std::uint16_t kHostImportFileSelector = 0x0500;

// A Palm database file begins with its name (32 bytes, NUL-padded), then the attributes and
// the version word.
constexpr std::size_t kDatabaseNameSize = 32;
constexpr std::size_t kVersionOffset = 34;

// Dates and numbers that DmDatabaseInfo reports for every database.
constexpr std::uint32_t kSomeDate = 0xB5F2A300;

std::string Hex(std::uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", value);
  return text;
}

// Execute asks this before a trap reads its parameters. The count is the highest index used plus
// one: DatabaseInfoTrap goes up to parameter 12 and so needs 13.
bool HasParams(const RpcCall& call, std::size_t count) { return call.slots.size() >= count; }

// A slot passed by value, or too small for the value, is left untouched and the call still goes
// on.
void FillWord(RpcCall& call, std::size_t i, std::uint16_t value) {
  RpcSlot& slot = call.Param(i);
  if (slot.byReference && slot.data.size() >= 2)
    StoreWord(slot.data.data(), value);
}

void FillDoubleWord(RpcCall& call, std::size_t i, std::uint32_t value) {
  RpcSlot& slot = call.Param(i);
  if (slot.byReference && slot.data.size() >= 4)
    StoreDoubleWord(slot.data.data(), value);
}

}  // namespace

std::uint32_t Handheld::AddDatabase(const std::string& name, std::uint16_t version) {
  std::lock_guard lock(mutex_);
  return AddLocked(name, version);
}

std::uint32_t Handheld::AddLocked(const std::string& name, std::uint16_t version) {
  // Replacing a database gives it a new LocalID, so an ID handed out earlier for that name no
  // longer finds anything. The first two IDs are 0x10000 and 0x10100.
  std::erase_if(databases_, [&](const Database& d) { return d.name == name; });
  databases_.push_back({name, nextLocalId_, version});
  nextLocalId_ += 0x100;
  return databases_.back().localId;
}

std::vector<Database> Handheld::Databases() const {
  std::lock_guard lock(mutex_);
  return databases_;
}

std::optional<Database> Handheld::FindDatabase(const std::string& name) const {
  std::lock_guard lock(mutex_);
  const Database* found = ByName(name);
  // The entry is copied while the lock is held, because the pointer reaches into databases_.
  return found ? std::optional(*found) : std::nullopt;
}

std::vector<Launch> Handheld::Launches() const {
  std::lock_guard lock(mutex_);
  return launches_;
}

int Handheld::ResetCount() const {
  std::lock_guard lock(mutex_);
  return resets_;
}

std::vector<KeyEvent> Handheld::KeyEvents() const {
  std::lock_guard lock(mutex_);
  return keyEvents_;
}

// Null when nothing matches. The pointer holds only under the lock and until AddLocked next
// changes the vector.
const Database* Handheld::ById(std::uint32_t localId) const {
  auto it = std::ranges::find(databases_, localId, &Database::localId);
  return it == databases_.end() ? nullptr : &*it;
}

const Database* Handheld::ByName(const std::string& name) const {
  auto it = std::ranges::find(databases_, name, &Database::name);
  return it == databases_.end() ? nullptr : &*it;
}

std::string Handheld::Execute(RpcCall& call) {
  std::lock_guard lock(mutex_);
  // Success is the starting point, and the trap's code overwrites D0 only with a result or an
  // error. A trap that is not emulated, or has too few parameters, therefore leaves here with
  // kErrNone.
  call.d0 = kErrNone;
  call.a0 = 0;
  switch (call.trap) {
    case kSysReset:
      ++resets_;
      return "SysReset";
    case kEvtEnqueueKey:
      if (!HasParams(call, 3))
        break;
      keyEvents_.push_back({call.WordParam(0), call.WordParam(1), call.WordParam(2)});
      return "EvtEnqueueKey(" + Hex(call.WordParam(0)) + ", " + Hex(call.WordParam(1)) + ", " +
             Hex(call.WordParam(2)) + ")";
    case kDmFindDatabase:
      if (HasParams(call, 2))
        return FindDatabaseTrap(call);
      break;
    case kDmDatabaseInfo:
      if (HasParams(call, 13))
        return DatabaseInfoTrap(call);
      break;
    case kHostControl:
      // The first parameter selects the host function; selectors other than the import fall
      // through to the last return.
      if (HasParams(call, 3) && call.WordParam(0) == kHostImportFileSelector)
        return ImportFile(call);
      break;
    case kSysUIAppSwitch:
      if (HasParams(call, 4))
        return AppSwitch(call);
      break;
  }
  return "trap " + Hex(call.trap) + " with " + std::to_string(call.slots.size()) +
         " parameters, not emulated";
}

std::string Handheld::FindDatabaseTrap(RpcCall& call) {
  const std::string name = call.TextParam(1);
  const Database* found = ByName(name);
  // 0 tells the caller that no such database exists; LocalIDs start well above it.
  call.d0 = found ? found->localId : 0;
  return "DmFindDatabase(\"" + name + "\") -> " + Hex(call.d0);
}

std::string Handheld::DatabaseInfoTrap(RpcCall& call) {
  const Database* found = ById(call.DoubleWordParam(1));
  if (!found) {
    call.d0 = kDmErrCantFind;
    return "DmDatabaseInfo(" + Hex(call.DoubleWordParam(1)) + ") -> not found";
  }
  RpcSlot& nameSlot = call.Param(2);
  if (nameSlot.byReference && !nameSlot.data.empty()) {
    // Cleared first and then filled to at most one byte less than its size, so the name always
    // ends in a NUL: a 32-byte slot takes up to 31 characters.
    std::ranges::fill(nameSlot.data, 0);
    std::copy_n(found->name.begin(), std::min(found->name.size(), nameSlot.data.size() - 1),
                nameSlot.data.begin());
  }
  FillWord(call, 3, 0x0001);  // attributes: resource database
  FillWord(call, 4, found->version);
  // Parameters 5 to 7 are the creation, modification and backup dates, and all get the same value.
  for (std::size_t i = 5; i <= 7; ++i)
    FillDoubleWord(call, i, kSomeDate);
  FillDoubleWord(call, 8, 1);  // modification number
  FillDoubleWord(call, 9, 0);  // no application info
  FillDoubleWord(call, 10, 0);  // no sort info
  FillDoubleWord(call, 11, 0x6170706C);  // 'appl'
  FillDoubleWord(call, 12, 0x514D5254);  // 'QMRT'
  return "DmDatabaseInfo(\"" + found->name + "\") -> version " + std::to_string(found->version);
}

// Reads the file on the machine that runs the fake, and only its first 36 bytes, which hold the
// name and the version. The rest is not looked at.
std::string Handheld::ImportFile(RpcCall& call) {
  const std::string path = call.TextParam(1);
  std::ifstream file(path, std::ios::binary);
  std::vector<char> head(kVersionOffset + 2);
  file.read(head.data(), static_cast<std::streamsize>(head.size()));
  const auto got = static_cast<std::size_t>(file.gcount());
  // A file that did not open yields no bytes. One shorter than the name field, or with an empty
  // name, fails as well.
  if (!file.is_open() || got < kDatabaseNameSize || head[0] == 0) {
    call.d0 = kHostErrImportFailed;
    return "HostImportFile(\"" + path + "\") -> failed";
  }
  // The name stops at the first NUL, or takes all 32 bytes when there is none.
  const auto nameEnd = std::find(head.begin(), head.begin() + kDatabaseNameSize, '\0');
  const std::string name(head.begin(), nameEnd);
  // A file of 32 to 35 bytes has a name but no complete version word and counts as version 0.
  const std::uint16_t version =
      got >= kVersionOffset + 2
          ? LoadWord(reinterpret_cast<const std::uint8_t*>(&head[kVersionOffset]))
          : 0;
  // AddLocked rather than AddDatabase, because Execute already holds mutex_.
  const std::uint32_t localId = AddLocked(name, version);
  return "HostImportFile(\"" + path + "\") -> \"" + name + "\" as " + Hex(localId);
}

std::string Handheld::AppSwitch(RpcCall& call) {
  const std::uint32_t localId = call.DoubleWordParam(1);
  const Database* found = ById(localId);
  if (!found) {
    call.d0 = kDmErrCantFind;
    return "SysUIAppSwitch(" + Hex(localId) + ") -> not found";
  }
  // The name is copied into the record, so it stays readable after the database is replaced.
  launches_.push_back({localId, found->name, call.WordParam(2)});
  return "SysUIAppSwitch(\"" + found->name + "\")";
}

}  // namespace fake_emulator

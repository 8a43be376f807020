/*
 * Runs each emulator command against a fake emulator and checks three sides of it: the value
 * returned, the packets that arrived and the state of the handheld. A command takes only the ports
 * and makes its own connection, so transaction ids start again at 1 with each one, and a second id
 * of 2 shows that two calls shared a connection. Several commands return nothing, which leaves the
 * fake's records as the only evidence of what they did. Later tests cover exact request bodies,
 * names that do not fit, ports without an emulator and spoilt replies.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "simgate/emulator_commands.h"
#include "tests/simgate/test_support.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace simgate {
namespace {

using fake_emulator::FakeEmulator;
using fake_emulator::Fault;
using namespace std::chrono_literals;

class EmulatorCommandsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    // Only a test that wrote a database file sets this path; for the others it is empty and there
    // is nothing to delete.
    if (!installed_.empty())
      std::filesystem::remove(installed_);
  }

  // Every command must have closed its connection by the time it returns.
  void ExpectConnectionsClosed() {
    // The fake may notice the end of a connection a little after the command has returned, hence a
    // wait and not an immediate check.
    EXPECT_TRUE(fake_.WaitForConnectionsEnded(fake_.ConnectionsAccepted(), 5s));
  }

  FakeEmulator fake_{simgate_test::Strict()};
  // Reads the ports of fake_, so it must stay declared after it: members are initialised in the
  // order of their declaration.
  EmulatorPorts ports_{fake_.Port(0), fake_.Port(1)};
  std::filesystem::path installed_;
};

TEST_F(EmulatorCommandsTest, IsEmulatorRunningConnectsAndCloses) {
  EXPECT_TRUE(commands::IsEmulatorRunning(ports_));
  // Being able to connect is the whole answer; no request is sent.
  EXPECT_TRUE(fake_.Packets().empty());
  ExpectConnectionsClosed();
}

TEST_F(EmulatorCommandsTest, HasDatabaseTellsPresentFromMissing) {
  fake_.Device().AddDatabase("MathLib", 1);
  EXPECT_TRUE(commands::HasDatabase(ports_, "MathLib"));
  EXPECT_FALSE(commands::HasDatabase(ports_, "NoSuchDb"));
  EXPECT_EQ(fake_.Packets().size(), 2u);
  ExpectConnectionsClosed();
}

TEST_F(EmulatorCommandsTest, InstalledDatabaseCanBeFoundAndLaunched) {
  installed_ = simgate_test::WritePalmDatabase("hello.prc", "HelloApp", 3);
  ASSERT_TRUE(commands::InstallFile(ports_, installed_.string()));
  // The database is looked up by the name stored inside the file, HelloApp, and not by the file
  // name hello.prc.
  EXPECT_TRUE(commands::HasDatabase(ports_, "HelloApp"));
  commands::LaunchApp(ports_, "HelloApp");

  const auto launches = fake_.Device().Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].name, "HelloApp");
  // The launch has to carry the id that the lookup before it returned.
  EXPECT_EQ(launches[0].localId, fake_.Device().FindDatabase("HelloApp")->localId);
  // LaunchApp makes its two calls on one connection: transaction ids 1 and 2.
  const auto packets = fake_.Packets();
  // One packet for the install, one for HasDatabase and two for LaunchApp, so the launch's packets
  // are at indexes 2 and 3.
  ASSERT_EQ(packets.size(), 4u);
  EXPECT_EQ(packets[2].bytes[8], 1);
  EXPECT_EQ(packets[3].bytes[8], 2);
  ExpectConnectionsClosed();
}

TEST_F(EmulatorCommandsTest, InstallFileFailsWhenTheEmulatorReportsAnError) {
  EXPECT_FALSE(commands::InstallFile(ports_, "/nonexistent/simgate/app.prc"));
  EXPECT_TRUE(fake_.Device().Databases().empty());
}

TEST_F(EmulatorCommandsTest, LaunchAppOfAMissingDatabaseOnlyLooksItUp) {
  commands::LaunchApp(ports_, "NoSuchApp");
  // Without an id from the lookup there is nothing to launch, so the second call must not be made.
  EXPECT_EQ(fake_.Packets().size(), 1u);
  EXPECT_TRUE(fake_.Device().Launches().empty());
}

TEST_F(EmulatorCommandsTest, QuillmaxRtVersionReturnsTheRuntimesVersion) {
  // The two bytes differ so that a mistake in byte order shows: swapped, the result would be
  // 0x0302.
  fake_.Device().AddDatabase("QuillmaxRT", 0x0203);
  EXPECT_EQ(commands::QuillmaxRtVersion(ports_), 0x0203);
  const auto packets = fake_.Packets();
  ASSERT_EQ(packets.size(), 2u);
  // Id 2 shows that the lookup and the version query went over the same connection.
  EXPECT_EQ(packets[1].bytes[8], 2);
  ExpectConnectionsClosed();
}

TEST_F(EmulatorCommandsTest, QuillmaxRtVersionIsZeroWithoutTheRuntime) {
  EXPECT_EQ(commands::QuillmaxRtVersion(ports_), 0);
  EXPECT_EQ(fake_.Packets().size(), 1u) << "no DmDatabaseInfo for a missing database";
}

TEST_F(EmulatorCommandsTest, ResetAndLauncherReachTheHandheld) {
  commands::EmulatorReset(ports_);
  commands::EmulatorStartAppLauncher(ports_);
  EXPECT_EQ(fake_.Device().ResetCount(), 1);
  const auto keys = fake_.Device().KeyEvents();
  ASSERT_EQ(keys.size(), 1u);
  EXPECT_EQ(keys[0].character, 0x0108);
  EXPECT_EQ(keys[0].keyCode, 0x0108);
  EXPECT_EQ(keys[0].modifiers, 0x0008);
  ExpectConnectionsClosed();
}

using Bytes = std::vector<std::uint8_t>;

// A request body as the emulator must receive it: command 0x0A, filler, trap number, D0 and A0
// zero, the parameter count, then the slots given (the call's last parameter first).
Bytes RequestBody(std::uint16_t trapNumber, std::uint16_t count,
                  std::initializer_list<Bytes> slots) {
  // Fourteen bytes come before the slots, with numbers high byte first: trap 0xA12D with 3
  // parameters gives 0A 00 A1 2D, eight zero bytes, then 00 03.
  Bytes body = {0x0A, 0, static_cast<std::uint8_t>(trapNumber >> 8),
                static_cast<std::uint8_t>(trapNumber), 0, 0, 0, 0, 0, 0, 0, 0,
                static_cast<std::uint8_t>(count >> 8), static_cast<std::uint8_t>(count)};
  for (const Bytes& slot : slots)
    body.insert(body.end(), slot.begin(), slot.end());
  return body;
}

// A by-value double-word slot.
Bytes DoubleWordSlot(std::uint32_t value) {
  // A slot starts with 0 for by value or 1 for by reference, then the size of its data in one
  // byte. The value 0x01020304 becomes 00 04 01 02 03 04.
  return {0, 4, static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
          static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
}

Bytes BodyOf(const fake_emulator::ReceivedPacket& packet) {
  // The packet must be at least as long as header and checksum together, otherwise the two
  // iterators cross and the range is invalid.
  return Bytes(packet.bytes.begin() + fake_emulator::kHeaderSize,
               packet.bytes.end() - fake_emulator::kCrcSize);
}

// The bodies of the remaining trap calls, byte for byte, each checked against the packet that
// carries it (LaunchApp's and QuillmaxRt_ver's second call follow their DmFindDatabase).
TEST_F(EmulatorCommandsTest, TrapBodiesAreExact) {
  // The fake assigns the ids, so they are kept here and built into the expected bodies below.
  const std::uint32_t runtimeId = fake_.Device().AddDatabase("QuillmaxRT", 16);
  const std::uint32_t appId = fake_.Device().AddDatabase("App", 1);
  const Bytes byRefDoubleWord = {1, 4, 0, 0, 0, 0};
  const Bytes byRefWord = {1, 2, 0, 0};
  const Bytes byValueZeroWord = {0, 2, 0, 0};
  // Text slots hold the characters, a terminating zero and padding to an even size: "/h/app.prc"
  // has 10 characters, 11 with the zero, and so takes 12 bytes.
  const struct {
    const char* what;
    std::function<void()> run;
    std::size_t packetCount;
    Bytes body;  // of the last packet
  } cases[] = {
      {"EvtEnqueueKey", [&] { commands::EmulatorStartAppLauncher(ports_); }, 1,
       RequestBody(0xA12D, 3, {{0, 2, 0x00, 0x08}, {0, 2, 0x01, 0x08}, {0, 2, 0x01, 0x08}})},
      {"HostControl import", [&] { commands::InstallFile(ports_, "/h/app.prc"); }, 1,
       RequestBody(0xA344, 3,
                   {DoubleWordSlot(0),
                    {1, 12, '/', 'h', '/', 'a', 'p', 'p', '.', 'p', 'r', 'c', 0, 0},
                    {0, 2, 0x05, 0x00}})},
      {"SysUIAppSwitch", [&] { commands::LaunchApp(ports_, "App"); }, 2,
       RequestBody(0xA0A7, 4,
                   {DoubleWordSlot(0), byValueZeroWord, DoubleWordSlot(appId), byValueZeroWord})},
      {"DmDatabaseInfo", [&] { commands::QuillmaxRtVersion(ports_); }, 2,
       RequestBody(0xA046, 13,
                   {byRefDoubleWord, byRefDoubleWord, byRefDoubleWord, byRefDoubleWord,
                    byRefDoubleWord, byRefDoubleWord, byRefDoubleWord, byRefDoubleWord, byRefWord,
                    byRefWord,
                    {1, 12, 'Q', 'u', 'i', 'l', 'l', 'm', 'a', 'x', 'R', 'T', 0, 0},
                    DoubleWordSlot(runtimeId), byValueZeroWord})},
  };
  // The fake keeps the packets of all cases, so each case is checked by how many it added: the
  // total goes 1, 2, 4, 6.
  std::size_t seen = 0;
  for (const auto& c : cases) {
    c.run();
    const auto packets = fake_.Packets();
    ASSERT_EQ(packets.size(), seen + c.packetCount) << c.what;
    seen = packets.size();
    EXPECT_TRUE(packets.back().valid) << c.what;
    // Each command numbers from 1 on its own connection, so the id of its last packet equals the
    // number of packets it sent.
    EXPECT_EQ(packets.back().bytes[8], c.packetCount) << c.what << ": transaction id";
    EXPECT_EQ(BodyOf(packets.back()), c.body) << c.what;
  }
}

TEST_F(EmulatorCommandsTest, ANameTooLongForTheWireIsRefusedUnsent) {
  // With its terminating zero the name takes 255 bytes, and padding to an even size makes 256, one
  // more than a size byte can hold. A name of 253 characters still fits, in 254.
  const std::string name(254, 'N');
  // If the name were cut to fit instead of refused, this database would be found and HasDatabase
  // would return true.
  fake_.Device().AddDatabase(name.substr(0, 253), 1);
  EXPECT_FALSE(commands::HasDatabase(ports_, name));
  EXPECT_FALSE(commands::InstallFile(ports_, "/" + name));
  EXPECT_TRUE(fake_.Packets().empty());
}

TEST(EmulatorCommands, GiveTheirFailureValuesWithoutAnEmulator) {
  simgate_test::RefusingPort first, second;
  const EmulatorPorts ports{first.Port(), second.Port()};
  // Counted after the two ports are set up, so that their own descriptors are not taken for a
  // leak.
  const std::size_t before = simgate_test::OpenDescriptorCount();
  EXPECT_FALSE(commands::IsEmulatorRunning(ports));
  EXPECT_FALSE(commands::HasDatabase(ports, "MathLib"));
  EXPECT_FALSE(commands::InstallFile(ports, "/tmp/app.prc"));
  EXPECT_EQ(commands::QuillmaxRtVersion(ports), 0);
  commands::EmulatorReset(ports);
  commands::EmulatorStartAppLauncher(ports);
  commands::LaunchApp(ports, "MathLib");
  EXPECT_EQ(simgate_test::OpenDescriptorCount(), before);
}

// The faults that answer at once (the slow ones are covered on the link itself): every
// command gives its failure value and the handheld is left as the calls found it.
class EmulatorCommandsFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(EmulatorCommandsFaultTest, EveryCommandFailsCleanly) {
  FakeEmulator fake(simgate_test::Strict());
  const EmulatorPorts ports{fake.Port(0), fake.Port(1)};
  // The commands would succeed on this handheld if replies were good: the version is not 0 and
  // HelloApp exists. A failure value can therefore only come from the fault.
  fake.Device().AddDatabase("QuillmaxRT", 7);
  fake.Device().AddDatabase("HelloApp", 1);
  const auto file = simgate_test::WritePalmDatabase("fault.prc", "FaultApp", 1);
  fake.SetFault(GetParam());

  EXPECT_FALSE(commands::HasDatabase(ports, "HelloApp"));
  EXPECT_EQ(commands::QuillmaxRtVersion(ports), 0);
  // The spoilt reply is the one to the lookup, so LaunchApp gets no usable id and must not go on
  // to the launch.
  commands::LaunchApp(ports, "HelloApp");
  EXPECT_TRUE(fake.Device().Launches().empty());
  // Neither command returns a value; the check is that they come back despite the bad reply.
  commands::EmulatorReset(ports);
  commands::EmulatorStartAppLauncher(ports);
  // The import itself runs on the handheld; only its reply is spoilt.
  EXPECT_FALSE(commands::InstallFile(ports, file.string()));
  std::filesystem::remove(file);
}

INSTANTIATE_TEST_SUITE_P(Faults, EmulatorCommandsFaultTest,
                         ::testing::Values(Fault::CloseAfterHeader, Fault::ShortBody,
                                           Fault::LyingSlotSizes),
                         [](const auto& info) {
                           std::string name(fake_emulator::FaultName(info.param));
                           // Test names in GoogleTest may not contain hyphens, so they are taken
                           // out of the fault's name.
                           std::erase(name, '-');
                           return name;
                         });

}  // namespace
}  // namespace simgate

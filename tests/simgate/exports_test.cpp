// The exported functions, through libsimgate.so, against the fake emulator on the emulator's
// own ports.
#include <gtest/gtest.h>

#include <filesystem>

#include "simgate/simgate.h"
#include "tests/simgate/test_support.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

using fake_emulator::FakeEmulator;
using namespace std::chrono_literals;

constexpr std::uint16_t kFirstPort = 2000;
constexpr std::uint16_t kSecondPort = 6415;

TEST(SimgateExports, FailCleanlyWithNoEmulatorOnEitherPort) {
  const std::size_t before = simgate_test::OpenDescriptorCount();
  EXPECT_FALSE(IsEmulatorRunning());
  EXPECT_FALSE(HasDatabase("MathLib"));
  EXPECT_FALSE(InstallFile("/tmp/app.prc"));
  EXPECT_EQ(QuillmaxRt_ver(), 0);
  EmulatorReset();
  EmulatorStartAppLauncher();
  LaunchApp("MathLib");
  EXPECT_EQ(simgate_test::OpenDescriptorCount(), before);
}

TEST(SimgateExports, ResetOnPort2000SendsTheExactPacket) {
  FakeEmulator fake(simgate_test::OnPorts({kFirstPort, kSecondPort}));
  EXPECT_TRUE(IsEmulatorRunning());
  EmulatorReset();
  EXPECT_EQ(fake.Device().ResetCount(), 1);
  const auto packets = fake.Packets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].port, kFirstPort);
  EXPECT_EQ(packets[0].bytes, simgate_test::kSysResetPacket);
}

TEST(SimgateExports, FindOnPort6415SendsTheExactPacket) {
  FakeEmulator fake(simgate_test::OnPorts({kSecondPort}));
  fake.Device().AddDatabase("MathLib", 1);
  EXPECT_TRUE(HasDatabase("MathLib"));
  EXPECT_FALSE(HasDatabase("NoSuchDb"));
  const auto packets = fake.Packets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].port, kSecondPort);
  EXPECT_EQ(packets[0].bytes, simgate_test::kFindMathLibPacket);
}

TEST(SimgateExports, InstallThenFindThenLaunch) {
  FakeEmulator fake(simgate_test::OnPorts({kFirstPort, kSecondPort}));
  fake.Device().AddDatabase("QuillmaxRT", 0x0105);
  const auto file = simgate_test::WritePalmDatabase("upload.prc", "UploadApp", 2);

  EXPECT_TRUE(InstallFile(file.c_str()));
  EXPECT_TRUE(HasDatabase("UploadApp"));
  LaunchApp("UploadApp");
  EmulatorStartAppLauncher();
  EXPECT_EQ(QuillmaxRt_ver(), 0x0105);
  std::filesystem::remove(file);

  const auto launches = fake.Device().Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].name, "UploadApp");
  EXPECT_EQ(fake.Device().KeyEvents().size(), 1u);
  EXPECT_TRUE(fake.WaitForConnectionsEnded(fake.ConnectionsAccepted(), 5s));
}

TEST(SimgateExports, NullTextsGiveTheFailureValue) {
  FakeEmulator fake(simgate_test::OnPorts({kFirstPort, kSecondPort}));
  EXPECT_FALSE(HasDatabase(nullptr));
  EXPECT_FALSE(InstallFile(nullptr));
  LaunchApp(nullptr);
  EXPECT_TRUE(fake.Packets().empty());
}

}  // namespace

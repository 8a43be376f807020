// The exported functions, through libsimgate.so, against the fake emulator on the emulator's
// own ports.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <system_error>

#include "simgate/simgate.h"
#include "tests/simgate/test_support.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace {

using fake_emulator::FakeEmulator;
using namespace std::chrono_literals;

constexpr std::uint16_t kFirstPort = 2000;
constexpr std::uint16_t kSecondPort = 6415;

// These tests need the emulator's own ports, as the exported functions take no port. When
// another program on the machine holds one of them, the test cannot run: it is skipped with
// the reason instead of failing on a connection refused or on someone else's answers.
#define START_FAKE_OR_SKIP(fake, ...)                                                              \
  std::optional<FakeEmulator> fake;                                                                \
  try {                                                                                            \
    fake.emplace(simgate_test::OnPorts(__VA_ARGS__));                                              \
  } catch (const std::system_error& error) {                                                       \
    if (error.code().value() != EADDRINUSE) throw;                                                 \
    GTEST_SKIP() << "another program on this machine holds the emulator's port 2000 or 6415";     \
  }

TEST(SimgateExports, FailCleanlyWithNoEmulatorOnEitherPort) {
  // A program listening on either port would answer these calls.
  { START_FAKE_OR_SKIP(probe, {kFirstPort, kSecondPort}); }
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
  START_FAKE_OR_SKIP(fake, {kFirstPort, kSecondPort});
  EXPECT_TRUE(IsEmulatorRunning());
  EmulatorReset();
  EXPECT_EQ(fake->Device().ResetCount(), 1);
  const auto packets = fake->Packets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].port, kFirstPort);
  EXPECT_EQ(packets[0].bytes, simgate_test::kSysResetPacket);
}

TEST(SimgateExports, FindOnPort6415SendsTheExactPacket) {
  // The first port must refuse, not answer as another program would.
  { START_FAKE_OR_SKIP(probe, {kFirstPort, kSecondPort}); }
  START_FAKE_OR_SKIP(fake, {kSecondPort});
  fake->Device().AddDatabase("MathLib", 1);
  EXPECT_TRUE(HasDatabase("MathLib"));
  EXPECT_FALSE(HasDatabase("NoSuchDb"));
  const auto packets = fake->Packets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].port, kSecondPort);
  EXPECT_EQ(packets[0].bytes, simgate_test::kFindMathLibPacket);
}

TEST(SimgateExports, InstallThenFindThenLaunch) {
  START_FAKE_OR_SKIP(fake, {kFirstPort, kSecondPort});
  fake->Device().AddDatabase("QuillmaxRT", 0x0105);
  const auto file = simgate_test::WritePalmDatabase("upload.prc", "UploadApp", 2);

  EXPECT_TRUE(InstallFile(file.c_str()));
  EXPECT_TRUE(HasDatabase("UploadApp"));
  LaunchApp("UploadApp");
  EmulatorStartAppLauncher();
  EXPECT_EQ(QuillmaxRt_ver(), 0x0105);
  std::filesystem::remove(file);

  const auto launches = fake->Device().Launches();
  ASSERT_EQ(launches.size(), 1u);
  EXPECT_EQ(launches[0].name, "UploadApp");
  EXPECT_EQ(fake->Device().KeyEvents().size(), 1u);
  EXPECT_TRUE(fake->WaitForConnectionsEnded(fake->ConnectionsAccepted(), 5s));
}

TEST(SimgateExports, NullTextsGiveTheFailureValue) {
  START_FAKE_OR_SKIP(fake, {kFirstPort, kSecondPort});
  EXPECT_FALSE(HasDatabase(nullptr));
  EXPECT_FALSE(InstallFile(nullptr));
  LaunchApp(nullptr);
  EXPECT_TRUE(fake->Packets().empty());
}

}  // namespace

/*
 * Tests the connection to the emulator directly, one layer below the commands: choosing between
 * two ports, numbering and sending calls, and giving up. A link is made from a pair of ports and
 * does nothing until Connect, which tries the first port and then the second; CallTrap then sends
 * one request and waits for its reply. The fake emulator records what arrives and can be told to
 * spoil, delay or withhold replies. Tests in which a wait might not end run the call on another
 * thread, so that its duration can be limited.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <functional>
#include <future>
#include <thread>

#include "simgate/emulator_link.h"
#include "simgate/palm_traps.h"
#include "tests/simgate/test_support.h"
#include "tools/fake-emulator/fake_emulator.h"

namespace simgate {
namespace {

using fake_emulator::FakeEmulator;
using fake_emulator::Fault;
using namespace std::chrono_literals;

class EmulatorLinkTest : public ::testing::Test {
 protected:
  FakeEmulator fake_{simgate_test::Strict()};
  // Not connected yet: each test calls Connect itself, after setting any fault it needs.
  EmulatorLink link_{{fake_.Port(0), fake_.Port(1)}};
};

// The result tells whether the call was answered, not whether the database exists; localId is
// written only from a good reply.
bool FindDatabase(EmulatorLink& link, std::string_view name, std::uint32_t& localId) {
  std::uint16_t card = 0;
  const std::array params{RpcParam::Word(card), RpcParam::Text(name)};
  return link.CallTrap(trap::kDmFindDatabase, params, &localId);
}

TEST_F(EmulatorLinkTest, SendsExactPacketsWithSocketOneOnTheFirstPort) {
  ASSERT_TRUE(link_.Connect());
  EXPECT_TRUE(link_.ViaFirstPort());
  EXPECT_TRUE(link_.CallTrap(trap::kSysReset, {}));
  const auto packets = fake_.Packets();
  ASSERT_EQ(packets.size(), 1u);
  EXPECT_EQ(packets[0].port, fake_.Port(0));
  EXPECT_EQ(packets[0].bytes, simgate_test::kSysResetPacket);
}

TEST(EmulatorLink, UsesSocketFourteenWhenOnlyTheSecondPortAnswers) {
  simgate_test::RefusingPort first;
  // The fake listens on a single port, which is handed to the link as the second of the pair. The
  // first refuses, so the link has to move on.
  FakeEmulator fake(simgate_test::OnPorts({0}));
  fake.Device().AddDatabase("MathLib", 1);
  EmulatorLink link({first.Port(), fake.Port(0)});
  ASSERT_TRUE(link.Connect());
  EXPECT_FALSE(link.ViaFirstPort());
  std::uint32_t localId = 0;
  EXPECT_TRUE(FindDatabase(link, "MathLib", localId));
  EXPECT_NE(localId, 0u);
  const auto packets = fake.Packets();
  ASSERT_EQ(packets.size(), 1u);
  // Comparing all the bytes also covers those that depend on which port answered.
  EXPECT_EQ(packets[0].bytes, simgate_test::kFindMathLibPacket);
}

TEST_F(EmulatorLinkTest, NumbersTransactionsFromOneOnEachConnection) {
  ASSERT_TRUE(link_.Connect());
  std::uint32_t localId = 0;
  // Neither A nor B is on the handheld, yet both calls succeed, because a reply saying that
  // nothing was found is still a reply.
  EXPECT_TRUE(FindDatabase(link_, "A", localId));
  EXPECT_TRUE(FindDatabase(link_, "B", localId));
  EXPECT_EQ(link_.TransactionCounter(), 2);
  const auto packets = fake_.Packets();
  ASSERT_EQ(packets.size(), 2u);
  EXPECT_EQ(packets[0].bytes[8], 1);
  EXPECT_EQ(packets[1].bytes[8], 2);
  EXPECT_TRUE(packets[0].valid && packets[1].valid);
}

TEST(EmulatorLink, FailsWithoutLeavingASocketWhenNothingListens) {
  simgate_test::RefusingPort first, second;
  const std::size_t before = simgate_test::OpenDescriptorCount();
  {
    EmulatorLink link({first.Port(), second.Port()});
    EXPECT_FALSE(link.Connect());
    EXPECT_FALSE(link.IsOpen());
    // Checked while the link still exists: Connect itself must release the sockets it tried,
    // without relying on the destructor.
    EXPECT_EQ(simgate_test::OpenDescriptorCount(), before);
    EXPECT_FALSE(link.CallTrap(trap::kSysReset, {}));
  }
  EXPECT_EQ(simgate_test::OpenDescriptorCount(), before);
}

TEST_F(EmulatorLinkTest, CloseReleasesTheSocket) {
  ASSERT_TRUE(link_.Connect());
  link_.Close();
  EXPECT_FALSE(link_.IsOpen());
  // IsOpen gives only the link's own view; the fake seeing the connection end shows that the
  // socket was really closed.
  EXPECT_TRUE(fake_.WaitForConnectionsEnded(1, 5s));
}

// Sending into a connection that the peer has closed must fail the call, not raise SIGPIPE.
TEST_F(EmulatorLinkTest, CallsAfterThePeerClosedFailQuietly) {
  fake_.SetFault(Fault::CloseAfterHeader);
  ASSERT_TRUE(link_.Connect());
  EXPECT_FALSE(link_.CallTrap(trap::kSysReset, {}));
  ASSERT_TRUE(fake_.WaitForConnectionsEnded(1, 5s));
  // A first write to a closed TCP peer can still be accepted by the system, and only a later one
  // meets the broken connection. One further call might therefore miss the signal.
  for (int i = 0; i < 3; ++i)
    EXPECT_FALSE(link_.CallTrap(trap::kSysReset, {}));
}

// The system would try a connection to a peer with a full backlog for about two minutes; the
// link gives up after its own time-out and tries the second port.
TEST(EmulatorLink, GivesUpAConnectionThatIsNeverCompleted) {
  simgate_test::FullBacklogPort hanging;
  // With room left in the backlog the connection would be completed and the time-out would not be
  // tested.
  ASSERT_TRUE(hanging.IsFull());
  simgate_test::RefusingPort refusing;
  EmulatorLink link({hanging.Port(), refusing.Port()});
  auto connected = std::async(std::launch::async, [&] { return link.Connect(); });
  // Twenty seconds leaves room for the link's own time-out but is far below the system's two
  // minutes.
  ASSERT_EQ(connected.wait_for(20s), std::future_status::ready);
  EXPECT_FALSE(connected.get());
  EXPECT_FALSE(link.IsOpen());

  FakeEmulator fake(simgate_test::Strict());
  // The same hanging port comes first, now with a live one behind it: a time-out must lead on to
  // the second port just as a refusal does.
  EmulatorLink second({hanging.Port(), fake.Port(1)});
  EXPECT_TRUE(second.Connect());
  EXPECT_FALSE(second.ViaFirstPort());
}

// A caller that must end now (the program is closing) abandons a call: a wait for a connection
// or a reply that would never come ends at once.
TEST(EmulatorLink, AnAbandonedCallEndsWithoutWaitingOutItsTimeOut) {
  simgate_test::FullBacklogPort hanging;
  ASSERT_TRUE(hanging.IsFull());
  FakeEmulator silent(simgate_test::Strict());
  silent.SetFault(Fault::NeverReply);
  struct Case {
    EmulatorPorts peer;
    std::function<bool()> waiting;  // the call is inside the wait that never ends
  };
  // The first case reads this flag by reference, so it is set back to false before each call
  // starts.
  std::atomic<bool> started = false;
  const Case cases[] = {
      {{hanging.Port(), hanging.Port()}, [&] { return started.load(); }},
      {{silent.Port(0), silent.Port(1)}, [&] { return !silent.Packets().empty(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.peer.first);
    std::atomic<bool> abandon = false;
    EmulatorPorts ports = c.peer;
    // The link is given a pointer, so the flag has to outlive both the link and the call that runs
    // on it.
    ports.abandon = &abandon;
    EmulatorLink link(ports);
    started = false;
    // Declared after the link and the flag, the future is destroyed before them, and its
    // destructor waits for the thread. Both therefore still exist for as long as the call runs,
    // even when an assertion below leaves the test early.
    auto call = std::async(std::launch::async, [&] {
      started = true;
      // In the first case Connect never succeeds and CallTrap is not reached; in the second the
      // connection is made and the wait is for the reply.
      return link.Connect() && link.CallTrap(trap::kSysReset, {});
    });
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    while (!c.waiting() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(5ms);
    // The loop also ends at its deadline, so the condition is checked once more.
    ASSERT_TRUE(c.waiting());
    // The first case reports waiting just before it enters Connect, so the flag may be raised
    // before the wait has begun. The call must end in that order too.
    abandon = true;
    // Well inside the connect time-out and the reply time-out.
    ASSERT_EQ(call.wait_for(1500ms), std::future_status::ready);
    EXPECT_FALSE(call.get());
  }
}

// One fault, the delay that goes with it, and whether the call is expected to succeed.
struct FaultCase {
  Fault fault;
  std::chrono::milliseconds delay;
  bool answered;
};

// GoogleTest finds this function by its argument type and uses it to describe the parameter in
// failure messages.
void PrintTo(const FaultCase& c, std::ostream* out) {
  *out << c.fault << " after " << c.delay.count() << " ms";
}

class EmulatorLinkFaultTest : public ::testing::TestWithParam<FaultCase> {};

// A reply that comes whole within the deadline is taken, however it is cut up; anything else
// is a failed call that leaves the caller's variables alone.
TEST_P(EmulatorLinkFaultTest, TakesOnlyWholeRepliesWithinTheDeadline) {
  FakeEmulator fake(simgate_test::Strict());
  fake.Device().AddDatabase("MathLib", 1);
  fake.SetFault(GetParam().fault, GetParam().delay);
  EmulatorLink link({fake.Port(0), fake.Port(1)});
  ASSERT_TRUE(link.Connect());
  // A start value other than 0 tells a variable left alone from one that a failed call has
  // cleared.
  std::uint32_t localId = 0xFFFFFFFF;
  EXPECT_EQ(FindDatabase(link, "MathLib", localId), GetParam().answered);
  if (GetParam().answered)
    EXPECT_EQ(localId, fake.Device().FindDatabase("MathLib")->localId);
  else
    EXPECT_EQ(localId, 0xFFFFFFFFu);
}

// LateBody appears on both sides of the reply deadline: a delay of 400 ms is still accepted, one
// of 6000 ms is too late.
INSTANTIATE_TEST_SUITE_P(
    Faults, EmulatorLinkFaultTest,
    ::testing::Values(FaultCase{Fault::None, 0ms, true},
                      FaultCase{Fault::InPieces, 0ms, true},
                      FaultCase{Fault::LateBody, 400ms, true},
                      FaultCase{Fault::LateBody, 6000ms, false},
                      FaultCase{Fault::NeverReply, 0ms, false},
                      FaultCase{Fault::CloseAfterHeader, 0ms, false},
                      FaultCase{Fault::ShortBody, 0ms, false},
                      FaultCase{Fault::LyingSlotSizes, 0ms, false}),
    [](const auto& info) {
      std::string name(fake_emulator::FaultName(info.param.fault));
      std::erase(name, '-');
      // The delay keeps the names unique, as the two LateBody cases would otherwise share one.
      return name + std::to_string(info.param.delay.count()) + "ms";
    });

}  // namespace
}  // namespace simgate

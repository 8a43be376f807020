/*
 * Wraps an object that raises an outside counter when it is destroyed, so a test can see both how
 * many holders there are and whether the object is gone. The cases go from copying and early
 * release, through assignment between holders, to an empty pointer and copies made on several
 * threads. The counter is a local declared before the pointers, because the object's destructor
 * still writes to it.
 */
#include "kovra/model/core/counted_pointer.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "kovra/model/core/defined.h"

namespace {

// Counts its own deletions.
struct Tracked : ui::Defined {
    explicit Tracked(int* deletions) : deletions(deletions) {}
    ~Tracked() override { ++*deletions; }
    int* deletions;
};

TEST(CountedPointer, SharesAndDeletesOnce) {
    int deletions = 0;
    {
        CountedPointer<Tracked> a(new Tracked(&deletions));
        EXPECT_EQ(a.UseCount(), 1);
        {
            CountedPointer<Tracked> b(a);
            EXPECT_EQ(a.UseCount(), 2);
            EXPECT_EQ(b.Get(), a.Get());
            // Release gives up b's share before b's destructor runs, so the end of the scope must
            // not lower the count a second time: a still reads 1 afterwards.
            b.Release();
            EXPECT_EQ(deletions, 0);
            EXPECT_FALSE(b);
        }
        EXPECT_EQ(a.UseCount(), 1);
    }
    EXPECT_EQ(deletions, 1);
}

TEST(CountedPointer, SelfAndSameObjectAssignment) {
    int deletions = 0;
    CountedPointer<Tracked> a(new Tracked(&deletions));
    CountedPointer<Tracked> b(a);
    auto& self = a;
    // A self-assignment through a reference. Letting go of the old object before taking the new
    // one would delete it here.
    a = self;
    a = b;
    EXPECT_EQ(a.UseCount(), 2);
    EXPECT_EQ(deletions, 0);

    CountedPointer<Tracked> other(new Tracked(&deletions));
    a = other;  // a lets go of the first object, which b still holds
    EXPECT_EQ(deletions, 0);
    b = other;
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(other.UseCount(), 3);
}

TEST(CountedPointer, ThroughAModelBaseAndNull) {
    int deletions = 0;
    { CountedPointer<ui::Unknown> model(new Tracked(&deletions)); }
    // The pointer is typed to a base class, so the counter moves only if deletion reaches the
    // derived destructor.
    EXPECT_EQ(deletions, 1);
    CountedPointer<Tracked> empty;
    // A pointer without an object still counts itself as one holder, and Release takes that to 0.
    EXPECT_EQ(empty.UseCount(), 1);
    empty.Release();
    EXPECT_EQ(empty.UseCount(), 0);
}

TEST(CountedPointer, CopiesOnManyThreads) {
    int deletions = 0;
    {
        CountedPointer<Tracked> shared(new Tracked(&deletions));
        std::vector<std::thread> threads;
        for (int t = 0; t < 4; ++t) {
            // Capturing by value gives the threads holders of their own, so the count changes from
            // several threads at once.
            threads.emplace_back([shared] {
                for (int i = 0; i < 10000; ++i) {
                    CountedPointer<Tracked> copy(shared);
                    CountedPointer<Tracked> another;
                    another = copy;
                }
            });
        }
        for (auto& t : threads) t.join();
        EXPECT_EQ(shared.UseCount(), 1);
    }
    EXPECT_EQ(deletions, 1);
}

}  // namespace

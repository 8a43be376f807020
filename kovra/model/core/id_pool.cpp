/*
 * Hands out object ids, lowest first, from two separate ranges over one shared set of used flags.
 * A hint for each range lets a request skip ids known to be taken, and releasing an id lowers the
 * hint again. One lock guards flags, hints and refusal count together.
 */
#include "kovra/model/core/id_pool.h"

#include <bitset>

#include "kovra/model/core/defined.h"

namespace ui {
namespace {

struct Pool {
    criticalsection lock;
    std::bitset<kIdPoolSize> used;
    // Every id of a range below its hint is used, so a search for the lowest free id starts
    // there instead of at the range's first id.
    int controlHint = kFirstControlId;
    int fileHint = kFirstFileId;
    int refused = 0;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

bool InPool(int id) { return id >= 0 && id < kIdPoolSize; }

// The caller picks the range's hint by member pointer, so one search serves both. With the hint at
// 1000 and ids 1000 and 1001 marked, it returns 1002 and leaves the hint at 1003.
int TakeLowestFree(int Pool::*hint, int last) {
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    for (int id = pool.*hint; id <= last; ++id) {
        if (!pool.used.test(id)) {
            pool.used.set(id);
            pool.*hint = id + 1;
            return id;
        }
    }
    // Later requests then fail at once, without a search, until a release lowers the hint.
    pool.*hint = last + 1;
    ++pool.refused;
    return kNoId;
}

// Call with the lock held. Without the lowering, a search would pass over the freed id.
void LowerHints(Pool& pool, int freed) {
    if (freed >= kFirstControlId && freed < pool.controlHint) pool.controlHint = freed;
    if (freed >= kFirstFileId && freed < pool.fileHint) pool.fileHint = freed;
}

}  // namespace

int NewControlId() { return TakeLowestFree(&Pool::controlHint, kLastControlId); }
int NewFileId() { return TakeLowestFree(&Pool::fileHint, kLastFileId); }

void ReleaseId(int id) {
    if (id == 0 || !InPool(id)) return;
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    pool.used.reset(id);
    LowerHints(pool, id);
}

void MarkIdUsed(int id) {
    if (!InPool(id)) return;
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    pool.used.set(id);
}

void ReleaseIdsOfTree(const Defined& root) {
    for (const auto& child : root.Children()) ReleaseIdsOfTree(*child);
    if (root.HasId() && root.GetProp(kPropId).Type() == kTypeInt) ReleaseId(root.Id());
}

void ResetIds() {
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    // The refusal count is not reset, since it runs from the start of the program.
    pool.used.reset();
    pool.controlHint = kFirstControlId;
    pool.fileHint = kFirstFileId;
    MarkIdUsed(0);  // the lock is taken again by this thread
}

int RefusedIdRequests() {
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    return pool.refused;
}

}  // namespace ui

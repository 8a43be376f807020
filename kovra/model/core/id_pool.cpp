#include "kovra/model/core/id_pool.h"

#include <bitset>

#include "kovra/model/core/defined.h"

namespace ui {
namespace {

struct Pool {
    criticalsection lock;
    std::bitset<kIdPoolSize> used;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

bool InPool(int id) { return id >= 0 && id < kIdPoolSize; }

int TakeLowestFree(int first, int last) {
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    for (int id = first; id <= last; ++id) {
        if (!pool.used.test(id)) {
            pool.used.set(id);
            return id;
        }
    }
    return kNoId;
}

}  // namespace

int NewControlId() { return TakeLowestFree(kFirstControlId, kLastControlId); }
int NewFileId() { return TakeLowestFree(kFirstFileId, kLastFileId); }

void ReleaseId(int id) {
    if (id == 0 || !InPool(id)) return;
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    pool.used.reset(id);
}

void MarkIdUsed(int id) {
    if (!InPool(id)) return;
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    pool.used.set(id);
}

void ResetIds() {
    Pool& pool = ThePool();
    criticalsection_lock hold(pool.lock);
    pool.used.reset();
    MarkIdUsed(0);  // the lock is taken again by this thread
}

}  // namespace ui

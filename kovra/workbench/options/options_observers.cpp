/*
 * Keeps the one list of callbacks that are told when the options change. AddOptionsObserver
 * appends an entry under a new id and returns the token that owns it; the token's destructor takes
 * the entry out again. ApplyEditorOptions reads the options once and hands the same values to each
 * entry.
 */
#include "kovra/workbench/options/options_observers.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace workbench {
namespace {

struct Entry {
    int id;
    OptionsObserver observer;
};

std::vector<Entry>& Observers() {
    static std::vector<Entry> observers;
    return observers;
}

void Remove(int id) {
    // Id 0 marks an empty or moved-from token; real ids start at 1.
    if (id == 0) return;
    std::erase_if(Observers(), [id](const Entry& e) { return e.id == id; });
}

}  // namespace

OptionsObserverToken::~OptionsObserverToken() { Remove(id_); }

OptionsObserverToken::OptionsObserverToken(OptionsObserverToken&& other) noexcept : id_(std::exchange(other.id_, 0)) {}

OptionsObserverToken& OptionsObserverToken::operator=(OptionsObserverToken&& other) noexcept {
    if (this != &other) {
        // Without this the entry held so far would stay in the list with no token left to remove
        // it.
        Remove(id_);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

OptionsObserverToken AddOptionsObserver(OptionsObserver observer) {
    static int next = 0;
    const int id = ++next;
    Observers().push_back({id, std::move(observer)});
    return OptionsObserverToken(id);
}

void ApplyEditorOptions(const CIDEOptions& options) {
    const AppliedOptions applied = ReadAppliedOptions(options);
    // An observer may close its window, and so leave the list, while being told: walk a copy.
    const std::vector<Entry> observers = Observers();
    // An observer added during the walk is not in the copy and first hears of the next change.
    for (const Entry& entry : observers) {
        const bool stillRegistered =
            std::any_of(Observers().begin(), Observers().end(), [&](const Entry& e) { return e.id == entry.id; });
        if (stillRegistered) entry.observer(applied);
    }
}

}  // namespace workbench

/*
 * Keeps a most-recent-first list without duplicates and steps through it in a circle.
 */
#include "kovra/workbench/frame/page_order.h"

#include <algorithm>

namespace workbench {

void PageOrder::Activate(Key page) {
    if (!pages_.empty() && pages_.front() == page) return;
    // Taking the page out first keeps it from standing in the list twice.
    Remove(page);
    pages_.insert(pages_.begin(), page);
}

void PageOrder::Remove(Key page) { pages_.erase(std::remove(pages_.begin(), pages_.end(), page), pages_.end()); }

// With pages A, B, C the one following C is A; a lone page follows itself.
PageOrder::Key PageOrder::Following(Key page) const {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return nullptr;
    return std::next(found) == pages_.end() ? pages_.front() : *std::next(found);
}

PageOrder::Key PageOrder::Preceding(Key page) const {
    const auto found = std::find(pages_.begin(), pages_.end(), page);
    if (found == pages_.end()) return nullptr;
    return found == pages_.begin() ? pages_.back() : *std::prev(found);
}

}  // namespace workbench

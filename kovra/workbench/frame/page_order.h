// The editor pages in the order of their most recent activation, which Ctrl+Tab and
// Ctrl+Shift+Tab walk: while Ctrl is held the order stays; when Ctrl is released, the page
// reached becomes the most recent. Pages are named by an opaque key (the page window).
#pragma once

#include <vector>

namespace workbench {

class PageOrder {
public:
    using Key = const void*;

    // Moves the page to the front (adds it when new).
    void Activate(Key page);
    void Remove(Key page);
    // The page after it, the first after the last; null when it is not in the list.
    Key Following(Key page) const;
    // The page before it, the last before the first; null when it is not in the list.
    Key Preceding(Key page) const;
    const std::vector<Key>& Pages() const { return pages_; }

private:
    std::vector<Key> pages_;
};

}  // namespace workbench

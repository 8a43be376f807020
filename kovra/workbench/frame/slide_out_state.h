// Which auto-hidden bar is slid out over the editors, and when it slides back: a bar that came
// out because the mouse rested on its strip tab goes back once the mouse has been away from the
// tab and the bar for a moment; a bar that was clicked, activated or given the focus stays out
// until the focus goes to a window outside it. Times are the caller's milliseconds.
#pragma once

#include <optional>

#include "kovra/workbench/frame/bar_content.h"

namespace workbench {

class SlideOutState {
public:
    static constexpr long kLeaveDelayMs = 600;

    std::optional<BarSlot> Current() const { return current_; }
    // Stays out until the focus leaves it (the mouse does not take it back).
    bool Sticky() const { return current_ && sticky_; }

    // The mouse rests on the bar's strip tab: it comes out, unless another bar stays out.
    void HoverTab(BarSlot bar);
    // The bar's strip tab was clicked, or the bar activated: it comes out and stays.
    void Open(BarSlot bar);
    // The focus moved: into the slid-out bar (it stays out), or elsewhere (it slides back).
    void FocusMoved(bool intoSlidOutBar);
    // Where the mouse is: over the strips or the slid-out bar, or elsewhere since when.
    void MouseAt(bool overStripOrBar, long nowMs);
    void Close();

private:
    std::optional<BarSlot> current_;
    bool sticky_ = false;
    std::optional<long> awaySince_;
};

}  // namespace workbench

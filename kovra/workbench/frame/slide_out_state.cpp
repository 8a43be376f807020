/*
 * Combines hover, click, focus and mouse position into one current bar, and starts no timer: the
 * caller must keep reporting the mouse for a hovered bar to close.
 */
#include "kovra/workbench/frame/slide_out_state.h"

namespace workbench {

void SlideOutState::HoverTab(BarSlot bar) {
    awaySince_.reset();
    if (current_ == bar || Sticky()) return;
    current_ = bar;
    sticky_ = false;
}

void SlideOutState::Open(BarSlot bar) {
    current_ = bar;
    sticky_ = true;
    awaySince_.reset();
}

void SlideOutState::FocusMoved(bool intoSlidOutBar) {
    if (!current_) return;
    if (intoSlidOutBar)
        sticky_ = true;
    else
        Close();
}

void SlideOutState::MouseAt(bool overStripOrBar, long nowMs) {
    if (!current_ || sticky_) return;
    if (overStripOrBar) {
        awaySince_.reset();
        return;
    }
    // The first report away starts the wait: away at 1000, the bar stays at 1599 and closes at
    // 1600.
    if (!awaySince_) awaySince_ = nowMs;
    if (nowMs - *awaySince_ >= kLeaveDelayMs) Close();
}

void SlideOutState::Close() {
    current_.reset();
    sticky_ = false;
    awaySince_.reset();
}

}  // namespace workbench

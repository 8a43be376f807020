// Which buttons of the Standard toolbar show, and in which order: the developer's choice from
// the Customize dialog, kept in the profile. Plain data, tested without a display.
#pragma once

#include <string>
#include <vector>

namespace workbench {

class ToolbarLayout {
public:
    // Every one of count buttons shown, in their own order.
    static ToolbarLayout Default(int count);
    // The profile's text ("0,1,~2,3": indexes in order, "~" before a hidden one); the default
    // when the text is not a complete order of exactly count buttons.
    static ToolbarLayout Parse(const std::string& text, int count);
    std::string Format() const;

    // In the form the rearranging list takes and gives: an index, or ~index when hidden.
    const std::vector<int>& Order() const { return order_; }
    static ToolbarLayout FromOrder(const std::vector<int>& order, int count) {
        ToolbarLayout layout;
        layout.order_ = order;
        return layout.IsComplete(count) ? layout : Default(count);
    }
    // The indexes of the shown buttons, in order.
    std::vector<int> Shown() const;

private:
    bool IsComplete(int count) const;
    std::vector<int> order_;
};

}  // namespace workbench

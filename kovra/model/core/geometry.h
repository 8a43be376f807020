#pragma once
// The model's own small geometry types, in form coordinates (Palm screen pixels).

#include <climits>

namespace ui {

// a + b, held at the limits of int instead of overflowing (coordinates come from files).
constexpr int SaturatingAdd(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

// a - b, held likewise.
constexpr int SaturatingSub(int a, int b) {
    const long long difference = static_cast<long long>(a) - b;
    return difference > INT_MAX ? INT_MAX : difference < INT_MIN ? INT_MIN : static_cast<int>(difference);
}

struct Point {
    int x = 0;
    int y = 0;
    bool operator==(const Point&) const = default;
};

struct Size {
    int cx = 0;
    int cy = 0;
    bool operator==(const Size&) const = default;
};

// Right and bottom lie one past the last pixel, so width is right - left.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    int Width() const { return SaturatingSub(right, left); }
    int Height() const { return SaturatingSub(bottom, top); }
    bool operator==(const Rect&) const = default;
};

}  // namespace ui

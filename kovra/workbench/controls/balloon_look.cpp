/*
 * Computes colour contrast from relative luminance, and lays the balloon out from top to bottom: a
 * header row of icon, title and close box, the text under it, and a strip for the stem above or
 * below the body.
 */
#include "kovra/workbench/controls/balloon_look.h"

#include <algorithm>
#include <cmath>

namespace controls {
namespace {

double Linear(unsigned char channel) {
    const double c = channel / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double Luminance(Rgb c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }

}  // namespace

double ContrastRatio(Rgb a, Rgb b) {
    const double la = Luminance(a), lb = Luminance(b);
    // The larger luminance is divided by the smaller, so the order of the colours does not matter:
    // black and white give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

BalloonGeometry LayoutBalloon(const wxSize& icon, const wxSize& title, const wxSize& text, bool stemDown) {
    using G = BalloonGeometry;
    BalloonGeometry g;
    g.stemDown = stemDown;
    const int bodyTop = stemDown ? 0 : G::kStemHeight;
    const int top = bodyTop + G::kPadding;
    const int headerHeight = std::max({icon.y, title.y, G::kCloseSide});
    g.icon = wxPoint(G::kPadding, top + (headerHeight - icon.y) / 2);
    g.title = wxPoint(G::kPadding + icon.x + G::kGap, top + (headerHeight - title.y) / 2);
    const int headerWidth = icon.x + G::kGap + title.x + G::kGap * 2 + G::kCloseSide;
    const int width = G::kPadding * 2 + std::max(headerWidth, text.x);
    g.text = wxPoint(G::kPadding, top + headerHeight + G::kGap);
    // With the stem on top, g.text.y already includes its strip, so bodyTop comes off here and the
    // strip is added just once, in the size.
    const int bodyHeight = g.text.y + text.y + G::kPadding - bodyTop;
    g.size = wxSize(width, bodyHeight + G::kStemHeight);
    g.body = wxRect(0, bodyTop, width, bodyHeight);
    g.closeBox = wxRect(width - G::kPadding - G::kCloseSide, top + (headerHeight - G::kCloseSide) / 2, G::kCloseSide,
                        G::kCloseSide);
    return g;
}

}  // namespace controls

#include "kovra/model/draw/canvas.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <map>
#include <utility>

#include "kovra/model/draw/palm_glyphs.h"

namespace ui {

namespace {

Rect Intersect(const Rect& a, const Rect& b) {
    Rect r{std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
           std::min(a.bottom, b.bottom)};
    if (r.right < r.left) r.right = r.left;
    if (r.bottom < r.top) r.bottom = r.top;
    return r;
}

// Half of a sum, rounded down (also for negative coordinates). The sum is taken wide: two
// coordinates from a project file may add up beyond int.
int HalfFloor(long long v) { return static_cast<int>(v >= 0 ? v / 2 : -((-v + 1) / 2)); }

int ClampToInt(long long v) { return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX)); }

// Lines and polygon edges up to this many steps are traced pixel by pixel; longer ones (only a
// damaged project file makes them) are first cut to the clip rectangle, so that no drawing
// walks billions of pixels that nobody sees.
constexpr long long kExactRunLimit = 1 << 16;

long long Abs(long long v) { return v < 0 ? -v : v; }

// The part of the segment (x0, y0)-(x1, y1) that lies inside the box, as the parameters
// [t0, t1] of its points; false when no part does (Liang-Barsky).
bool ClipSegment(double x0, double y0, double x1, double y1, double left, double top, double right, double bottom,
                 double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = x1 - x0, dy = y1 - y0;
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {x0 - left, right - x0, y0 - top, bottom - y0};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

// The text in the Palm character set as the canvas lays it out: carriage returns left out, and
// for a single line the line breaks too.
std::string LaidOutText(const std::string& utf8, bool single) {
    std::string text = palm::ToPalmCharset(utf8);
    std::erase_if(text, [single](char ch) { return ch == '\r' || (single && ch == '\n'); });
    return text;
}

// Calls `each` with every line of laid-out text.
template <class Each>
void ForEachLine(std::string_view text, Each&& each) {
    for (;;) {
        const std::size_t end = text.find('\n');
        each(text.substr(0, end));
        if (end == std::string_view::npos) return;
        text.remove_prefix(end + 1);
    }
}

// The front of a line too wide for `width` that fits with "..." after it, in `shortened`.
std::string_view WithEllipsis(std::string_view line, int width, const palm::FontGlyphs& font, std::string& shortened) {
    // Widths only add up, so one pass from the front finds the longest part that fits, however
    // long the text.
    std::size_t n = 0;
    long long used = font.Measure("...");
    while (n < line.size()) {
        used += font[static_cast<unsigned char>(line[n])].advance;
        if (used > width) break;
        ++n;
    }
    shortened.assign(line.substr(0, n));
    shortened += "...";
    return shortened;
}

}  // namespace

Canvas::Canvas(int width, int height, Color background)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, background),
      clip_{0, 0, width_, height_} {}

Color Canvas::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    return pixels_[static_cast<std::size_t>(y) * width_ + x];
}

void Canvas::SetPixel(int x, int y, Color c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<std::size_t>(y) * width_ + x] = c;
}

Pen Canvas::SelectPen(const Pen& pen) { return std::exchange(pen_, pen); }
Brush Canvas::SelectBrush(const Brush& brush) { return std::exchange(brush_, brush); }
int Canvas::SelectFont(int palmFontId) { return std::exchange(font_, palmFontId); }
Color Canvas::SetTextColor(Color c) { return std::exchange(textColor_, c); }
Color Canvas::SetBkColor(Color c) { return std::exchange(bkColor_, c); }
BackgroundMode Canvas::SetBkMode(BackgroundMode mode) { return std::exchange(bkMode_, mode); }

Rect Canvas::SetClip(const Rect& clip) {
    return std::exchange(clip_, Intersect(clip, Rect{0, 0, width_, height_}));
}

void Canvas::Span(int x0, int x1, int y, Color c) {
    if (y < clip_.top || y >= clip_.bottom) return;
    x0 = std::max(x0, clip_.left);
    x1 = std::min(x1, clip_.right);
    if (x0 >= x1) return;
    auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
    std::fill(row + x0, row + x1, c);
}

bool Canvas::PenDot(int& phase) const {
    const bool on = pen_.style == PenStyle::Solid || (phase % 2) == 0;
    ++phase;
    return on;
}

// Bresenham from (x0, y0) towards (x1, y1), leaving out the end point.
void Canvas::DrawRun(int x0, int y0, int x1, int y1, int& phase) {
    if (pen_.style == PenStyle::Null) return;
    if (x0 == x1 || y0 == y1) {
        DrawStraightRun(x0, y0, x1, y1, phase);
        return;
    }
    long long dx = Abs(static_cast<long long>(x1) - x0);
    long long dy = -Abs(static_cast<long long>(y1) - y0);
    long long ax = x0, ay = y0, bx = x1, by = y1;
    if (std::max(dx, -dy) > kExactRunLimit) {
        // Only the part inside the clip (one pixel around it, so that the left-out end point
        // lies outside) is traced; the dot pattern counts the steps left out.
        double t0 = 0, t1 = 0;
        const long long steps = std::max(dx, -dy);
        if (!ClipSegment(x0, y0, x1, y1, clip_.left - 1.0, clip_.top - 1.0, clip_.right + 1.0, clip_.bottom + 1.0, t0,
                         t1)) {
            phase = static_cast<int>((phase + steps) % 2);
            return;
        }
        const auto along = [](long long from, long long to, double t) {
            return static_cast<long long>(std::llround(static_cast<double>(from) + (static_cast<double>(to) - from) * t));
        };
        ax = along(x0, x1, t0);
        ay = along(y0, y1, t0);
        bx = along(x0, x1, t1);
        by = along(y0, y1, t1);
        phase = static_cast<int>((phase + static_cast<long long>(static_cast<double>(steps) * t0)) % 2);
        dx = Abs(bx - ax);
        dy = -Abs(by - ay);
    }
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long long err = dx + dy;
    while (ax != bx || ay != by) {
        if (PenDot(phase)) Plot(ax, ay, pen_.color);
        const long long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            ax += sx;
        }
        if (e2 <= dx) {
            err += dx;
            ay += sy;
        }
    }
}

// A horizontal or vertical run: only its part inside the clip rectangle is visited, so that
// an edge millions of pixels long costs no more than the canvas is wide; the dot pattern
// counts the pixels left out as if they had been drawn.
void Canvas::DrawStraightRun(int x0, int y0, int x1, int y1, int& phase) {
    const bool across = y0 == y1;
    const long long from = across ? x0 : y0;
    const long long to = across ? x1 : y1;
    const long long length = from < to ? to - from : from - to;
    const int step = from < to ? 1 : -1;
    const int fixed = across ? y0 : x0;
    const int lowClip = across ? clip_.left : clip_.top;
    const int highClip = across ? clip_.right : clip_.bottom;
    const bool fixedInside = across ? (fixed >= clip_.top && fixed < clip_.bottom)
                                    : (fixed >= clip_.left && fixed < clip_.right);
    if (fixedInside) {
        // The steps k in [first, last) whose point from + step * k lies inside the clip.
        long long first = step > 0 ? lowClip - from : from - (highClip - 1);
        long long last = step > 0 ? highClip - from : from - lowClip + 1;
        first = std::max(first, 0LL);
        last = std::min(last, length);
        const bool solid = pen_.style == PenStyle::Solid;
        if (across && solid && first < last) {
            const long long a = from + step * first, b = from + step * (last - 1);
            Span(static_cast<int>(std::min(a, b)), static_cast<int>(std::max(a, b)) + 1, fixed, pen_.color);
            first = last;
        }
        // A dotted pen sets the steps k where phase + k is even: every second one from there.
        const long long stride = solid ? 1 : 2;
        for (long long k = solid ? first : first + (phase + first) % 2; k < last; k += stride) {
            const int at = static_cast<int>(from + step * k);
            Plot(across ? at : fixed, across ? fixed : at, pen_.color);
        }
    }
    phase = static_cast<int>((phase + length) % 2);
}

void Canvas::Line(int x0, int y0, int x1, int y1) {
    int phase = 0;
    DrawRun(x0, y0, x1, y1, phase);
}

void Canvas::Rectangle(const Rect& r) {
    if (r.right <= r.left || r.bottom <= r.top) return;
    if (pen_.style == PenStyle::Null) {
        // Without a pen the shape is one pixel smaller, as the outline would have covered it.
        if (brush_.style == BrushStyle::Solid)
            FillSolidRect(Rect{r.left, r.top, r.right - 1, r.bottom - 1}, brush_.color);
        return;
    }
    if (brush_.style == BrushStyle::Solid)
        FillSolidRect(Rect{r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, brush_.color);
    const int l = r.left, t = r.top, rr = r.right - 1, b = r.bottom - 1;
    int phase = 0;
    if (l == rr || t == b) {
        DrawRun(l, t, rr + (t == b ? 1 : 0), b + (t == b ? 0 : 1), phase);
        return;
    }
    DrawRun(l, t, rr, t, phase);
    DrawRun(rr, t, rr, b, phase);
    DrawRun(rr, b, l, b, phase);
    DrawRun(l, b, l, t, phase);
}

void Canvas::RoundRect(const Rect& shape, int ellipseWidth, int ellipseHeight) {
    Rect r = shape;
    if (pen_.style == PenStyle::Null) {
        --r.right;
        --r.bottom;
    }
    // Taken wide: the corners of a rectangle from a project file may lie far apart.
    const long long w = static_cast<long long>(r.right) - r.left, h = static_cast<long long>(r.bottom) - r.top;
    if (w <= 0 || h <= 0) return;
    const double rx = static_cast<double>(std::clamp<long long>(ellipseWidth, 0, w)) / 2.0;
    const double ry = static_cast<double>(std::clamp<long long>(ellipseHeight, 0, h)) / 2.0;
    // Inset of the row's first pixel from the left edge: a pixel belongs to the shape when its
    // centre lies inside the corner ellipse.
    auto inset = [&](long long row) -> long long {
        const double centre = static_cast<double>(row) + 0.5;
        double d = 0;
        if (ry > 0 && centre < ry) d = (ry - centre) / ry;
        else if (ry > 0 && centre > static_cast<double>(h) - ry) d = (centre - (static_cast<double>(h) - ry)) / ry;
        if (d <= 0 || rx <= 0) return 0;
        const double s = d >= 1 ? 0 : rx * std::sqrt(1 - d * d);
        return std::max(0LL, static_cast<long long>(std::ceil(rx - s - 0.5)));
    };
    // Only the rows inside the clip are visited, and of each row only its columns inside the clip.
    const long long firstRow = std::max(0LL, static_cast<long long>(clip_.top) - r.top);
    const long long lastRow = std::min(h, static_cast<long long>(clip_.bottom) - r.top);
    const long long clipFirstCol = static_cast<long long>(clip_.left) - r.left;
    const long long clipLastCol = static_cast<long long>(clip_.right) - r.left;
    const bool outlined = pen_.style != PenStyle::Null;
    const bool filled = brush_.style == BrushStyle::Solid;
    // Columns [from, to) of the row: the outline's (a pen's dots, or without a pen the brush) or
    // the inside's (the brush).
    auto paint = [&](long long row, long long from, long long to, bool outline) {
        from = std::max(from, clipFirstCol);
        to = std::min(to, clipLastCol);
        if (from >= to) return;
        const int y = static_cast<int>(r.top + row);
        if (outline && outlined) {
            if (pen_.style == PenStyle::Solid) {
                Span(static_cast<int>(r.left + from), static_cast<int>(r.left + to), y, pen_.color);
                return;
            }
            for (long long col = from + (from + row) % 2; col < to; col += 2) Plot(r.left + col, y, pen_.color);
        } else if (filled) {
            Span(static_cast<int>(r.left + from), static_cast<int>(r.left + to), y, brush_.color);
        }
    };
    long long above = firstRow > 0 ? inset(firstRow - 1) : w;
    long long in = firstRow < lastRow ? inset(firstRow) : 0;
    for (long long row = firstRow; row < lastRow; ++row) {
        const long long below = row + 1 < h ? inset(row + 1) : w;
        // The row covers [in, w - in). A pixel of it is on the outline when a neighbour to the
        // left, to the right, above or below lies outside the shape: the columns before `edge`
        // and from w - edge on.
        const long long end = w - in;
        if (in < end) {
            const long long edge = std::max({in + 1, above, below});
            const long long leftEnd = std::min(edge, end);
            const long long rightStart = std::max(w - edge, leftEnd);
            paint(row, in, leftEnd, true);
            paint(row, leftEnd, rightStart, false);
            paint(row, rightStart, end, true);
        }
        above = in;
        in = below;
    }
}

void Canvas::Polygon(std::span<const Point> points) {
    if (points.size() < 2) return;
    // The outline as the pen draws it; the fill spans each row between its outermost outline
    // pixels, which is exact for the convex shapes the Palm look draws. Only the rows inside
    // the clip are kept, however far the points lie.
    long long lowest = LLONG_MAX, highest = LLONG_MIN;
    for (const Point& p : points) {
        lowest = std::min<long long>(lowest, p.y);
        highest = std::max<long long>(highest, p.y);
    }
    const long long firstRow = std::max<long long>(lowest, clip_.top);
    const long long lastRow = std::min<long long>(highest, static_cast<long long>(clip_.bottom) - 1);
    if (brush_.style == BrushStyle::Solid && firstRow <= lastRow) {
        std::vector<std::pair<long long, long long>> rows(static_cast<std::size_t>(lastRow - firstRow + 1),
                                                          {LLONG_MAX, LLONG_MIN});
        auto note = [&](long long x, long long y) {
            if (y < firstRow || y > lastRow) return;
            auto& span = rows[static_cast<std::size_t>(y - firstRow)];
            span.first = std::min(span.first, x);
            span.second = std::max(span.second, x);
        };
        for (std::size_t i = 0; i < points.size(); ++i) {
            const Point a = points[i], b = points[(i + 1) % points.size()];
            const long long dx = Abs(static_cast<long long>(b.x) - a.x);
            const long long dy = -Abs(static_cast<long long>(b.y) - a.y);
            if (std::max(dx, -dy) <= kExactRunLimit) {
                const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
                long long x = a.x, y = a.y, err = dx + dy;
                note(x, y);
                while (x != b.x || y != b.y) {
                    const long long e2 = 2 * err;
                    if (e2 >= dy) {
                        err += dy;
                        x += sx;
                    }
                    if (e2 <= dx) {
                        err += dx;
                        y += sy;
                    }
                    note(x, y);
                }
                continue;
            }
            // A long edge: on each kept row, the x where the edge crosses the row's band.
            const long long top = std::max(firstRow, std::min<long long>(a.y, b.y));
            const long long bottom = std::min(lastRow, std::max<long long>(a.y, b.y));
            const double minX = std::min(a.x, b.x), maxX = std::max(a.x, b.x);
            for (long long y = top; y <= bottom; ++y) {
                if (a.y == b.y) {
                    note(a.x, y);
                    note(b.x, y);
                    continue;
                }
                const double slope = (static_cast<double>(b.x) - a.x) / (static_cast<double>(b.y) - a.y);
                for (const double band : {y - 0.5, y + 0.5}) {
                    const double x = std::clamp(a.x + (band - a.y) * slope, minX, maxX);
                    note(std::llround(x), y);
                }
            }
        }
        for (long long y = firstRow; y <= lastRow; ++y) {
            const auto& span = rows[static_cast<std::size_t>(y - firstRow)];
            if (span.first > span.second) continue;
            Span(ClampToInt(span.first), ClampToInt(std::min<long long>(span.second + 1, clip_.right)),
                 static_cast<int>(y), brush_.color);
        }
    }
    int phase = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Point a = points[i], b = points[(i + 1) % points.size()];
        DrawRun(a.x, a.y, b.x, b.y, phase);
    }
}

void Canvas::FillSolidRect(const Rect& r, Color c) {
    // Only the rows inside the clip are visited: a rectangle from a project file may be huge.
    const int bottom = std::min(r.bottom, clip_.bottom);
    for (int y = std::max(r.top, clip_.top); y < bottom; ++y) Span(r.left, r.right, y, c);
}

int Canvas::DrawText(const std::string& utf8, Rect& r, unsigned flags) {
    const bool single = (flags & kTextSingleLine) != 0;
    const palm::FontGlyphs& font = palm::GlyphsOf(font_);
    const int lineHeight = font.lineHeight;
    const std::string text = LaidOutText(utf8, single);
    const long long lineCount = 1 + std::count(text.begin(), text.end(), '\n');
    const int height = ClampToInt(static_cast<long long>(lineHeight) * lineCount);

    if (flags & kTextCalcRect) {
        int width = 0;
        ForEachLine(text, [&](std::string_view line) { width = std::max(width, font.Measure(line)); });
        r.right = SaturatingAdd(r.left, width);
        r.bottom = SaturatingAdd(r.top, height);
        return height;
    }

    // Positions are taken wide: a rectangle from a project file may lie at the ends of int.
    long long y = r.top;
    if (single && (flags & kTextVCenter)) y = HalfFloor(static_cast<long long>(r.top) + r.bottom - lineHeight);
    else if (single && (flags & kTextBottom)) y = static_cast<long long>(r.bottom) - lineHeight;

    const Rect savedClip = clip_;
    clip_ = Intersect(clip_, r);
    const int width = SaturatingSub(r.right, r.left);
    std::string shortened;
    ForEachLine(text, [&](std::string_view line) {
        int w = font.Measure(line);
        if ((flags & kTextEndEllipsis) && w > width) {
            line = WithEllipsis(line, width, font, shortened);
            w = font.Measure(line);
        }
        long long x = r.left;
        if (flags & kTextCenter) x = HalfFloor(static_cast<long long>(r.left) + r.right - w);
        else if (flags & kTextRight) x = static_cast<long long>(r.right) - w;
        if (bkMode_ == BackgroundMode::Opaque)
            FillSolidRect(Rect{ClampToInt(x), ClampToInt(y), ClampToInt(x + w), ClampToInt(y + lineHeight)}, bkColor_);
        for (unsigned char ch : line) {
            const palm::Glyph& g = font[ch];
            DrawInk(g, x + g.x, y + g.y, textColor_);
            x += g.advance;
        }
        y += lineHeight;
    });
    clip_ = savedClip;
    return height;
}

void Canvas::DrawInk(const palm::Glyph& glyph, long long left, long long top, Color c) {
    // By runs of inked pixels rather than pixel by pixel: ink has no pattern that a branch
    // predictor could learn, and a run is clipped once.
    for (const palm::InkRun& run : glyph.runs) {
        const long long y = top + run.row;
        if (y < clip_.top || y >= clip_.bottom) continue;
        Span(ClampToInt(left + run.from), ClampToInt(left + run.to), static_cast<int>(y), c);
    }
}

void Canvas::Blit(const Image& image, const Rect& source, int x, int y) {
    const Rect src = Intersect(source, Rect{0, 0, image.width, image.height});
    for (int sy = src.top; sy < src.bottom; ++sy)
        for (int sx = src.left; sx < src.right; ++sx)
            Plot(static_cast<long long>(x) + sx - source.left, static_cast<long long>(y) + sy - source.top,
                 image.At(sx, sy));
}

void Canvas::BlitTransparent(const Image& image, const Rect& source, int x, int y, Color key) {
    const Rect src = Intersect(source, Rect{0, 0, image.width, image.height});
    for (int sy = src.top; sy < src.bottom; ++sy)
        for (int sx = src.left; sx < src.right; ++sx) {
            const Color c = image.At(sx, sy);
            if (c != key)
                Plot(static_cast<long long>(x) + sx - source.left, static_cast<long long>(y) + sy - source.top, c);
        }
}

Canvas Canvas::Scaled(int zoom) const {
    zoom = std::max(zoom, 1);
    Canvas out(width_ * zoom, height_ * zoom);
    for (int y = 0; y < height_; ++y) {
        auto dst = out.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * zoom * out.width_;
        auto src = pixels_.begin() + static_cast<std::ptrdiff_t>(y) * width_;
        for (int x = 0; x < width_; ++x) std::fill_n(dst + x * zoom, zoom, src[x]);
        // The other rows of the block repeat the first.
        for (int k = 1; k < zoom; ++k) std::copy_n(dst, out.width_, dst + static_cast<std::ptrdiff_t>(k) * out.width_);
    }
    return out;
}

}  // namespace ui

#pragma once
#include <algorithm>
#include <vector>

namespace kw {

struct Point {
    int x = 0, y = 0;

    bool operator==(const Point&) const = default;
};

// A rectangle of pixels: x, y of the top-left corner, width and height.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;

    int Right() const { return x + w; }    // one past the last column
    int Bottom() const { return y + h; }   // one past the last row
    bool Empty() const { return w <= 0 || h <= 0; }
    bool Contains(Point p) const { return p.x >= x && p.x < Right() && p.y >= y && p.y < Bottom(); }
    Rect Offset(int dx, int dy) const { return {x + dx, y + dy, w, h}; }
    Rect Intersect(const Rect& o) const {
        int l = std::max(x, o.x), t = std::max(y, o.y);
        int r = std::min(Right(), o.Right()), b = std::min(Bottom(), o.Bottom());
        return r > l && b > t ? Rect{l, t, r - l, b - t} : Rect{};
    }
    Rect Union(const Rect& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        int l = std::min(x, o.x), t = std::min(y, o.y);
        int r = std::max(Right(), o.Right()), b = std::max(Bottom(), o.Bottom());
        return {l, t, r - l, b - t};
    }
    bool operator==(const Rect&) const = default;
};

// What of `area` lies outside `cover`: up to four rectangles, none overlapping another.
inline std::vector<Rect> Outside(const Rect& area, const Rect& cover) {
    const Rect both = area.Intersect(cover);
    if (both.Empty()) return {area};
    std::vector<Rect> left;
    auto keep = [&left](Rect r) {
        if (!r.Empty()) left.push_back(r);
    };
    keep({area.x, area.y, area.w, both.y - area.y});                       // above
    keep({area.x, both.Bottom(), area.w, area.Bottom() - both.Bottom()});  // below
    keep({area.x, both.y, both.x - area.x, both.h});                       // to the left
    keep({both.Right(), both.y, area.Right() - both.Right(), both.h});     // to the right
    return left;
}

}  // namespace kw

#pragma once
// Colours as the toolkit numbers them (TColor: red in the lowest byte) and as the
// framebuffer stores them (0xAARRGGBB, always opaque).
#include <cstdint>

namespace kw {

using TColor = std::uint32_t;
using Pixel = std::uint32_t;

constexpr TColor RGB(int r, int g, int b) {
    return static_cast<TColor>(r) | static_cast<TColor>(g) << 8 | static_cast<TColor>(b) << 16;
}
constexpr Pixel ToPixel(TColor c) {
    return 0xFF000000u | (c & 0xFFu) << 16 | (c & 0xFF00u) | (c >> 16 & 0xFFu);
}
constexpr Pixel PixelRGB(int r, int g, int b) { return ToPixel(RGB(r, g, b)); }
constexpr int PixelR(Pixel p) { return p >> 16 & 0xFF; }
constexpr int PixelG(Pixel p) { return p >> 8 & 0xFF; }
constexpr int PixelB(Pixel p) { return p & 0xFF; }

// The toolkit's named colours, and the desktop colours this program chooses.
constexpr TColor clBlack = RGB(0, 0, 0);
constexpr TColor clWhite = RGB(255, 255, 255);
constexpr TColor clRed = RGB(255, 0, 0);
constexpr TColor clYellow = RGB(255, 255, 0);
constexpr TColor clGreen = RGB(0, 128, 0);
constexpr TColor clSilver = RGB(192, 192, 192);
constexpr TColor clMoneyGreen = RGB(192, 220, 192);
constexpr TColor clBtnFace = RGB(212, 208, 200);
constexpr TColor clBtnHighlight = RGB(255, 255, 255);
constexpr TColor clBtnShadow = RGB(128, 128, 128);
constexpr TColor cl3DDkShadow = RGB(64, 64, 64);
constexpr TColor clWindowText = RGB(0, 0, 0);
constexpr TColor clHighlight = RGB(10, 36, 106);

}  // namespace kw

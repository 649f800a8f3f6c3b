#pragma once
// A name from an offered file, as the words about it show it: quoted, cut short, and its
// control characters as '?', so that no file can write to the terminal through them.
#include <string>
#include <string_view>

namespace kw {

inline std::string Quoted(std::string_view name) {
    constexpr std::size_t kShown = 60;
    std::string shown = "'";
    for (char c : name.substr(0, kShown))
        shown += static_cast<unsigned char>(c) < 0x20 || c == 0x7F ? '?' : c;
    return shown + (name.size() > kShown ? "...'" : "'");
}

}  // namespace kw

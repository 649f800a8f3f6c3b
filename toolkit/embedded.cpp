#include "toolkit/embedded.h"

namespace kw {

std::span<const std::uint8_t> FindEmbedded(const EmbeddedTable& table, std::string_view name) {
    for (std::size_t i = 0; i < table.count; ++i) {
        const EmbeddedResource& r = table.entries[i];
        if (name == r.name)
            return {r.begin, static_cast<std::size_t>(r.end - r.begin)};
    }
    return {};
}

}  // namespace kw

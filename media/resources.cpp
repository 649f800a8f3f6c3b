#include "media/resources.h"

#include "toolkit/embedded.h"

namespace kw {

extern const EmbeddedTable kResources;

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
    return FindEmbedded(kResources, type, name);
}

std::vector<std::string_view> ResourceNames(std::string_view type) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kResources.count; ++i)
        if (type == kResources.entries[i].type) names.push_back(kResources.entries[i].name);
    return names;
}

}  // namespace kw

#include "media/resources.h"

#include "toolkit/embedded.h"

namespace kw {

extern const EmbeddedTable kResources;

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
    return FindEmbedded(kResources, type, name);
}

}  // namespace kw

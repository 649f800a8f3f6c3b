#include "media/resources.h"

#include "toolkit/embedded.h"

namespace kw {

extern const EmbeddedTable kResources, kResources_en, kResources_fr, kResources_es, kResources_it;

namespace {

// By Language, in its order.
const EmbeddedTable* const kLanguageResources[] = {&kResources, &kResources_en, &kResources_fr, &kResources_es,
                                                   &kResources_it};

}  // namespace

std::span<const std::uint8_t> FindOwnResource(Language language, std::string_view type, std::string_view name) {
    return FindEmbedded(*kLanguageResources[static_cast<int>(language)], type, name);
}

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
    if (auto own = FindOwnResource(CurrentLanguage(), type, name); !own.empty()) return own;
    return FindOwnResource(Language::German, type, name);
}

std::vector<std::string_view> ResourceNames(std::string_view type) {
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < kResources.count; ++i)
        if (type == kResources.entries[i].type) names.push_back(kResources.entries[i].name);
    return names;
}

}  // namespace kw

#include "media/resources.h"

#include <iterator>
#include <map>
#include <memory>

#include "media/compressed.h"
#include "media/resource_pack.h"
#include "toolkit/embedded.h"

namespace kw {

// What every language shares, and each language's own recordings and worded pictures.
extern const EmbeddedTable kResources, kResources_de, kResources_en, kResources_fr, kResources_es, kResources_it;

namespace {

// By Language, in its order; the page puts a fetched pack in place of a language's built-in table.
const EmbeddedTable* languageResources[] = {&kResources_de, &kResources_en, &kResources_fr, &kResources_es,
                                            &kResources_it};
std::unique_ptr<ResourcePack> packs[std::size(languageResources)];

// The page's program and packs hold their files compressed: each is made whole when first
// asked for, and kept (by where its compressed bytes lie). Asked for on the game's thread only.
std::map<const std::uint8_t*, std::vector<std::uint8_t>> madeWhole;

std::span<const std::uint8_t> Whole(std::span<const std::uint8_t> stored) {
    if (!IsCompressed(stored)) return stored;
    auto kept = madeWhole.find(stored.data());
    if (kept == madeWhole.end())
        kept = madeWhole.emplace(stored.data(), Decompress(stored).value_or(std::vector<std::uint8_t>{})).first;
    return kept->second;
}

// As stored, perhaps compressed.
std::span<const std::uint8_t> StoredOwn(Language language, std::string_view type, std::string_view name) {
    if (auto own = FindEmbedded(*languageResources[static_cast<int>(language)], type, name); !own.empty()) return own;
    // What every language shares is German's own too.
    return language == Language::German ? FindEmbedded(kResources, type, name) : std::span<const std::uint8_t>{};
}

std::span<const std::uint8_t> Stored(std::string_view type, std::string_view name) {
    if (auto own = StoredOwn(CurrentLanguage(), type, name); !own.empty()) return own;
    return StoredOwn(Language::German, type, name);
}

}  // namespace

std::span<const std::uint8_t> FindOwnResource(Language language, std::string_view type, std::string_view name) {
    return Whole(StoredOwn(language, type, name));
}

bool UseResourcePack(Language language, std::vector<std::uint8_t> bytes) {
    auto pack = ResourcePack::Read(std::move(bytes));
    if (!pack) return false;
    const int i = static_cast<int>(language);
    languageResources[i] = &pack->Table();
    packs[i] = std::move(pack);
    return true;
}

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
    return Whole(Stored(type, name));
}

bool HasResource(std::string_view type, std::string_view name) { return !Stored(type, name).empty(); }

std::vector<std::string_view> ResourceNames(std::string_view type) {
    std::vector<std::string_view> names;
    for (const EmbeddedTable* table : {languageResources[0], &kResources})
        for (std::size_t i = 0; i < table->count; ++i)
            if (type == table->entries[i].type) names.push_back(table->entries[i].name);
    return names;
}

}  // namespace kw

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

// The page puts a fetched pack in place of a built-in table: the shared one's, and a language's
// (by Language, in its order).
const EmbeddedTable* sharedResources = &kResources;
std::unique_ptr<ResourcePack> sharedPack;
const EmbeddedTable* languageResources[] = {&kResources_de, &kResources_en, &kResources_fr, &kResources_es,
                                            &kResources_it};
std::unique_ptr<ResourcePack> packs[std::size(languageResources)];

bool Use(std::vector<std::uint8_t> bytes, const EmbeddedTable*& table, std::unique_ptr<ResourcePack>& kept) {
    auto pack = ResourcePack::Read(std::move(bytes));
    if (!pack) return false;
    table = &pack->Table();
    kept = std::move(pack);
    return true;
}

// The page's packs hold their files compressed: each is made whole when first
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
    return language == Language::German ? FindEmbedded(*sharedResources, type, name) : std::span<const std::uint8_t>{};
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
    const int i = static_cast<int>(language);
    return Use(std::move(bytes), languageResources[i], packs[i]);
}

bool UseSharedResourcePack(std::vector<std::uint8_t> bytes) {
    return Use(std::move(bytes), sharedResources, sharedPack);
}

std::span<const std::uint8_t> FindResource(std::string_view type, std::string_view name) {
    return Whole(Stored(type, name));
}

bool HasResource(std::string_view type, std::string_view name) { return !Stored(type, name).empty(); }

std::vector<std::string_view> ResourceNames(std::string_view type) {
    std::vector<std::string_view> names;
    for (const EmbeddedTable* table : {languageResources[0], sharedResources})
        for (std::size_t i = 0; i < table->count; ++i)
            if (type == table->entries[i].type) names.push_back(table->entries[i].name);
    return names;
}

}  // namespace kw

#include "media/resources.h"

#include <array>
#include <iterator>
#include <map>
#include <memory>
#include <utility>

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

const EmbeddedTable& Own(Language language) { return *languageResources[static_cast<int>(language)]; }

// A compressed file's first bytes tell what it is without making the rest whole.
StoredFile Told(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return {};
    return {IsCompressed(bytes) ? FormatOf(Opening(bytes, kFormatBytes)) : FormatOf(bytes), bytes};
}

// The first of the places that holds the name answers.
template <std::size_t N>
StoredFile FindIn(const std::array<const EmbeddedTable*, N>& places, std::string_view name) {
    for (const EmbeddedTable* place : places)
        if (const auto bytes = FindEmbedded(*place, name); !bytes.empty()) return Told(bytes);
    return {};
}

// A recorded voice's lines by sound name, asked before every built-in file.
std::map<std::string, std::vector<std::uint8_t>, std::less<>> recordedLines;

// Files made whole once and kept, by where their compressed bytes lie. Asked for on the game's
// thread only.
std::map<const std::uint8_t*, std::vector<std::uint8_t>> madeWhole;

std::span<const std::uint8_t> KeptWhole(const StoredFile& stored) {
    if (!IsCompressed(stored.bytes)) return stored.bytes;
    auto kept = madeWhole.find(stored.bytes.data());
    if (kept == madeWhole.end()) {
        std::vector<std::uint8_t> made;
        Whole(stored, made);
        kept = madeWhole.emplace(stored.bytes.data(), std::move(made)).first;
    }
    return kept->second;
}

}  // namespace

StoredFile FindStored(std::string_view name) {
    if (const auto line = recordedLines.find(name); line != recordedLines.end() && !line->second.empty())
        return Told(line->second);
    // What every language shares is German's own too.
    return FindIn(std::array{&Own(CurrentLanguage()), &Own(Language::German), sharedResources}, name);
}

StoredFile FindOwnStored(Language language, std::string_view name) {
    if (language == Language::German) return FindIn(std::array{&Own(language), sharedResources}, name);
    return FindIn(std::array{&Own(language)}, name);
}

std::span<const std::uint8_t> Whole(const StoredFile& stored, std::vector<std::uint8_t>& made) {
    if (!IsCompressed(stored.bytes)) return stored.bytes;
    made = Decompress(stored.bytes).value_or(std::vector<std::uint8_t>{});
    return made;
}

std::span<const std::uint8_t> FindResource(std::string_view name) { return KeptWhole(FindStored(name)); }

std::span<const std::uint8_t> FindOwnResource(Language language, std::string_view name) {
    return KeptWhole(FindOwnStored(language, name));
}

void UseRecordedLines(std::map<std::string, std::vector<std::uint8_t>, std::less<>> lines) {
    recordedLines = std::move(lines);
}

bool UseResourcePack(Language language, std::vector<std::uint8_t> bytes) {
    const int i = static_cast<int>(language);
    return Use(std::move(bytes), languageResources[i], packs[i]);
}

bool UseSharedResourcePack(std::vector<std::uint8_t> bytes) {
    return Use(std::move(bytes), sharedResources, sharedPack);
}

std::vector<std::string_view> ResourceNames(std::string_view type) {
    std::vector<std::string_view> names;
    for (const EmbeddedTable* table : {languageResources[0], sharedResources})
        for (std::size_t i = 0; i < table->count; ++i)
            if (type == table->entries[i].type) names.push_back(table->entries[i].name);
    return names;
}

}  // namespace kw

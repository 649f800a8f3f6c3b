#include "media/language.h"

#include <algorithm>
#include <cctype>

namespace kw {

namespace {

constexpr Language kLanguages[] = {Language::German, Language::English, Language::French, Language::Spanish,
                                   Language::Italian};
constexpr std::string_view kCodes[] = {"de", "en", "fr", "es", "it"};

Language current = Language::German;

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace

std::span<const Language> Languages() { return kLanguages; }

std::string_view LanguageCode(Language language) { return kCodes[static_cast<int>(language)]; }

std::optional<Language> LanguageOfCode(std::string_view code) {
    for (Language l : kLanguages)
        if (code == LanguageCode(l)) return l;
    return std::nullopt;
}

std::optional<Language> LanguageOfLocale(std::string_view setting) {
    while (!setting.empty()) {
        const std::size_t colon = setting.find(':');
        const std::string_view entry = setting.substr(0, colon);
        // language[_territory][.codeset][@modifier], or a tag such as "fr-CH"
        const std::string_view name = entry.substr(0, entry.find_first_of("_.@-"));
        for (Language l : kLanguages)
            if (SameLetters(name, LanguageCode(l))) return l;
        if (colon == std::string_view::npos) break;
        setting.remove_prefix(colon + 1);
    }
    return std::nullopt;
}

Language ChooseLanguage(std::optional<Language> asked, std::span<const std::string> desktop) {
    if (asked) return *asked;
    for (const std::string& setting : desktop)
        if (auto language = LanguageOfLocale(setting)) return *language;
    return Language::German;
}

Language CurrentLanguage() { return current; }

void SetLanguage(Language language) { current = language; }

}  // namespace kw

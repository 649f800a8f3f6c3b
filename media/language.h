#pragma once
// The languages the game speaks and writes. German is the game's own: every recording,
// text and worded picture exists in German, and a language that lacks one uses the German.
// The language is chosen once, at start-up, before the first picture or sound is found.
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kw {

enum class Language { German, English, French, Spanish, Italian };

// Every language, German first; the codes as a parent gives them ("de", "en", ...).
std::span<const Language> Languages();
std::string_view LanguageCode(Language language);
std::optional<Language> LanguageOfCode(std::string_view code);

// The language a locale setting names: "fr_CH.UTF-8" and "fr" are French; a list such
// as LANGUAGE's "pt_BR:it:en" names its first language of ours. nullopt for "C" and the like.
std::optional<Language> LanguageOfLocale(std::string_view setting);

// The language a parent asked for, else the first of the desktop's settings (the strongest
// first, as the platform gives them) that names one of ours, else German.
Language ChooseLanguage(std::optional<Language> asked, std::span<const std::string> desktop);

// The language of the game, German until start-up sets another.
Language CurrentLanguage();
void SetLanguage(Language language);

}  // namespace kw

// Which language the game speaks, by the command line and the locale settings it starts with.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/parse_words.h"
#include "media/language.h"
#include "platform/linux/locale_settings.h"

namespace {

using kw::Language;
using Settings = std::map<std::string, std::string>;

Language Chosen(const CommandLine& command, const Settings& settings) {
    return kw::ChooseLanguage(command.language, kw::platform::LocaleSettings([&](const char* variable) -> const char* {
        auto found = settings.find(variable);
        return found == settings.end() ? nullptr : found->second.c_str();
    }));
}

TEST(LanguageChoice, ByCommandLineThenLocaleThenGerman) {
    struct Case {
        std::vector<std::string> words;
        Settings settings;
        Language language;
    };
    const Case cases[] = {
        {{}, {}, Language::German},
        {{}, {{"LANG", "C.UTF-8"}}, Language::German},
        {{}, {{"LANG", "POSIX"}}, Language::German},
        {{}, {{"LANG", "pt_BR.UTF-8"}}, Language::German},
        {{}, {{"LANG", "fr_CH.UTF-8"}}, Language::French},
        {{}, {{"LANG", "fr"}}, Language::French},
        {{}, {{"LANG", "en_US.UTF-8"}}, Language::English},
        {{}, {{"LANG", "es_ES@euro"}}, Language::Spanish},
        {{}, {{"LANG", "it_IT"}}, Language::Italian},
        {{}, {{"LANG", "de_AT.UTF-8"}}, Language::German},
        {{}, {{"LANG", "fy_NL.UTF-8"}}, Language::German},    // Frisian is not French
        {{}, {{"LANG", "english"}}, Language::German},        // names a language only by its code
        {{}, {{"LANG", ""}}, Language::German},
        // The strongest setting that names one of ours wins.
        {{}, {{"LANGUAGE", "it"}, {"LC_ALL", "fr_FR.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Language::Italian},
        {{}, {{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Language::French},
        {{}, {{"LC_MESSAGES", "en_GB.UTF-8"}, {"LANG", "es_ES.UTF-8"}}, Language::English},
        {{}, {{"LC_ALL", "C"}, {"LANG", "es_ES.UTF-8"}}, Language::Spanish},
        {{}, {{"LANGUAGE", ""}, {"LANG", "it_IT.UTF-8"}}, Language::Italian},
        {{}, {{"LC_CTYPE", "fr_FR.UTF-8"}}, Language::German},  // not a setting of words
        // LANGUAGE is a list: its first language of ours.
        {{}, {{"LANGUAGE", "pt_BR:nl:es:en"}, {"LANG", "it_IT.UTF-8"}}, Language::Spanish},
        {{}, {{"LANGUAGE", "pt_BR:nl"}, {"LANG", "it_IT.UTF-8"}}, Language::Italian},
        // The command line over everything.
        {{"--language", "fr"}, {{"LANGUAGE", "it"}, {"LANG", "es_ES.UTF-8"}}, Language::French},
        {{"--language=de"}, {{"LANG", "fr_FR.UTF-8"}}, Language::German},
        {{"-l", "en"}, {}, Language::English},
        {{"-les"}, {}, Language::Spanish},
        {{"--lang", "it"}, {}, Language::Italian},
        {{"--language", "it", "--language", "es"}, {}, Language::Spanish},
        {{"--scale", "2", "--language", "fr", "--fullscreen"}, {}, Language::French},
    };
    for (const Case& c : cases) {
        std::string trace;
        for (const std::string& w : c.words) trace += w + " ";
        for (const auto& [variable, value] : c.settings) trace += variable + "=" + value + " ";
        SCOPED_TRACE(trace);
        const CommandLine command = Parse(c.words);
        ASSERT_EQ(command.action, CommandLine::Action::Play) << command.complaint;
        EXPECT_EQ(Chosen(command, c.settings), c.language);
    }
}

TEST(LanguageChoice, AnUnknownLanguageIsRefusedNamingTheChoices) {
    for (const char* asked : {"nl", "FR", "fr_FR", "french", "", "de,en"}) {
        SCOPED_TRACE(asked);
        std::ostringstream out, err;
        EXPECT_EQ(AnswerCommandLine(Parse({"--language", asked}), out, err), 2);
        EXPECT_EQ(out.str(), "");
        const std::string first = err.str().substr(0, err.str().find('\n'));
        EXPECT_EQ(first, "kwendo: --language wants one of de, en, fr, es, it, not '" + std::string(asked) + "'");
    }
    std::ostringstream out, err;
    EXPECT_EQ(AnswerCommandLine(Parse({"--language"}), out, err), 2);
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), "kwendo: --language wants a value");
}

TEST(LanguageChoice, TheHelpTellsTheChoicesAndTheLocaleSettings) {
    std::ostringstream out, err;
    AnswerCommandLine(Parse({"--help"}), out, err);
    for (const char* word : {"--language=L", "de, en, fr, es or it", "LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG",
                             "German"})
        EXPECT_NE(out.str().find(word), std::string::npos) << word;
}

}  // namespace

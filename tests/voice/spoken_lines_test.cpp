// The lines a voice speaks and the words the built-in voice says for them, as the adult who
// records a voice reads them.
#include "voice/spoken_lines.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>

using namespace kw;

namespace {

// The table as the file holds it: language code and sound name, tab-separated words.
std::map<std::pair<std::string, std::string>, std::string> TableOnDisk() {
    std::ifstream file(KWENDO_ASSETS "/texts/spoken-lines.tsv");
    std::map<std::pair<std::string, std::string>, std::string> words;
    std::string row;
    bool named = false;
    while (std::getline(file, row)) {
        if (row.empty() || row[0] == '#' || !std::exchange(named, true)) continue;
        std::istringstream fields(row);
        std::string language, sound, said;
        std::getline(fields, language, '\t');
        std::getline(fields, sound, '\t');
        std::getline(fields, said, '\t');
        words[{language, sound}] = said;
    }
    return words;
}

}  // namespace

TEST(SpokenLines, TheSixteenPromptsFirstThenTheOtherSixLines) {
    const auto lines = SpokenLines();
    ASSERT_EQ(lines.size(), 22u);
    std::set<std::string_view> sounds, files;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const SpokenLine& line = lines[i];
        if (i < 16) {
            EXPECT_EQ(line.sound, "SOUND" + std::to_string(i));
            EXPECT_EQ(line.role, LineRole::Prompt);
            EXPECT_EQ(LongestTake(line), 3'500'000);
        } else {
            EXPECT_NE(line.role, LineRole::Prompt) << line.sound;
            EXPECT_EQ(LongestTake(line), 5'000'000) << line.sound;
        }
        EXPECT_EQ(SpokenLineOfSound(line.sound), &line);
        EXPECT_EQ(SpokenLineOfFile(line.file), &line);
        EXPECT_TRUE(line.file.ends_with(".wav")) << line.file;
        sounds.insert(line.sound);
        files.insert(line.file);
    }
    EXPECT_EQ(files.size(), 22u);
    // The game's other spoken sounds, each once; the effects are nobody's line.
    for (const char* spoken : {"SOUND17", "SOUND18", "SOUND19", "SOUND20", "SOUND22", "SOUND25"})
        EXPECT_TRUE(sounds.contains(spoken)) << spoken;
    for (const char* effect : {"SOUND16", "SOUND21", "SOUND23", "SOUND24", "SOUND26", "SOUND27", "", "sound3"})
        EXPECT_EQ(SpokenLineOfSound(effect), nullptr) << effect;
    EXPECT_EQ(SpokenLineOfFile("../number-03.wav"), nullptr);
    EXPECT_EQ(SpokenLineOfFile("number-3.wav"), nullptr);
    EXPECT_EQ(SpokenLineOfSound("SOUND3")->file, "number-03.wav");
}

TEST(SpokenLines, EveryLanguageSaysEveryLineInItsOwnWords) {
    for (Language language : Languages())
        for (const SpokenLine& line : SpokenLines()) {
            const std::string words = BuiltInWords(language, line);
            EXPECT_FALSE(words.empty()) << LanguageCode(language) << " " << line.sound;
            if (language != Language::German) {
                EXPECT_NE(words, BuiltInWords(Language::German, line)) << LanguageCode(language) << " " << line.sound;
            }
        }
}

TEST(SpokenLines, TheWordsAreTheTablesWithItsPausesReadAsCommas) {
    const auto table = TableOnDisk();
    ASSERT_EQ(table.size(), 5u * 22u);
    for (const auto& [key, said] : table) {
        const SpokenLine* line = SpokenLineOfSound(key.second);
        const auto language = LanguageOfCode(key.first);
        ASSERT_TRUE(line && language) << key.first << " " << key.second;
        std::string read = said;
        for (std::size_t bar; (bar = read.find(" | ")) != std::string::npos;) read.replace(bar, 3, ", ");
        EXPECT_EQ(BuiltInWords(*language, *line), read);
    }
    // As an adult reads them: no pause mark left, the words whole.
    EXPECT_EQ(BuiltInWords(Language::German, *SpokenLineOfSound("SOUND1")), "Die Eins, wo ist sie? Zeig sie mir!");
    EXPECT_EQ(BuiltInWords(Language::French, *SpokenLineOfSound("SOUND14")), "Le quatorze, trouve-le !");
    EXPECT_EQ(BuiltInWords(Language::Spanish, *SpokenLineOfSound("SOUND0")), "¿Dónde está el cero?");
    EXPECT_EQ(BuiltInWords(Language::English, *SpokenLineOfSound("SOUND17")), "Goodbye, see you soon!");
}

TEST(SpokenLines, APromptSaysItsNumber) {
    struct Case {
        Language language;
        int number;
        const char* word;
    };
    const Case cases[] = {
        {Language::German, 0, "Null"},       {Language::German, 3, "Drei"},      {Language::German, 14, "Vierzehn"},
        {Language::English, 1, "one"},       {Language::English, 13, "thirteen"}, {Language::French, 7, "sept"},
        {Language::French, 11, "onze"},      {Language::Spanish, 12, "doce"},     {Language::Spanish, 5, "cinco"},
        {Language::Italian, 11, "undici"},   {Language::Italian, 8, "otto"},
    };
    for (const Case& c : cases)
        EXPECT_NE(BuiltInWords(c.language, SpokenLines()[c.number]).find(c.word), std::string::npos)
            << LanguageCode(c.language) << " " << c.number;
}

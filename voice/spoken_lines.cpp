#include "voice/spoken_lines.h"

#include <map>
#include <utility>

#include "toolkit/embedded.h"

namespace kw {

// assets/texts/spoken-lines.tsv, compiled in.
extern const EmbeddedTable kSpokenLines;

namespace {

constexpr SpokenLine kLines[] = {
    {"SOUND0", "number-00.wav", LineRole::Prompt},
    {"SOUND1", "number-01.wav", LineRole::Prompt},
    {"SOUND2", "number-02.wav", LineRole::Prompt},
    {"SOUND3", "number-03.wav", LineRole::Prompt},
    {"SOUND4", "number-04.wav", LineRole::Prompt},
    {"SOUND5", "number-05.wav", LineRole::Prompt},
    {"SOUND6", "number-06.wav", LineRole::Prompt},
    {"SOUND7", "number-07.wav", LineRole::Prompt},
    {"SOUND8", "number-08.wav", LineRole::Prompt},
    {"SOUND9", "number-09.wav", LineRole::Prompt},
    {"SOUND10", "number-10.wav", LineRole::Prompt},
    {"SOUND11", "number-11.wav", LineRole::Prompt},
    {"SOUND12", "number-12.wav", LineRole::Prompt},
    {"SOUND13", "number-13.wav", LineRole::Prompt},
    {"SOUND14", "number-14.wav", LineRole::Prompt},
    {"SOUND15", "number-15.wav", LineRole::Prompt},
    {"SOUND17", "goodbye.wav", LineRole::Goodbye},
    {"SOUND22", "miss.wav", LineRole::Miss},
    {"SOUND18", "third-miss.wav", LineRole::ThirdMiss},
    {"SOUND25", "other-miss.wav", LineRole::OtherMiss},
    {"SOUND19", "praise.wav", LineRole::Praise},
    {"SOUND20", "encouragement.wav", LineRole::Encouragement},
};

constexpr Micros kLongestPrompt = 3'500'000;
constexpr Micros kLongestOther = 5'000'000;

// The table's pause mark: the voice breathes there and the phrase goes on, as a comma reads.
constexpr std::string_view kPause = " | ";
constexpr std::string_view kPauseRead = ", ";

std::string_view Field(std::string_view& row) {
    const std::size_t tab = row.find('\t');
    const std::string_view field = row.substr(0, tab);
    row.remove_prefix(tab == std::string_view::npos ? row.size() : tab + 1);
    return field;
}

std::string Readable(std::string_view words) {
    std::string read;
    for (std::size_t at = 0;;) {
        const std::size_t pause = words.find(kPause, at);
        read += words.substr(at, pause - at);
        if (pause == std::string_view::npos) return read;
        read += kPauseRead;
        at = pause + kPause.size();
    }
}

// The words by language code and sound name, read once from the table; its first row names
// the columns.
using Words = std::map<std::pair<std::string_view, std::string_view>, std::string>;

Words ReadTable() {
    const auto bytes = FindEmbedded(kSpokenLines, "spoken-lines");
    std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    Words words;
    bool named = false;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        std::string_view row = text.substr(0, newline);
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (row.empty() || row.front() == '#') continue;
        if (!std::exchange(named, true)) continue;
        const std::string_view language = Field(row);
        const std::string_view sound = Field(row);
        words[{language, sound}] = Readable(Field(row));
    }
    return words;
}

const Words& TableWords() {
    static const Words words = ReadTable();
    return words;
}

}  // namespace

std::span<const SpokenLine> SpokenLines() { return kLines; }

const SpokenLine* SpokenLineOfSound(std::string_view sound) {
    for (const SpokenLine& line : kLines)
        if (line.sound == sound) return &line;
    return nullptr;
}

const SpokenLine* SpokenLineOfFile(std::string_view file) {
    for (const SpokenLine& line : kLines)
        if (line.file == file) return &line;
    return nullptr;
}

Micros LongestTake(const SpokenLine& line) {
    return line.role == LineRole::Prompt ? kLongestPrompt : kLongestOther;
}

std::string BuiltInWords(Language language, const SpokenLine& line) {
    const Words& words = TableWords();
    // As everywhere in the game, a language without the line speaks it in German.
    for (Language said : {language, Language::German})
        if (auto found = words.find({LanguageCode(said), line.sound}); found != words.end()) return found->second;
    return {};
}

}  // namespace kw

// The recorder's words in every language it speaks, each line with the same places for what
// is put into it; the window built in each shows its own.
#include <algorithm>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "recorder_fixture.h"

using namespace kw;

namespace {

// Every line of the words, by name, for messages.
struct Line {
    const char* name;
    const char* RecorderTexts::*words;
};
#define KW_LINE(field) Line{#field, &RecorderTexts::field}
const Line kLines[] = {
    KW_LINE(caption),        KW_LINE(voice),          KW_LINE(gameVoice),      KW_LINE(gameSpeaksWith),
    KW_LINE(builtInVoice),   KW_LINE(lineOf),         KW_LINE(record),         KW_LINE(stop),
    KW_LINE(listen),         KW_LINE(listenBuiltIn),  KW_LINE(level),          KW_LINE(ready),
    KW_LINE(speakNow),       KW_LINE(recording),      KW_LINE(playing),        KW_LINE(takeLength),
    KW_LINE(noTakeYet),      KW_LINE(file),           KW_LINE(fileHint),       KW_LINE(exportVoice),
    KW_LINE(importVoice),    KW_LINE(kept),           KW_LINE(noSpeech),       KW_LINE(tooLong),
    KW_LINE(noMicrophone),   KW_LINE(notListening),   KW_LINE(microphoneGone), KW_LINE(diskFull),       KW_LINE(notAllowed),
    KW_LINE(notWritten),     KW_LINE(noTake),         KW_LINE(nameEmpty),      KW_LINE(nameTooLong),
    KW_LINE(nameNotDrawn),   KW_LINE(nameLeadsOut),   KW_LINE(gameVoiceSet),   KW_LINE(gameVoiceEmpty),
    KW_LINE(gameVoiceNotSet), KW_LINE(exported),      KW_LINE(exportFailed),   KW_LINE(imported),
    KW_LINE(importFailed),   KW_LINE(noFileToImport), KW_LINE(fileUnreadable),
};
// What went wrong with a voice's file, each told after the import's or the export's words.
const Line kFileFaults[] = {
    KW_LINE(fileDamaged),    KW_LINE(fileUnsafe),     KW_LINE(fileTooLarge),   KW_LINE(fileNotAName),
    KW_LINE(noSuchVoice),    KW_LINE(nothingRecorded), KW_LINE(takeUnreadable), KW_LINE(fileDiskFull),
    KW_LINE(fileNotAllowed), KW_LINE(fileNotWritten), KW_LINE(noVoicesFolder),
};
#undef KW_LINE

constexpr Language kLanguages[] = {Language::German, Language::English, Language::French, Language::Spanish,
                                   Language::Italian};

std::size_t Places(std::string_view words) {
    std::size_t n = 0;
    for (std::size_t at = words.find("{}"); at != std::string_view::npos; at = words.find("{}", at + 2)) ++n;
    return n;
}

TEST(RecorderWords, EveryLanguageHasEveryLineWithItsPlaces) {
    const RecorderTexts& german = OwnRecorderTexts(Language::German);
    for (Language language : kLanguages) {
        const RecorderTexts& own = OwnRecorderTexts(language);
        for (std::span<const Line> lines : {std::span<const Line>(kLines), std::span<const Line>(kFileFaults)}) {
            for (const Line& line : lines) {
                const char* words = own.*line.words;
                ASSERT_NE(words, nullptr) << LanguageCode(language) << " " << line.name;
                EXPECT_NE(std::string_view(words), "") << LanguageCode(language) << " " << line.name;
                EXPECT_EQ(Places(words), Places(german.*line.words)) << LanguageCode(language) << " " << line.name;
            }
        }
    }
    // Each language says the window's own words in its own way.
    for (Language language : kLanguages) {
        for (Language other : kLanguages) {
            if (language != other) {
                EXPECT_STRNE(OwnRecorderTexts(language).record, OwnRecorderTexts(other).record);
            }
        }
    }
}

TEST(RecorderWords, EveryKindOfFileFaultHasItsOwnWords) {
    using enum ArchiveFaultKind;
    const ArchiveFaultKind kinds[] = {Damaged,        Unsafe,   TooLarge,   NotAName,   NoSuchVoice,   NothingRecorded,
                                      TakeUnreadable, DiskFull, NotAllowed, NotWritten, NoVoicesFolder};
    static_assert(std::size(kinds) == std::size(kFileFaults));
    std::vector<const char* RecorderTexts::*> told;
    for (ArchiveFaultKind kind : kinds) {
        const auto words = ArchiveFaultWords(kind);
        EXPECT_EQ(std::count(told.begin(), told.end(), words), 0) << static_cast<int>(kind);
        told.push_back(words);
    }
    SetLanguage(Language::French);
    EXPECT_EQ(Say(ArchiveFaultWords(TooLarge)), "Le fichier est trop gros pour une voix.");
    SetLanguage(Language::German);
}

TEST(RecorderWords, SecondsAreWrittenAsTheLanguageWritesThem) {
    SetLanguage(Language::German);
    EXPECT_EQ(Seconds(1'449'999), "1,4");
    EXPECT_EQ(Seconds(1'450'000), "1,5");
    EXPECT_EQ(Say(&RecorderTexts::tooLong, {"4,1", "3,5"}), "Zu lang: 4,1 s, höchstens 3,5 s. Die frühere Aufnahme bleibt.");
    SetLanguage(Language::English);
    EXPECT_EQ(Seconds(3'500'000), "3.5");
    SetLanguage(Language::German);
}

class RecorderLanguages : public RecorderTest {};

TEST_F(RecorderLanguages, TheWindowSpeaksItsLanguage) {
    struct Case {
        Language language;
        const char* newVoice;
    } cases[] = {
        {Language::German, "Stimme 1"}, {Language::English, "Voice 1"}, {Language::French, "Voix 1"},
        {Language::Spanish, "Voz 1"},   {Language::Italian, "Voce 1"},
    };
    for (const Case& c : cases) {
        Open(std::nullopt, c.language);
        const RecorderTexts& own = OwnRecorderTexts(c.language);
        EXPECT_EQ(window->Caption(), own.caption);
        EXPECT_EQ(backend.Caption(), own.caption);
        EXPECT_EQ(window->SpeedButton_Record->Caption(), own.record);
        EXPECT_EQ(window->Label_State->Caption(), own.ready);
        EXPECT_EQ(window->Edit_Name->Text(), c.newVoice);
        const auto lines = SpokenLines();
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_EQ(window->Label_Line[i]->Caption(), BuiltInWords(c.language, lines[i]));
        // Every line's words fit the list, and the chosen line's the panel beside it.
        for (std::size_t i = 0; i < lines.size(); ++i)
            EXPECT_LE(window->Label_Line[i]->WindowRect().Right(), window->Panel_Lines->WindowRect().Right() - 4)
                << LanguageCode(c.language) << " " << i;
        // The longest news fits its line, a file's fault after the import's words too.
        const auto fits = [&](const std::string& said, const char* name) {
            EXPECT_LE(MeasureText(said, window->Label_News->Font()).width, window->Panel_News->Width() - 24)
                << LanguageCode(c.language) << " " << name;
        };
        for (const Line& line : kLines) fits(Say(line.words, {"3,5", "12", "Stimme 1"}), line.name);
        for (const Line& line : kFileFaults)
            for (const char* RecorderTexts::*step : {&RecorderTexts::importFailed, &RecorderTexts::exportFailed})
                fits(Say(step, {Say(line.words)}), line.name);
        for (const Control* c2 : {static_cast<const Control*>(window->Label_GameVoice),
                                  static_cast<const Control*>(window->Label_LineOf),
                                  static_cast<const Control*>(window->Label_FileHint)})
            EXPECT_LE(c2->WindowRect().Right(), c2->Parent()->WindowRect().Right()) << LanguageCode(c.language);
    }
}

}  // namespace

// The game spoken with a voice an adult recorded: its lines where it has them, the built-in
// ones where it has none or one cannot be read, a voice that does not exist told in one line,
// the scan waiting for a recorded line's own length; and without a voice nothing written.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>

#include "access_fixture.h"
#include "game_fixture.h"
#include "media/resources.h"
#include "media/sound_stream.h"
#include "media/wave.h"
#include "voice/game_voice.h"
#include "voice/scratch_folder.h"
#include "voice/voice_store.h"
#include "voice/wave_image.h"

using namespace kw;

namespace {

constexpr DeviceFormat kEar{22050, 1};
// Enough of a sound's opening to tell it from any other: a recorded line is a tone of its own,
// a built-in line its file.
constexpr std::size_t kHeardFrames = 2048;

// What the adult recorded for a line: a tone of its own pitch and length, the line's place
// in the list telling both.
std::vector<std::int16_t> Recording(std::string_view sound, double seconds = 0) {
    const auto lines = SpokenLines();
    const auto place = static_cast<double>(SpokenLineOfSound(sound) - lines.data());
    if (seconds == 0) seconds = 0.4 + 0.01 * place;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kEar.rate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            std::lround(8000 * std::sin(2 * std::numbers::pi * (300 + 25 * place) * static_cast<double>(i) / kEar.rate)));
    return samples;
}

std::vector<std::int16_t> Opening(std::vector<std::int16_t> frames) {
    frames.resize(kHeardFrames, 0);
    return frames;
}

std::vector<std::int16_t> BuiltInOpening(std::string_view sound) {
    return Opening(ConvertForDevice(*ReadWave(FindOwnResource(CurrentLanguage(), sound)), kEar));
}

// A store of the test's own with the voice "Oma" in it, and the tones recorded in it.
struct RecordedVoice {
    RecordedVoice() = default;
    explicit RecordedVoice(std::initializer_list<std::string_view> sounds) {
        for (std::string_view sound : sounds) Record(sound, Recording(sound));
    }
    void Record(std::string_view sound, const std::vector<std::int16_t>& samples) const {
        ASSERT_FALSE(store.Keep("Oma", *SpokenLineOfSound(sound), WaveImage(samples, kEar.rate)));
    }
    void Damage(std::string_view sound, const test::Bytes& bytes) const {
        test::WriteBytes(store.VoiceFolder("Oma") / SpokenLineOfSound(sound)->file, bytes);
    }

    test::ScratchFolder folder;
    VoiceStore store{folder.Path()};
};

// Hears the opening of every sound the game starts: when the game names the next sound, the
// one before has played from its beginning and nothing of it has been heard yet.
class Ear {
public:
    void Listen() {
        UseSoundOutput(&output_);
        ListenToSoundNames([this](std::string_view name) {
            Catch();
            named_ = name;
        });
    }
    // Every sound started so far, by name, with its opening.
    std::vector<std::pair<std::string, std::vector<std::int16_t>>> Heard() {
        Catch();
        return std::exchange(heard_, {});
    }

private:
    void Catch() {
        if (!named_) return;
        std::vector<std::int16_t> frames(kHeardFrames);
        output_.Render(frames);
        heard_.emplace_back(*std::exchange(named_, std::nullopt), std::move(frames));
    }

    AudioOutput output_{kEar};
    std::optional<std::string> named_;
    std::vector<std::pair<std::string, std::vector<std::int16_t>>> heard_;
};

class RecordedVoiceGame : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ear.Listen();
    }
    void TearDown() override {
        UseRecordedLines({});
        GameTest::TearDown();
    }
    // Each sound heard since the last look is the voice's recording where it has the line,
    // else the built-in file; the names heard.
    std::set<std::string> ExpectEachSoundFrom(const std::vector<std::string_view>& recorded) {
        std::set<std::string> names;
        const auto heard = ear.Heard();
        EXPECT_FALSE(heard.empty());
        for (const auto& [name, frames] : heard) {
            const bool own = std::find(recorded.begin(), recorded.end(), name) != recorded.end();
            EXPECT_EQ(frames, own ? Opening(Recording(name)) : BuiltInOpening(name))
                << name << (own ? ": not the recorded line" : ": not the built-in sound");
            names.insert(name);
        }
        return names;
    }

    Ear ear;
};

}  // namespace

TEST_F(RecordedVoiceGame, AWholeGameSpeaksWithTheVoiceAndTheBuiltInLinesItLacks) {
    // Every prompt but the five's, praise and one answer to a miss; no goodbye, no
    // encouragement, no other answer to a miss.
    std::vector<std::string_view> recorded = {"SOUND19", "SOUND22"};
    for (int n = 0; n < 16; ++n)
        if (n != 5) recorded.push_back(SpokenLines()[n].sound);
    RecordedVoice voice;
    for (std::string_view sound : recorded) voice.Record(sound, Recording(sound));
    ASSERT_FALSE(voice.store.SetGameVoice("Oma"));  // chosen in the recorder
    std::ostringstream told;

    EXPECT_EQ(SpeakWithVoice(voice.store, std::nullopt, told), "Oma");
    EXPECT_EQ(told.str(), "");

    // A perfect game, then a slow one with misses, so that every answer to a miss and the
    // low score's encouragement are heard.
    PlayWholeGame();
    StartGame();
    for (int miss = 0; miss < 4; ++miss) AnswerWrong();
    while (GameState.GameRunning) AnswerRight(9000);

    const auto names = ExpectEachSoundFrom(recorded);
    for (const char* sound : {"SOUND5", "SOUND19", "SOUND20", "SOUND22", "SOUND18", "SOUND25", "SOUND27", "SOUND23"})
        EXPECT_TRUE(names.contains(sound)) << sound << " never played";
}

TEST_F(RecordedVoiceGame, AFileThatCannotBeReadIsToldOnceAndTheBuiltInLinePlays) {
    RecordedVoice voice({"SOUND3", "SOUND5", "SOUND17", "SOUND25"});
    const test::Bytes whole = WaveImage(Recording("SOUND5"), kEar.rate);
    voice.Damage("SOUND5", test::Bytes(whole.begin(), whole.begin() + 30));  // cut inside its header
    voice.Damage("SOUND17", test::Pattern(3000, 7));                           // no WAVE at all
    voice.Damage("SOUND25", test::Bytes{});                                    // empty
    std::ostringstream told;

    EXPECT_EQ(SpeakWithVoice(voice.store, "Oma", told), "Oma");

    EXPECT_EQ(told.str(),
              "kwendo: the recorded line number-05.wav of the voice 'Oma' cannot be read; the built-in line plays "
              "in its place\n"
              "kwendo: the recorded line goodbye.wav of the voice 'Oma' cannot be read; the built-in line plays "
              "in its place\n"
              "kwendo: the recorded line other-miss.wav of the voice 'Oma' cannot be read; the built-in line "
              "plays in its place\n");
    for (const char* sound : {"SOUND3", "SOUND5", "SOUND17", "SOUND25", "SOUND5"}) PlayResourceSound(sound);
    ExpectEachSoundFrom({"SOUND3"});
}

// The page reads a voice's files from the browser's storage itself and hands them over by
// their names: the same lines are taken, told and left.
TEST_F(RecordedVoiceGame, TheFilesAsThePageReadsThemSpeakAsTheStoresDo) {
    VoiceFiles files;
    files.emplace("number-03.wav", WaveImage(Recording("SOUND3"), kEar.rate));
    files.emplace("goodbye.wav", test::Pattern(3000, 7));                     // no WAVE at all
    files.emplace(".number-05.wav.part", WaveImage(Recording("SOUND5"), kEar.rate));  // no line's file
    std::string told;
    const auto tell = [&told](const std::string& line) { told += line; };

    EXPECT_EQ(SpeakWithVoiceFiles("Oma", files, tell), "Oma");

    EXPECT_EQ(told, "kwendo: the recorded line goodbye.wav of the voice 'Oma' cannot be read; the built-in "
                          "line plays in its place\n");
    for (const char* sound : {"SOUND3", "SOUND5", "SOUND17"}) PlayResourceSound(sound);
    ExpectEachSoundFrom({"SOUND3"});

    // No voice of that name, or a name that is nobody's: one line, and the built-in voice.
    for (const char* name : {"Opa", "../Oma"}) {
        told.clear();
        EXPECT_EQ(SpeakWithVoiceFiles(name, name[0] == '.' ? std::optional(files) : std::nullopt, tell), std::nullopt);
        EXPECT_EQ(told, std::string("kwendo: there is no recorded voice called '") + name +
                                  "'; the built-in voice speaks\n");
        PlayResourceSound("SOUND3");
        ExpectEachSoundFrom({});
    }
}

TEST_F(RecordedVoiceGame, AVoiceThatDoesNotExistIsToldInOneLineAndTheBuiltInVoiceSpeaks) {
    RecordedVoice voice({"SOUND3"});
    ASSERT_FALSE(voice.store.SetGameVoice("Oma"));
    std::ostringstream first;
    ASSERT_EQ(SpeakWithVoice(voice.store, std::nullopt, first), "Oma");

    struct Case {
        std::optional<std::string> asked;
        const char* told;
    };
    const Case cases[] = {
        {"Opa", "kwendo: there is no recorded voice called 'Opa'; the built-in voice speaks\n"},
        {"oma", "kwendo: there is no recorded voice called 'oma'; the built-in voice speaks\n"},
        // a name that would lead out of the voices' folder is nobody's
        {"../voices/Oma", "kwendo: there is no recorded voice called '../voices/Oma'; the built-in voice speaks\n"},
        {"", "kwendo: there is no recorded voice called ''; the built-in voice speaks\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream told;
        EXPECT_EQ(SpeakWithVoice(voice.store, c.asked, told), std::nullopt) << *c.asked;
        EXPECT_EQ(told.str(), c.told);
        PlayResourceSound("SOUND3");
        ExpectEachSoundFrom({});
    }
    // The setting naming a voice since deleted: the same.
    std::filesystem::remove_all(voice.store.VoiceFolder("Oma"));
    std::ostringstream told;
    EXPECT_EQ(SpeakWithVoice(voice.store, std::nullopt, told), std::nullopt);
    EXPECT_EQ(told.str(), "kwendo: there is no recorded voice called 'Oma'; the built-in voice speaks\n");
}

namespace {

// Points the user's data folder at a scratch folder of its own for the length of a test.
class DataHome {
public:
    explicit DataHome(const std::filesystem::path& folder) {
        if (const char* was = std::getenv("XDG_DATA_HOME")) was_ = was;
        setenv("XDG_DATA_HOME", folder.c_str(), 1);
    }
    ~DataHome() {
        if (was_) setenv("XDG_DATA_HOME", was_->c_str(), 1);
        else unsetenv("XDG_DATA_HOME");
    }

private:
    std::optional<std::string> was_;
};

}  // namespace

TEST_F(RecordedVoiceGame, WithoutAVoiceTheGameWritesNothing) {
    test::ScratchFolder data;
    const DataHome home(data.Path());
    std::ostringstream told;

    EXPECT_EQ(SpeakWithVoice(VoiceStore::OfThisUser(), std::nullopt, told), std::nullopt);
    PlayWholeGame();

    EXPECT_EQ(told.str(), "");
    EXPECT_TRUE(test::FilesIn(data.Path()).empty());
    ExpectEachSoundFrom({});
}

namespace {

constexpr unsigned kPace = 1200;

class RecordedVoiceScan : public AccessTest {
protected:
    AccessSettings Way() const override { return {AccessMode::Switch, kPace, kDefaultDwellMs}; }
    void TearDown() override {
        UseRecordedLines({});
        AccessTest::TearDown();
    }
};

}  // namespace

TEST_F(RecordedVoiceScan, TheScanWaitsForTheRecordedPromptsOwnLength) {
    // Every prompt longer than any built-in one, each by a length of its own.
    RecordedVoice voice;
    for (int n = 0; n < 16; ++n) voice.Record(SpokenLines()[n].sound, Recording(SpokenLines()[n].sound, 3.3 + 0.01 * n));
    std::ostringstream told;
    ASSERT_EQ(SpeakWithVoice(voice.store, "Oma", told), "Oma");
    std::optional<Micros> asked;
    ListenToSoundNames([&](std::string_view name) {
        if (SpokenLineOfSound(name) && SpokenLineOfSound(name)->role == LineRole::Prompt) asked = clock.Now();
    });

    Press(Key::Enter);  // Start is lit
    ASSERT_TRUE(QuestionOpen());
    ASSERT_TRUE(asked);
    const Micros length = static_cast<Micros>(Recording(Prompt(WantedCell()), 3.3 + 0.01 * WantedCell()).size()) *
                          1'000'000 / kEar.rate;
    const Micros voiceEnds = Form1->Pacing.SoundEndsAt;
    EXPECT_EQ(voiceEnds, *asked + length);

    // The first row stays lit while the voice speaks and one whole step after it.
    WaitUntil(voiceEnds + Ms(kPace) - Ms(80));
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(0));
    WaitUntil(voiceEnds + Ms(kPace) + Ms(80));
    EXPECT_EQ(Form1->WaysIn.Lighted, LitRow(1));
}

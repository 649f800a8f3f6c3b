// A take from the scripted microphone in virtual time: it begins when speech is heard, ends by
// itself after a second of quiet, is kept as a WAVE file, or refused with the earlier take
// kept; what is kept and the built-in line play through the speaker.
#include <cerrno>

#include "media/sound_stream.h"
#include "recorder_fixture.h"
#include "voice/safe_write.h"

using namespace kw;

namespace {

constexpr int kRate = 48000;
constexpr int kThree = 3;  // the prompt for 3 in the list of lines

class RecorderStates : public RecorderTest {
protected:
    void SetUp() override {
        RecorderTest::SetUp();
        for (int i = 0; i < kThree; ++i) Press(Key::Down);
    }
    const std::string& Voice() const { return window->Recorder().Voice(); }
    RecorderState State() const { return window->Recorder().State(); }
};

TEST_F(RecorderStates, ATakeBeginsWithSpeechAndEndsAfterASecondOfQuiet) {
    EXPECT_EQ(window->ChosenLine(), kThree);
    EXPECT_EQ(microphone.Starts(), 0);  // nothing listens before the adult asks
    microphone.WillHear(Joined({Quiet(kRate, 0.5), Vowel(kRate, 1.0, 220)}), kRate);
    const Micros began = clock.Now();
    Press(Key::Space);
    EXPECT_TRUE(microphone.Listening());
    EXPECT_EQ(State(), RecorderState::WaitingForSpeech);
    EXPECT_EQ(window->Label_State->Caption(), "Jetzt sprechen …");
    EXPECT_EQ(window->SpeedButton_Record->Caption(), "Stopp");
    RunUntil(began + Ms(450));
    EXPECT_EQ(State(), RecorderState::WaitingForSpeech);
    EXPECT_EQ(window->ProgressBar_Level->Position(), 0);
    RunUntil(began + Ms(600));
    EXPECT_EQ(State(), RecorderState::Recording);
    EXPECT_EQ(window->Label_State->Caption(), "Aufnahme läuft …");
    EXPECT_GT(window->ProgressBar_Level->Position(), 70);  // the meter moves with the voice
    // The speech ends at 1.5 s: the quiet that follows ends the take one second later.
    RunUntil(began + Ms(2450));
    EXPECT_EQ(State(), RecorderState::Recording);
    RunUntil(began + Ms(2550));
    EXPECT_EQ(State(), RecorderState::Idle);
    EXPECT_FALSE(microphone.Listening());  // let go
    EXPECT_EQ(window->ProgressBar_Level->Position(), 0);
    EXPECT_EQ(window->SpeedButton_Record->Caption(), "Aufnehmen");
    EXPECT_FALSE(window->Timer_Take->Enabled());

    const auto kept = Kept(Voice(), kThree);
    ASSERT_TRUE(kept);
    const auto take = ReadWave(*kept);
    ASSERT_TRUE(take);
    EXPECT_EQ(take->rate, static_cast<std::uint32_t>(kTakeRate));
    EXPECT_EQ(take->bits, 16);
    EXPECT_EQ(take->channels, 1);
    // The second of speech with its short margins, none of the quiet around it.
    EXPECT_GT(take->Frames(), static_cast<std::size_t>(kTakeRate * 1.0));
    EXPECT_LT(take->Frames(), static_cast<std::size_t>(kTakeRate * 1.3));
    EXPECT_EQ(News(), "Gespeichert: " + Seconds(window->Recorder().SpeechLength()) + " s, " +
                          std::to_string((kept->size() + 512) / 1024) + " KB.");
    EXPECT_EQ(window->Shape_Mark[kThree]->BrushColor(), clGreen);
    EXPECT_EQ(window->Shape_Mark[kThree + 1]->BrushColor(), clWhite);
    EXPECT_EQ(window->Label_Take->Caption().rfind("Aufnahme: ", 0), 0u);
    EXPECT_EQ(store.Voices(), std::vector<std::string>{"Stimme 1"});
}

TEST_F(RecorderStates, SpaceStopsATakeByHand) {
    // Speech with no end in sight: the adult stops it.
    microphone.WillHear(Vowel(kRate, 10, 330), kRate);
    Press(Key::Space);
    RunFor(Ms(1500));
    EXPECT_EQ(State(), RecorderState::Recording);
    Press(Key::Space);
    EXPECT_EQ(State(), RecorderState::Idle);
    EXPECT_FALSE(microphone.Listening());
    EXPECT_TRUE(Kept(Voice(), kThree));
}

TEST_F(RecorderStates, ASpeechlessTakeIsRefusedAndTheEarlierTakeStays) {
    RecordSaying(Joined({Quiet(kRate, 0.3), Vowel(kRate, 0.8, 220)}), kRate);
    const auto earlier = Kept(Voice(), kThree);
    ASSERT_TRUE(earlier);
    struct Case {
        const char* what;
        Said said;
        bool stoppedByHand;  // else it goes on until its longest
    } cases[] = {
        {"quiet", Quiet(kRate, 1), true},
        {"a room's murmur", Vowel(kRate, 20, 120, 0.002), false},
    };
    for (Case& c : cases) {
        RecordSaying(c.said, kRate, c.stoppedByHand ? Ms(2000) : VoiceRecorder::kLongestTake + Ms(100));
        EXPECT_EQ(window->Recorder().Taking(), c.stoppedByHand) << c.what;
        if (c.stoppedByHand) Press(Key::Space);
        EXPECT_EQ(State(), RecorderState::Refused) << c.what;
        EXPECT_EQ(News(), "Keine Sprache gehört. Die frühere Aufnahme bleibt.") << c.what;
        EXPECT_EQ(window->Panel_News->Color(), clRed) << c.what;
        EXPECT_EQ(Kept(Voice(), kThree), earlier) << c.what;
    }
}

TEST_F(RecorderStates, ATakeTooLongForItsLineIsRefusedAndTheEarlierTakeStays) {
    RecordSaying(Vowel(kRate, 1.2, 220), kRate);
    const auto earlier = Kept(Voice(), kThree);
    ASSERT_TRUE(earlier);
    // The French prompt for three, said three times, each after the quiet that ends its
    // recording (less than a second): over 3.5 s of speech.
    const Recording trois = BuiltIn(Language::French, "SOUND3");
    RecordSaying(Joined({trois.said, trois.said, trois.said}), trois.rate);
    EXPECT_EQ(State(), RecorderState::Refused);
    EXPECT_GT(window->Recorder().SpeechLength(), 3'500'000);
    EXPECT_EQ(News(), "Zu lang: " + Seconds(window->Recorder().SpeechLength()) + " s, höchstens 3,5 s. "
                      "Die frühere Aufnahme bleibt.");
    EXPECT_EQ(Kept(Voice(), kThree), earlier);
    // The same said once is kept.
    RecordSaying(Joined({Quiet(trois.rate, 0.2), trois.said}), trois.rate);
    EXPECT_EQ(State(), RecorderState::Idle);
    EXPECT_NE(Kept(Voice(), kThree), earlier);
}

TEST_F(RecorderStates, ARecordedTakeStaysUntilTheNewOneIsGood) {
    RecordSaying(Vowel(kRate, 1.0, 220), kRate);
    const auto first = Kept(Voice(), kThree);
    ASSERT_TRUE(first);
    microphone.WillHear(Joined({Quiet(kRate, 0.2), Vowel(kRate, 1.5, 440)}), kRate);
    Press(Key::Space);
    RunFor(Ms(1000));
    ASSERT_EQ(State(), RecorderState::Recording);
    EXPECT_EQ(Kept(Voice(), kThree), first);  // while the new take goes on
    RunFor(Ms(2000));
    ASSERT_EQ(State(), RecorderState::Idle);
    const auto second = Kept(Voice(), kThree);
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    EXPECT_GT(ReadWave(*second)->Frames(), ReadWave(*first)->Frames());
}

TEST_F(RecorderStates, ATakeNotWrittenIsToldAndTheEarlierTakeStays) {
    RecordSaying(Vowel(kRate, 1.0, 220), kRate);
    const auto earlier = Kept(Voice(), kThree);
    struct Case {
        int error;
        const char* words;
    } cases[] = {
        {ENOSPC, "Der Speicher ist voll. Nichts gespeichert, die frühere Aufnahme bleibt."},
        {EACCES, "Der Ordner darf nicht beschrieben werden. Die frühere Aufnahme bleibt."},
        {EIO, "Die Aufnahme konnte nicht gespeichert werden. Die frühere bleibt."},
    };
    for (const Case& c : cases) {
        FailWritesAt(WriteStep::Write, c.error);
        RecordSaying(Vowel(kRate, 1.4, 330), kRate);
        FailWritesAt(std::nullopt, 0);
        EXPECT_EQ(News(), c.words);
        EXPECT_EQ(Kept(Voice(), kThree), earlier);
    }
}

TEST_F(RecorderStates, WithoutAMicrophoneOrItsPermissionItSaysWhichAndStillPlays) {
    struct Case {
        bool present, refused;
        const char* words;
    };
    const Case cases[] = {
        {false, false, "Kein Mikrofon gefunden. Anhören, Exportieren und Importieren gehen trotzdem."},
        {true, true, "Das Mikrofon ist nicht erlaubt. Im Browser erlauben, dann noch einmal aufnehmen."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        Open();
        microphone.present = c.present;
        microphone.refused = c.refused;
        Press(Key::Space);
        EXPECT_EQ(State(), RecorderState::Idle);
        EXPECT_EQ(News(), c.words);
        Click(window->SpeedButton_BuiltIn);
        EXPECT_EQ(State(), RecorderState::Listening);
        EXPECT_NE(Heard(Ms(500)), std::vector<std::int16_t>(Ms(500) * kTakeRate / 1'000'000, 0));
    }
}

TEST_F(RecorderStates, AMicrophoneThatGoesAwayEndsTheTakeAndKeepsTheEarlierOne) {
    RecordSaying(Vowel(kRate, 1.0, 220), kRate);
    const auto earlier = Kept(Voice(), kThree);
    microphone.WillHear(Vowel(kRate, 5, 330), kRate);
    Press(Key::Space);
    RunFor(Ms(500));
    microphone.goesAway = true;
    RunFor(Ms(50));
    EXPECT_EQ(State(), RecorderState::Idle);
    EXPECT_FALSE(microphone.Listening());
    EXPECT_EQ(News(), "Das Mikrofon ist weg. Diese Aufnahme ist verloren, die frühere bleibt.");
    EXPECT_EQ(Kept(Voice(), kThree), earlier);
}

// What plays is the take as kept, sample for sample, then the built-in line as the device
// gets it; listening ends when the sound has played.
TEST_F(RecorderStates, ListeningPlaysTheTakeAndTheBuiltInLine) {
    Press(Key::Enter);
    EXPECT_EQ(News(), "Keine Aufnahme zum Anhören.");
    EXPECT_EQ(State(), RecorderState::Idle);

    RecordSaying(Joined({Quiet(kRate, 0.3), Vowel(kRate, 1.0, 220)}), kRate);
    const auto kept = Kept(Voice(), kThree);
    const auto take = ReadWave(*kept);
    const Micros length = static_cast<Micros>(take->Frames()) * 1'000'000 / kTakeRate;
    const Micros began = clock.Now();
    Press(Key::Enter);
    EXPECT_EQ(State(), RecorderState::Listening);
    EXPECT_EQ(window->Label_State->Caption(), "Wiedergabe …");
    const auto heard = Heard(length + Ms(100));
    const auto samples = ConvertForDevice(*take, kSpeakerFormat);
    ASSERT_GE(heard.size(), samples.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), heard.begin()));
    RunUntil(began + length - Ms(20));
    EXPECT_EQ(State(), RecorderState::Listening);
    RunUntil(began + length + Ms(20));
    EXPECT_EQ(State(), RecorderState::Idle);
    EXPECT_FALSE(window->Timer_Take->Enabled());

    Click(window->SpeedButton_BuiltIn);
    EXPECT_EQ(State(), RecorderState::Listening);
    const auto builtIn = ReadWave(FindResource("SOUND3"));
    const auto expected = ConvertForDevice(*builtIn, kSpeakerFormat);
    const auto heardBuiltIn = Heard(Ms(3000));
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), heardBuiltIn.begin()));
}

TEST_F(RecorderStates, ATakeSilencesWhatPlays) {
    Click(window->SpeedButton_BuiltIn);
    Heard(Ms(100));
    microphone.WillHear(Quiet(kRate, 1), kRate);
    Press(Key::Space);
    EXPECT_EQ(State(), RecorderState::WaitingForSpeech);
    EXPECT_EQ(Heard(Ms(500)), std::vector<std::int16_t>(Ms(500) * kTakeRate / 1'000'000, 0));
}

}  // namespace

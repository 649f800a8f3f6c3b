// The recorder's handlers: the voice named or stepped to, the line chosen, a take recorded,
// listened to, and the voice given to the game or passed on.
#include "recorder/recorder_window.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <iterator>

#include "media/wave.h"
#include "recorder/recorder_colours.h"
#include "recorder/recorder_texts.h"
#include "toolkit/application.h"
#include "voice/voice_archive.h"
#include "voice/voice_name.h"

using namespace kw;

namespace {

// An offered file is read no further than this: far more than any voice, and the archive's
// own check refuses what is larger than a voice can be.
constexpr std::streamsize kLargestOffered = 16 * 1024 * 1024;

constexpr std::string_view kVoiceFileEnding = ".kwendo-voice";

Micros Now() { return Application.GetClock().Now(); }

std::filesystem::path PathOf(std::string_view utf8) { return std::filesystem::path(std::u8string(utf8.begin(), utf8.end())); }

std::string Utf8Of(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

// What the recorder says after a step, and whether it is bad news.
struct NewsWords {
    RecorderNews news;
    const char* RecorderTexts::*words;
    bool fault;
};
constexpr NewsWords kNewsWords[] = {
    {RecorderNews::NoSpeech, &RecorderTexts::noSpeech, true},
    {RecorderNews::NoMicrophone, &RecorderTexts::noMicrophone, true},
    {RecorderNews::NotListening, &RecorderTexts::notListening, true},
    {RecorderNews::MicrophoneGone, &RecorderTexts::microphoneGone, true},
    {RecorderNews::DiskFull, &RecorderTexts::diskFull, true},
    {RecorderNews::NotAllowed, &RecorderTexts::notAllowed, true},
    {RecorderNews::NotWritten, &RecorderTexts::notWritten, true},
    {RecorderNews::NoTake, &RecorderTexts::noTake, true},
};

// The first bytes of a file, as many as a voice could be and one more.
std::optional<std::vector<std::uint8_t>> ReadOffered(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(kLargestOffered) + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// The length of a take as kept.
std::optional<Micros> TakeLength(std::span<const std::uint8_t> wave) {
    const auto sound = ReadWave(wave);
    if (!sound || sound->rate == 0) return std::nullopt;
    return static_cast<Micros>(sound->Frames()) * 1'000'000 / sound->rate;
}

}  // namespace

void TRecorder::FormCreate(Component*) {
    // Through the browser no file is named.
    if (parts_.browser)
        for (Control* c : std::initializer_list<Control*>{Label_File, Edit_File, Label_FileHint}) {
            c->SetVisible(false);
            c->SetEnabled(false);
        }
    voices_ = parts_.store.Voices();
    ChooseVoice(parts_.voice.value_or(NewVoiceName(CurrentLanguage(), voices_)));
    ShowGameVoice();
    ChooseLine(0);
    ShowState();
}

// --- The voice

void TRecorder::ChooseVoice(const std::string& name) {
    Edit_Name->SetText(name);
    Edit_NameChange(Edit_Name);
}

void TRecorder::Edit_NameChange(Component*) {
    Tell({}, false);
    if (!NameRefused()) recorder_.SetVoice(Edit_Name->Text());
    Label_FileHint->SetCaption(Say(&RecorderTexts::fileHint, {"~/" + Edit_Name->Text() + std::string(kVoiceFileEnding)}));
    ShowMarks();
}

bool TRecorder::NameRefused() {
    const auto fault = RefuseVoiceName(Edit_Name->Text());
    if (fault) Tell(Say(NameFaultWords(*fault)), true);
    return fault.has_value();
}

// The voices there are, then the new one: as named in the field, or the next free "Stimme N".
void TRecorder::SpeedButton_VoiceStepClick(Component* Sender) {
    if (recorder_.Taking()) return;
    std::vector<std::string> offered = voices_;
    const std::string& named = Edit_Name->Text();
    const bool known = std::find(offered.begin(), offered.end(), named) != offered.end();
    offered.push_back(known ? NewVoiceName(CurrentLanguage(), voices_) : named);
    const auto at = std::find(offered.begin(), offered.end(), named) - offered.begin();
    const auto count = static_cast<std::ptrdiff_t>(offered.size());
    const auto step = static_cast<std::ptrdiff_t>(Sender->Tag());
    ChooseVoice(offered[static_cast<std::size_t>(((at + step) % count + count) % count)]);
}

void TRecorder::SpeedButton_GameVoiceClick(Component*) {
    if (NameRefused()) return;
    const std::string& voice = recorder_.Voice();
    if (parts_.store.Recorded(voice).empty()) return Tell(Say(&RecorderTexts::gameVoiceEmpty), true);
    if (parts_.store.SetGameVoice(voice)) return Tell(Say(&RecorderTexts::gameVoiceNotSet), true);
    Tell(Say(&RecorderTexts::gameVoiceSet, {voice}), false);
    ShowGameVoice();
}

void TRecorder::ShowGameVoice() {
    const auto voice = parts_.store.GameVoice();
    Label_GameVoice->SetCaption(Say(&RecorderTexts::gameSpeaksWith, {voice ? *voice : Say(&RecorderTexts::builtInVoice)}));
}

// --- The lines

void TRecorder::Panel_LineClick(Component* Sender) {
    if (recorder_.Taking()) return;
    ChooseLine(Sender->Tag());
}

void TRecorder::ChooseLine(int index) {
    Panel_Line[static_cast<std::size_t>(chosen_)]->SetColor(recorder_colours::kRow);
    chosen_ = index;
    Panel_Line[static_cast<std::size_t>(chosen_)]->SetColor(recorder_colours::kChosenRow);
    const auto lines = SpokenLines();
    const SpokenLine& line = lines[static_cast<std::size_t>(index)];
    recorder_.Choose(line);
    Label_LineOf->SetCaption(
        Say(&RecorderTexts::lineOf, {std::to_string(index + 1), std::to_string(lines.size())}));
    Label_Words->SetCaption(BuiltInWords(CurrentLanguage(), line));
    ShowMarks();
}

// The marks of the recorded lines, and the chosen line's take.
void TRecorder::ShowMarks() {
    const auto recorded = parts_.store.Recorded(recorder_.Voice());
    const auto lines = SpokenLines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const bool has = std::find(recorded.begin(), recorded.end(), &lines[i]) != recorded.end();
        Shape_Mark[i]->SetBrushColor(has ? recorder_colours::kRecorded : recorder_colours::kNotRecorded);
        Shape_Mark[i]->SetPen(recorder_colours::kMarkRim, 1);
    }
    const auto take = parts_.store.Read(recorder_.Voice(), recorder_.Line());
    const auto length = take ? TakeLength(*take) : std::nullopt;
    Label_Take->SetCaption(length ? Say(&RecorderTexts::takeLength, {Seconds(*length)}) : Say(&RecorderTexts::noTakeYet));
}

// --- A take

void TRecorder::SpeedButton_RecordClick(Component*) {
    if (!recorder_.Taking() && NameRefused()) return;
    recorder_.RecordOrStop(Now());
    Timer_Take->SetEnabled(recorder_.Taking());
    if (!recorder_.Taking()) ShowNews();
    ShowState();
}

void TRecorder::SpeedButton_ListenClick(Component*) {
    recorder_.Listen(Now());
    Timer_Take->SetEnabled(recorder_.State() == RecorderState::Listening);
    ShowNews();
    ShowState();
}

void TRecorder::SpeedButton_BuiltInClick(Component*) {
    recorder_.ListenToBuiltIn(Now());
    Timer_Take->SetEnabled(recorder_.State() == RecorderState::Listening);
    ShowNews();
    ShowState();
}

void TRecorder::Timer_TakeTimer(Component*) {
    const bool taking = recorder_.Taking();
    recorder_.Tick(Now());
    if (taking && !recorder_.Taking()) ShowNews();
    if (!recorder_.Taking() && recorder_.State() != RecorderState::Listening) Timer_Take->SetEnabled(false);
    ShowState();
}

void TRecorder::ShowState() {
    const RecorderState state = recorder_.State();
    const char* RecorderTexts::*words = &RecorderTexts::ready;
    if (state == RecorderState::WaitingForSpeech) words = &RecorderTexts::speakNow;
    if (state == RecorderState::Recording) words = &RecorderTexts::recording;
    if (state == RecorderState::Listening) words = &RecorderTexts::playing;
    Label_State->SetCaption(Say(words));
    SpeedButton_Record->SetCaption(Say(recorder_.Taking() ? &RecorderTexts::stop : &RecorderTexts::record));
    ProgressBar_Level->SetPosition(static_cast<int>(recorder_.Level() * 100 + 0.5));
    // While a take goes on, its voice and line stay as they are.
    Edit_Name->SetEnabled(!recorder_.Taking());
}

// What the last step came to; a kept take shows its mark and length at once.
void TRecorder::ShowNews() {
    const RecorderNews news = recorder_.News();
    if (news == RecorderNews::Kept) {
        voices_ = parts_.store.Voices();
        ShowMarks();
        const std::size_t kilobytes = (recorder_.KeptBytes() + 512) / 1024;
        return Tell(Say(&RecorderTexts::kept, {Seconds(recorder_.SpeechLength()), std::to_string(kilobytes)}), false);
    }
    if (news == RecorderNews::TooLong)
        return Tell(Say(&RecorderTexts::tooLong,
                        {Seconds(recorder_.SpeechLength()), Seconds(LongestTake(recorder_.Line()))}),
                    true);
    for (const NewsWords& n : kNewsWords)
        if (n.news == news) return Tell(Say(n.words), n.fault);
    Tell({}, false);
}

void TRecorder::Tell(const std::string& words, bool fault) {
    Panel_News->SetColor(fault ? recorder_colours::kFault : recorder_colours::kNews);
    Label_News->SetFont(Label_News->Font(), fault ? recorder_colours::kFaultWords : recorder_colours::kNewsWords);
    Label_News->SetCaption(words);
    if (parts_.alsoTell) parts_.alsoTell(words);
}

// --- A voice passed on

// The file named in the field: a name alone lies in the user's home, as does the voice's own
// file where the field is empty.
std::filesystem::path TRecorder::FileNamed() const {
    const std::string& typed = Edit_File->Text();
    if (typed.empty()) return parts_.exportFolder / PathOf(recorder_.Voice() + std::string(kVoiceFileEnding));
    const std::filesystem::path file = PathOf(typed);
    return file.is_absolute() ? file : parts_.exportFolder / file;
}

void TRecorder::SpeedButton_ExportClick(Component*) {
    if (NameRefused()) return;
    if (parts_.store.Recorded(recorder_.Voice()).empty()) return Tell(Say(&RecorderTexts::gameVoiceEmpty), true);
    const std::filesystem::path file = FileNamed();
    if (const auto fault = ExportVoice(parts_.store, recorder_.Voice(), file))
        return Tell(Say(&RecorderTexts::exportFailed, {Say(ArchiveFaultWords(fault->kind))}), true);
    if (parts_.browser) {
        parts_.browser->handOver(file);
        return Tell(Say(&RecorderTexts::exported, {Utf8Of(file.filename())}), false);
    }
    Tell(Say(&RecorderTexts::exported, {Utf8Of(file)}), false);
}

void TRecorder::SpeedButton_ImportClick(Component*) {
    if (recorder_.Taking()) return;
    std::optional<std::vector<std::uint8_t>> bytes;
    if (parts_.browser) {
        bytes = parts_.browser->pick(static_cast<std::size_t>(kLargestOffered) + 1);
        if (!bytes) return;  // the adult picked none
    } else {
        if (Edit_File->Text().empty()) return Tell(Say(&RecorderTexts::noFileToImport), true);
        const std::filesystem::path file = FileNamed();
        bytes = ReadOffered(file);
        if (!bytes) return Tell(Say(&RecorderTexts::fileUnreadable, {Utf8Of(file)}), true);
    }
    const ImportResult result = ImportVoice(parts_.store, *bytes);
    if (result.fault)
        return Tell(Say(&RecorderTexts::importFailed, {Say(ArchiveFaultWords(result.fault->kind))}), true);
    voices_ = parts_.store.Voices();
    ChooseVoice(result.keptAs);
    Tell(Say(&RecorderTexts::imported, {result.keptAs}), false);
}

// The recorder by keyboard alone: the arrow keys choose the line, Space starts and stops a
// take, Enter plays it; Tab reaches the fields and buttons in turn, and Enter presses the one
// it has reached. In a field the keys are the field's, but for Tab, Enter and the arrows up
// and down.
#include <algorithm>

#include "recorder/recorder_window.h"

using namespace kw;

namespace {

bool IsField(const Control* c) { return dynamic_cast<const Edit*>(c) != nullptr; }

}  // namespace

// Where Tab takes the keyboard, in turn.
std::vector<Control*> TRecorder::KeyStops() const {
    return {Panel_Lines,          Edit_Name,          SpeedButton_PreviousVoice, SpeedButton_NextVoice,
            SpeedButton_GameVoice, SpeedButton_Record, SpeedButton_Listen,        SpeedButton_BuiltIn,
            Edit_File,            SpeedButton_Export, SpeedButton_Import};
}

bool TRecorder::FormInput(const InputEvent& Event) {
    if (Event.kind == InputEvent::Kind::MouseDown) {
        // A click puts the keyboard where it clicked if that is a field, else back on the lines.
        const auto stops = KeyStops();
        Control* under = ControlAt(Event.at);
        keyStop_ = IsField(under) ? static_cast<int>(std::find(stops.begin(), stops.end(), under) - stops.begin()) : 0;
        ShowKeyStop(false);
        return false;
    }
    if (Event.kind != InputEvent::Kind::KeyDown) return false;  // typed text: the field's
    Control* at = KeyStops()[static_cast<std::size_t>(keyStop_)];
    const bool inField = IsField(at) && at->Enabled();
    switch (Event.key) {
        case Key::Tab:
        case Key::BackTab:
            MoveKeyStop(Event.key == Key::Tab ? 1 : -1);
            return true;
        case Key::Up:
        case Key::Down:
            if (!recorder_.Taking()) {
                const int last = static_cast<int>(Panel_Line.size()) - 1;
                ChooseLine(std::clamp(chosen_ + (Event.key == Key::Down ? 1 : -1), 0, last));
            }
            return true;
        case Key::Space:
            if (inField) return false;  // it comes as typed text too
            SpeedButton_RecordClick(SpeedButton_Record);
            return true;
        case Key::Enter:
            if (at == Panel_Lines)
                SpeedButton_ListenClick(SpeedButton_Listen);
            else if (at == Edit_Name) {
                // The name is given: back to the lines, to record.
                keyStop_ = 0;
                ShowKeyStop(true);
            } else if (!IsField(at))
                at->Click();
            return true;
        default:
            return !inField;
    }
}

void TRecorder::MoveKeyStop(int by) {
    const auto stops = KeyStops();
    const int count = static_cast<int>(stops.size());
    // A field that cannot be used now (the name, while a take goes on) is passed over.
    do keyStop_ = (keyStop_ + by + count) % count;
    while (!stops[static_cast<std::size_t>(keyStop_)]->Enabled());
    ShowKeyStop(true);
}

void TRecorder::ShowKeyStop(bool framed) {
    Control* at = KeyStops()[static_cast<std::size_t>(keyStop_)];
    SetActiveControl(IsField(at) ? at : nullptr);
    SetFocusFrame(framed ? std::optional<Rect>(at->WindowRect()) : std::nullopt);
}

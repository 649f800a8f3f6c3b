// Every event of the recorder's window bound to its handler; the rows of the list share one,
// which tells them apart by their Tag.
#include "recorder/recorder_window.h"

using namespace kw;

void TRecorder::BindEvents() {
    auto bind = [this](void (TRecorder::*handler)(Component*)) {
        return [this, handler](Component* sender) { (this->*handler)(sender); };
    };
    OnCreate = bind(&TRecorder::FormCreate);
    OnInput = [this](const InputEvent& e) { return FormInput(e); };
    for (std::size_t i = 0; i < Panel_Line.size(); ++i)
        Panel_Line[i]->OnClick = Shape_Mark[i]->OnClick = Label_Line[i]->OnClick = bind(&TRecorder::Panel_LineClick);
    SpeedButton_PreviousVoice->OnClick = SpeedButton_NextVoice->OnClick = bind(&TRecorder::SpeedButton_VoiceStepClick);
    Edit_Name->OnChange = bind(&TRecorder::Edit_NameChange);
    SpeedButton_GameVoice->OnClick = bind(&TRecorder::SpeedButton_GameVoiceClick);
    SpeedButton_Record->OnClick = bind(&TRecorder::SpeedButton_RecordClick);
    SpeedButton_Listen->OnClick = bind(&TRecorder::SpeedButton_ListenClick);
    SpeedButton_BuiltIn->OnClick = bind(&TRecorder::SpeedButton_BuiltInClick);
    SpeedButton_Export->OnClick = bind(&TRecorder::SpeedButton_ExportClick);
    SpeedButton_Import->OnClick = bind(&TRecorder::SpeedButton_ImportClick);
    Timer_Take->OnTimer = bind(&TRecorder::Timer_TakeTimer);
}

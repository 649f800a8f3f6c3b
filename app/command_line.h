#pragma once
// The few options a parent may give: how large the board shows, whether it fills the
// screen so that nothing else can be clicked by mistake, the language it speaks, the voice
// it speaks with, and the way in for a child who cannot use a mouse.
#include <optional>
#include <ostream>
#include <string>

#include "game/rules/access.h"
#include "media/language.h"

struct CommandLine {
    enum class Action { Play, RecordVoice, Help, Version, Refuse, ExportVoice, ImportVoice };
    Action action = Action::Play;
    int scale = 0;  // 0: as large as the desktop asks
    bool fullScreen = false;
    std::optional<kw::Language> language;  // nullopt: the locale's, else German
    AccessSettings access;
    std::optional<std::string> voice;  // nullopt: the voice chosen in the recorder, if any
    std::optional<std::string> voiceToRecord;  // RecordVoice: the voice named, else a new one
    std::string passedVoice;  // ExportVoice: the recorded voice's name
    std::string voiceFile;    // ExportVoice, ImportVoice: the voice's file
    std::string complaint;  // Refuse: what was wrong, one line
};

CommandLine ParseCommandLine(int argc, char* argv[]);

// For every action but Play and a voice passed on (app/passed_voice.h): writes the help, the version or the complaint with the
// usage, and gives the exit status.
int AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err);

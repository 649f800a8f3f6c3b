#pragma once
// A voice passed on from the command line: `--export-voice NAME FILE` and
// `--import-voice FILE`, answered in one line on `out`, or what went wrong on `err`. No window.
#include <ostream>

#include "app/command_line.h"
#include "voice/voice_store.h"

// For ExportVoice and ImportVoice: does it, answers, and gives the exit status.
int PassVoice(const CommandLine& command, const kw::VoiceStore& store, std::ostream& out, std::ostream& err);

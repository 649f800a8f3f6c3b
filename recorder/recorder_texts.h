#pragma once
// Every word the recorder's window shows, in the window's language. "{}" in a line stands for
// what Say puts there, in turn.
#include <initializer_list>
#include <string>
#include <string_view>

#include "media/language.h"
#include "toolkit/clock.h"
#include "voice/archive_fault.h"
#include "voice/voice_name.h"

struct RecorderTexts {
    const char* caption;         // the title bar
    const char* voice;           // before the name field
    const char* gameVoice;       // the button that makes the voice the game's
    const char* gameSpeaksWith;  // "{}": the voice's name, or builtInVoice
    const char* builtInVoice;
    const char* lineOf;          // "{}" the line's number, "{}" how many there are
    const char* record;          // the take's button, and while a take goes on
    const char* stop;
    const char* listen;
    const char* listenBuiltIn;
    const char* level;           // over the level meter
    const char* ready;           // what the recorder does now
    const char* speakNow;
    const char* recording;
    const char* playing;
    const char* takeLength;      // "{}": seconds, as decimalComma writes them
    const char* noTakeYet;
    const char* file;            // before the file field
    const char* fileHint;        // under it: "{}" the file an empty field stands for
    const char* exportVoice;
    const char* importVoice;
    // The news line, after a step.
    const char* kept;            // "{}" seconds, "{}" kilobytes
    const char* noSpeech;
    const char* tooLong;         // "{}" seconds it lasted, "{}" the most it may
    const char* noMicrophone;
    const char* notListening;    // the microphone was not allowed
    const char* microphoneGone;
    const char* diskFull;
    const char* notAllowed;
    const char* notWritten;
    const char* noTake;
    const char* nameEmpty;
    const char* nameTooLong;
    const char* nameNotDrawn;
    const char* nameLeadsOut;
    const char* gameVoiceSet;    // "{}" the voice
    const char* gameVoiceEmpty;  // a voice without a take cannot speak in the game
    const char* gameVoiceNotSet; // the setting could not be written
    const char* exported;        // "{}" the file
    const char* exportFailed;    // "{}" what went wrong, as the archive fault's kind is worded
    const char* imported;        // "{}" the name it was kept under
    const char* importFailed;    // "{}" what went wrong, likewise
    // What went wrong with a voice's file, by the archive fault's kind.
    const char* fileDamaged;
    const char* fileUnsafe;
    const char* fileTooLarge;
    const char* fileNotAName;
    const char* noSuchVoice;
    const char* nothingRecorded;
    const char* takeUnreadable;
    const char* fileDiskFull;
    const char* fileNotAllowed;
    const char* fileNotWritten;
    const char* noVoicesFolder;
    const char* noFileToImport;
    const char* fileUnreadable;  // "{}" the file
    bool decimalComma;           // 1,5 s rather than 1.5 s
};

// One language's own words.
const RecorderTexts& OwnRecorderTexts(kw::Language language);

// A line in the window's language, its "{}" filled with `values` in turn.
std::string Say(const char* RecorderTexts::*line, std::initializer_list<std::string_view> values = {});

// Seconds to one decimal as the window's language writes them: "1,4".
std::string Seconds(kw::Micros length);

// What went wrong with a voice's file, in words.
const char* RecorderTexts::*ArchiveFaultWords(kw::ArchiveFaultKind kind);

// Why a name cannot be a voice's, in words.
const char* RecorderTexts::*NameFaultWords(kw::NameFault fault);

#pragma once
// What is wrong with a voice's file offered for import, or with an export: the kind an adult
// needs to know, which the recorder words in its own language, and the English detail the
// command line prints.
#include <string>

namespace kw {

enum class ArchiveFaultKind {
    Damaged,          // no voice's file, or one cut short or spoiled
    Unsafe,           // a part that leads out of the folder or is no line of a voice
    TooLarge,         // larger than a voice, or unpacking to far more than it
    NotAName,         // the name it gives is no voice's name
    NoSuchVoice,
    NothingRecorded,  // the voice has no take yet
    TakeUnreadable,   // a take of the voice cannot be read back
    DiskFull,
    NotAllowed,       // the folder may not be written
    NotWritten,       // it cannot be written for another reason
    NoVoicesFolder,   // the system names no folder to keep voices in
};

struct ArchiveFault {
    ArchiveFaultKind kind;
    std::string words;  // one line, in English
};

}  // namespace kw

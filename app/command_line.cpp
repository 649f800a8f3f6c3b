#include "app/command_line.h"

#include <getopt.h>

#include <charconv>
#include <cstring>
#include <optional>

namespace {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 4;
// The scan's pace and the rest that chooses: from a quick hand to a very slow one.
constexpr int kMinPaceMs = 300;
constexpr int kMaxPaceMs = 10000;

struct AccessName {
    const char* name;
    AccessMode mode;
};
constexpr AccessName kAccessNames[] = {
    {"mouse", AccessMode::Mouse},
    {"switch", AccessMode::Switch},
    {"two-switches", AccessMode::TwoSwitches},
    {"dwell", AccessMode::Dwell},
};

const char kUsage[] =
    "Usage: kwendo [OPTION]...\n"
    "Find the spoken number: a game of the numbers 0 to 15 for preschool children.\n"
    "\n"
    "  -s, --scale=N     show the window N times as large, N a whole number from 1 to 4\n"
    "                    (without it: as large as the desktop's scale asks)\n"
    "  -f, --fullscreen  fill the screen with the board, crisp or smoothly scaled\n"
    "                    (with --scale: crisp, at most N times)\n"
    "  -l, --language=L  speak and write language L: de, en, fr, es or it\n"
    "                    (without it: the locale's, from LANGUAGE, LC_ALL,\n"
    "                    LC_MESSAGES or LANG; else German)\n"
    "  -a, --access=WAY  play without a mouse; WAY is one of\n"
    "                      switch        one switch (or any key, or a touch of the\n"
    "                                    screen): the rows of the board light one\n"
    "                                    after the other, a press chooses the lit\n"
    "                                    row, then its cells light, a press chooses\n"
    "                                    the lit cell; between games the light goes\n"
    "                                    over Start, the levels and Fertig\n"
    "                      two-switches  Space lights the next row or cell, Enter\n"
    "                                    chooses; nothing moves by itself\n"
    "                      dwell         a head pointer or eye gaze: resting the\n"
    "                                    pointer on a cell or button chooses it\n"
    "                    (without it: the mouse). A switch interface should send Space\n"
    "                    or Enter. The keyboard works in every way: the arrow keys and\n"
    "                    Tab move the light, Enter or Space chooses. Without a mouse\n"
    "                    the answer time is longer: with switches by 8 scan steps,\n"
    "                    with dwell by two rests\n"
    "      --scan-ms=N   one step of the scan lasts N ms (default 1200; 300 to 10000)\n"
    "      --dwell-ms=N  resting N ms chooses (default 1000; 300 to 10000)\n"
    "      --voice=NAME  speak with the voice NAME that an adult recorded; a line\n"
    "                    it lacks is spoken by the built-in voice (without it: the\n"
    "                    voice chosen for the game in the recorder, else the\n"
    "                    built-in one)\n"
    "      --record-voice[=NAME]  open the recorder in place of the game: an\n"
    "                    adult records the 22 lines in any language, as the voice\n"
    "                    NAME (the name may also follow as the next word; without\n"
    "                    it: a new voice)\n"
    "      --export-voice NAME FILE\n"
    "                    write the recorded voice NAME into FILE, one file to pass on\n"
    "                    (NAME.kwendo-voice), and end\n"
    "      --import-voice FILE\n"
    "                    take in the voice in FILE, every part of it checked first;\n"
    "                    where a voice of its name is kept already, it takes the next\n"
    "                    free name (\"Oma 2\"); and end\n"
    "  -h, --help        show this help and end\n"
    "  -V, --version     show the version and the licence and end\n"
    "\n"
    "The game writes nothing, and reads nothing but the name of the voice chosen\n"
    "for it, unless it speaks with a recorded voice; only the recorder writes, and\n"
    "only what the adult asks it to keep.\n";

const char kLicence[] =
    "Copyright (C) 2010-2026 the Kwendo project\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// The long options without a letter.
constexpr int kScanMsOption = 256;
constexpr int kDwellMsOption = 257;
constexpr int kVoiceOption = 258;
constexpr int kRecordVoiceOption = 259;
constexpr int kExportVoiceOption = 260;
constexpr int kImportVoiceOption = 261;

const option kOptions[] = {
    {"scale", required_argument, nullptr, 's'},
    {"fullscreen", no_argument, nullptr, 'f'},
    {"language", required_argument, nullptr, 'l'},
    {"access", required_argument, nullptr, 'a'},
    {"scan-ms", required_argument, nullptr, kScanMsOption},
    {"dwell-ms", required_argument, nullptr, kDwellMsOption},
    {"voice", required_argument, nullptr, kVoiceOption},
    {"record-voice", optional_argument, nullptr, kRecordVoiceOption},
    {"export-voice", required_argument, nullptr, kExportVoiceOption},
    {"import-voice", required_argument, nullptr, kImportVoiceOption},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, 'V'},
    {nullptr, 0, nullptr, 0},
};

CommandLine Refuse(std::string complaint) {
    CommandLine c;
    c.action = CommandLine::Action::Refuse;
    c.complaint = std::move(complaint);
    return c;
}

std::string LongName(int shortName) {
    for (const option& o : kOptions)
        if (o.name && o.val == shortName) return std::string("--") + o.name;
    return {};
}

// The whole number `text` says, if it says only that and it lies from `least` to `most`.
std::optional<int> WholeNumber(const char* text, int least, int most) {
    const char* end = text + std::strlen(text);
    int n = 0;
    auto [stop, fault] = std::from_chars(text, end, n);
    if (fault != std::errc() || stop != end || n < least || n > most) return std::nullopt;
    return n;
}

std::optional<AccessMode> AccessOfName(const char* name) {
    for (const AccessName& a : kAccessNames)
        if (std::strcmp(a.name, name) == 0) return a.mode;
    return std::nullopt;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
    CommandLine command;
    optind = 0;  // a fresh scan every time, also for a second command line
    opterr = 0;  // our own messages
    for (;;) {
        const int got = getopt_long(argc, argv, ":s:fl:a:hV", kOptions, nullptr);
        if (got == -1) break;
        switch (got) {
            case 's': {
                const auto n = WholeNumber(optarg, kMinScale, kMaxScale);
                if (!n) return Refuse("--scale wants a whole number from 1 to 4, not '" + std::string(optarg) + "'");
                command.scale = *n;
                break;
            }
            case 'f':
                command.fullScreen = true;
                break;
            case 'l':
                command.language = kw::LanguageOfCode(optarg);
                if (!command.language)
                    return Refuse("--language wants one of de, en, fr, es, it, not '" + std::string(optarg) + "'");
                break;
            case 'a': {
                const auto mode = AccessOfName(optarg);
                if (!mode)
                    return Refuse("--access wants one of mouse, switch, two-switches, dwell, not '" +
                                  std::string(optarg) + "'");
                command.access.mode = *mode;
                break;
            }
            case kScanMsOption:
            case kDwellMsOption: {
                const auto ms = WholeNumber(optarg, kMinPaceMs, kMaxPaceMs);
                if (!ms)
                    return Refuse(LongName(got) + " wants a whole number of milliseconds from 300 to 10000, not '" +
                                  std::string(optarg) + "'");
                (got == kScanMsOption ? command.access.scanMs : command.access.dwellMs) = static_cast<unsigned>(*ms);
                break;
            }
            case kVoiceOption:
                command.voice = optarg;
                break;
            case kRecordVoiceOption:
                command.action = CommandLine::Action::RecordVoice;
                if (optarg) command.voiceToRecord = optarg;
                break;
            case kExportVoiceOption:
                command.action = CommandLine::Action::ExportVoice;
                command.passedVoice = optarg;
                break;
            case kImportVoiceOption:
                command.action = CommandLine::Action::ImportVoice;
                command.voiceFile = optarg;
                break;
            case 'h':
                command.action = CommandLine::Action::Help;
                return command;
            case 'V':
                command.action = CommandLine::Action::Version;
                return command;
            case ':':
                return Refuse(LongName(optopt) + " wants a value");
            default:
                // A known long option given a value it does not take; else an unknown
                // long option (optopt 0) or an unknown letter.
                if (!LongName(optopt).empty()) return Refuse(LongName(optopt) + " takes no value");
                if (optopt == 0) return Refuse("unknown option '" + std::string(argv[optind - 1]) + "'");
                return Refuse("unknown option '-" + std::string(1, static_cast<char>(optopt)) + "'");
        }
    }
    // The recorder's voice may follow as a word of its own.
    if (command.action == CommandLine::Action::RecordVoice && !command.voiceToRecord && optind < argc)
        command.voiceToRecord = argv[optind++];
    // The file an export writes follows the voice's name.
    if (command.action == CommandLine::Action::ExportVoice) {
        if (optind == argc) return Refuse("--export-voice wants the voice's name and the file to write");
        command.voiceFile = argv[optind++];
    }
    if (optind < argc) return Refuse("unexpected argument '" + std::string(argv[optind]) + "'");
    return command;
}

int AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
    switch (command.action) {
        case CommandLine::Action::Help:
            out << kUsage;
            return 0;
        case CommandLine::Action::Version:
            out << "kwendo " KWENDO_VERSION "\n" << kLicence;
            return 0;
        case CommandLine::Action::Refuse:
            err << "kwendo: " << command.complaint << "\n" << kUsage;
            return 2;
        case CommandLine::Action::Play:
        case CommandLine::Action::RecordVoice:
        case CommandLine::Action::ExportVoice:
        case CommandLine::Action::ImportVoice:
            break;
    }
    return 0;
}

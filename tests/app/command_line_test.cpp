// The command line: good and bad ones, and what the program answers to them.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "parse_words.h"

namespace {

using Action = CommandLine::Action;

std::string Joined(const std::vector<std::string>& words) {
    std::string s;
    for (const std::string& w : words) s += "[" + w + "]";
    return s;
}

TEST(CommandLine, GoodCommandLines) {
    struct Case {
        std::vector<std::string> words;
        Action action;
        int scale;
        bool fullScreen;
    };
    const Case cases[] = {
        {{}, Action::Play, 0, false},
        {{"--scale", "2"}, Action::Play, 2, false},
        {{"--scale=3"}, Action::Play, 3, false},
        {{"-s", "4"}, Action::Play, 4, false},
        {{"-s1"}, Action::Play, 1, false},
        {{"--scale", "02"}, Action::Play, 2, false},
        {{"--fullscreen"}, Action::Play, 0, true},
        {{"-f"}, Action::Play, 0, true},
        {{"--full"}, Action::Play, 0, true},  // an abbreviation that names one option
        {{"--fullscreen", "--scale", "2"}, Action::Play, 2, true},
        {{"-fs", "3"}, Action::Play, 3, true},
        {{"--scale", "2", "--scale", "1"}, Action::Play, 1, false},  // the last one counts
        {{"--help"}, Action::Help, 0, false},
        {{"-h"}, Action::Help, 0, false},
        {{"--version"}, Action::Version, 0, false},
        {{"-V"}, Action::Version, 0, false},
        {{"--help", "--bogus"}, Action::Help, 0, false},  // help is answered as it comes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.complaint, "");
        if (c.action != Action::Play) continue;
        EXPECT_EQ(got.scale, c.scale);
        EXPECT_EQ(got.fullScreen, c.fullScreen);
    }
}

TEST(CommandLine, WaysInWithoutAMouse) {
    struct Case {
        std::vector<std::string> words;
        AccessMode mode;
        unsigned scanMs, dwellMs;
    };
    const Case cases[] = {
        {{}, AccessMode::Mouse, 1200, 1000},
        {{"--access", "switch"}, AccessMode::Switch, 1200, 1000},
        {{"--access=two-switches"}, AccessMode::TwoSwitches, 1200, 1000},
        {{"-a", "dwell"}, AccessMode::Dwell, 1200, 1000},
        {{"--access", "mouse"}, AccessMode::Mouse, 1200, 1000},
        {{"--access", "switch", "--scan-ms", "2500"}, AccessMode::Switch, 2500, 1000},
        {{"--dwell-ms=300", "--access", "dwell"}, AccessMode::Dwell, 1200, 300},
        {{"--scan-ms", "10000", "--dwell-ms", "10000"}, AccessMode::Mouse, 10000, 10000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        ASSERT_EQ(got.action, Action::Play);
        EXPECT_EQ(got.access.mode, c.mode);
        EXPECT_EQ(got.access.scanMs, c.scanMs);
        EXPECT_EQ(got.access.dwellMs, c.dwellMs);
    }
}

TEST(CommandLine, BadCommandLinesAreRefusedWithOneLine) {
    struct Case {
        std::vector<std::string> words;
        std::string complaint;
    };
    const Case cases[] = {
        {{"--scale", "0"}, "--scale wants a whole number from 1 to 4, not '0'"},
        {{"--scale", "5"}, "--scale wants a whole number from 1 to 4, not '5'"},
        {{"--scale=-1"}, "--scale wants a whole number from 1 to 4, not '-1'"},
        {{"-s", "+2"}, "--scale wants a whole number from 1 to 4, not '+2'"},
        {{"--scale", "2.5"}, "--scale wants a whole number from 1 to 4, not '2.5'"},
        {{"--scale", "2x"}, "--scale wants a whole number from 1 to 4, not '2x'"},
        {{"--scale", " 2"}, "--scale wants a whole number from 1 to 4, not ' 2'"},
        {{"--scale", "two"}, "--scale wants a whole number from 1 to 4, not 'two'"},
        {{"--scale="}, "--scale wants a whole number from 1 to 4, not ''"},
        {{"--scale", "99999999999"}, "--scale wants a whole number from 1 to 4, not '99999999999'"},
        {{"--scale"}, "--scale wants a value"},
        {{"-s"}, "--scale wants a value"},
        {{"--fullscreen=yes"}, "--fullscreen takes no value"},
        {{"--help=me"}, "--help takes no value"},
        {{"--zoom", "2"}, "unknown option '--zoom'"},
        {{"--scale", "2", "--window=big"}, "unknown option '--window=big'"},
        {{"-x"}, "unknown option '-x'"},
        {{"-fx"}, "unknown option '-x'"},
        {{"-"}, "unexpected argument '-'"},
        {{"picture.png"}, "unexpected argument 'picture.png'"},
        {{"--fullscreen", "now"}, "unexpected argument 'now'"},
        {{"--bogus", "--help"}, "unknown option '--bogus'"},
        {{"--access", "joystick"}, "--access wants one of mouse, switch, two-switches, dwell, not 'joystick'"},
        {{"--access", "Switch"}, "--access wants one of mouse, switch, two-switches, dwell, not 'Switch'"},
        {{"--access"}, "--access wants a value"},
        {{"--scan-ms", "299"}, "--scan-ms wants a whole number of milliseconds from 300 to 10000, not '299'"},
        {{"--scan-ms=10001"}, "--scan-ms wants a whole number of milliseconds from 300 to 10000, not '10001'"},
        {{"--dwell-ms", "1s"}, "--dwell-ms wants a whole number of milliseconds from 300 to 10000, not '1s'"},
        {{"--dwell-ms"}, "--dwell-ms wants a value"},
        {{"--voice"}, "--voice wants a value"},
        {{"--export-voice"}, "--export-voice wants a value"},
        {{"--export-voice", "Oma"}, "--export-voice wants the voice's name and the file to write"},
        {{"--export-voice", "Oma", "a.kwendo-voice", "b"}, "unexpected argument 'b'"},
        {{"--import-voice"}, "--import-voice wants a value"},
        {{"--import-voice", "a.kwendo-voice", "b.kwendo-voice"}, "unexpected argument 'b.kwendo-voice'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        EXPECT_EQ(got.action, Action::Refuse);
        EXPECT_EQ(got.complaint, c.complaint);
    }
}

TEST(CommandLine, AVoicePassedOn) {
    struct Case {
        std::vector<std::string> words;
        Action action;
        std::string voice, file;
    };
    const Case cases[] = {
        {{"--export-voice", "Oma", "Oma.kwendo-voice"}, Action::ExportVoice, "Oma", "Oma.kwendo-voice"},
        {{"--export-voice=Frau M\xC3\xBCller", "/tmp/m.kwendo-voice"}, Action::ExportVoice, "Frau M\xC3\xBCller",
         "/tmp/m.kwendo-voice"},
        {{"out.kwendo-voice", "--export-voice", "Oma"}, Action::ExportVoice, "Oma", "out.kwendo-voice"},
        {{"--import-voice", "Oma.kwendo-voice"}, Action::ImportVoice, "", "Oma.kwendo-voice"},
        {{"--scale", "2", "--import-voice=x"}, Action::ImportVoice, "", "x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.passedVoice, c.voice);
        EXPECT_EQ(got.voiceFile, c.file);
    }
}

TEST(CommandLine, AnswersWithTextAndExitStatus) {
    struct Case {
        std::vector<std::string> words;
        int status;
        std::string outStart, errStart;
    };
    const Case cases[] = {
        {{"--help"}, 0, "Usage: kwendo [OPTION]...\n", ""},
        {{"--version"}, 0, "kwendo " KWENDO_VERSION "\nCopyright (C) 2010-2026 the Kwendo project\nLicense GPL-3.0-or-later: ", ""},
        {{"--scale", "9"}, 2, "", "kwendo: --scale wants a whole number from 1 to 4, not '9'\nUsage: kwendo [OPTION]...\n"},
        {{"--nope"}, 2, "", "kwendo: unknown option '--nope'\nUsage: kwendo [OPTION]...\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        std::ostringstream out, err;
        EXPECT_EQ(AnswerCommandLine(Parse(c.words), out, err), c.status);
        EXPECT_EQ(out.str().substr(0, c.outStart.size()), c.outStart);
        EXPECT_EQ(err.str().substr(0, c.errStart.size()), c.errStart);
        EXPECT_EQ(out.str().empty(), c.outStart.empty());
        EXPECT_EQ(err.str().empty(), c.errStart.empty());
    }
    // The help names every option.
    std::ostringstream out, err;
    AnswerCommandLine(Parse({"--help"}), out, err);
    for (const char* option : {"--scale=N", "--fullscreen", "--access=WAY", "switch", "two-switches", "dwell",
                               "--scan-ms=N", "--dwell-ms=N", "Space", "Enter", "--voice=NAME",
                               "--record-voice[=NAME]", "--help", "--version"})
        EXPECT_NE(out.str().find(option), std::string::npos) << option;
    // and says what the game keeps: nothing without a recorded voice
    EXPECT_NE(out.str().find("The game writes nothing"), std::string::npos);
}

TEST(CommandLine, TheVoiceToSpeakWith) {
    struct Case {
        std::vector<std::string> words;
        std::optional<std::string> voice;
    };
    const Case cases[] = {
        {{}, std::nullopt},
        {{"--voice", "Oma"}, "Oma"},
        {{"--voice=Stimme 2"}, "Stimme 2"},
        {{"--voice", "Oma", "--voice", "Opa"}, "Opa"},  // the last one counts
        {{"--voice", "Zoë", "-f"}, "Zoë"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        EXPECT_EQ(got.action, Action::Play);
        EXPECT_EQ(got.voice, c.voice);
    }
}

// The recorder in place of the game, for a voice named in the option or in the word after it.
TEST(CommandLine, TheVoiceToRecord) {
    struct Case {
        std::vector<std::string> words;
        Action action;
        std::optional<std::string> voice;
        std::string complaint;
    };
    const Case cases[] = {
        {{"--record-voice"}, Action::RecordVoice, std::nullopt, ""},
        {{"--record-voice=Oma"}, Action::RecordVoice, "Oma", ""},
        {{"--record-voice", "Oma Inge"}, Action::RecordVoice, "Oma Inge", ""},
        {{"--record-voice", "--scale", "2", "Zoë"}, Action::RecordVoice, "Zoë", ""},
        {{"--record-voice", "Oma", "Opa"}, Action::Refuse, std::nullopt, "unexpected argument 'Opa'"},
        {{"Oma"}, Action::Refuse, std::nullopt, "unexpected argument 'Oma'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.words));
        const CommandLine got = Parse(c.words);
        EXPECT_EQ(got.action, c.action);
        EXPECT_EQ(got.voiceToRecord, c.voice);
        EXPECT_EQ(got.complaint, c.complaint);
    }
}

}  // namespace

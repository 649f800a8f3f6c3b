#include "app/command_line.h"

#include <getopt.h>

#include <charconv>
#include <cstring>

namespace {

constexpr int kMinScale = 1;
constexpr int kMaxScale = 4;

const char kUsage[] =
    "Usage: kwendo [OPTION]...\n"
    "Find the spoken number: a game of the numbers 0 to 15 for preschool children.\n"
    "\n"
    "  -s, --scale=N     show the window N times as large, N a whole number from 1 to 4\n"
    "                    (without it: as large as the desktop's scale asks)\n"
    "  -f, --fullscreen  fill the screen, the board as large as it fits whole\n"
    "                    (with --scale: at most N times)\n"
    "  -l, --language=L  speak and write language L: de, en, fr, es or it\n"
    "                    (without it: the locale's, from LANGUAGE, LC_ALL,\n"
    "                    LC_MESSAGES or LANG; else German)\n"
    "  -h, --help        show this help and end\n"
    "  -V, --version     show the version and end\n";

const option kOptions[] = {
    {"scale", required_argument, nullptr, 's'},
    {"fullscreen", no_argument, nullptr, 'f'},
    {"language", required_argument, nullptr, 'l'},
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

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[]) {
    CommandLine command;
    optind = 0;  // a fresh scan every time, also for a second command line
    opterr = 0;  // our own messages
    for (;;) {
        const int got = getopt_long(argc, argv, ":s:fl:hV", kOptions, nullptr);
        if (got == -1) break;
        switch (got) {
            case 's': {
                const char* end = optarg + std::strlen(optarg);
                int n = 0;
                auto [stop, fault] = std::from_chars(optarg, end, n);
                if (fault != std::errc() || stop != end || n < kMinScale || n > kMaxScale)
                    return Refuse("--scale wants a whole number from 1 to 4, not '" + std::string(optarg) + "'");
                command.scale = n;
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
    if (optind < argc) return Refuse("unexpected argument '" + std::string(argv[optind]) + "'");
    return command;
}

int AnswerCommandLine(const CommandLine& command, std::ostream& out, std::ostream& err) {
    switch (command.action) {
        case CommandLine::Action::Help:
            out << kUsage;
            return 0;
        case CommandLine::Action::Version:
            out << "kwendo " KWENDO_VERSION "\n";
            return 0;
        case CommandLine::Action::Refuse:
            err << "kwendo: " << command.complaint << "\n" << kUsage;
            return 2;
        case CommandLine::Action::Play:
            break;
    }
    return 0;
}

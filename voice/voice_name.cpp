#include "voice/voice_name.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "toolkit/font.h"
#include "toolkit/text.h"

namespace kw {

namespace {

constexpr std::size_t kLongestName = 40;  // characters, not bytes

// The scripts' letters, where the fonts may have them; whether they do is the font's to say.
struct Letters {
    char32_t first, last;
};
constexpr Letters kLetters[] = {
    {U'A', U'Z'},     {U'a', U'z'},
    {0x00C0, 0x00D6}, {0x00D8, 0x00F6}, {0x00F8, 0x024F},  // Latin with its marks (not × and ÷)
    {0x0386, 0x0386}, {0x0388, 0x03FF},                    // Greek
    {0x0400, 0x0481}, {0x048A, 0x052F},                    // Cyrillic (not its signs)
    {0x05D0, 0x05EA},                                      // Hebrew
    {0x0620, 0x064A},                                      // Arabic
    {0x1E00, 0x1EFF},                                      // Latin with further marks (Vietnamese)
};

bool IsLetter(char32_t c) {
    return std::any_of(std::begin(kLetters), std::end(kLetters),
                       [c](const Letters& l) { return c >= l.first && c <= l.last; });
}

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// What the name field is drawn in: a letter the window could not show is no letter of a name.
bool Drawn(char32_t c) { return text::GlyphOf(Font{}, c).index != 0; }

bool MayHold(char32_t c) { return IsDigit(c) || c == U' ' || c == U'-' || c == U'_' || (IsLetter(c) && Drawn(c)); }

// Names that Windows takes for its devices, whatever follows a dot: a folder of that name
// would be the device, not a folder.
constexpr std::array<std::string_view, 4> kDevices{"CON", "PRN", "AUX", "NUL"};
constexpr std::array<std::string_view, 2> kNumberedDevices{"COM", "LPT"};

bool SameLetters(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return (x >= 'a' && x <= 'z' ? x - 32 : x) == y;
           });
}

bool NamesDevice(std::string_view name) {
    if (std::any_of(kDevices.begin(), kDevices.end(), [&](std::string_view d) { return SameLetters(name, d); }))
        return true;
    return name.size() == 4 && name[3] >= '1' && name[3] <= '9' &&
           std::any_of(kNumberedDevices.begin(), kNumberedDevices.end(),
                       [&](std::string_view d) { return SameLetters(name.substr(0, 3), d); });
}

bool LeadsOut(std::string_view name) {
    return name.find_first_of("/\\:") != std::string_view::npos || name.find("..") != std::string_view::npos ||
           NamesDevice(name);
}

struct NewName {
    Language language;
    std::string_view word;
};
constexpr NewName kNewNames[] = {
    {Language::German, "Stimme"}, {Language::English, "Voice"}, {Language::French, "Voix"},
    {Language::Spanish, "Voz"},   {Language::Italian, "Voce"},
};

bool Taken(std::span<const std::string> taken, const std::string& name) {
    return std::find(taken.begin(), taken.end(), name) != taken.end();
}

// The name cut to its first `characters` characters, without a space left at its end.
std::string_view FirstCharacters(std::string_view name, std::size_t characters) {
    std::size_t pos = 0;
    for (std::size_t n = 0; n < characters && pos < name.size(); ++n) text::NextCodePoint(name, pos);
    name = name.substr(0, pos);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    return name;
}

// The first of "<word> <first>", "<word> <first + 1>", ... that is not taken; the word cut
// where the number would make the name too long.
std::string FirstFree(std::string_view word, int first, std::span<const std::string> taken) {
    for (int n = first;; ++n) {
        const std::string number = " " + std::to_string(n);
        std::string name = std::string(FirstCharacters(word, kLongestName - number.size())) + number;
        if (!Taken(taken, name)) return name;
    }
}

}  // namespace

std::optional<NameFault> RefuseVoiceName(std::string_view name) {
    if (name.find_first_not_of(' ') == std::string_view::npos) return NameFault::Empty;
    if (LeadsOut(name)) return NameFault::LeadsOut;
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < name.size();) {
        // A byte that begins no character reads as U+FFFD, which no name may hold.
        if (!MayHold(text::NextCodePoint(name, pos))) return NameFault::NotDrawn;
        ++characters;
    }
    if (characters > kLongestName) return NameFault::TooLong;
    // "Oma " would be "Oma" on Windows, and its folder another voice's.
    if (name.front() == ' ' || name.back() == ' ') return NameFault::NotDrawn;
    return std::nullopt;
}

std::string NewVoiceName(Language language, std::span<const std::string> taken) {
    const auto* entry = std::find_if(std::begin(kNewNames), std::end(kNewNames),
                                     [&](const NewName& n) { return n.language == language; });
    return FirstFree(entry->word, 1, taken);
}

std::string FreeVoiceName(std::string_view name, std::span<const std::string> taken) {
    if (!Taken(taken, std::string(name))) return std::string(name);
    return FirstFree(name, 2, taken);
}

}  // namespace kw

#pragma once
// The lines a voice speaks, in the order the recorder lists them: the sixteen prompts, goodbye,
// the three answers to a miss, praise and encouragement at a game's end. What the built-in
// voice says in each language comes from assets/texts/spoken-lines.tsv, the table
// tools/make_sounds.py speaks from too.
#include <span>
#include <string>
#include <string_view>

#include "media/language.h"
#include "toolkit/clock.h"

namespace kw {

enum class LineRole { Prompt, Goodbye, Miss, ThirdMiss, OtherMiss, Praise, Encouragement };

struct SpokenLine {
    std::string_view sound;  // the name the game plays it by: "SOUND3"
    std::string_view file;   // its file in a voice's folder and in an exported voice: "number-03.wav"
    LineRole role;
};

// All 22, prompts first (0 to 15).
std::span<const SpokenLine> SpokenLines();
// The line of that sound name or file name; nullptr for any other.
const SpokenLine* SpokenLineOfSound(std::string_view sound);
const SpokenLine* SpokenLineOfFile(std::string_view file);

// The longest a take of the line may last once trimmed: a prompt 3.5 s, any other 5 s.
Micros LongestTake(const SpokenLine& line);

// What the built-in voice says for the line in that language, as the adult reads it (the
// table's pause marks left out): "Die Eins, wo ist sie? Zeig sie mir!".
std::string BuiltInWords(Language language, const SpokenLine& line);

}  // namespace kw

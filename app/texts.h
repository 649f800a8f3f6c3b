#pragma once
// Every word the window shows, in the game's language. The worded pictures ("Hallo",
// the banner, "Start", "Fertig") and the recordings are found by name the same way.
#include <string>

#include "media/language.h"

struct WindowTexts {
    const char* caption;       // the title bar; the names Fimbo and Kwendo stay
    const char* points;        // after the points of the game: "12 Punkte"
    const char* onePoint;      // after a single point, in languages that say it so
    bool zeroIsSingular = false;  // "0 point": French counts nothing in the singular as well
    const char* sum;           // before the point sum, with its trailing space
    const char* noMouse;       // the warnings on their red panels
    const char* noSoundCard;
    const char* cannotBeUsed;
    const char* forPreschool;  // the status bar's words, before the address
    const char* date;          // the status bar's date, with its leading space
};

// One language's own lines; a line it lacks is nullptr.
const WindowTexts& OwnTexts(kw::Language language);

// A line in the game's language, German where that language has none.
const char* Text(const char* WindowTexts::*line);

// "12 Punkte", "1 point", "0 point" in French.
std::string PointsCaption(int points);

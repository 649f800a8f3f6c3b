// The window's words, one table per language, as a preschool teacher there would say them.
#include "app/texts.h"

using kw::Language;

namespace {

const WindowTexts kGerman{
    .caption = "  Fimbo findet Zahlen mit Kwendo",
    .points = "Punkte",
    .onePoint = "Punkte",
    .sum = "Summe ",
    .noMouse = "Es wurde keine Maus gefunden.",
    .noSoundCard = "Es wurde keine Soundkarte gefunden.",
    .cannotBeUsed = "Das Programm kann nicht genutzt werden.",
    .forPreschool = " Software für Vorschulkinder",
    .date = " 22.07.2010",
};

const WindowTexts kEnglish{
    .caption = "  Fimbo finds numbers with Kwendo",
    .points = "points",
    .onePoint = "point",
    .sum = "Total ",
    .noMouse = "No mouse was found.",
    .noSoundCard = "No sound card was found.",
    .cannotBeUsed = "The program cannot be used.",
    .forPreschool = " Software for preschool children",
    .date = " 22 July 2010",
};

const WindowTexts kFrench{
    .caption = "  Fimbo trouve les nombres avec Kwendo",
    .points = "points",
    .onePoint = "point",
    .zeroIsSingular = true,
    .sum = "Total ",
    .noMouse = "Aucune souris n'a été trouvée.",
    .noSoundCard = "Aucune carte son n'a été trouvée.",
    .cannotBeUsed = "Le programme ne peut pas être utilisé.",
    .forPreschool = " Logiciel pour l'école maternelle",
    .date = " 22/07/2010",
};

const WindowTexts kSpanish{
    .caption = "  Fimbo encuentra números con Kwendo",
    .points = "puntos",
    .onePoint = "punto",
    .sum = "Total ",
    .noMouse = "No se encontró ningún ratón.",
    .noSoundCard = "No se encontró ninguna tarjeta de sonido.",
    .cannotBeUsed = "El programa no se puede usar.",
    .forPreschool = " Programa para niños de preescolar",
    .date = " 22/07/2010",
};

const WindowTexts kItalian{
    .caption = "  Fimbo trova i numeri con Kwendo",
    .points = "punti",
    .onePoint = "punto",
    .sum = "Totale ",
    .noMouse = "Nessun mouse trovato.",
    .noSoundCard = "Nessuna scheda audio trovata.",
    .cannotBeUsed = "Il programma non può essere usato.",
    .forPreschool = " Software per la scuola dell'infanzia",
    .date = " 22/07/2010",
};

// By Language, in its order.
const WindowTexts* const kTexts[] = {&kGerman, &kEnglish, &kFrench, &kSpanish, &kItalian};

}  // namespace

const WindowTexts& OwnTexts(Language language) { return *kTexts[static_cast<int>(language)]; }

const char* Text(const char* WindowTexts::*line) {
    if (const char* own = OwnTexts(kw::CurrentLanguage()).*line) return own;
    return kGerman.*line;
}

std::string PointsCaption(int points) {
    const bool singular = points == 1 || points == -1 || (points == 0 && OwnTexts(kw::CurrentLanguage()).zeroIsSingular);
    return std::to_string(points) + " " + Text(singular ? &WindowTexts::onePoint : &WindowTexts::points);
}

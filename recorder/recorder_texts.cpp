// The recorder's words, one table per language, as an adult there would read them.
#include "recorder/recorder_texts.h"

#include <cstdio>

using kw::Language;

namespace {

const RecorderTexts kGerman{
    .caption = "Kwendo – eigene Stimme aufnehmen",
    .voice = "Stimme:",
    .gameVoice = "Im Spiel verwenden",
    .gameSpeaksWith = "Im Spiel spricht: {}",
    .builtInVoice = "die eingebaute Stimme",
    .lineOf = "Satz {} von {}",
    .record = "Aufnehmen",
    .stop = "Stopp",
    .listen = "Anhören",
    .listenBuiltIn = "Original anhören",
    .level = "Pegel",
    .ready = "Bereit.",
    .speakNow = "Jetzt sprechen …",
    .recording = "Aufnahme läuft …",
    .playing = "Wiedergabe …",
    .takeLength = "Aufnahme: {} s",
    .noTakeYet = "Noch keine Aufnahme.",
    .file = "Datei:",
    .fileHint = "leer: {}",
    .exportVoice = "Exportieren",
    .importVoice = "Importieren",
    .kept = "Gespeichert: {} s, {} KB.",
    .noSpeech = "Keine Sprache gehört. Die frühere Aufnahme bleibt.",
    .tooLong = "Zu lang: {} s, höchstens {} s. Die frühere Aufnahme bleibt.",
    .noMicrophone = "Kein Mikrofon gefunden. Anhören, Exportieren und Importieren gehen trotzdem.",
    .notListening = "Das Mikrofon ist nicht erlaubt. Im Browser erlauben, dann noch einmal aufnehmen.",
    .microphoneGone = "Das Mikrofon ist weg. Diese Aufnahme ist verloren, die frühere bleibt.",
    .diskFull = "Der Speicher ist voll. Nichts gespeichert, die frühere Aufnahme bleibt.",
    .notAllowed = "Der Ordner darf nicht beschrieben werden. Die frühere Aufnahme bleibt.",
    .notWritten = "Die Aufnahme konnte nicht gespeichert werden. Die frühere bleibt.",
    .noTake = "Keine Aufnahme zum Anhören.",
    .nameEmpty = "Die Stimme braucht einen Namen.",
    .nameTooLong = "Ein Name hat höchstens 40 Zeichen.",
    .nameNotDrawn = "Im Namen gehen nur Buchstaben, Ziffern, Leerzeichen, - und _.",
    .nameLeadsOut = "Dieser Name geht nicht: kein .., /, \\ und kein Laufwerk.",
    .gameVoiceSet = "Das Spiel spricht jetzt mit „{}“.",
    .gameVoiceEmpty = "Diese Stimme hat noch keine Aufnahme.",
    .gameVoiceNotSet = "Die Einstellung konnte nicht gespeichert werden.",
    .exported = "Exportiert: {}",
    .exportFailed = "Export fehlgeschlagen: {}",
    .imported = "Importiert als „{}“.",
    .importFailed = "Diese Datei geht nicht: {}",
    .noFileToImport = "Erst den Namen der Datei eingeben.",
    .fileUnreadable = "Die Datei lässt sich nicht lesen: {}",
    .decimalComma = true,
};

const RecorderTexts kEnglish{
    .caption = "Kwendo – record your own voice",
    .voice = "Voice:",
    .gameVoice = "Use in the game",
    .gameSpeaksWith = "The game speaks with: {}",
    .builtInVoice = "the built-in voice",
    .lineOf = "Line {} of {}",
    .record = "Record",
    .stop = "Stop",
    .listen = "Listen",
    .listenBuiltIn = "Listen to the original",
    .level = "Level",
    .ready = "Ready.",
    .speakNow = "Speak now …",
    .recording = "Recording …",
    .playing = "Playing …",
    .takeLength = "Take: {} s",
    .noTakeYet = "No take yet.",
    .file = "File:",
    .fileHint = "empty: {}",
    .exportVoice = "Export",
    .importVoice = "Import",
    .kept = "Saved: {} s, {} KB.",
    .noSpeech = "No speech heard. The earlier take stays.",
    .tooLong = "Too long: {} s, at most {} s. The earlier take stays.",
    .noMicrophone = "No microphone found. Listening, export and import still work.",
    .notListening = "The microphone is not allowed. Allow it in the browser, then record again.",
    .microphoneGone = "The microphone has gone. This take is lost; the earlier one stays.",
    .diskFull = "The disk is full. Nothing saved; the earlier take stays.",
    .notAllowed = "The folder may not be written to. The earlier take stays.",
    .notWritten = "The take could not be saved. The earlier one stays.",
    .noTake = "No take to listen to.",
    .nameEmpty = "The voice needs a name.",
    .nameTooLong = "A name has at most 40 characters.",
    .nameNotDrawn = "A name may hold only letters, digits, spaces, - and _.",
    .nameLeadsOut = "This name will not do: no .., /, \\ or drive.",
    .gameVoiceSet = "The game now speaks with “{}”.",
    .gameVoiceEmpty = "This voice has no take yet.",
    .gameVoiceNotSet = "The setting could not be saved.",
    .exported = "Exported: {}",
    .exportFailed = "Export failed: {}",
    .imported = "Imported as “{}”.",
    .importFailed = "This file will not do: {}",
    .noFileToImport = "First type the name of the file.",
    .fileUnreadable = "The file cannot be read: {}",
    .decimalComma = false,
};

const RecorderTexts kFrench{
    .caption = "Kwendo – enregistrer sa propre voix",
    .voice = "Voix :",
    .gameVoice = "Utiliser dans le jeu",
    .gameSpeaksWith = "Le jeu parle avec : {}",
    .builtInVoice = "la voix intégrée",
    .lineOf = "Phrase {} sur {}",
    .record = "Enregistrer",
    .stop = "Arrêter",
    .listen = "Écouter",
    .listenBuiltIn = "Écouter l'original",
    .level = "Niveau",
    .ready = "Prêt.",
    .speakNow = "Parlez maintenant …",
    .recording = "Enregistrement …",
    .playing = "Lecture …",
    .takeLength = "Prise : {} s",
    .noTakeYet = "Pas encore de prise.",
    .file = "Fichier :",
    .fileHint = "vide : {}",
    .exportVoice = "Exporter",
    .importVoice = "Importer",
    .kept = "Enregistré : {} s, {} Ko.",
    .noSpeech = "Aucune parole entendue. La prise précédente reste.",
    .tooLong = "Trop long : {} s, au plus {} s. La prise précédente reste.",
    .noMicrophone = "Aucun micro trouvé. Écouter, exporter et importer fonctionnent quand même.",
    .notListening = "Le micro n'est pas autorisé. Autorisez-le dans le navigateur, puis réessayez.",
    .microphoneGone = "Le micro a disparu. Cette prise est perdue, la précédente reste.",
    .diskFull = "Le disque est plein. Rien n'est enregistré, la prise précédente reste.",
    .notAllowed = "Le dossier est protégé en écriture. La prise précédente reste.",
    .notWritten = "La prise n'a pas pu être enregistrée. La précédente reste.",
    .noTake = "Aucune prise à écouter.",
    .nameEmpty = "La voix a besoin d'un nom.",
    .nameTooLong = "Un nom a au plus 40 caractères.",
    .nameNotDrawn = "Un nom ne contient que des lettres, des chiffres, des espaces, - et _.",
    .nameLeadsOut = "Ce nom ne va pas : ni .., ni /, ni \\, ni lecteur.",
    .gameVoiceSet = "Le jeu parle maintenant avec « {} ».",
    .gameVoiceEmpty = "Cette voix n'a encore aucune prise.",
    .gameVoiceNotSet = "Le réglage n'a pas pu être enregistré.",
    .exported = "Exporté : {}",
    .exportFailed = "L'export a échoué : {}",
    .imported = "Importé sous le nom « {} ».",
    .importFailed = "Ce fichier ne convient pas : {}",
    .noFileToImport = "Saisissez d'abord le nom du fichier.",
    .fileUnreadable = "Impossible de lire le fichier : {}",
    .decimalComma = true,
};

const RecorderTexts kSpanish{
    .caption = "Kwendo – grabar tu propia voz",
    .voice = "Voz:",
    .gameVoice = "Usar en el juego",
    .gameSpeaksWith = "El juego habla con: {}",
    .builtInVoice = "la voz incorporada",
    .lineOf = "Frase {} de {}",
    .record = "Grabar",
    .stop = "Parar",
    .listen = "Escuchar",
    .listenBuiltIn = "Escuchar el original",
    .level = "Nivel",
    .ready = "Listo.",
    .speakNow = "Habla ahora …",
    .recording = "Grabando …",
    .playing = "Reproduciendo …",
    .takeLength = "Toma: {} s",
    .noTakeYet = "Todavía no hay toma.",
    .file = "Archivo:",
    .fileHint = "vacío: {}",
    .exportVoice = "Exportar",
    .importVoice = "Importar",
    .kept = "Guardado: {} s, {} KB.",
    .noSpeech = "No se oyó ninguna voz. La toma anterior se queda.",
    .tooLong = "Demasiado larga: {} s, como mucho {} s. La toma anterior se queda.",
    .noMicrophone = "No se encontró ningún micrófono. Escuchar, exportar e importar siguen funcionando.",
    .notListening = "El micrófono no está permitido. Permítelo en el navegador y vuelve a grabar.",
    .microphoneGone = "El micrófono ya no está. Esta toma se perdió; la anterior se queda.",
    .diskFull = "El disco está lleno. No se guardó nada; la toma anterior se queda.",
    .notAllowed = "No se puede escribir en la carpeta. La toma anterior se queda.",
    .notWritten = "No se pudo guardar la toma. La anterior se queda.",
    .noTake = "No hay ninguna toma para escuchar.",
    .nameEmpty = "La voz necesita un nombre.",
    .nameTooLong = "Un nombre tiene como mucho 40 caracteres.",
    .nameNotDrawn = "Un nombre solo puede tener letras, cifras, espacios, - y _.",
    .nameLeadsOut = "Este nombre no sirve: ni .., ni /, ni \\, ni unidad.",
    .gameVoiceSet = "El juego habla ahora con «{}».",
    .gameVoiceEmpty = "Esta voz todavía no tiene ninguna toma.",
    .gameVoiceNotSet = "No se pudo guardar el ajuste.",
    .exported = "Exportado: {}",
    .exportFailed = "La exportación falló: {}",
    .imported = "Importado como «{}».",
    .importFailed = "Este archivo no sirve: {}",
    .noFileToImport = "Primero escribe el nombre del archivo.",
    .fileUnreadable = "No se puede leer el archivo: {}",
    .decimalComma = true,
};

const RecorderTexts kItalian{
    .caption = "Kwendo – registra la tua voce",
    .voice = "Voce:",
    .gameVoice = "Usa nel gioco",
    .gameSpeaksWith = "Il gioco parla con: {}",
    .builtInVoice = "la voce integrata",
    .lineOf = "Frase {} di {}",
    .record = "Registra",
    .stop = "Ferma",
    .listen = "Ascolta",
    .listenBuiltIn = "Ascolta l'originale",
    .level = "Livello",
    .ready = "Pronto.",
    .speakNow = "Parla adesso …",
    .recording = "Registrazione …",
    .playing = "Riproduzione …",
    .takeLength = "Registrazione: {} s",
    .noTakeYet = "Ancora nessuna registrazione.",
    .file = "File:",
    .fileHint = "vuoto: {}",
    .exportVoice = "Esporta",
    .importVoice = "Importa",
    .kept = "Salvato: {} s, {} KB.",
    .noSpeech = "Nessuna voce sentita. La registrazione precedente resta.",
    .tooLong = "Troppo lunga: {} s, al massimo {} s. La registrazione precedente resta.",
    .noMicrophone = "Nessun microfono trovato. Ascoltare, esportare e importare funzionano comunque.",
    .notListening = "Il microfono non è consentito. Consentilo nel browser, poi registra di nuovo.",
    .microphoneGone = "Il microfono non c'è più. Questa registrazione è persa, la precedente resta.",
    .diskFull = "Il disco è pieno. Niente salvato, la registrazione precedente resta.",
    .notAllowed = "Nella cartella non si può scrivere. La registrazione precedente resta.",
    .notWritten = "Non è stato possibile salvare la registrazione. La precedente resta.",
    .noTake = "Nessuna registrazione da ascoltare.",
    .nameEmpty = "La voce ha bisogno di un nome.",
    .nameTooLong = "Un nome ha al massimo 40 caratteri.",
    .nameNotDrawn = "Un nome contiene solo lettere, cifre, spazi, - e _.",
    .nameLeadsOut = "Questo nome non va: niente .., /, \\ né unità.",
    .gameVoiceSet = "Il gioco ora parla con «{}».",
    .gameVoiceEmpty = "Questa voce non ha ancora nessuna registrazione.",
    .gameVoiceNotSet = "Non è stato possibile salvare l'impostazione.",
    .exported = "Esportato: {}",
    .exportFailed = "Esportazione non riuscita: {}",
    .imported = "Importato come «{}».",
    .importFailed = "Questo file non va: {}",
    .noFileToImport = "Prima scrivi il nome del file.",
    .fileUnreadable = "Impossibile leggere il file: {}",
    .decimalComma = true,
};

// By Language, in its order.
const RecorderTexts* const kTexts[] = {&kGerman, &kEnglish, &kFrench, &kSpanish, &kItalian};

}  // namespace

const RecorderTexts& OwnRecorderTexts(Language language) { return *kTexts[static_cast<int>(language)]; }

std::string Say(const char* RecorderTexts::*line, std::initializer_list<std::string_view> values) {
    const std::string_view words = OwnRecorderTexts(kw::CurrentLanguage()).*line;
    std::string said;
    std::size_t at = 0;
    for (std::string_view value : values) {
        const std::size_t gap = words.find("{}", at);
        if (gap == std::string_view::npos) break;
        said.append(words.substr(at, gap - at)).append(value);
        at = gap + 2;
    }
    return said.append(words.substr(at));
}

std::string Seconds(kw::Micros length) {
    const long tenths = static_cast<long>((length + 50'000) / 100'000);
    char text[32];
    std::snprintf(text, sizeof text, "%ld%c%ld", tenths / 10,
                  OwnRecorderTexts(kw::CurrentLanguage()).decimalComma ? ',' : '.', tenths % 10);
    return text;
}

const char* RecorderTexts::*NameFaultWords(kw::NameFault fault) {
    switch (fault) {
        case kw::NameFault::Empty:
            return &RecorderTexts::nameEmpty;
        case kw::NameFault::TooLong:
            return &RecorderTexts::nameTooLong;
        case kw::NameFault::NotDrawn:
            return &RecorderTexts::nameNotDrawn;
        case kw::NameFault::LeadsOut:
            break;
    }
    return &RecorderTexts::nameLeadsOut;
}

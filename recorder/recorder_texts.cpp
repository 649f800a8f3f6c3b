// The recorder's words, one table per language, as an adult there would read them.
#include "recorder/recorder_texts.h"

#include <cstdio>
#include <utility>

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
    .fileHint = "Ohne Eingabe: {}",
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
    .importFailed = "Import fehlgeschlagen: {}",
    .fileDamaged = "Die Datei ist keine Stimme oder beschädigt.",
    .fileUnsafe = "Die Datei enthält Fremdes; aus Sicherheitsgründen abgelehnt.",
    .fileTooLarge = "Die Datei ist zu groß für eine Stimme.",
    .fileNotAName = "Der Name der Stimme in der Datei geht nicht.",
    .noSuchVoice = "Diese Stimme gibt es nicht.",
    .nothingRecorded = "Diese Stimme hat noch keine Aufnahme.",
    .takeUnreadable = "Eine Aufnahme ist unlesbar; bitte neu aufnehmen.",
    .fileDiskFull = "Der Speicher ist voll.",
    .fileNotAllowed = "Der Ordner darf nicht beschrieben werden.",
    .fileNotWritten = "Die Datei konnte nicht geschrieben werden.",
    .noVoicesFolder = "Hier gibt es keinen Ordner für Stimmen.",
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
    .fileHint = "If left empty: {}",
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
    .importFailed = "Import failed: {}",
    .fileDamaged = "The file is no voice, or it is damaged.",
    .fileUnsafe = "The file holds parts no voice has; refused for safety.",
    .fileTooLarge = "The file is too large for a voice.",
    .fileNotAName = "The voice's name in the file will not do.",
    .noSuchVoice = "There is no such voice.",
    .nothingRecorded = "This voice has no take yet.",
    .takeUnreadable = "A take cannot be read; please record it again.",
    .fileDiskFull = "The disk is full.",
    .fileNotAllowed = "The folder may not be written to.",
    .fileNotWritten = "The file could not be written.",
    .noVoicesFolder = "There is no folder for voices here.",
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
    .fileHint = "Si vide : {}",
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
    .importFailed = "L'import a échoué : {}",
    .fileDamaged = "Le fichier n'est pas une voix ou il est abîmé.",
    .fileUnsafe = "Le fichier contient des parties étrangères ; refusé par sécurité.",
    .fileTooLarge = "Le fichier est trop gros pour une voix.",
    .fileNotAName = "Le nom de la voix dans le fichier ne va pas.",
    .noSuchVoice = "Cette voix n'existe pas.",
    .nothingRecorded = "Cette voix n'a encore aucune prise.",
    .takeUnreadable = "Une prise est illisible ; enregistrez-la à nouveau.",
    .fileDiskFull = "Le disque est plein.",
    .fileNotAllowed = "Le dossier est protégé en écriture.",
    .fileNotWritten = "Le fichier n'a pas pu être écrit.",
    .noVoicesFolder = "Il n'y a pas de dossier pour les voix ici.",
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
    .fileHint = "Si queda vacío: {}",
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
    .importFailed = "La importación falló: {}",
    .fileDamaged = "El archivo no es una voz o está dañado.",
    .fileUnsafe = "El archivo contiene partes ajenas; rechazado por seguridad.",
    .fileTooLarge = "El archivo es demasiado grande para una voz.",
    .fileNotAName = "El nombre de la voz en el archivo no sirve.",
    .noSuchVoice = "Esa voz no existe.",
    .nothingRecorded = "Esta voz todavía no tiene ninguna toma.",
    .takeUnreadable = "Una toma no se puede leer; grábala de nuevo.",
    .fileDiskFull = "El disco está lleno.",
    .fileNotAllowed = "No se puede escribir en la carpeta.",
    .fileNotWritten = "No se pudo escribir el archivo.",
    .noVoicesFolder = "Aquí no hay ninguna carpeta para voces.",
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
    .fileHint = "Se vuoto: {}",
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
    .importFailed = "Importazione non riuscita: {}",
    .fileDamaged = "Il file non è una voce o è danneggiato.",
    .fileUnsafe = "Il file contiene parti estranee; rifiutato per sicurezza.",
    .fileTooLarge = "Il file è troppo grande per una voce.",
    .fileNotAName = "Il nome della voce nel file non va.",
    .noSuchVoice = "Questa voce non esiste.",
    .nothingRecorded = "Questa voce non ha ancora nessuna registrazione.",
    .takeUnreadable = "Una registrazione è illeggibile; registrala di nuovo.",
    .fileDiskFull = "Il disco è pieno.",
    .fileNotAllowed = "Nella cartella non si può scrivere.",
    .fileNotWritten = "Non è stato possibile scrivere il file.",
    .noVoicesFolder = "Qui non c'è una cartella per le voci.",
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

const char* RecorderTexts::*ArchiveFaultWords(kw::ArchiveFaultKind kind) {
    using enum kw::ArchiveFaultKind;
    static constexpr std::pair<kw::ArchiveFaultKind, const char* RecorderTexts::*> kWords[] = {
        {Damaged, &RecorderTexts::fileDamaged},         {Unsafe, &RecorderTexts::fileUnsafe},
        {TooLarge, &RecorderTexts::fileTooLarge},       {NotAName, &RecorderTexts::fileNotAName},
        {NoSuchVoice, &RecorderTexts::noSuchVoice},     {NothingRecorded, &RecorderTexts::nothingRecorded},
        {TakeUnreadable, &RecorderTexts::takeUnreadable}, {DiskFull, &RecorderTexts::fileDiskFull},
        {NotAllowed, &RecorderTexts::fileNotAllowed},   {NotWritten, &RecorderTexts::fileNotWritten},
        {NoVoicesFolder, &RecorderTexts::noVoicesFolder},
    };
    for (const auto& [of, words] : kWords)
        if (of == kind) return words;
    return &RecorderTexts::fileNotWritten;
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

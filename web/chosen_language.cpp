#include "web/chosen_language.h"

#include "media/resources.h"

namespace kw {

bool TakeChosenLanguage(Language chosen, const PagePacks& page) {
    SetLanguage(Language::German);
    if (UseResourcePack(chosen, page.inHand())) {
        SetLanguage(chosen);
        return true;
    }
    if (chosen == Language::German) return false;
    page.turnGerman();
    return UseResourcePack(Language::German, page.inHand());
}

}  // namespace kw

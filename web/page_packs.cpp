#include "web/page_packs.h"

#include <emscripten.h>

#include <cstdint>
#include <vector>

#include "media/resources.h"
#include "toolkit/platform.h"
#include "web/chosen_language.h"

namespace kw {

namespace {

// The page fetches the packs beside the program, the shared one and the chosen language's: the
// size of the one asked for, 0 when it had none.
EM_ASYNC_JS(int, PackSize, (int shared), {
    Module.packBytes = await (shared ? Module.sharedPack : Module.languagePack);
    return Module.packBytes ? Module.packBytes.length : 0;
});
EM_JS(void, TakePack, (std::uint8_t* into), {
    HEAPU8.set(Module.packBytes, into);
    Module.packBytes = null;
});
EM_JS(void, PlayInGerman, (), { Module.playInGerman(); });

// The pack the page has in hand now, once it has arrived; empty when it had none.
std::vector<std::uint8_t> PackInHand(bool shared) {
    std::vector<std::uint8_t> pack(static_cast<std::size_t>(PackSize(shared ? 1 : 0)));
    if (!pack.empty()) TakePack(pack.data());
    return pack;
}

}  // namespace

bool TakePagePacks(std::optional<Language> asked, void (*breathe)()) {
    const Language chosen = ChooseLanguage(asked, platform::DesktopLanguages());
    if (!TakeChosenLanguage(chosen, {[] { return PackInHand(false); }, PlayInGerman})) return false;
    breathe();
    return UseSharedResourcePack(PackInHand(true));
}

}  // namespace kw

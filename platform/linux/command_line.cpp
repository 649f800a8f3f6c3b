// The Linux desktop: the answer goes to the terminal the program was started from.
#include <cstdio>

#include "toolkit/platform.h"

namespace kw::platform {

void ShowCommandLineAnswer(std::string_view text, bool problem) {
    std::fwrite(text.data(), 1, text.size(), problem ? stderr : stdout);
}

}  // namespace kw::platform

// The Linux desktop's sound system, looked at before SDL's audio starts: a sound server of
// the PulseAudio kind (PipeWire's too), and ALSA beneath it.
#include <SDL.h>
#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <cctype>
#include <chrono>
#include <string>

#include "toolkit/platform.h"

namespace kw::platform {

namespace {

using SteadyClock = std::chrono::steady_clock;

// A server that does not answer within this is taken as one without a sink: SDL would
// wait on it as well.
constexpr auto kAnswerWithin = std::chrono::seconds(2);

struct ServerAnswer {
    bool given = false;
    bool hasSink = false;
};

void TakeServerInfo(pa_context*, const pa_server_info* info, void* answer) {
    auto* a = static_cast<ServerAnswer*>(answer);
    // SDL copies both names, the default source's too (empty where the server has none).
    a->hasSink = info && info->default_sink_name && *info->default_sink_name && info->default_source_name &&
                 *info->default_source_name;
    a->given = true;
}

// Runs the loop until `done` or the deadline; false if the deadline came first or the loop failed.
template <class Done>
bool RunUntil(pa_mainloop* loop, SteadyClock::time_point deadline, Done done) {
    while (!done()) {
        const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - SteadyClock::now());
        if (left.count() <= 0) return false;
        if (pa_mainloop_prepare(loop, static_cast<int>(left.count())) < 0 || pa_mainloop_poll(loop) < 0 ||
            pa_mainloop_dispatch(loop) < 0)
            return false;
    }
    return true;
}

// Keeps the sound library's complaints off standard error: without a sound card, ALSA
// writes a dozen lines of them each time SDL looks for a device.
void QuietAboutIt(const char*, int, const char*, int, const char*, ...) {}

// SDL tries its PulseAudio driver first, unless told which driver to take.
bool SdlMayTryPulseAudio() {
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if (!chosen || !*chosen) return true;
    std::string drivers(chosen);
    for (char& c : drivers) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return drivers.find("pulse") != std::string::npos;
}

// Whether a sound server of the PulseAudio kind runs with no sink to play on (a machine
// without a sound card, a container, a thin client). SDL 2.26's driver for such a server
// copies the name of the server's default sink without looking whether there is one, and
// so ends the program as it starts: SDL's audio must not start then.
bool SoundServerWithoutSink() {
    const auto deadline = SteadyClock::now() + kAnswerWithin;
    pa_mainloop* loop = pa_mainloop_new();
    pa_context* context = pa_context_new(pa_mainloop_get_api(loop), "Kwendo");
    bool withoutSink = false;
    // Reached as SDL reaches it, so that both find the same server.
    if (context && pa_context_connect(context, nullptr, PA_CONTEXT_NOFLAGS, nullptr) >= 0) {
        const bool settled = RunUntil(loop, deadline, [context] {
            const pa_context_state_t s = pa_context_get_state(context);
            return s == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(s);
        });
        if (settled && pa_context_get_state(context) == PA_CONTEXT_READY) {
            ServerAnswer answer;
            pa_operation* asking = pa_context_get_server_info(context, TakeServerInfo, &answer);
            if (asking) {
                RunUntil(loop, deadline, [&answer] { return answer.given; });
                if (!answer.given) pa_operation_cancel(asking);
                pa_operation_unref(asking);
            }
            withoutSink = !answer.hasSink;
        } else {
            // Still connecting when the time ran out: a server is there but does not answer.
            withoutSink = !settled;
        }
        pa_context_disconnect(context);
    }
    if (context) pa_context_unref(context);
    pa_mainloop_free(loop);
    return withoutSink;
}

}  // namespace

bool SoundSystemReady() {
    if (SdlMayTryPulseAudio() && SoundServerWithoutSink()) return false;
    snd_lib_error_set_handler(QuietAboutIt);
    return true;
}

}  // namespace kw::platform

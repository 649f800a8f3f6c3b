#include "media/sound_system.h"

#include <alsa/asoundlib.h>
#include <pulse/pulseaudio.h>

#include <chrono>

namespace kw {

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
    // SDL copies both names, the default source's too.
    a->hasSink = info && info->default_sink_name && info->default_source_name;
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

void QuietAboutIt(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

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

void QuietSoundLibrary() { snd_lib_error_set_handler(QuietAboutIt); }

}  // namespace kw

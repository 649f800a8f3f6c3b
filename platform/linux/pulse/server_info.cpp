// The sound server's answer about itself, for every part of the program that asks: SDL
// 2.26's PulseAudio driver copies the names of the server's default sink and source without
// looking whether there are any. Where the last sink goes while the game plays (a headset
// unplugged, a sink unloaded), its device watcher asks again and would end the program;
// here it hears empty names in place of none. Linked into the program itself, so that SDL's
// calls into libpulse come here first.
#include <dlfcn.h>
#include <pulse/introspect.h>

#include <memory>

namespace {

struct Question {
    pa_server_info_cb_t answer;
    void* userdata;
};

void Answered(pa_context* context, const pa_server_info* info, void* userdata) {
    const std::unique_ptr<Question> question(static_cast<Question*>(userdata));
    if (!info || (info->default_sink_name && info->default_source_name)) {
        question->answer(context, info, question->userdata);
        return;
    }
    pa_server_info named = *info;
    if (!named.default_sink_name) named.default_sink_name = "";
    if (!named.default_source_name) named.default_source_name = "";
    question->answer(context, &named, question->userdata);
}

}  // namespace

extern "C" pa_operation* pa_context_get_server_info(pa_context* context, pa_server_info_cb_t answer,
                                                    void* userdata) {
    using Ask = pa_operation* (*)(pa_context*, pa_server_info_cb_t, void*);
    static const Ask ask = reinterpret_cast<Ask>(dlvsym(RTLD_NEXT, "pa_context_get_server_info", "PULSE_0"));
    if (!ask || !answer) return ask ? ask(context, answer, userdata) : nullptr;
    auto question = std::make_unique<Question>(Question{answer, userdata});
    pa_operation* asking = ask(context, Answered, question.get());
    // Asked: the answer, or the server's failure to give one, comes through Answered.
    if (asking) question.release();
    return asking;
}

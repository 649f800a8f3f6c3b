#include "web/recorder/browser_microphone.h"

#include <emscripten.h>

namespace kw {

namespace {

// Asks the browser for the microphone and listens: its rate, 0 where the adult or the browser
// refused it, -1 where there is none. What it hears is gathered in the page until taken.
EM_ASYNC_JS(int, Listen, (), {
    if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia) return -1;
    let stream;
    try {
        stream = await navigator.mediaDevices.getUserMedia({ audio: { echoCancellation: false, noiseSuppression: false, autoGainControl: false } });
    } catch (e) {
        return e.name === 'NotAllowedError' || e.name === 'SecurityError' ? 0 : -1;
    }
    const context = new AudioContext();
    await context.resume().catch(() => null);
    const source = context.createMediaStreamSource(stream);
    // The browser hands the samples over on its own thread's beat, a twelfth of a second each.
    const node = context.createScriptProcessor(4096, 1, 1);
    const heard = { stream, context, chunks: [], gone: false };
    node.onaudioprocess = e => heard.chunks.push(new Float32Array(e.inputBuffer.getChannelData(0)));
    source.connect(node);
    node.connect(context.destination);
    for (const track of stream.getAudioTracks()) track.addEventListener('ended', () => { heard.gone = true; });
    Module.heard = heard;
    return context.sampleRate;
});

// How many samples the page holds, -1 once the microphone has gone.
EM_JS(int, HeardCount, (), {
    const heard = Module.heard;
    if (!heard) return -1;
    if (heard.gone) return -1;
    return heard.chunks.reduce((sum, chunk) => sum + chunk.length, 0);
});
EM_JS(void, TakeHeardInto, (float* into), {
    let at = into >> 2;
    for (const chunk of Module.heard.chunks) {
        HEAPF32.set(chunk, at);
        at += chunk.length;
    }
    Module.heard.chunks = [];
});
EM_JS(void, StopListening, (), {
    const heard = Module.heard;
    if (!heard) return;
    Module.heard = null;
    heard.stream.getTracks().forEach(track => track.stop());
    heard.context.close().catch(() => null);
});

}  // namespace

BrowserMicrophone::~BrowserMicrophone() { Stop(); }

bool BrowserMicrophone::Start() {
    Stop();
    const int rate = Listen();
    refused_ = rate == 0;
    if (rate <= 0) return false;
    rate_ = rate;
    return true;
}

bool BrowserMicrophone::TakeHeard(std::vector<float>& into) {
    const int count = HeardCount();
    if (count < 0) return false;
    const std::size_t at = into.size();
    into.resize(at + static_cast<std::size_t>(count));
    if (count > 0) TakeHeardInto(into.data() + at);
    return true;
}

void BrowserMicrophone::Stop() { StopListening(); }

}  // namespace kw

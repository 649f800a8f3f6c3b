// SDL's audio started on its PulseAudio driver and ended again, whatever the server holds;
// prints the number of devices it found. Linked as the game is, with the program's own
// answer to the server's questions.
#include <SDL.h>

#include <cstdio>

int main(int, char**) {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio");
    if (SDL_Init(SDL_INIT_AUDIO) != 0) {
        std::printf("no audio: %s\n", SDL_GetError());
        return 1;
    }
    std::printf("%s: %d devices\n", SDL_GetCurrentAudioDriver(), SDL_GetNumAudioDevices(0));
    SDL_Quit();
    return 0;
}

// The floor under the desktop game's idle figures: a window of the same size with a renderer
// and an open sound device playing silence, presented once and then left waiting on its
// events, as a program that does nothing costs on this machine; and its start-up to that
// first picture. Runs until its window closes or, with a number of seconds as its argument,
// until they pass.
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void Silence(void*, Uint8* stream, int bytes) {
  std::memset(stream, 0, static_cast<std::size_t>(bytes));
}

}  // namespace

int main(int argc, char** argv) {
  const Uint64 seconds = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 0;
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // Drawn as the game draws on a machine without a graphics device: SDL's software renderer
  // straight into the window's pixels.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                        960, 640, SDL_WINDOW_RESIZABLE);
  if (window == nullptr) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (renderer == nullptr) return 1;
  SDL_SetRenderDrawColor(renderer, 0, 60, 30, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  // As the game says it, so that its start-up can be timed beside this one's.
  std::fputs("velmora: first frame shown\n", stderr);
  SDL_AudioDeviceID device = 0;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
    SDL_AudioSpec wanted{};
    wanted.freq = 44100;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = 1;
    wanted.samples = 512;
    wanted.callback = Silence;
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0) SDL_PauseAudioDevice(device, 0);
  }
  const Uint64 end = SDL_GetTicks64() + seconds * 1000;
  for (SDL_Event event;;) {
    if (SDL_WaitEventTimeout(&event, 1000) && event.type == SDL_QUIT) break;
    if (seconds > 0 && SDL_GetTicks64() >= end) break;
  }
  if (device != 0) SDL_CloseAudioDevice(device);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}

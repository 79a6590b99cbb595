// What the browser host asks of the page: the functions of browser_library.js, called from
// C++ through Emscripten's JavaScript library mechanism. Coordinates are game-screen pixels;
// colours are the game's blue-green-red integers.
#pragma once

#include <cstdint>

extern "C" {

// Drawing on the canvas, or on the offscreen canvas of a picture being painted.
void velmora_begin_frame();
// Repainting only the `count` boxes of `ltrb` (left, top, right, bottom in game-screen pixels,
// each widened to whole device pixels): the plan says how many rectangles, each on one canvas
// (the screen's, or a small one laid over it), they are painted as; between begin and end
// drawing goes to the rectangle `index` of them and reaches nothing else, and `ltrb` is
// given that rectangle in game-screen pixels.
int velmora_patch_plan(const double* ltrb, int count);
void velmora_patch_begin(int index, double* ltrb);
void velmora_patch_end();
void velmora_set_view(double scale, double left, double top);
void velmora_set_font(int font, double pixels, int bold);
void velmora_fill_round_rect(double x, double y, double w, double h, double radius,
                             std::uint32_t colour, double alpha);
void velmora_stroke_round_rect(double x, double y, double w, double h, double radius, double width,
                               std::uint32_t colour, double alpha);
void velmora_fill_circle(double cx, double cy, double r, std::uint32_t colour, double alpha);
// `xy` holds `count` points as x, y pairs.
void velmora_fill_polygon(const double* xy, int count, std::uint32_t colour, double alpha);
void velmora_vertical_gradient(double x, double y, double w, double h, std::uint32_t top,
                               std::uint32_t bottom);
// With a `width` above 0, shrunk about the middle of its capitals if it runs wider.
void velmora_text(int font, std::uint32_t colour, double x, double y, const char* text, int length,
                  double width);
// Draws a kept picture frame with its top-left corner at (x, y); 0 when it is not kept (never
// painted at this scale, or let go to save memory).
int velmora_draw_picture(int key, double x, double y);
int velmora_has_picture(int key);
// Between these two, drawing goes to a new offscreen canvas of that many device pixels, kept
// under `key` afterwards.
void velmora_begin_picture(int key, int width, int height);
// A canvas of that many device pixels made now, for the next picture of that size to be
// painted into.
void velmora_make_canvas(int width, int height);
// The screen's canvas set up to be painted, its pixels untouched.
void velmora_ready_screen();
void velmora_end_picture();

// Sounds: 16-bit mono samples handed over once, then played by number.
void velmora_audio_load(int sound, const std::int16_t* samples, int count, int rate);
void velmora_audio_play(int sound);
void velmora_audio_stop(int sound);

// Local storage. Load returns the stored text (to be freed by the caller) or null, with
// `status` 0 when nothing is stored, 1 when text was returned, 2 when storage refused to
// be read. Store returns null on success or a message (to be freed) saying why it failed.
char* velmora_storage_load(const char* key, int* status);
char* velmora_storage_store(const char* key, const char* text);
// Copies a key's text under a new key beside it; returns that key (to be freed) with
// `status` 1, or with `status` 0 a message saying why it failed.
char* velmora_storage_set_aside(const char* key, int* status);

// Asks the browser to call velmora_idle once it next idles; 0 when it has no such call.
int velmora_request_idle();

// The page's side of the host.
void velmora_first_frame();
void velmora_screen_changed(int onMainMenu);
void velmora_quit();
}

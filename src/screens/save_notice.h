// The small lines that tell the player about the save: one while the game cannot save, and
// one, once a run, that an unreadable save was kept aside at start-up or that a figure in it
// could not be read. They stand where nothing else is, take no tap and change no figure.
#pragma once

namespace velmora {

class Engine;
class Painter;

inline constexpr const char* kNotSavingText = "PROGRESS IS NOT BEING SAVED";
inline constexpr const char* kCeilingText = "THE BALANCE IS AT ITS LIMIT";
inline constexpr const char* kSetAsideText =
    "AN UNREADABLE SAVE WAS KEPT ASIDE; A NEW ONE WAS STARTED";
inline constexpr const char* kFigureKeptText = "A SAVED FIGURE COULD NOT BE READ; ITS LINE IS KEPT";

// Draws the line while what the game holds is not all on storage, or else while the
// balance stands at the most the save holds.
void DrawSaveNotice(Engine& e, Painter& painter, double x, double y);

// What this screen has to say about the save as it was found at start-up: the text for the
// first screen that asks in a run, when there is something to say, else null.
const char* TakeStartNotice(Engine& e);
void DrawStartNotice(Painter& painter, const char* text, double x, double y);

}  // namespace velmora

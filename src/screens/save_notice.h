// The small lines that tell the player about the save: one while the game cannot save, and
// one, once a run, that an unreadable save was kept aside at start-up. They stand where
// nothing else is, take no tap and change no figure.
#pragma once

namespace velmora {

class Engine;
class Painter;

inline constexpr const char* kNotSavingText = "PROGRESS IS NOT BEING SAVED";
inline constexpr const char* kSetAsideText =
    "AN UNREADABLE SAVE WAS KEPT ASIDE; A NEW ONE WAS STARTED";

// Draws the line while what the game holds is not all on storage.
void DrawSaveNotice(Engine& e, Painter& painter, double x, double y);

// Whether this screen is the one to say that a save was set aside: true for the first one
// that asks in a run, and only when one was.
bool TakeSetAsideNotice(Engine& e);
void DrawSetAsideNotice(Painter& painter, double x, double y);

}  // namespace velmora

// The desktop's frame loop: input from SDL, sixty game frames a second from the clock, and
// the drawn frame shown on the window.
#pragma once

namespace velmora {

class DesktopWindow;
class DesktopSession;
class DesktopTime;
class HostScript;

// Runs a started session until the game quits or the window is closed: 0 then. A script,
// when given, feeds its input at its frames; one that cannot be played ends the run with 1.
// The frames are counted out of `time`.
int RunDesktopLoop(DesktopWindow& window, DesktopSession& session, HostScript* script,
                   DesktopTime& time);

// Runs one game frame and shows it: the clearing of the bars, the game's drawing, the
// present. The loop's step, also used by the benchmarks.
void ShowFrame(DesktopWindow& window, DesktopSession& session);

}  // namespace velmora

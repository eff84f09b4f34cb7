#pragma once

// Whether the program has a screen to show its windows on, asked before Qt is started: without
// one Qt would abort with a long message about platform plugins instead of a word to the user.
// On Linux the X11 or Wayland display the environment names; on Windows the desktop is always
// there.
class DisplayGrafico
{
public:
    // A one-line reason why no graphical display can be reached, or nullptr when one can.
    static const char *mancante();
};

// The one lock of the screen.  The busy animation draws from a worker thread
// while the program's thread draws elsewhere: every drawing call of the gui
// layer (pixels, palette, drawing state, pictures, texts, saved rectangles)
// holds this lock while it runs, and a caller that must draw several calls
// as one (a frame of an animation) holds it around them.  The lock counts
// per thread, so a holder may call drawing calls freely.
#pragma once

// Takes the lock for the calling thread (again, when it holds it already).
void Lock_Screen();
// Gives back one Lock_Screen of the calling thread.
void Unlock_Screen();

// Holds the screen for its lifetime.
struct Screen_Guard {
    Screen_Guard() { Lock_Screen(); }
    ~Screen_Guard() { Unlock_Screen(); }
    Screen_Guard(const Screen_Guard &) = delete;
    Screen_Guard &operator=(const Screen_Guard &) = delete;
};

// For its lifetime (with the lock held): plain drawing into the whole
// screen (operation 0, viewport = the screen), whatever another thread had
// set; the previous operation and viewport come back at its end.
struct Plain_Drawing_Scope {
    Plain_Drawing_Scope();
    ~Plain_Drawing_Scope();
    Plain_Drawing_Scope(const Plain_Drawing_Scope &) = delete;
    Plain_Drawing_Scope &operator=(const Plain_Drawing_Scope &) = delete;

private:
    Screen_Guard guard_;
    int op_, x1_, y1_, x2_, y2_;
};

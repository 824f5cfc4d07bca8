// Moving the mouse pointer onto a window's OK button when a page or the master dialog appears.
#pragma once

class wxWindow;

// When the mouse pointer lies inside `fenster` and it has an OK button, the pointer moves onto the
// button's centre, so Enter and a click both go on. Only where the display lets a program move
// the pointer (X11); elsewhere, or without the button, nothing happens. True when it moved.
bool ZieheMausAufOK(wxWindow& fenster);

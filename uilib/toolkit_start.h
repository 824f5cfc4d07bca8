// What a program sets before it starts the window toolkit.
#pragma once

// Switches GTK's OpenGL probe off (GDK_GL=disable): the windows draw with cairo alone, and the
// probe loads the GL libraries and asks the X server for its GL visuals at every start. A
// GDK_GL the user has set stays as it is. Call it before wxEntry / wxEntryStart.
void BereiteToolkitStartVor();

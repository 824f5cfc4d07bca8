// The tips of the buttons that walk through the input pages ("Weiter", "Zurück", "Hilfe",
// "Abbruch"), shared by the page base and the master dialog.
#pragma once

class wxWindow;

// Gives the walking buttons of `fenster` that exist their tips, shown while [Global] "ToolTip"
// (default 1) is not 0; the navigator picture, when there is one, gets an empty tip of its own so
// that it can show the element under the mouse.
void SetzeSeitenTipps(wxWindow& fenster, wxWindow* navigatorBild = nullptr);

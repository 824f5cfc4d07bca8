// The tender program's help topics: the help context a window or command asks for, mapped to the
// topic of the tender program's help book. Contexts the table does not name keep their number.
#pragma once

namespace velkui {

// Where a help request comes from.
enum class HilfeArt {
  Kontext,         // a plain help context (a dialog's, a view's)
  Befehl,          // a menu or tool-bar command
  Fensterbereich,  // a non-client area of a window (caption, border ...)
  Steuerung,       // a control of the frame (tool bar, status bar)
};

inline constexpr int kWerkzeugleistenId = 0xE800;
inline constexpr int kStatusleistenId = 0xE801;
inline constexpr int kLeistenrahmenId = 0xE81B;

// The help topic for the context `nummer` of kind `art`.
int HilfeThema(HilfeArt art, int nummer);

}  // namespace velkui

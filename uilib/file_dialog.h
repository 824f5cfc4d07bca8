// File selection for the program's open and save commands.
//
// The program asks through this one function, so that its choice can be answered without a
// desktop (tests register a handler the way they answer message boxes). Without a handler the
// toolkit's file dialog is shown.
#pragma once

#include <functional>
#include <optional>
#include <string>

class wxWindow;

struct CDateiWahl {
  bool speichern = false;  // save dialog (asks before overwriting) instead of open
  std::string titel;       // empty: "Datei öffnen" or "Speichern unter"
  std::string ordner;      // the folder shown first
  std::string dateiname;   // the name (or pattern) preset in the name field
  std::string filter;      // "Text|*.ext|Text|*.ext" (a trailing "||" is allowed)
  std::string endung;      // extension added to a name typed without one (without ".")
};

// The chosen path, or nothing when the user cancelled.
std::optional<std::string> WaehleDatei(wxWindow* eltern, const CDateiWahl& wahl);

// A handler answers instead of the dialog; an empty function restores the dialog. Returns the
// previous handler.
using DateiDialogHandler = std::function<std::optional<std::string>(const CDateiWahl&)>;
DateiDialogHandler SetDateiDialogHandler(DateiDialogHandler handler);

// The filter text of the toolkit from the program's: the trailing "||" removed, and each pattern
// also in small and in capital letters, so that "*.jx1" finds "Beispiel.JX1".
std::string WxFilter(const std::string& filter);

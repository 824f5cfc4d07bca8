// The private messages between the field controls, the dialog bases and the pages, and the ids of
// the field menu.
//
// The numbers stay those the pages and data objects are written against (first user message + n),
// so a page that answers a message by number keeps working. The window library carries them in one
// event class; this header holds only the numbers, so window-free code can name them too.
#pragma once

#include "foundation/dialog_messages.h"

inline constexpr unsigned QUARNM_VORSCHLAG = QM_WM_USER + 1;         // F3 proposal (sent)
inline constexpr unsigned QUARNM_VOREINSTELLUNG = QM_WM_USER + 2;    // F2 preset (sent)
inline constexpr unsigned QUARNM_EINHEIT = QM_WM_USER + 3;           // F5 unit dialog (sent)
inline constexpr unsigned QUARNM_EINGABE = QM_WM_USER + 4;           // F6 input switch (sent, page)
inline constexpr unsigned QUARNM_WERTPRUEFEN = QM_WM_USER + 5;       // field value changed (sent)
inline constexpr unsigned QUARNM_PROMPT = QM_WM_USER + 6;            // prompt-line text (sent)
inline constexpr unsigned QUARNM_POSTOK = QM_WM_USER + 7;            // accept later (posts OK)
inline constexpr unsigned QUARNM_COMBOVERLASSEN = QM_WM_USER + 8;    // combo box left (sent)
inline constexpr unsigned QUARNM_AUSWAHL = QM_WM_USER + 9;           // F4 selection (posted)
inline constexpr unsigned QUARNM_COMBOBETRETEN = QM_WM_USER + 10;    // combo box entered (sent)
inline constexpr unsigned QUARNM_FELDVERLASSEN = QM_WM_USER + 11;    // field left (sent)
inline constexpr unsigned QUARNM_KEINEPRUEFUNG = QM_WM_USER + 12;    // veto the leave test (sent)
inline constexpr unsigned QUARNM_SPIN = QM_WM_USER + 13;             // spin step offered (sent)
inline constexpr unsigned QUARNM_TASTE = QM_WM_USER + 14;            // navigation key (sent)
inline constexpr unsigned QUARNM_ZEIGFEHLER = QM_WM_USER + 15;       // show the error list (sent)
inline constexpr unsigned QUARNM_NAECHSTERFEHLER = QM_WM_USER + 16;  // F8 next faulty field (sent)
inline constexpr unsigned QUARNM_ENDCODE = QM_WM_USER + 17;          // end with a code (sent)
inline constexpr unsigned QUARNM_QUERYMARKER = QM_WM_USER + 20;      // set-by-program mark (sent)
inline constexpr unsigned QUARNM_KNOPF = QM_WM_USER + 21;            // bitmap button pressed (posted)
inline constexpr unsigned QUARNM_MEHRZEICHNEN = QM_WM_USER + 22;     // paint a drawing surface (sent)
inline constexpr unsigned QUARNM_MEHRKLICK = QM_WM_USER + 25;        // drawing surface clicked (sent)
inline constexpr unsigned QUARNM_ZEICHEN = QM_WM_USER + 27;          // character accepted (sent)
inline constexpr unsigned QUARNM_FOKUSFELD = QM_WM_USER + 32;        // field to return to (sent)
inline constexpr unsigned QUARNM_EINTRAGTEXT = QM_WM_USER + 40;      // combo entry text (sent)
inline constexpr unsigned QUARNM_ZEILENFOKUS = QM_WM_USER + 42;      // focus into a list row (posted)

// The message an input page or module dialog posts to the view that owns it when it closes:
// known by this name (the window library gives it its number), with the page's result in wParam
// and a close code in lParam (-1 save and close, -2 save and stay open, -3 save, close and open the
// module again, -4 close all; any other code, such as a dialog's template id, a plain close).
inline constexpr const char* QUARN_DLG_CLOSE_NACHRICHT = "QUARNDlgCloseMessage";
inline constexpr long QUARN_SCHLIESSEN_SPEICHERN = -1;
inline constexpr long QUARN_SCHLIESSEN_OFFEN_BLEIBEN = -2;
inline constexpr long QUARN_SCHLIESSEN_NEU_OEFFNEN = -3;
inline constexpr long QUARN_SCHLIESSEN_ALLE = -4;

// The help context of a window (what a help hit test answers); fields answer their value's,
// dialogs their own.
inline constexpr unsigned QUARNM_HILFEKONTEXT = QM_WM_USER + 50;
// Whether the field with control id wParam is in the dialog's list of faulty fields (1) or not (0);
// a field asks it to choose its background.
inline constexpr unsigned QUARNM_FELDFEHLERHAFT = QM_WM_USER + 51;

// Kinds of a prompt-line text.
enum PromptKind : int { PROMPT_HINWEIS = 0, PROMPT_FEHLER = 1, PROMPT_KNOPFHILFE = 3 };

// Answer of QUARNM_QUERYMARKER for a value the program has set.
inline constexpr long QUARN_MARKER_GESETZT = 4711;

// Field commands (CDlgItem::FieldCommand).
enum FieldCommandNo : int {
  FELD_VORSCHLAG = 1,
  FELD_VOREINSTELLUNG = 2,
  FELD_EINHEIT = 4,
  FELD_HILFE = 8,
  FELD_EINGABE = 16,
  FELD_AUSWAHL = 32,
  FELD_HISTORIE = 64
};

// Menu command ids of the field menu and of the editing commands an edit adds.
inline constexpr int ID_MENU_VOREINSTELLUNG = 32772;
inline constexpr int ID_MENU_HILFE = 32773;
inline constexpr int ID_MENU_VORSCHLAG = 32775;
inline constexpr int ID_MENU_EINHEIT = 32776;
inline constexpr int ID_MENU_EINGABE = 32779;
inline constexpr int ID_MENU_AUSWAHL = 32781;
inline constexpr int ID_MENU_HISTORIE = 40002;
inline constexpr int ID_EDIT_RUECKGAENGIG = 199;
inline constexpr int ID_EDIT_AUSSCHNEIDEN = 768;
inline constexpr int ID_EDIT_KOPIEREN = 769;
inline constexpr int ID_EDIT_EINFUEGEN = 770;
inline constexpr int ID_EDIT_LOESCHEN = 771;
inline constexpr int ID_EDIT_ALLES = 1063;
// The framework's help command, which the dialogs answer like the field menu's help.
inline constexpr int ID_FRAMEWORK_HILFE = 57670;
// The command that ends a dialog with result code 3.
inline constexpr int ID_ENDE_DREI = 3;

// Numbered texts of the library.
inline constexpr unsigned IDS_F1_HILFE = 40;          // "F1 = Hilfe"
inline constexpr unsigned IDS_VOM_PROGRAMM = 90;      // "(Wert wird vom Programm gesetzt)"
inline constexpr unsigned IDS_WEITER = 106;           // "&Weiter"
inline constexpr unsigned IDS_F8_NAECHSTER = 147;     // " (F8 = nächste Falscheingabe)"
inline constexpr unsigned IDS_KEIN_UMSCHALTEN = 269;  // input switch blocked
inline constexpr unsigned IDS_ABBRECHEN = 10371;      // "Abbrechen"
inline constexpr unsigned IDS_HILFE = 10372;          // "&Hilfe"

// The private messages between the input pages and the master dialog that hosts them.
#pragma once

#include "uilib/core/messages.h"

namespace seiten {

inline constexpr unsigned WM_MODUL_WAEHLEN = QM_WM_USER + 7;     // select a module by kind and number
inline constexpr unsigned WM_SCHLIESSEN = QM_WM_USER + 18;       // close (wParam 2)
inline constexpr unsigned WM_PARTNER = QM_WM_USER + 28;          // a partner page reports a change
inline constexpr unsigned WM_NAECHSTE_SEITE = QM_WM_USER + 30;   // next page
inline constexpr unsigned WM_VORIGE_SEITE = QM_WM_USER + 31;     // previous page
inline constexpr unsigned WM_STEUERUNG = QM_WM_USER + 32;        // the page's steering control, or 0
inline constexpr unsigned WM_AKTIVIEREN = QM_WM_USER + 33;       // activate the shown page
inline constexpr unsigned WM_BAUM_ERGAENZEN = QM_WM_USER + 34;   // a child item with item data wParam exists
inline constexpr unsigned WM_BAUM_LOESCHEN = QM_WM_USER + 35;    // delete the child item with item data wParam
inline constexpr unsigned WM_NAECHSTES_MODUL = QM_WM_USER + 36;  // next module, or calculate
inline constexpr unsigned WM_ZETA_SEITEN = QM_WM_USER + 37;      // data exchange of the single-resistance pages

// Commands of the page keyboard.
inline constexpr int ID_NAECHSTER_REITER = 1054;  // Ctrl+Tab
inline constexpr int ID_VORIGER_REITER = 1055;    // Ctrl+Shift+Tab
inline constexpr int ID_NAECHSTES_MODUL = 1060;   // Ctrl+Enter

// Control ids the page base and the master dialog look for.
inline constexpr int IDC_REITER = 1603;        // a page's tab control
inline constexpr int IDC_NAVIGATOR = 1067;     // place of the navigator picture
inline constexpr int IDC_PLATZHALTER = 1644;   // the master's frame of the hosted pages
inline constexpr int IDC_BAUM = 1637;          // the master's module tree
inline constexpr int IDC_UEBERSCHRIFT = 1374;  // the master's heading bar
inline constexpr int IDC_ZURUECK = 3;          // "Zurück"
inline constexpr int IDC_HILFE = 32773;        // "Hilfe"
inline constexpr int IDD_MASTER = 458;         // the master's template

// Templates with single-resistance pages (WM_ZETA_SEITEN answers only for these).
inline constexpr int IDD_ZETA = 442;
inline constexpr int IDD_ZETA_EINTRITT = 445;

}  // namespace seiten

// Private window messages between an input page's fields and the object it edits.
//
// The dialog framework sends them with the field's typed value; the numbers are kept because
// input pages and their objects are written against them.
#pragma once

inline constexpr unsigned QM_WM_USER = 0x0400;
inline constexpr unsigned QM_VORSCHLAG = QM_WM_USER + 1;       // F3: fnGetVorschlag (value)
inline constexpr unsigned QM_VOREINSTELLUNG = QM_WM_USER + 2;  // F2: fnSetVorschlag or configured command
inline constexpr unsigned QM_EINHEIT = QM_WM_USER + 3;         // F5: unit dialog, fnEinheitChanged (value)
inline constexpr unsigned QM_WECHSELEINGABE = QM_WM_USER + 5;  // field edited: fnWechselEingabe (value)

// Browsing the records of a table one by one, as the record dialogs ("&<" and "&>", Page Up and
// Page Down in their fields) do.
//
// A move never leaves the table past its end or before its beginning: at either end the table
// stays on (or returns to) the last record it showed, and the caller tells the user with the
// texts 188 ("Erster Datensatz gelesen.") or 189 ("Letzter Datensatz gelesen.").
#pragma once

class CTabBase;

enum class EBlaettern {
  kWeiter,   // moved; the new record is current
  kErster,   // already at the first record (text 188)
  kLetzter,  // already at the last record (text 189)
};

// "&>": one record on in the table's current order.
EBlaettern BlaettereVor(CTabBase& tab);
// "&<": one record back in the table's current order.
EBlaettern BlaettereZurueck(CTabBase& tab);
// The number of the text that tells the user about the answer (0 for kWeiter).
unsigned BlaetternText(EBlaettern antwort);

// What the document does with the flue-gas fan dialog's working copy when the dialog closes.
#pragma once

class CSauger;
class CZenthorDoc;

// Takes the fan dialog's copy over with the close result `ergebnis` (1 accepted, anything else
// not). Answers the command the view posts afterwards (the calculation), or 0.
//   Accepted: a changed fan is copied into the document, which is marked modified but stays
//   calculated. A fan in the calculation (its calculation flag set) makes the document
//   uncalculated and is set back to a new fan: the calculation designs it again. Otherwise a
//   single occupancy keeps its results and, with [Sauger] "DIN18160" and an appliance of fuel
//   group 1 or 2, runs the single-system pass once more for the fan's resistance out of operation.
//   Not accepted: a fan never completed is put into the calculation, which then runs.
// `bearbeitet`: the user changed the copy after the dialog opened; only then is the document
// marked modified (what the dialog works out by itself as it opens is no change of the user's).
int UebernehmeSauger(CZenthorDoc& doc, const CSauger& kopie, int ergebnis, bool bearbeitet = true);

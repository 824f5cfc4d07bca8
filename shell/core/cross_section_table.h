// What the cross-section table shows and does after a cross-section optimisation, without its
// window: the row texts of the candidates, which row is chosen, taking a row into the document
// and closing the table.
//
// Closing has two outcomes. "Schließen" keeps the chosen row's cross-section in the document and
// calculates again, so an optimisation result can be kept; Escape and the close box put back the
// cross-section the document had before the optimisation, and the calculation runs again too. In
// both cases the candidate results are dropped and the document is no longer calculated.
#pragma once

#include <string>
#include <vector>

class CZenthorDoc;
class CRohr;

struct CQTabZeile {
  std::string text;
  bool erfuellt = false;  // every entry of the row meets all requirements
};

namespace qtab {

// The table is shown only outside the portal and the partner mode.
bool TabelleErlaubt();
// One row per candidate group of a single occupancy.
std::vector<CQTabZeile> Zeilen(const CZenthorDoc& doc);
// One row per candidate result of a multiple occupancy (its margin text).
std::vector<CQTabZeile> ZeilenMulti(const CZenthorDoc& doc);
// The first row that meets everything, else 0; -1 without rows.
int GewaehlteZeile(const std::vector<CQTabZeile>& zeilen);
// A row is drawn as failing (red) when its text holds a "-".
bool ZeileVerfehlt(const std::string& text);
// "Alter Querschnitt : ..." for the cross-section saved before the optimisation; empty when all
// three dimensions are 0 or the shape is unknown.
std::string AlterQuerschnittText(int form, double d, double a, double b);

// Takes row `zeile` into the document: its results become the current ones and its
// cross-section goes into the sections. False (nothing changed) for a row out of range.
bool TakeOverRow(CZenthorDoc& doc, int zeile);
bool TakeOverMultiRow(CZenthorDoc& doc, int zeile);

// Closing: `behalten` keeps the sections as they are (the chosen row's cross-section), else the
// cross-section saved before the optimisation is written back. The candidates are dropped and the
// document is marked not calculated, to be calculated again; a kept cross-section marks it changed.
void Schliessen(CZenthorDoc& doc, bool behalten);

// Whether the result information may show the measures text: a calculated document without
// candidates, without exhaust-air admixture and outside the command-line print.
bool InfoErlaubt(const CZenthorDoc& doc);
// Text of the result information: the document's measures text for a calculated document without
// candidates, without exhaust-air admixture and outside the command-line print; else empty (the
// window then goes).
std::string InfoText(CZenthorDoc& doc);

}  // namespace qtab

// What the print options decide without widgets: the values preset from the tender, the rules
// that a change of the document kind or of the letterhead switch applies, and taking an accepted
// result back into the tender and the settings.
#pragma once

class CVELKDoc;

namespace velk {

struct DruckOptionenWerte {
  int art = -1;     // 0 offer, 1 tender, 2 order; -1 none chosen
  int option = -1;  // 0 with prices, 1 without prices, 2 blank form
  int abschnittpreis = 1, gesamtsumme = 1, mwst = 1;
  int kopf = 1, absender = 1, artikel = 1, mwstEp = 0, anwender = 1, firma = 1, netto = 0;
  bool operator==(const DruckOptionenWerte&) const = default;
};

// Which controls the rules leave enabled.
struct DruckOptionenFreigabe {
  bool anwender = true;       // "Anwender"
  bool preisOptionen = true;  // with, without prices, blank
  bool preisSchalter = true;  // VAT, section price, grand total
  bool absender = true;       // "Absender drucken"
};

// The values the dialog starts with: the tender's print settings (a kind other than 0, 1 or 2
// shows as none chosen).
DruckOptionenWerte DruckOptionenAus(const CVELKDoc& doc);

// A click on a kind, the letterhead switch or a price option: the user data follow the
// letterhead; every kind but the tender prints the article lines with prices; an order shows VAT,
// section price and grand total. The enabling that results.
DruckOptionenFreigabe ArtWechsel(DruckOptionenWerte& w);

// OK: the values into the tender and the six [LUL] keys. A kind that was not chosen keeps the
// tender's kind. The tender is marked modified only when a print setting changed. True when one
// changed.
bool DruckOptionenUebernehmen(CVELKDoc& doc, const DruckOptionenWerte& w);

}  // namespace velk

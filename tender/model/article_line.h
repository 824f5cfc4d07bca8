// One priced position of a tender section: a catalogue article, special article or free line.
//
// Lines are created and owned by their section; the extension library receives pointers to them
// and writes their public members directly, so the members are the interface and keep the names
// the extension uses. The value objects carry the control ids and limits that the row editor and
// its checks need; plain numbers hold what no dialog edits.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/quarn_base.h"
#include "foundation/values.h"
#include "tender/model/money.h"
#include "tender/model/row_base.h"

class CVELKDoc;
class CVelkAbschnitt;
struct CVelkArtikelDaten;

class CVelkArtikel : public CQUARNListeGrid, public CQUARNBase {
 public:
  // A line of `doc`'s tender: its VAT rate, currency, numbering and article database price it.
  // Null makes a free line (no VAT, the built-in currency, plain numbering, no database).
  explicit CVelkArtikel(CVELKDoc* doc);
  CVelkArtikel(const CVelkArtikel&) = delete;
  ~CVelkArtikel() override;

  // The document whose tender the line belongs to; null for a free line.
  CVELKDoc* Dokument() const { return m_pDoc; }
  // Moves the line into another document's tender (a section taking it over).
  void SetDokument(CVELKDoc* doc) { m_pDoc = doc; }

  // Copies the values that identify and price the line (not its supplement, second discount and
  // computed unit prices; see CopyTo for the full copy). The target keeps its document.
  CVelkArtikel& operator=(const CVelkArtikel& other);
  // The copy that section copies and sorting make: everything the line stores.
  void CopyTo(CVelkArtikel& target) const;

  // The line computation: supplement, section supplement, two discounts, totals; with and without
  // VAT (the document's rate) and for both list prices.
  void CalcPreise();
  // Position number and position text; `zaehler` counts the numbered lines of the section.
  void SetPosNr(int& zaehler);
  // The position text padded with "0" on the left to 20 characters (the print's sort key).
  void PosSortNeu();
  // Sets EP (and EPEingabe) to the list price of the document currency.
  void PreisNachWaehrung();
  // Fills the line from the current record of the article table; `mitMassen` also takes the
  // useful length ("NL") from the article's dimensions.
  void FillFromArtikel(int sysNr, bool mitMassen);
  // Fills the line from the current record of the special-article table.
  void FillFromSonderart();
  // EPMwst from EP and the document's current VAT rate.
  void EPMwstBerechnen();
  // Takes what the article tables give for a line.
  void Uebernehmen(const CVelkArtikelDaten& daten);

  // --- grid row ------------------------------------------------------------------------------
  int SetValue(int controlId, const std::string& text) override;
  int GetValue(int controlId, std::string& text) override;
  int CompareItem(const CQUARNListeGrid* other) const override;
  void Serialize(plat::Archive& ar) override;
  // The record at format version `version` (the tender file's version when loading).
  void Serialize(plat::Archive& ar, int version);

  // --- dialog object -------------------------------------------------------------------------
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWString Bezeichnung1;             // designation 1 (ARTBEZ1)
  CWString Bezeichnung2;             // designation 2, the article supplement text (ARTBEZ2)
  CWString ArtNr;                    // article number
  CWString IdentNr;                  // ident number
  CWString Match;                    // match code
  CWDouble EP;                       // unit list price in the document currency [currency]
  CWDouble EPEingabe;                // unit price as edited in the row editor [currency]
  CWDouble EPMwst;                   // unit list price including VAT [currency]; derived, not stored
  CWDouble EPreis;                   // unit price after supplements, before discounts [currency]
  CWDouble EPreisMwst;               // the same including VAT [currency]
  CWDouble Rabatt;                   // discount [%]
  CWDouble Rabatt2;                  // follow-up discount [%]
  CWDouble Zuschlag;                 // supplement [%]
  CWDouble EPNetto;                  // unit price after supplements and discounts [currency]
  CWDouble EPNettoMwst;              // the same including VAT [currency]
  CWDouble GP;                       // line total, quantity x EPNetto [currency]
  CWDouble GPMwst;                   // line total including VAT [currency]
  CWShort ArtGr;                     // article group (ARTGR)
  CWDouble Menge;                    // quantity
  CWShort MengeAlt;                  // integer quantity of the oldest files
  CWString PosText;                  // position text of the printed tender
  std::string PosSort;               // PosText padded with "0" to 20 characters
  CWShort PosNr;                     // running position number
  CWShort Durchm;                    // diameter [mm]
  CWString SysText;                  // display text of the product system
  CWShort SysNr;                     // product system number
  CWDouble Laenge;                   // unit length [m]
  double LaengeAlt = 0.0;            // unit length of files older than version 4 [m]
  double ListeDM = 0.0;              // unit list price [DM]
  double ListeEUR = 0.0;             // unit list price [EUR]
  double KatalogDM = 0.0;            // catalogue unit price, base of the price increase [DM]
  double KatalogEUR = 0.0;           // the same [EUR]
  velk::Geld ListeDMNetto;           // list price after supplements and discounts [DM]
  velk::Geld ListeEURNetto;          // the same [EUR]
  // The line totals are quantity x unit price unrounded: a fractional quantity (hours of work)
  // keeps its fraction of a cent until the section rounds its price.
  double ListeDMGesamt = 0.0;        // quantity x ListeDM [DM]
  double ListeEURGesamt = 0.0;       // quantity x ListeEUR [EUR]
  double ListeDMNettoGesamt = 0.0;   // quantity x ListeDMNetto [DM]
  double ListeEURNettoGesamt = 0.0;  // quantity x ListeEURNetto [EUR]
  double AbschnittZuschlag = 0.0;    // supplement the section's sum run passes to the line [%]
  CWDouble Listengesamt;             // quantity x (EP + its supplement) [currency]
  double EPMwstGesamt = 0.0;         // quantity x EPMwst [currency]
  int Alternativ = 0;                // 1 = alternative line, in no sum
  int LfdNr = -1;                    // running number of the line in its section
  int MaszNr = -1;                   // dimension set number (MASZNR)
  int MaszGefunden = 0;              // assignment number of the last dimension lookup (ZUORDNR)
  int Sonderkennung = 0;             // 1 special line, 99 line of the special-component dialog
  double Wert30 = 0.0;               // kept and stored, not interpreted
  std::uint8_t NettoBauteil = 0;     // net component
  std::uint8_t Merker38 = 0;         // set by the CAD take-over
  CWDouble Gewicht;                  // unit weight [kg]
  CWShort Wert62;                    // kept and stored, not interpreted
  CWShort Wert67;                    // kept and stored, not interpreted
  int Textbaustein = 0;              // 1 = text-block line, printed without quantity
  int Kopiermerker = 0;              // copied by assignment only; not stored
  CWString Text60;                   // kept and stored, not interpreted
  std::string Text68;                // kept and stored, not interpreted
  CWString LvNr;                     // tender position number ("LV-Nr.")
  CWString Sort;                     // sort key of the line inside its section
  std::string Zusatz;                // supplement memo text of the article (ZUSATZ)

 private:
  CVELKDoc* m_pDoc = nullptr;  // the line's document (not owned)
};

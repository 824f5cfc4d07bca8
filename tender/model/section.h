// A tender section: one part of the offered installation (a chimney of one product system and
// diameter, a connecting piece, delivery and installation ...) with its ordered article lines.
//
// The section owns its lines and computes its sums, discount and follow-up values from them.
// Like the line, its public members are the interface that the extension library writes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/quarn_base.h"
#include "foundation/values.h"
#include "tender/model/article_line.h"
#include "tender/model/line_slot.h"
#include "tender/model/row_base.h"

class CVELKDoc;

class CVelkAbschnitt : public CQUARNListeGrid, public CQUARNBase {
 public:
  // A section of `doc`'s tender (null: a free section, priced as a free line is).
  explicit CVelkAbschnitt(CVELKDoc* doc);
  CVelkAbschnitt(const CVelkAbschnitt&) = delete;
  ~CVelkAbschnitt() override;

  // The document whose tender the section belongs to; null for a free section.
  CVELKDoc* Dokument() const { return m_pDoc; }
  // Moves the section with its lines into another document's tender (a read file taken over).
  void SetDokument(CVELKDoc* doc);
  // A new empty line of this section's document (not yet appended).
  std::unique_ptr<CVelkArtikel> NeueZeile() const { return std::make_unique<CVelkArtikel>(m_pDoc); }

  // Copies the section's values (no lines); the target keeps its document.
  CVelkAbschnitt& operator=(const CVelkAbschnitt& other);
  // Copies every value the section stores, the sort key and `Nummer` included (no lines).
  void KopiereWerte(const CVelkAbschnitt& quelle);
  // Appends a copy of every line of `quelle` (CopyTo), numbered on in this section.
  void KopiereArtikel(const CVelkAbschnitt& quelle);

  // The sum run: recomputes every priced line and the section's sums, discount and weight.
  void GetSumme();
  // Scales the section's prices so that its price reaches `ziel` [currency].
  void Mischkal(double ziel);
  // Price-increase calculation of the unit prices (mode 1 rounds to whole amounts).
  void CalcTZ_EP(int modus);
  void DeleteArtList();
  // Removes every line whose article number and designation 1 are both empty.
  void LeereArtikelLoeschen();
  // The greatest sort key among the lines (compared as text); empty without lines.
  std::string GetHighestSort() const;
  // Writes the designation into the section's tab of the list view.
  void AbschnBezInTab();
  // Fills the section with the enabled catalogue articles of a system and diameter, in the
  // order of their assignment's sort key.
  void Search(int sysNr, int durchm);
  // Appends a line that the section takes over (into its document); returns it.
  CVelkArtikel* Anhaengen(std::unique_ptr<CVelkArtikel> artikel);

  // --- grid row ------------------------------------------------------------------------------
  int SetValue(int controlId, const std::string& text) override;
  int GetValue(int controlId, std::string& text) override;
  int CompareItem(const CQUARNListeGrid* other) const override;
  void Serialize(plat::Archive& ar) override;
  void Serialize(plat::Archive& ar, int version);

  // --- dialog object -------------------------------------------------------------------------
  void fnGetVorschlag(CWerte* wert) override;
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CWShort Nummer;                                      // section number, 1..N in list order
  CWShort SysNr;                                       // product system number, -1 = none
  CWString SysText;                                    // display text of the system
  CWShort Durchm;                                      // nominal diameter [mm]
  CWDouble Preis;                                      // net sum of the lines after the section discount [currency]
  CWDouble PreisMwst;                                  // the same including VAT [currency]
  CWDouble Brutto;                                     // net sum of the lines before the section discount [currency]
  CWDouble BruttoMwst;                                 // the same including VAT [currency]
  CWDouble Listensumme;                                // sum of quantity x (unit price + supplement) [currency]
  CWDouble Rabatt;                                     // section discount [%]; negative: a supplement
  CWDouble RabattMwst;                                 // copy of Rabatt for the VAT sums [%]
  CWDouble Teuerungszuschlag;                          // price-increase surcharge [%]
  CWString Bezeichnung;                                // designation, also the tab text
  CWString Anmerkung;                                  // remark
  CWString Anmerkung2;                                 // second remark
  CWDouble Laenge;                                     // approximate length [m]; a proposal while its state word is 2
  CWDouble Folgerabatt[5];                             // follow-up discounts [%]
  CWDouble FolgerabattBetrag[5];                       // their amounts [currency], filled by the document totals
  CWDouble LZProzent;                                  // further surcharge [%]
  CWDouble LZBetrag;                                   // its amount [currency]
  CWDouble Gewicht;                                    // section weight [kg]
  CWString Schachtinnenmass;                           // inner shaft dimension text
  CWString Nebentext;                                  // further text
  CWString Warengruppe;                                // article-group text of the system
  int Alternativ = 0;                                  // 1 = alternative section
  int MitText = 0;                                     // 1 = print the tender text
  int KurzText = 1;                                    // 1 = the tender text is TextKurz, else TextLang
  int Art = -1;                                        // 0 system section, 1 delivery and installation, others special
  int Merker6 = 0;                                     // kept and stored
  int Merker36 = -1;                                   // kept and stored; set by the CAD take-over
  int Merker37[4] = {0, 0, 0, 0};                      // kept and stored (Merker37a .. Merker37d)
  int Merker41 = 0;                                    // kept and stored
  int Merker53 = 0;                                    // kept and stored
  int Merker83 = 0;                                    // kept and stored
  int TZModus = 2;                                     // mode of the last price-increase run
  int Sortierung = 0;                                  // sort key of SortAbschnitte
  std::uint8_t MitMenge = 0;                           // a line has a quantity or is a text block
  int HatSonder = 0;                                   // a line carries the special flag
  std::uint8_t HatRabatt = 0;                          // Rabatt or Folgerabatt1 is not 0
  std::uint8_t ImArtikel = 0;                          // section shown inside the article list
  velk::Geld Abzug;                                    // discount amount of the last sum run [currency]
  velk::Geld AbzugMwst;                                // the same including VAT [currency]
  double ListeDM = 0.0;                                // sum of the lines' discounted list totals [DM]
  double ListeEUR = 0.0;                               // the same [EUR]
  velk::Geld AbzugDM;                                  // section discount on ListeDM [DM]
  velk::Geld AbzugEUR;                                 // section discount on ListeEUR [EUR]
  velk::Geld NettoDM;                                  // ListeDM - AbzugDM [DM]
  velk::Geld NettoEUR;                                 // ListeEUR - AbzugEUR [EUR]
  std::string TextKurz;                                // short tender text of the system
  std::string TextLang;                                // long tender text of the system
  std::string Text45;                                  // kept and stored
  velk::Zeilenliste Artikel;                           // the lines; catalogue lines shared until changed

 private:
  CVELKDoc* m_pDoc = nullptr;  // the section's document (not owned)
};

namespace velk {
// Scales a line's unit price and the list price of the document currency by `faktor` and
// recomputes it; the price chain then carries the factor through supplements and discounts.
void ArtikelSkalieren(CVelkArtikel& artikel, double faktor);
}  // namespace velk

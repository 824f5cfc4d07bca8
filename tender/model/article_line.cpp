/*
 * Prices one line of a tender, numbers it and hands its values to the grid and the row editor. An
 * edit arrives in fnWechselEingabe, which runs CalcPreise to rewrite the derived prices and totals
 * from EP, quantity, supplements and discounts. VAT rate, currency and numbering mode are read
 * from the document at each call, so a change there shows only once the line is computed or
 * numbered again. The section's supplement must be in AbschnittZuschlag before CalcPreise runs.
 * Assignment, CopyTo and Kopie build on each other, each adding values the one before leaves out.
 */
#include "tender/model/article_line.h"

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/line_slot.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

namespace {

using velk::Geld;

// A unit price through the chain of a line: the line's supplement, the section's supplement and
// the two discounts, each amount rounded to cents where it is formed.
struct Preiskette {
  Geld mitZuschlag;     // price with the line's supplement [currency]
  Geld mitZuschlaegen;  // the same with the section's supplement as well [currency]
  Geld netto;           // that after both discounts [currency]
};

// The steps compound, so their order matters for the cents. A price of 100.00 with supplements of
// 10 % and 5 % goes to 110.00 and then 115.50; discounts of 10 % and 2 % bring it to 103.95 and
// then 101.87. A zero percentage leaves its step without effect.
Preiskette Kette(Geld preis, double zuschlag, double abschnittZuschlag, double rabatt1, double rabatt2) {
  Preiskette k;
  k.mitZuschlag = preis + preis.Prozent(zuschlag);
  k.mitZuschlaegen = k.mitZuschlag + k.mitZuschlag.Prozent(abschnittZuschlag);
  k.netto = k.mitZuschlaegen.AbzueglichProzent(rabatt1).AbzueglichProzent(rabatt2);
  return k;
}

}  // namespace

// Gives each value object its control id, 0 where it has none, and its limits where a range
// applies. The ids must match the cases in GetValue; 1021 is given to both EPNetto and GP, and
// GetValue answers it with GP.
CVelkArtikel::CVelkArtikel(CVELKDoc* doc) : m_pDoc(doc) {
  using namespace velk;
  InitText(Bezeichnung1, 1008, 22);
  InitText(Bezeichnung2, 1009, 22);
  InitText(ArtNr, 1022, 20);
  InitText(IdentNr, 0, 20);
  InitText(Match, 1007, 21);
  InitGeld(EP, 1011, 24, 99999.99);
  InitGeld(EPEingabe, 1302, 24, 99999.99);
  InitGeld(EPMwst, 0, 0, 9999.99);
  InitGeld(EPreis, 0, 0);
  InitGeld(EPreisMwst, 0, 0);
  InitProzent(Rabatt, 1023, 27, 0.0, 100.0);
  InitProzent(Rabatt2, 0, 0, 0.0, 100.0);
  InitProzent(Zuschlag, 1032, 0);
  InitGeld(EPNetto, 1021, 0);
  InitGeld(EPNettoMwst, 0, 0);
  InitGeld(GP, 1021, 26);
  InitGeld(GPMwst, 0, 0);
  InitGanzzahl(ArtGr, 1225, 0);
  InitZahl(Menge, 1010, 25, EH_KEINE, 0.0, 999.0, kMeldungAnzahl);
  InitGanzzahl(MengeAlt, 0, 0);
  InitText(PosText, 0, 0);
  // The same key PosSortNeu builds from an empty position text.
  PosSort.assign(20, '0');
  InitGanzzahl(PosNr, 1024, 92);
  InitGanzzahl(Durchm, 1155, 0);
  InitText(SysText, 1154, 0);
  InitGanzzahl(SysNr, 0, 0);
  InitZahl(Laenge, 1038, 0, EH_KEINE, 0.0, 1000.0, 0);
  InitGeld(Listengesamt, 0, 0);
  InitGeld(Gewicht, 0, 0);
  InitGanzzahl(Wert62, 0, 0);
  InitGanzzahl(Wert67, 0, 0);
  InitText(Text60, 0, 0);
  InitText(LvNr, 1025, 0);
  InitText(Sort, 1224, 0);
  // CompareItem compares these keys as text, so the leading zeros matter: this default sorts
  // before "000053".
  Sort.m_strWert = "000001";
}

CVelkArtikel::~CVelkArtikel() = default;

// Member by member, so a new member has to be added here, in CopyTo or in Kopie, or copies lose
// it. The target's VAT figures and net list prices are left as they were until its next
// CalcPreise.
CVelkArtikel& CVelkArtikel::operator=(const CVelkArtikel& o) {
  if (this == &o) return *this;
  Bezeichnung1 = o.Bezeichnung1;
  Bezeichnung2 = o.Bezeichnung2;
  ArtNr = o.ArtNr;
  IdentNr = o.IdentNr;
  Match = o.Match;
  PosText = o.PosText;
  SysText = o.SysText;
  LvNr = o.LvNr;
  Sort = o.Sort;
  Text60 = o.Text60;
  Text68 = o.Text68;
  PosSort = o.PosSort;
  EP = o.EP;
  EPEingabe = o.EPEingabe;
  Rabatt = o.Rabatt;
  GP = o.GP;
  ArtGr = o.ArtGr;
  Menge = o.Menge;
  MengeAlt = o.MengeAlt;
  PosNr = o.PosNr;
  EPNetto = o.EPNetto;
  Durchm = o.Durchm;
  SysNr = o.SysNr;
  Laenge = o.Laenge;
  Listengesamt = o.Listengesamt;
  Gewicht = o.Gewicht;
  Wert62 = o.Wert62;
  Wert67 = o.Wert67;
  ListeDM = o.ListeDM;
  ListeEUR = o.ListeEUR;
  KatalogDM = o.KatalogDM;
  KatalogEUR = o.KatalogEUR;
  Alternativ = o.Alternativ;
  LfdNr = o.LfdNr;
  MaszNr = o.MaszNr;
  MaszGefunden = o.MaszGefunden;
  Wert30 = o.Wert30;
  NettoBauteil = o.NettoBauteil;
  Merker38 = o.Merker38;
  Sonderkennung = o.Sonderkennung;
  Textbaustein = o.Textbaustein;
  Kopiermerker = o.Kopiermerker;
  return *this;
}

void CVelkArtikel::CopyTo(CVelkArtikel& t) const {
  if (this == &t) return;
  // Saved first because the assignment below overwrites it.
  const int kopiermerker = t.Kopiermerker;
  t = *this;
  // The copy a section copy or a sort makes is a new line of its own: the copy marker of the
  // assignment stays with the target, the pricing inputs that assignment leaves come along.
  t.Kopiermerker = kopiermerker;
  t.Rabatt2 = Rabatt2;
  t.EPreis = EPreis;
  t.Zuschlag = Zuschlag;
}

// Runs the same chain four times, for EP, EP with VAT and the two list prices, then multiplies by
// the quantity. It reads only inputs and the freshly derived EPMwst, so calling it again without a
// change gives the same result.
void CVelkArtikel::CalcPreise() {
  using velk::GeldAus;
  using velk::SetzeGeld;
  const double z = Zuschlag.m_dWert;
  const double s = AbschnittZuschlag;
  const double r1 = Rabatt.m_dWert;
  const double r2 = Rabatt2.m_dWert;
  const double q = Menge.m_dWert;

  // Derived from EP and the rate every time, so a changed price or rate reaches every VAT figure.
  EPMwstBerechnen();

  // The unit prices are whole cents, as the article tables hold them.
  const Geld ep = GeldAus(EP);
  const Geld epMwst = GeldAus(EPMwst);
  const Geld listeDM = Geld::AusBetrag(ListeDM);
  const Geld listeEUR = Geld::AusBetrag(ListeEUR);

  const Preiskette preis = Kette(ep, z, s, r1, r2);
  const Preiskette preisMwst = Kette(epMwst, z, s, r1, r2);
  ListeDMNetto = Kette(listeDM, z, s, r1, r2).netto;
  ListeEURNetto = Kette(listeEUR, z, s, r1, r2).netto;
  SetzeGeld(EPreis, preis.mitZuschlaegen);
  SetzeGeld(EPreisMwst, preisMwst.mitZuschlaegen);
  SetzeGeld(EPNetto, preis.netto);
  SetzeGeld(EPNettoMwst, preisMwst.netto);

  // Quantity x unit price is not rounded here: the section rounds its price once, from the sum
  // of its lines (a whole quantity gives whole cents anyway).
  if (Alternativ) {
    // The unit prices above are still computed, so an alternative line can show its price while
    // adding nothing to a sum.
    GP.m_dWert = 0.0;
  } else {
    // For example, 1.5 x 33.33 stays 49.995 here.
    GP.m_dWert = preis.netto.Betrag() * q;
    GPMwst.m_dWert = q * preisMwst.netto.Betrag();
  }
  // Contains the line's own supplement but neither the section's supplement nor the discounts, and
  // is formed for alternative lines too.
  Listengesamt.m_dWert = preis.mitZuschlag.Betrag() * q;
  EPMwstGesamt = q * epMwst.Betrag();
  ListeDMGesamt = q * ListeDM;
  ListeEURGesamt = q * ListeEUR;
  ListeDMNettoGesamt = q * ListeDMNetto.Betrag();
  ListeEURNettoGesamt = q * ListeEURNetto.Betrag();
}

// At a rate of 19 the factor is 1.19, so 100.00 becomes 119.00. Without a document the factor is 1
// and EPMwst equals EP.
void CVelkArtikel::EPMwstBerechnen() {
  const CVELKDoc* doc = m_pDoc;
  const double mwst = doc ? doc->MwstSatz.m_dWert : 0.0;
  velk::SetzeGeld(EPMwst, velk::GeldAus(EP).Mal(mwst / 100.0 + 1.0));
}

// A line without quantity or first designation gets number 0 and leaves the counter alone, so the
// numbered lines stay consecutive. The caller passes the same counter through the lines in order.
void CVelkArtikel::SetPosNr(int& zaehler) {
  if (Menge.m_dWert == 0.0 || Bezeichnung1.m_strWert.empty()) {
    PosNr.m_nWert = 0;
  } else {
    ++zaehler;
    PosNr.m_nWert = zaehler;
  }
  const CVELKDoc* doc = m_pDoc;
  const int modus = doc ? doc->LvNrModus : 0;
  // Mode 0 prints the plain number. Mode 1 prints prefix and step x counter: prefix "1." and step
  // 10 give "1.30" for the third numbered line. In any other mode the position text stays as it
  // is. A mode other than 0 implies a document, so doc is not null below.
  if (modus == 0) {
    PosText.m_strWert = velk::Ganzzahl(PosNr.m_nWert);
  } else if (modus == 1) {
    PosText.m_strWert =
        // The step comes from the file and may be any int: the product is formed in 64 bits.
        Menge.m_dWert != 0.0 ? doc->LvNrPraefix + std::to_string(static_cast<std::int64_t>(doc->LvNrSchritt) * zaehler)
                             : std::string("0");
  }
  PosSortNeu();
}

void CVelkArtikel::PosSortNeu() {
  const std::string& t = PosText.m_strWert;
  // The size test keeps the unsigned subtraction from wrapping; a text over 20 characters is kept
  // whole. The padding makes text order follow number order, so "9" comes before "10".
  PosSort.assign(t.size() < 20 ? 20 - t.size() : 0, '0');
  PosSort += t;
}

// Overwrites a price typed in the row editor. Only the two prices change; EPMwst and the totals
// need their own recomputation afterwards.
void CVelkArtikel::PreisNachWaehrung() {
  // A free line prices in the built-in currency, which is euro.
  EP.m_dWert = !m_pDoc || m_pDoc->InEuro() ? ListeEUR : ListeDM;
  EPEingabe.m_dWert = EP.m_dWert;
}

int CVelkArtikel::SetValue(int, const std::string&) { return 0; }

int CVelkArtikel::GetValue(int controlId, std::string& text) {
  // Stays in the text when the id is unknown, together with the return value 0.
  text = "FEHLER";
  switch (controlId) {
    case 1007:
    case 1300: text = Match.m_strWert; return 1;
    case 1008:
    case 1301: text = Bezeichnung1.m_strWert; return 1;
    case 1009: text = Bezeichnung2.m_strWert; return 1;
    case 1010: Menge.GetText(text); return 1;
    case 1011: EP.GetText(text); return 1;
    case 1021:
      // GP is 0 for an alternative line, so a marker text is shown in place of a misleading
      // amount.
      if (Alternativ) {
        text = LoadString(32837);
        if (text.empty()) text = "///////";
      } else {
        GP.GetText(text);
      }
      return 1;
    case 1022:
    case 1299: text = ArtNr.m_strWert; return 1;
    case 1023: Rabatt.GetText(text); return 1;
    case 1024: PosNr.GetText(text); return 1;
    case 1025: text = LvNr.m_strWert; return 1;
    case 1032: Zuschlag.GetText(text); return 1;
    case 1087: text = velk::Ganzzahl(Alternativ); return 1;
    case 1154: text = SysText.m_strWert; return 1;
    case 1155: text = velk::Ganzzahl(Durchm.m_nWert); return 1;
    case 1302: EPEingabe.GetText(text); return 1;
    default: return 0;
  }
}

// A null or foreign row counts as equal.
int CVelkArtikel::CompareItem(const CQUARNListeGrid* other) const {
  const auto* o = dynamic_cast<const CVelkArtikel*>(other);
  if (!o) return 0;
  const int c = Sort.m_strWert.compare(o->Sort.m_strWert);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Recognises the edited value by its address, so it must be passed the line's own member, not a
// copy.
int CVelkArtikel::fnWechselEingabe(CWerte* wert) {
  if (wert == &Menge || wert == &Rabatt || wert == &Zuschlag || wert == &EP) {
    CVelkAnsicht* ansicht = m_pDoc ? m_pDoc->Ansicht() : nullptr;
    // Without an active main window the edit is not priced and the document is not marked as
    // modified; the return value is 1 all the same.
    if (ansicht && ansicht->HauptfensterAktiv()) {
      m_pDoc->SetModifiedFlag();
      if ((Menge.m_dWert != 0.0 || Textbaustein) && m_pDoc->AktAbschnitt) m_pDoc->AktAbschnitt->MitMenge = 1;
      // Taken before CalcPreise replaces it, so that the totals display is refreshed only when the
      // line total moved or the price is zero.
      const double gpVorher = GP.m_dWert;
      CalcPreise();
      if (GP.m_dWert != gpVorher || EP.m_dWert == 0.0) ansicht->SummenAnzeigen();
    }
    return 1;
  }
  if (wert == &PosText) {
    if (PosText.m_strWert.empty()) PosText.m_strWert = "0";
    // Keeps the print's sort key in step with the edited text.
    PosSortNeu();
    return 1;
  }
  if (wert == &Bezeichnung1 || wert == &Bezeichnung2) {
    if (m_pDoc) m_pDoc->SetModifiedFlag();
    return 0;
  }
  return 0;
}

const std::string& CVelkArtikel::fnGetTopic() const {
  static const std::string topic = "VelkArtikel";
  return topic;
}

// Checks all four values even after one fails, so the caller gets every message in one text. The
// flag is shared by the checks, and a null `meldung` only drops the text.
int CVelkArtikel::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string alle;
  int fehlerFlag = 0;
  for (CWerte* w : {static_cast<CWerte*>(&Menge), static_cast<CWerte*>(&EP), static_cast<CWerte*>(&EPEingabe),
                    static_cast<CWerte*>(&Rabatt)}) {
    std::string m;
    w->CheckLimits(m, fehler, &fehlerFlag);
    alle += m;
  }
  if (meldung) *meldung = alle;
  return fehlerFlag;
}

// The new line is made with the source's document because CopyTo does not transfer it. Computed
// figures are copied as they stand, without a new CalcPreise.
std::unique_ptr<CVelkArtikel> velk::Zeilenplatz::Kopie(const CVelkArtikel& q) {
  auto k = std::make_unique<CVelkArtikel>(q.Dokument());
  q.CopyTo(*k);
  // What neither the assignment nor CopyTo carries: the copy stands for the same line.
  k->Kopiermerker = q.Kopiermerker;
  k->EPMwst = q.EPMwst;
  k->EPreisMwst = q.EPreisMwst;
  k->EPNettoMwst = q.EPNettoMwst;
  k->GPMwst = q.GPMwst;
  k->LaengeAlt = q.LaengeAlt;
  k->ListeDMNetto = q.ListeDMNetto;
  k->ListeEURNetto = q.ListeEURNetto;
  k->ListeDMGesamt = q.ListeDMGesamt;
  k->ListeEURGesamt = q.ListeEURGesamt;
  k->ListeDMNettoGesamt = q.ListeDMNettoGesamt;
  k->ListeEURNettoGesamt = q.ListeEURNettoGesamt;
  k->AbschnittZuschlag = q.AbschnittZuschlag;
  k->EPMwstGesamt = q.EPMwstGesamt;
  k->Zusatz = q.Zusatz;
  return k;
}

/*
 * Prices a tender section from its article lines and serves the section to the grid and the
 * dialog. GetSumme is the centre: it hands the section and project supplements to each priced
 * line, lets the line recompute itself, adds up the results and takes the section discount off the
 * sum. Scaling changes unit prices and then runs GetSumme itself, while the price-increase run
 * leaves the sums to a later call. The document supplies the project discount, the surcharge and
 * the view, and may be null. Lines are read through const access, because catalogue lines are
 * shared until they are changed.
 */
#include "tender/model/section.h"

#include <algorithm>
#include <string>
#include <utility>

#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

namespace {

// The list price of the line's document currency follows a changed unit price.
void ListenpreisNachEP(CVelkArtikel& a) {
  // A line without a document is treated as one in euros. The list price of the other currency
  // stays as it is.
  if (!a.Dokument() || a.Dokument()->InEuro())
    a.ListeEUR = a.EP.m_dWert;
  else
    a.ListeDM = a.EP.m_dWert;
}

}  // namespace

namespace velk {

void ArtikelSkalieren(CVelkArtikel& artikel, double faktor) {
  // The new unit price is rounded to cents before anything is derived from it: 19.99 x 1.05 =
  // 20.9895 becomes 20.99. CalcPreise comes last so that it works with both new prices.
  SetzeGeld(artikel.EP, GeldAus(artikel.EP).Mal(faktor));
  ListenpreisNachEP(artikel);
  artikel.CalcPreise();
}

}  // namespace velk

CVelkAbschnitt::CVelkAbschnitt(CVELKDoc* doc) : m_pDoc(doc) {
  using namespace velk;
  InitGanzzahl(Nummer, 1006, 9);
  InitGanzzahl(SysNr, 0, 0);
  SysNr.m_nWert = -1;
  InitText(SysText, 1013, 12);
  InitGanzzahl(Durchm, 1005, 13);
  InitGeld(Preis, 1026, 14, 9999.99);
  InitGeld(PreisMwst, 0, 14, 9999.99);
  InitGeld(Brutto, 0, 14, 9999.99);
  InitGeld(BruttoMwst, 0, 14, 9999.99);
  InitGeld(Listensumme, 0, 14);
  InitProzent(Rabatt, 1025, 0, -999.0, 100.0);
  InitProzent(RabattMwst, 0, 0, -999.0, 100.0);
  InitProzent(Teuerungszuschlag, 0, 0);
  InitText(Bezeichnung, 1003, 10);
  InitText(Anmerkung, 1257, 11);
  InitText(Anmerkung2, 0, 0);
  InitZahl(Laenge, 1092, 15, EH_M, 0.0, 0.0, 0);
  // The length starts as a proposal, so GetSumme computes it from the lines until the user enters
  // one.
  Laenge.m_nStatus = CWerte::STATUS_VORSCHLAG;
  for (int i = 0; i < 5; ++i) {
    InitProzent(Folgerabatt[i], 0, 0, 0.0, 100.0);
    InitProzent(FolgerabattBetrag[i], 0, 0);
  }
  InitZahl(LZProzent, 0, 0, EH_GELD, -999.0, 100.0, kMeldungRabatt);
  InitZahl(LZBetrag, 0, 0, EH_KEINE, 0.0, 0.0, 0);
  InitZahl(Gewicht, 0, 0, EH_KEINE, 0.0, 0.0, 0);
  InitText(Schachtinnenmass, 0, 0);
  InitText(Nebentext, 0, 0);
  InitText(Warengruppe, 0, 0);
}

CVelkAbschnitt::~CVelkAbschnitt() = default;

void CVelkAbschnitt::SetDokument(CVELKDoc* doc) {
  m_pDoc = doc;
  for (auto& a : Artikel) a->SetDokument(doc);
}

CVelkAbschnitt& CVelkAbschnitt::operator=(const CVelkAbschnitt& other) {
  KopiereWerte(other);
  return *this;
}

// Copies member by member, so a new member of the section has to be added here too. The lines and
// the document pointer are left out on purpose: KopiereArtikel copies lines, and the target stays
// in its own tender.
void CVelkAbschnitt::KopiereWerte(const CVelkAbschnitt& o) {
  if (this == &o) return;
  Nummer = o.Nummer;
  SysNr = o.SysNr;
  SysText = o.SysText;
  Durchm = o.Durchm;
  Preis = o.Preis;
  PreisMwst = o.PreisMwst;
  Brutto = o.Brutto;
  BruttoMwst = o.BruttoMwst;
  Listensumme = o.Listensumme;
  Rabatt = o.Rabatt;
  RabattMwst = o.RabattMwst;
  Teuerungszuschlag = o.Teuerungszuschlag;
  Bezeichnung = o.Bezeichnung;
  Anmerkung = o.Anmerkung;
  Anmerkung2 = o.Anmerkung2;
  Laenge = o.Laenge;
  for (int i = 0; i < 5; ++i) {
    Folgerabatt[i] = o.Folgerabatt[i];
    FolgerabattBetrag[i] = o.FolgerabattBetrag[i];
  }
  LZProzent = o.LZProzent;
  LZBetrag = o.LZBetrag;
  Gewicht = o.Gewicht;
  Schachtinnenmass = o.Schachtinnenmass;
  Nebentext = o.Nebentext;
  Warengruppe = o.Warengruppe;
  Alternativ = o.Alternativ;
  MitText = o.MitText;
  KurzText = o.KurzText;
  Art = o.Art;
  Merker6 = o.Merker6;
  Merker36 = o.Merker36;
  std::copy(std::begin(o.Merker37), std::end(o.Merker37), std::begin(Merker37));
  Merker41 = o.Merker41;
  Merker53 = o.Merker53;
  Merker83 = o.Merker83;
  TZModus = o.TZModus;
  Sortierung = o.Sortierung;
  MitMenge = o.MitMenge;
  HatSonder = o.HatSonder;
  HatRabatt = o.HatRabatt;
  ImArtikel = o.ImArtikel;
  Abzug = o.Abzug;
  AbzugMwst = o.AbzugMwst;
  ListeDM = o.ListeDM;
  ListeEUR = o.ListeEUR;
  AbzugDM = o.AbzugDM;
  AbzugEUR = o.AbzugEUR;
  NettoDM = o.NettoDM;
  NettoEUR = o.NettoEUR;
  TextKurz = o.TextKurz;
  TextLang = o.TextLang;
  Text45 = o.Text45;
}

// `quelle` has to be another section, since the loop would otherwise walk the list it is
// extending.
void CVelkAbschnitt::KopiereArtikel(const CVelkAbschnitt& quelle) {
  for (const auto& a : quelle.Artikel) {
    auto neu = NeueZeile();
    a->CopyTo(*neu);
    // Numbering goes on from the present count: the first copy added to three lines gets number 4.
    neu->LfdNr = static_cast<int>(Artikel.size()) + 1;
    Artikel.push_back(std::move(neu));
  }
}

// The section owns the line afterwards; the returned pointer is for access only. LfdNr is not set
// here and stays as the caller left it.
CVelkArtikel* CVelkAbschnitt::Anhaengen(std::unique_ptr<CVelkArtikel> artikel) {
  artikel->SetDokument(m_pDoc);
  Artikel.push_back(std::move(artikel));
  return Artikel.back().get();
}

// Rebuilds the sums from zero, so it can be repeated. Lines that are alternatives or have no
// quantity add nothing to the sums and are not recomputed, but still take part in the numbering.
void CVelkAbschnitt::GetSumme() {
  using velk::Geld;
  const CVELKDoc* doc = m_pDoc;
  const bool laengeVorschlag = Laenge.m_nStatus == CWerte::STATUS_VORSCHLAG;

  Gewicht.m_dWert = 0.0;
  MitMenge = 0;
  HatSonder = 0;
  Brutto.m_dWert = 0.0;
  BruttoMwst.m_dWert = 0.0;
  ListeDM = ListeEUR = 0.0;
  NettoDM = NettoEUR = AbzugDM = AbzugEUR = Geld();
  Abzug = AbzugMwst = Geld();
  Listensumme.m_dWert = 0.0;
  if (laengeVorschlag) Laenge.m_dWert = 0.0;
  // The amounts of the follow-up discounts are only cleared here; the document totals fill them,
  // so those have to run after this.
  for (CWDouble& b : FolgerabattBetrag) b.m_dWert = 0.0;

  if (Rabatt.m_dWert != 0.0 || Folgerabatt[0].m_dWert != 0.0) HatRabatt = 1;
  RabattMwst.m_dWert = Rabatt.m_dWert;

  const double d = doc ? doc->Projektrabatt.m_dWert : 0.0;
  // Position numbers are left alone only if the document has LvNrModus 1 and LvNrNeu 0; a free
  // section is numbered.
  const bool nummerieren = !(doc && doc->LvNrModus == 1 && doc->LvNrNeu == 0);
  int zaehler = 0;
  for (auto& platz : Artikel) {
    const CVelkArtikel& c = *std::as_const(platz);
    if (c.Sonderkennung == 1) HatSonder = 1;
    if (c.Menge.m_dWert != 0.0 || c.Textbaustein) MitMenge = 1;
    if (!c.Alternativ && c.Menge.m_dWert != 0.0) {
      CVelkArtikel& a = *platz;
      // A negative section discount and a negative project discount act as compounded supplements.
      double s = Rabatt.m_dWert <= 0.0 ? -Rabatt.m_dWert : 0.0;
      // With a section discount of -10 and a project discount of -5, s is 10 + 1.10 x 5 = 15.5,
      // the same as 1.10 x 1.05 = 1.155. A positive discount adds nothing here.
      if (d <= 0.0) s = s + (-1.0) * (s / 100.0 + 1.0) * d;
      a.AbschnittZuschlag = s;
      a.CalcPreise();
      const double q = a.Menge.m_dWert;
      Gewicht.m_dWert += a.Gewicht.m_dWert * q;
      // The gross sums add the unrounded line totals; the section's prices round them once.
      Brutto.m_dWert += a.GP.m_dWert;
      BruttoMwst.m_dWert += a.GPMwst.m_dWert;
      Listensumme.m_dWert += a.Listengesamt.m_dWert;
      if (laengeVorschlag) Laenge.m_dWert += a.Laenge.m_dWert * q;
      ListeDM += a.ListeDMNettoGesamt;
      ListeEUR += a.ListeEURNettoGesamt;
    }
    // A line without quantity gets the same number text in every section that shares it.
    if (nummerieren) (c.Menge.m_dWert == 0.0 ? platz.Gemeinsam() : platz.get())->SetPosNr(zaehler);
  }

  // A negative discount has already raised the line prices through AbschnittZuschlag, so the
  // deductions stay 0 and it is not counted twice. A positive one is rounded once on the sum: 3 %
  // of 99.99 is 2.9997, so Abzug is 3.00 and Preis 96.99.
  if (Rabatt.m_dWert >= 0.0) {
    Abzug = Geld::AusBetrag(Rabatt.m_dWert * Brutto.m_dWert / 100.0);
    AbzugMwst = Geld::AusBetrag(RabattMwst.m_dWert * BruttoMwst.m_dWert / 100.0);
    AbzugDM = Geld::AusBetrag(ListeDM * Rabatt.m_dWert / 100.0);
    AbzugEUR = Geld::AusBetrag(Rabatt.m_dWert * ListeEUR / 100.0);
  }
  velk::SetzeGeld(Preis, Geld::AusBetrag(Brutto.m_dWert - Abzug.Betrag()));
  velk::SetzeGeld(PreisMwst, Geld::AusBetrag(BruttoMwst.m_dWert - AbzugMwst.Betrag()));
  NettoDM = Geld::AusBetrag(ListeDM - AbzugDM.Betrag());
  NettoEUR = Geld::AusBetrag(ListeEUR - AbzugEUR.Betrag());
  if (laengeVorschlag) Laenge.m_dWert = RoundTo(Laenge.m_dWert, 100);
}

// Needs a current Preis, so GetSumme has to have run before. A section priced at 0 gives no ratio
// and stays unchanged.
void CVelkAbschnitt::Mischkal(double ziel) {
  const double aktuell = Preis.m_dWert;
  if (aktuell == 0.0) return;
  // Every line price passes through the same chain of supplements and discounts, which are
  // proportional up to cent rounding; scaling the unit prices scales the section price.
  const double faktor = ziel / aktuell;
  // Alternative lines with a quantity are scaled too, although they are not part of the section
  // price.
  for (auto& a : Artikel)
    if (std::as_const(a)->Menge.m_dWert != 0.0) velk::ArtikelSkalieren(*a, faktor);
  // The price is summed again from the rounded unit prices and can miss `ziel` by cents: three
  // pieces at 1.00 scaled towards 3.10 cost 1.03 each, 3.09 together, if no discount or supplement
  // applies.
  GetSumme();
}

// Applies to system sections (Art 0) only. It changes unit and list prices; the section's sums
// follow with the next GetSumme.
void CVelkAbschnitt::CalcTZ_EP(int modus) {
  if (Art != 0) return;
  TZModus = modus;
  const CVELKDoc* doc = m_pDoc;
  Teuerungszuschlag.m_dWert = doc ? doc->Teuerungszuschlag.m_dWert : 0.0;
  for (auto& up : Artikel) {
    const CVelkArtikel& c = *std::as_const(up);
    const int sys = c.SysNr.m_nWert;
    if (sys == 41 || sys == 55 || sys == 56) continue;
    // Catalogue articles carry "-" as the third character of their number (family code).
    const std::string& nr = c.ArtNr.m_strWert;
    if (nr.size() < 3 || nr[2] != '-') continue;
    CVelkArtikel& a = *up;
    // Starting from the catalogue price keeps repeated runs from compounding the surcharge, and
    // lets any mode other than 1 restore the catalogue price.
    const double basis = a.KatalogEUR;
    if (modus == 1)
      a.EP.m_dWert = RoundTo(basis * (1.0 + Teuerungszuschlag.m_dWert / 100.0) - 0.1, 1);
    else
      a.EP.m_dWert = basis;
    ListenpreisNachEP(a);
  }
}

void CVelkAbschnitt::DeleteArtList() { Artikel.clear(); }

void CVelkAbschnitt::LeereArtikelLoeschen() {
  // The remaining lines keep their LfdNr, so gaps can appear in the numbering.
  std::erase_if(Artikel, [](const velk::Zeilenplatz& a) {
    return a->ArtNr.m_strWert.empty() && a->Bezeichnung1.m_strWert.empty();
  });
}

std::string CVelkAbschnitt::GetHighestSort() const {
  std::string beste;
  // Text order puts "9" above "10", so keys follow their numeric order only if they have equal
  // length.
  for (const auto& a : Artikel)
    if (a->Sort.m_strWert > beste) beste = a->Sort.m_strWert;
  return beste;
}

void CVelkAbschnitt::AbschnBezInTab() {
  CVelkAnsicht* ansicht = m_pDoc ? m_pDoc->Ansicht() : nullptr;
  // Without a view or an active list there is no tab to write to.
  if (!ansicht || !m_pDoc->ListeAktiv) return;
  std::string text = Bezeichnung.m_strWert;
  if (text.empty()) text = FormatString(30375, {Nummer.m_nWert});
  // Sections count from 1 and tabs from 0.
  ansicht->TabText(Nummer.m_nWert - 1, text);
}

int CVelkAbschnitt::SetValue(int, const std::string&) { return 0; }

int CVelkAbschnitt::GetValue(int controlId, std::string& text) {
  switch (controlId) {
    case 1003: text = Bezeichnung.m_strWert; return 1;
    case 1005: Durchm.GetText(text); return 1;
    case 1006: Nummer.GetText(text); return 1;
    case 1013: text = SysText.m_strWert; return 1;
    case 1025: Rabatt.GetText(text); return 1;
    case 1026:
      // Strokes replace the price of an alternative section in the grid only; Preis keeps its
      // value.
      if (Alternativ == 1)
        text = "///////";
      else
        Preis.GetText(text);
      return 1;
    case 1087: text = velk::Ganzzahl(Alternativ); return 1;
    case 1088: text = velk::Ganzzahl(MitText); return 1;
    case 1092: Laenge.GetText(text); return 1;
    default: return 0;
  }
}

int CVelkAbschnitt::CompareItem(const CQUARNListeGrid* other) const {
  const auto* o = dynamic_cast<const CVelkAbschnitt*>(other);
  // A row of another type counts as equal.
  if (!o) return 0;
  return Nummer.m_nWert < o->Nummer.m_nWert ? -1 : (Nummer.m_nWert > o->Nummer.m_nWert ? 1 : 0);
}

void CVelkAbschnitt::fnGetVorschlag(CWerte* wert) {
  if (wert == &Laenge) {
    double summe = 0.0;
    for (const auto& a : Artikel) summe += a->Laenge.m_dWert * a->Menge.m_dWert;
    Laenge.m_dWert = summe;
    // Back to a proposal, so the next GetSumme computes the length again and replaces an earlier
    // user entry.
    Laenge.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  if (m_pDoc) m_pDoc->SetModifiedFlag();
}

int CVelkAbschnitt::fnWechselEingabe(CWerte* wert) {
  CVelkAnsicht* ansicht = m_pDoc ? m_pDoc->Ansicht() : nullptr;
  if (m_pDoc) m_pDoc->SetModifiedFlag();
  if (wert == &Rabatt || wert == &Teuerungszuschlag) {
    if (ansicht) ansicht->SummenAnzeigen();
    return 1;
  }
  if (wert == &Preis || wert == &Folgerabatt[0]) {
    // The sum before the discount that gives this price; a 100 % discount leaves no base.
    const double r = Rabatt.m_dWert;
    // A price of 180.00 with a 10 % discount gives 180 x 100 / 90 = 200.00. The entry does not
    // alter the lines, so the next GetSumme replaces both figures with sums of the lines.
    if (r != 100.0) Brutto.m_dWert = Preis.m_dWert * 100.0 / (100.0 - r);
    if (ansicht) ansicht->SummenAnzeigen();
    return 1;
  }
  if (wert == &Laenge) {
    // Marks the length as the user's own, which stops GetSumme from overwriting it.
    Laenge.m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  if (wert == &Bezeichnung) {
    AbschnBezInTab();
    return 0;
  }
  return 0;
}

const std::string& CVelkAbschnitt::fnGetTopic() const {
  static const std::string topic = "VelkAbschnitt";
  return topic;
}

int CVelkAbschnitt::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string m;
  int fehlerFlag = 0;
  // Only the section discount is checked, against the limits -999 and 100 from the constructor.
  // The text is collected locally because `meldung` may be null.
  Rabatt.CheckLimits(m, fehler, &fehlerFlag);
  if (meldung) *meldung = m;
  return fehlerFlag;
}

// The tender-wide totals and the mixed calculation of the whole tender.
#include <utility>

#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"
#include "tender/model/value_setup.h"

void CVELKDoc::BerechneSummen() {
  using velk::Geld;
  using velk::GeldAus;
  using velk::SetzeGeld;
  PreisMwstSumme = Geld();
  AbschnittRabatte = 0;
  GesSummeDM = GesSummeEUR = Geld();
  GesBruttoDM = 0.0;
  GesBruttoEUR = Geld();
  Betrag40a = Betrag40b = 0.0;
  GesNettoDM.m_dWert = GesNettoEUR.m_dWert = 0.0;
  RabattBetrag.m_dWert = 0.0;
  // Reset in every run: a successive discount that no longer applies must not leave its amount.
  FolgerabattBetrag.m_dWert = 0.0;
  Gesamtlaenge = 0.0;

  Geld preisSumme;
  ListensummeGesamt.m_dWert = 0.0;
  for (const auto& s : Abschnitte) {
    if (s->Rabatt.m_dWert != 0.0 || s->Folgerabatt[0].m_dWert != 0.0) AbschnittRabatte = 1;
    s->GetSumme();
    if (s->Alternativ == 1) continue;
    preisSumme += GeldAus(s->Preis);
    PreisMwstSumme += GeldAus(s->PreisMwst);
    Gesamtlaenge += s->Laenge.m_dWert;
    ListensummeGesamt.m_dWert += s->Listensumme.m_dWert;  // unrounded, as the sections' list sums
    GesSummeDM += s->NettoDM;
    GesSummeEUR += s->NettoEUR;
  }
  SetzeGeld(PreisSumme, preisSumme);

  if (InEuro())
    GesSummeDM = velk::DmAusEuro(GesSummeEUR);
  else
    GesSummeEUR = velk::EuroAusDm(GesSummeDM);

  const double d = Projektrabatt.m_dWert;
  const double f = Folgerabatt.m_dWert;
  const double v = MwstSatz.m_dWert;
  Geld netto = preisSumme, gesNettoDM = GesSummeDM, gesNettoEUR = GesSummeEUR;
  NettoNachRabatt2 = PreisMwstSumme;
  // A negative discount already acts on every line as a supplement.
  if (d > 0.0) {
    // The amounts shown are the amounts taken off (the same percentage of the same sum, rounded
    // once), so that net total and discounts always add up to the sum.
    SetzeGeld(RabattBetrag, preisSumme.Prozent(d));
    for (Geld* x : {&netto, &NettoNachRabatt2, &gesNettoDM, &gesNettoEUR}) *x = x->AbzueglichProzent(d);
    if (f != 0.0) {
      SetzeGeld(FolgerabattBetrag, netto.Prozent(f));
      for (Geld* x : {&netto, &NettoNachRabatt2, &gesNettoDM, &gesNettoEUR}) *x = x->AbzueglichProzent(f);
    }
  }
  SetzeGeld(GesNettoDM, gesNettoDM);
  SetzeGeld(GesNettoEUR, gesNettoEUR);

  MwstBetrag = netto.Mal(v / 100.0);
  NettoNachRabatt = netto.Betrag();
  SetzeGeld(GesPreis, netto);
  SetzeGeld(GesPreisBrutto, netto + MwstBetrag);
  ListensummeBrutto.m_dWert = ListensummeGesamt.m_dWert + v / 100.0 * ListensummeGesamt.m_dWert;
  GesBruttoDM = gesNettoDM.Betrag() + v / 100.0 * gesNettoDM.Betrag();
  // Here the exact rate, unlike every other conversion of the tender.
  GesBruttoEUR = Geld::AusBetrag(GesBruttoDM / 1.95583);

  if (m_pApp && m_pApp->m_pDoc == this) m_pApp->Ansicht().FelderZeigen();
}

void CVELKDoc::Mischkal(double ziel) {
  const double netto = NettoNachRabatt;
  if (netto == 0.0) return;
  // Every line passes through the same chain of supplements and discounts, and the project
  // discounts act on the sum: all proportional up to cent rounding, so scaling every priced unit
  // price by one factor scales the net total to the target.
  const double faktor = ziel / netto;
  for (const auto& s : Abschnitte) {
    for (auto& a : s->Artikel)
      if (std::as_const(a)->Menge.m_dWert != 0.0) velk::ArtikelSkalieren(*a, faktor);
    s->GetSumme();
  }
  BerechneSummen();
}

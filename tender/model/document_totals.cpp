// The tender-wide totals and the mixed calculation of the whole tender.
#include "tender/model/application.h"
#include "tender/model/currency.h"
#include "tender/model/money.h"
#include "tender/model/tender_document.h"

using velk::AufCent;

void CVELKDoc::BerechneSummen() {
  NettoNachRabatt = 0.0;
  NettoNachRabatt2 = 0.0;
  PreisSumme.m_dWert = 0.0;
  PreisMwstSumme = 0.0;
  AbschnittRabatte = 0;
  GesSummeDM = GesSummeEUR = 0.0;
  GesBruttoDM = GesBruttoEUR = 0.0;
  Betrag40a = Betrag40b = 0.0;
  ListensummeGesamt.m_dWert = 0.0;
  GesNettoDM.m_dWert = GesNettoEUR.m_dWert = 0.0;
  RabattBetrag.m_dWert = 0.0;
  // Reset in every run: a successive discount that no longer applies must not leave its amount.
  FolgerabattBetrag.m_dWert = 0.0;
  Gesamtlaenge = 0.0;

  for (const auto& s : Abschnitte) {
    if (s->Rabatt.m_dWert != 0.0 || s->Folgerabatt[0].m_dWert != 0.0) AbschnittRabatte = 1;
    s->GetSumme();
    if (s->Alternativ == 1) continue;
    PreisSumme.m_dWert += s->Preis.m_dWert;
    PreisMwstSumme += s->PreisMwst.m_dWert;
    Gesamtlaenge += s->Laenge.m_dWert;
    ListensummeGesamt.m_dWert += s->Listensumme.m_dWert;
    ListensummeBrutto.m_dWert = ListensummeGesamt.m_dWert;
    GesSummeDM += s->NettoDM;
    GesSummeEUR += s->NettoEUR;
  }

  if (InEuro())
    GesSummeDM = velk::DmAusEuro(GesSummeEUR);
  else
    GesSummeEUR = velk::EuroAusDm(GesSummeDM);

  const double d = Projektrabatt.m_dWert;
  const double f = Folgerabatt.m_dWert;
  const double v = MwstSatz.m_dWert;
  if (d > 0.0) {
    NettoNachRabatt = PreisSumme.m_dWert - AufCent(d * PreisSumme.m_dWert / 100.0);
    NettoNachRabatt2 = PreisMwstSumme - AufCent(PreisMwstSumme * d / 100.0);
    RabattBetrag.m_dWert = AufCent(d / 100.0 * PreisSumme.m_dWert);
    GesNettoDM.m_dWert = GesSummeDM - AufCent(d * GesSummeDM / 100.0);
    GesNettoEUR.m_dWert = GesSummeEUR - AufCent(GesSummeEUR * d / 100.0);
    if (f != 0.0) {
      FolgerabattBetrag.m_dWert = AufCent(f / 100.0 * NettoNachRabatt);
      for (double* x : {&NettoNachRabatt, &NettoNachRabatt2, &GesNettoDM.m_dWert, &GesNettoEUR.m_dWert})
        *x -= AufCent(f * *x / 100.0);
    }
  } else {
    // A negative discount already acts on every line as a supplement.
    NettoNachRabatt = PreisSumme.m_dWert;
    NettoNachRabatt2 = PreisMwstSumme;
    GesNettoDM.m_dWert = GesSummeDM;
    GesNettoEUR.m_dWert = GesSummeEUR;
  }

  MwstBetrag = AufCent(v / 100.0 * NettoNachRabatt);
  GesPreisBrutto.m_dWert = MwstBetrag + NettoNachRabatt;
  GesPreis.m_dWert = NettoNachRabatt;
  ListensummeBrutto.m_dWert = ListensummeGesamt.m_dWert + v / 100.0 * ListensummeGesamt.m_dWert;
  GesBruttoDM = GesNettoDM.m_dWert + v / 100.0 * GesNettoDM.m_dWert;
  // Here the exact rate, unlike every other conversion of the tender.
  GesBruttoEUR = AufCent(GesBruttoDM / 1.95583);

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
    for (const auto& a : s->Artikel)
      if (a->Menge.m_dWert != 0.0) velk::ArtikelSkalieren(*a, faktor);
    s->GetSumme();
  }
  BerechneSummen();
}

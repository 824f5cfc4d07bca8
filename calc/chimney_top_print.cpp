// The chimney top in the print pass: the insulation block, the function report of a multiple
// occupancy and the navigator item of the additional insulation.
#include <algorithm>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "calc/print_context.h"
#include "foundation/strings.h"
#include "platform/text/text.h"

namespace {

constexpr int kDqNormTeil2 = 72;  // document query 72: non-zero = the report names no standard part
constexpr int kDqSauger = 50;     // document query 50: a flue-gas fan secures the function

// The stage tables in the order of m_nStufenIndex and their titles.
constexpr int kStufeTitel[] = {10077, 10078, 10318, 10319, 10077, 10078};

std::string Text(int id) { return LoadString(static_cast<unsigned>(id)); }

std::string JaNein(bool ja) { return LoadString(ja ? 252 : 253); }

}  // namespace

// The side inlet and the predecessor chain print first, so their output stands before the
// insulation block of this module. A null kontext still passes through the chain but prints
// nothing here.
void CSKopf::DruckeAlle(CDruckKontext* kontext, int a, int b) {
  if (m_pNebenEingang != nullptr) m_pNebenEingang->DruckeAlle(kontext, a, b);
  if (m_pVorgaenger != nullptr) m_pVorgaenger->DruckeAlle(kontext, a, b);
  if (kontext != nullptr) DruckeDaemmung(kontext->Zeile(), kontext->Zeilen());
}

// The report appears only if the document query for multiple occupancy answers non-zero; both
// integers are ignored.
void CSKopf::Drucken(CDruckKontext* kontext, int, int) {
  if (kontext == nullptr || QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 0) return;
  DruckeFunktionsnachweis(kontext->Zeile(), kontext->Zeilen());
}

void CSKopf::FuelleNavigator(NavigatorItem eltern) { FuelleNavigator(eltern, false); }

// A parent that already has children gets no entry. The overload with one argument passes false
// and therefore adds the entry unconditionally.
void CSKopf::FuelleNavigator(NavigatorItem eltern, bool elternHatKinder) {
  if (elternHatKinder) return;
  FuegeNavigatorEintragHinzu(eltern, LoadString(10350), m_nEingabeStatus, this);
}

// Prints one stage table and reports on two channels: gesamt drops to 0 for a missed reserve as
// well as for an invalid entry and is not raised again here, while the return value drops to 0 for
// an invalid entry alone. This lets the caller tell "not fulfilled" from "not calculated".
int CSKopf::DruckeStufe(int& zeile, CObjektArray& liste, const CErgebnisMatrix& stufe, int titelId, int& gesamt,
                        bool druckZeilen, bool maxZug) {
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  const CAufBauE* a = Aufbau();
  const bool ueber = a != nullptr && a->m_Betriebsart.m_nWert != 0;
  int ergebnis = 1;
  w.Texte(" ", {Text(titelId)}, {}, CAusgabeZeile::LEVEL_MODUL);
  for (int i = 0; i < stufe.Zeilen(); ++i) {
    // The smaller of appliance count and matrix width keeps Eintrag(i, j) inside the matrix. The
    // first row without appliances ends the whole table.
    const int n = std::min(a != nullptr ? a->GetWaermeerzeuger(i) : stufe.Spalten(), stufe.Spalten());
    if (n <= 0) break;
    for (int j = 0; j < n; ++j) {
      const CErgebnisEintrag& e = stufe.Eintrag(i, j);
      // A negative mass flow marks an entry to leave out: it is not printed and does not affect
      // the verdict.
      if (e.m < 0) continue;
      const std::string label = LoadString(10216) + plat::Format(" %d.%d", i + 1, j + 1);
      // Converts kg/s to g/s: with mtat = 0.0125 and m = 0.0100 the row shows 12.5, 10 and a
      // reserve of 2.5.
      const double d = (e.mtat - e.m) * 1000.0;
      if (e.Gueltig) {
        w.Texte(label, {KurzText(e.mtat * 1000.0), KurzText(e.m * 1000.0), KurzText(d), JaNein(IstReserveErfuellt(d))},
                "g/s");
        if (!IstReserveErfuellt(d)) gesamt = 0;
      } else {
        w.Texte(label, {"-", KurzText(e.m * 1000.0), "-", "*"}, "g/s");
        gesamt = 0;
        ergebnis = 0;
      }
      if (!druckZeilen) continue;
      // In all three variants the third figure is the first minus the second. For the maximum
      // draught under negative pressure, PzeMax = 30 and Pz = 22 give a reserve of 8 Pa; under
      // positive pressure the first two figures change sign and order, yet the reserve stays
      // PzeMax - Pz.
      double s2 = e.Pz, s3 = e.PB, s4 = e.Pz - e.PB;
      if (maxZug && ueber) {
        s2 = -e.Pz;
        s3 = -e.PzeMax;
        s4 = e.PzeMax - e.Pz;
      } else if (maxZug) {
        s2 = e.PzeMax;
        s3 = e.Pz;
        s4 = e.PzeMax - e.Pz;
      }
      if (e.Gueltig) {
        w.Texte({}, {KurzText(s2), KurzText(s3), KurzText(s4), JaNein(IstReserveErfuellt(s4))}, "Pa");
        if (!IstReserveErfuellt(s4)) gesamt = 0;
      } else {
        w.Texte({}, {"-", "-", "-", "*"}, "Pa");
        gesamt = 0;
        ergebnis = 0;
      }
    }
  }
  return ergebnis;
}

void CSKopf::DruckeFunktionsnachweis(int& zeile, CObjektArray& liste) {
  if (!m_pErgebnisMF) return;
  const CErgebnis_MF& mf = *m_pErgebnisMF;
  const CAufBauE* a = Aufbau();
  // Without a structure the report assumes negative pressure, matching DruckeStufe, where a null
  // structure also means no positive pressure.
  const bool unterdruck = a == nullptr || a->m_Betriebsart.m_nWert == 0;
  int druckOK = 1, tempOK = 1, alleBerechnet = 1;
  ++zeile;
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);

  w.Zeile(CAusgabeZeile::LEVEL_WERT, Text(10021));
  w.Texte(Text(10033), {Text(10315), Text(10316), Text(10317), Text(10037)});
  if (unterdruck) w.Texte(Text(10320), {Text(10321), Text(10322), Text(10323)});
  // A negative stage index leaves the table out. Pressure rows are requested only under negative
  // pressure, and the &= keeps a single uncalculated stage visible to the end.
  for (int k = 0; k < 4; ++k)
    if (m_nStufenIndex[k] >= 0)
      alleBerechnet &= DruckeStufe(zeile, liste, mf.Stufe[k], kStufeTitel[k], druckOK, unterdruck, false);
  // These two stages reuse the titles of the first two, so the headings printed before each table
  // are what tells them apart.
  for (int k = 4; k < 6; ++k) {
    if (m_nStufenIndex[k] < 0) continue;
    w.Texte(Text(unterdruck ? 10935 : 10936), {Text(10315), Text(10316), Text(10317)});
    w.Texte({}, {Text(unterdruck ? 10937 : 10938), Text(unterdruck ? 10939 : 10940)});
    alleBerechnet &= DruckeStufe(zeile, liste, mf.Stufe[k], kStufeTitel[k], druckOK, true, true);
  }

  // Temperature table: the rows of the occupancies, the sections above them and the attachment.
  const int belegungen = a != nullptr ? a->GetBelegungen() : mf.GetBelegungen();
  // One value of -999 among the occupancy rows sets tempOK to 2, "not calculated", which
  // suppresses the entire temperature table.
  const int zeilen = mf.GetAbschnittAnzahl();
  for (int r = 0; r < std::min(belegungen, zeilen); ++r)
    if (mf.Abschnitte[static_cast<std::size_t>(r)].Tiob == -999.0) tempOK = 2;
  if (tempOK != 2) {
    int n = belegungen;
    if (a != nullptr) n += a->m_AbsSchorn.m_nWert + (a->m_Aufsatz.m_nWert != 0 ? 1 : 0);
    // Limits the rows to those present: 3 occupancies, 1 section above and an attachment ask for
    // 5, but with 4 stored sections 4 are printed.
    n = std::clamp(n, 0, zeilen);
    w.Texte(Text(10034), {Text(10324), Text(10325), Text(10326)});
    for (int r = 0; r < n; ++r) {
      const CErgebnisAbschnitt& s = mf.Abschnitte[static_cast<std::size_t>(r)];
      const double d = s.Tiob - s.Tg;
      if (!IstReserveErfuellt(d)) tempOK = 0;
      w.Texte(FormatString(10327, {r + 1}),
              {KurzText(s.Tiob), KurzText(s.Tg), KurzText(d), JaNein(IstReserveErfuellt(d))}, "°C");
    }
  }

  w.Zeile(CAusgabeZeile::LEVEL_WERT, " ");
  w.Texte(" ", {Text(10271)}, {}, CAusgabeZeile::LEVEL_MODUL);
  w.Texte(Text(10033), {JaNein(druckOK != 0)}, Text(10037));
  w.Texte(Text(10034), {tempOK == 2 ? Text(10301) : JaNein(tempOK != 0)}, Text(10037));
  w.Zeile(CAusgabeZeile::LEVEL_WERT);
  // The tempOK value 2 is non-zero, so without temperatures druckOK alone decides.
  const bool erfuellt = druckOK != 0 && tempOK != 0;
  // An empty structure gets its own text ahead of both pairs of verdicts, whatever the reserves
  // say.
  int urteil = 0;
  if (a != nullptr && a->IsLeer())
    urteil = 10970;
  else if (QueryDocumentFact(kDqNormTeil2) != 0)
    urteil = erfuellt ? 10831 : 10832;
  else
    urteil = erfuellt ? 10272 : 10273;
  w.Zeile(CAusgabeZeile::LEVEL_BEMERKUNG, Text(urteil));
  if (QueryDocumentFact(kDqSauger) != 0) w.Zeile(CAusgabeZeile::LEVEL_BEMERKUNG, Text(10556));
  if (alleBerechnet == 0) {
    w.Zeile(CAusgabeZeile::LEVEL_WERT);
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, Text(10420));
  }
  w.Zeile(CAusgabeZeile::LEVEL_WERT);
}

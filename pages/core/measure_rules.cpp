/*
 * Links the toggles of the measure catalogues to the optimiser's measure arrays and carries an
 * accepted choice into the document. The tables give each toggle the index of its measure, while
 * CDruckAuswahl holds four values of one heat generator outside the matrices. On accept,
 * UebernimmMassnahmen compares a working copy with the document's measures, takes it over, applies
 * it and names the command to run next. Schreibe has to run on that copy first, otherwise the last
 * edits in werte are missing from the comparison.
 */
#include "pages/core/measure_rules.h"

#include <algorithm>

#include "document/calc_document.h"
#include "document/commands.h"
#include "pages/core/occupancy_sketch_drawing.h"
#include "platform/profile/profile.h"

namespace pages {

namespace {
namespace rep = plat::report;
}  // namespace

// The picture name does not identify a toggle: "SANA_" stands twice, as 1483 for SANA_DRUCK and as
// 1494 for SANA_TEMP, so a lookup needs the control id or the measure index.
const std::vector<CMassnahmeKnopf>& MassnahmenEinzel() {
  static const std::vector<CMassnahmeKnopf> knoepfe = {
      {1482, "OPTIM_", "Querschnitt optimieren", COpti_E::OPTIM},
      {1483, "SANA_", "Sanierung durchführen", COpti_E::SANA_DRUCK},
      {1484, "EINTRITT_", "Gestaltung Eintritt", COpti_E::EINTRITT},
      {1485, "ZULUFT_", "Zuluft", COpti_E::ZULUFT},
      {1496, "SAUGER_", "Rauchsauger", COpti_E::SAUGER},
      {1486, "SCHORNFUA_", "Feuchte Betriebsweise", COpti_E::SCHORNFUA},
      {1488, "VERBISO_", "Isolierung Verbindungsstück", COpti_E::VERBISO},
      {1487, "KALTFREI_", "Isolierung Kaltbereich und Freien", COpti_E::KALTFREI},
      {1489, "BAUWECH_", "Andere Bauart Schornstein / Isolierung Einsatzrohr", COpti_E::BAUWECH},
      {1490, "NEBVOR_", "Einbau Nebenluftvorrichtung", COpti_E::NEBVOR},
      {1491, "KOND_", "Berücksichtigung der Kondensationswärme", COpti_E::KOND},
      {1494, "SANA_", "Sanierung durchführen", COpti_E::SANA_TEMP},
  };
  return knoepfe;
}

// A control id is unique only within its page: 1489 leads to D_BAUWECH on the pressure page and to
// T_BAUWECH on the temperature page. Use an entry's index only with the array MassnahmenFeld gives
// for the same page.
const std::vector<CMassnahmeKnopf>& MassnahmenMehrfach(MsnSeite seite) {
  static const std::vector<CMassnahmeKnopf> druck = {
      {1482, "OPTIM_", "Querschnitt optimieren", COpti_M::D_OPTIM},
      {1483, "SANA_", "Sanierung durchführen", COpti_M::D_SANA},
      {1489, "BAUWECH_", "Andere Bauart Schornstein / Isolierung Einsatzrohr", COpti_M::D_BAUWECH},
      {1490, "AUFS_", "Aufsatz", COpti_M::D_AUFS},
      {1491, "SAUGER_", "Rauchsauger", COpti_M::D_SAUGER},
  };
  static const std::vector<CMassnahmeKnopf> temperatur = {
      {1486, "SCHORNFUA_", "Feuchte Betriebsweise", COpti_M::T_SCHORNFUA},
      {1488, "VERBISO_", "Isolierung Verbindungsstück", COpti_M::T_VERBISO},
      {1487, "KALTFREI_", "Isolierung Kaltbereich und Freien", COpti_M::T_KALTFREI},
      {1489, "BAUWECH_", "Andere Bauart Schornstein / Isolierung Einsatzrohr", COpti_M::T_BAUWECH},
      {1494, "SANA_", "Sanierung durchführen", COpti_M::T_SANA},
  };
  static const std::vector<CMassnahmeKnopf> geschwindigkeit = {
      {1492, "OPTIM_", "Querschnitt optimieren", COpti_M::W_OPTIM},
      {1493, "SANA_", "Sanierung durchführen", COpti_M::W_SANA},
      {1491, "SAUGER_", "Rauchsauger", COpti_M::W_SAUGER},
  };
  switch (seite) {
    case MsnSeite::Druck: return druck;
    case MsnSeite::Temperatur: return temperatur;
    // A value added to MsnSeite would also end here and get the velocity toggles.
    default: return geschwindigkeit;
  }
}

// These toggles share the pressure page with its general ones, so their ids must stay distinct
// from that table's.
const std::vector<CMassnahmeKnopf>& MassnahmenJeFeuerstaette() {
  static const std::vector<CMassnahmeKnopf> knoepfe = {
      {1494, "AKLAP_", "Abgasklappe", 0},
      {1488, "VERBISO_", "Isolierung Verbindungsstück", 1},
      {1492, "VQUERAN_", "Querschnittsanpassung Verbindungsstück", 2},
      {1493, "VHOEH_", "wirksame Höhe Verbindungsstück", 3},
  };
  return knoepfe;
}

std::int32_t* MassnahmenFeld(COpti_M& opti, MsnSeite seite) {
  switch (seite) {
    case MsnSeite::Druck: return opti.m_nDruck;
    case MsnSeite::Temperatur: return opti.m_nTemp;
    default: return opti.m_nGeschw;
  }
}

bool NichtsAngeboten(const COpti_M& opti, MsnSeite seite) {
  // Repeats the choice of MassnahmenFeld, which needs a non-const COpti_M; the two must stay
  // alike.
  const std::int32_t* feld = seite == MsnSeite::Druck        ? opti.m_nDruck
                             : seite == MsnSeite::Temperatur ? opti.m_nTemp
                                                             : opti.m_nGeschw;
  for (const CMassnahmeKnopf& k : MassnahmenMehrfach(seite))
    if (feld[k.massnahme] != COpti::NICHT) return false;
  // Measures per heat generator exist only on the pressure page, so the other pages are decided by
  // their general toggles alone.
  if (seite != MsnSeite::Druck) return true;
  // One offered cell of one heat generator is enough, whichever is selected; a matrix without
  // cells offers nothing.
  for (const COptiMatrix* m : {&opti.m_Aklap, &opti.m_Verbiso, &opti.m_Vqueran, &opti.m_Vhoeh})
    for (int i = 0; i < m->Zeilen(); ++i)
      for (int j = 0; j < m->Spalten(); ++j)
        if (m->Get(i, j) != COpti::NICHT) return false;
  return true;
}

// Keeps a reference, so `opti` must outlive this object; the selection starts at heat generator
// 1.1.
CDruckAuswahl::CDruckAuswahl(COpti_M& opti) : m_Opti(opti) { Lies(); }

void CDruckAuswahl::Lies() {
  // The selection counts from 1 and the matrices from 0: heat generator 2.3 is read at (1, 2).
  const int i = m_nBelegung - 1, j = m_nPlatz - 1;
  werte[0] = m_Opti.m_Aklap.Get(i, j);
  werte[1] = m_Opti.m_Verbiso.Get(i, j);
  werte[2] = m_Opti.m_Vqueran.Get(i, j);
  werte[3] = m_Opti.m_Vhoeh.Get(i, j);
}

void CDruckAuswahl::Schreibe() {
  const int i = m_nBelegung - 1, j = m_nPlatz - 1;
  // The order must match Lies and the indices in MassnahmenJeFeuerstaette, or a value would land
  // in another measure's matrix.
  m_Opti.m_Aklap.Set(i, j, werte[0]);
  m_Opti.m_Verbiso.Set(i, j, werte[1]);
  m_Opti.m_Vqueran.Set(i, j, werte[2]);
  m_Opti.m_Vhoeh.Set(i, j, werte[3]);
}

void CDruckAuswahl::Waehle(int belegung, int platz) {
  // Has to come before the selection changes: going from 1.1 to 2.3 stores the values at (0, 0)
  // and then reads (1, 2). The other way round, 2.3 would receive the values of 1.1.
  Schreibe();
  m_nBelegung = belegung;
  m_nPlatz = platz;
  Lies();
}

CSkizzenRechteck DrawMassnahmeSkizze(CAufBauE& aufbau, rep::Canvas& canvas, int breite, int hoehe, int belegung,
                                     int platz) {
  // Comes first because it refills the rectangles that GetElementRect looks up, and because the
  // highlight lies on top of the sketch.
  DrawOccupancySketch(aufbau, canvas, breite, hoehe, kSkizzeFeuerstaetten);
  CSkizzenRechteck r;
  if (!aufbau.GetElementRect(belegung, platz, r)) return CSkizzenRechteck();
  const rep::Rect flaeche{static_cast<double>(r.m_nLinks), static_cast<double>(r.m_nOben),
                          static_cast<double>(r.m_nRechts), static_cast<double>(r.m_nUnten)};
  canvas.Save();
  canvas.SetPen(rep::Pen{rep::Colour{0, 0, 0, 255}, 1, rep::LineStyle::None});
  canvas.SetBrush(rep::Brush{rep::Colour{255, 0, 0, 255}, false, rep::Hatch::None});
  canvas.DrawRectangle(flaeche);
  // A second pass over the same area, since a brush carries one colour: red below, the black hatch
  // above.
  canvas.SetBrush(rep::Brush{rep::Colour{0, 0, 0, 255}, false, rep::Hatch::DiagCross});
  canvas.DrawRectangle(flaeche);
  canvas.Restore();
  return r;
}

namespace {

void Uebernommen(CZenthorDoc& doc) {
  doc.m_bBerechnet = 0;
  doc.SetBerechnet(0);
  // The measures changed the installation: closing must ask before they are lost.
  doc.SetModifiedFlag(true);
}

}  // namespace

int UebernimmMassnahmen(CZenthorDoc& doc, const COpti_E& kopie) {
  // Without measures in the document or without a change nothing is touched, so an existing
  // calculation stays valid.
  if (!doc.m_pOptiE || *doc.m_pOptiE == kopie) return 0;
  *doc.m_pOptiE = kopie;
  doc.m_pOptiE->Anwenden();
  Uebernommen(doc);
  // This only switches the setting on; accepting without KOND leaves the stored value as it is.
  if (kopie.m_nMassnahme[COpti_E::KOND] == COpti::GEWAEHLT) plat::WriteProfileInt("Kondensation", "Kondensat", 1);
  // Decided from the copy, so it does not depend on what Anwenden leaves in the document's object.
  return kopie.m_nMassnahme[COpti_E::OPTIM] == COpti::GEWAEHLT ? qkcmd::ID_OPTIMIEREN : qkcmd::ID_BERECHNEN;
}

int UebernimmMassnahmen(CZenthorDoc& doc, const COpti_M& kopie) {
  if (!doc.m_pOptiM || *doc.m_pOptiM == kopie) return 0;
  *doc.m_pOptiM = kopie;
  doc.m_pOptiM->Anwenden();
  Uebernommen(doc);
  // The cross-section can be optimised from the pressure or the velocity page, and either choice
  // is enough; the temperature page has no such toggle.
  const bool optimieren =
      kopie.m_nDruck[COpti_M::D_OPTIM] == COpti::GEWAEHLT || kopie.m_nGeschw[COpti_M::W_OPTIM] == COpti::GEWAEHLT;
  return optimieren ? qkcmd::ID_OPTIMIEREN : qkcmd::ID_BERECHNEN;
}

}  // namespace pages

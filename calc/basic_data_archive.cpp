// The basic data's record in the calculation document, and the record-level operations the
// document needs (compare, proposals, project height).
#include <cmath>

#include "calc/basic_data.h"
#include "calc/document_query.h"
#include "platform/archive/archive.h"

namespace {

// The per-set values in file order (set 0, 1, 2 in turn).
template <class F>
void JederSatzwert(CGrunddaten& g, int s, F f) {
  for (CWDouble* v :
       {&g.m_Tuo[s], &g.m_Tuo_f[s], &g.m_Tul[s], &g.m_Tul_f[s], &g.m_Tuu[s], &g.m_Tuu_f[s], &g.m_Tuh[s], &g.m_Tub[s]})
    f(*v);
}

}  // namespace

void CGrunddaten::Serialize(plat::Archive& ar) {
  m_Luftdruck[0].Serialize(ar);
  m_Tl.Serialize(ar);
  m_Tl_neb.Serialize(ar);
  if (ar.IsLoading() && !DokumentVersionAb(ar, 55)) {
    // Old layout: one set of single values; the other per-set values come from the presets.
    m_Tuo[0].Serialize(ar);
    m_Se.Serialize(ar);
    m_Sh.Serialize(ar);
    m_R.Serialize(ar);
    CWDouble reserve;
    reserve.Serialize(ar);
    m_GeoH.Serialize(ar);
    m_Tul[0].Serialize(ar);
    m_Tuu[0].Serialize(ar);
    m_Tuh[0].Serialize(ar);
    m_Tub[0].Serialize(ar);
    for (int s = 0; s < 3; ++s) {
      JederSatzwert(*this, s, [&](CWDouble& v) {
        const bool ausDatei =
            s == 0 && (&v == &m_Tuo[0] || &v == &m_Tul[0] || &v == &m_Tuu[0] || &v == &m_Tuh[0] || &v == &m_Tub[0]);
        if (!ausDatei) v.m_nStatus = CWerte::STATUS_VORSCHLAG;
      });
    }
    SelectFall(0);
    SelectFall(2);
    SelectFall(3);
  } else {
    m_Se.Serialize(ar);
    m_Sh.Serialize(ar);
    m_R.Serialize(ar);
    // A spare number of the record layout; written as a fresh value, dropped when read.
    CWDouble reserve;
    reserve.m_nStatus = CWerte::STATUS_BENUTZER;
    reserve.Serialize(ar);
    m_GeoH.Serialize(ar);
    for (int s = 0; s < 3; ++s) JederSatzwert(*this, s, [&](CWDouble& v) { v.Serialize(ar); });
  }
  m_Luftdichte[0].Serialize(ar);
  m_Luftdichte[1].Serialize(ar);
  if (ar.IsStoring()) {
    ar << m_nEingabeStatus;
  } else {
    ar >> m_nEingabeStatus;
  }
  if (DokumentVersionAb(ar, 105)) {
    m_TZugMax.Serialize(ar);
    m_Luftdichte[2].Serialize(ar);
  }
  if (DokumentVersionAb(ar, 108)) {
    if (ar.IsStoring()) {
      ar << m_dAktTemp << m_dAktDichte << m_dAktDruck;
    } else {
      ar >> m_dAktTemp >> m_dAktDichte >> m_dAktDruck;
    }
  }
  if (ar.IsLoading()) {
    // Files written before the inputs had units hold display unit 0: they show in the internal
    // unit, so the report never prints a value without its unit.
    auto einheit = [](CWDouble& v) {
      if (v.m_nEinheit == 0) v.m_nEinheit = v.m_nEinheitIntern;
    };
    for (CWDouble* v : {&m_GeoH, &m_Tl, &m_Tl_neb}) einheit(*v);
    for (int s = 0; s < 3; ++s) JederSatzwert(*this, s, einheit);
  }
}

bool CGrunddaten::operator==(const CGrunddaten& o) const {
  auto gleich = [](const CWDouble& a, const CWDouble& b) {
    return a.m_dWert == b.m_dWert && a.m_nStatus == b.m_nStatus;
  };
  for (int i = 0; i < 3; ++i) {
    if (!gleich(m_Luftdichte[i], o.m_Luftdichte[i]) || !gleich(m_Tuo[i], o.m_Tuo[i]) ||
        !gleich(m_Tuo_f[i], o.m_Tuo_f[i]) || !gleich(m_Tul[i], o.m_Tul[i]) || !gleich(m_Tul_f[i], o.m_Tul_f[i]) ||
        !gleich(m_Tuu[i], o.m_Tuu[i]) || !gleich(m_Tuu_f[i], o.m_Tuu_f[i]) || !gleich(m_Tuh[i], o.m_Tuh[i]) ||
        !gleich(m_Tub[i], o.m_Tub[i]))
      return false;
  }
  return gleich(m_Luftdruck[0], o.m_Luftdruck[0]) && gleich(m_Tl, o.m_Tl) && gleich(m_Tl_neb, o.m_Tl_neb) &&
         gleich(m_TZugMax, o.m_TZugMax) && gleich(m_Se, o.m_Se) && gleich(m_Sh, o.m_Sh) && gleich(m_R, o.m_R) &&
         gleich(m_GeoH, o.m_GeoH) && m_nEingabeStatus == o.m_nEingabeStatus;
}

void CGrunddaten::SetzeVorschlaege() {
  for (CWDouble* v : {&m_Tl, &m_Tl_neb, &m_Se, &m_Sh}) v->m_nStatus = CWerte::STATUS_VORSCHLAG;
  for (int s = 0; s < 3; ++s) JederSatzwert(*this, s, [](CWDouble& v) { v.m_nStatus = CWerte::STATUS_VORSCHLAG; });
  m_Se.m_dWert = m_dVorschlagSe;
  m_Sh.m_dWert = m_dVorschlagSh;
  SelectFall(0);
  SelectFall(2);
  SelectFall(3);
}

void CGrunddaten::UebernehmeProjektHoehe(double hoeheStandort, double hoeheEmpfaenger) {
  if (m_GeoH.m_nStatus == CWerte::STATUS_BENUTZER && m_nEingabeStatus == 1) return;
  if (std::isfinite(hoeheStandort) && hoeheStandort > -99.0) {
    m_dVorschlagHoehe = hoeheStandort;
    m_GeoH.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (std::isfinite(hoeheEmpfaenger) && hoeheEmpfaenger > -99.0) {
    m_dVorschlagHoehe = hoeheEmpfaenger;
    m_GeoH.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  if (m_GeoH.m_nStatus == CWerte::STATUS_VORSCHLAG) m_GeoH.m_dWert = m_dVorschlagHoehe;
}

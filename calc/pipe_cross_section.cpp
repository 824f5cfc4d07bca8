// Standard cross-sections of the section's manufacturer system, and the fallback on the lists of
// standard inner dimensions.
#include <cmath>

#include "calc/cross_sections.h"
#include "calc/pipe.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "platform/text/text.h"

namespace {

// Process-wide: the system number of the last lookup.
long g_nLetztesSystem = 0;

// First dimension of the key: the diameter for round, the first side otherwise.
double ErsteWeite(int form, double d, double b1) { return form == QFORM_RUND ? d : b1; }
// Round and square sections have no second dimension; the key then carries 0 whatever is left over
// in b2.
double ZweiteWeite(int form, double b2) { return (form == QFORM_RECHTECK || form == QFORM_OVAL) ? b2 : 0.0; }

// Position in `zeilen` of the first row that fits the dimensions, or the end.
std::size_t ErstePassende(const std::vector<CQuerschnittZeile>& zeilen, int form, double d, double b1, double b2) {
  // The first hit wins, so it is the smallest fitting size only if the rows are in ascending
  // order.
  for (std::size_t i = 0; i < zeilen.size(); ++i) {
    const CQuerschnittZeile& z = zeilen[i];
    // Rectangular and oval rows may be turned: a request of 0.25 by 0.15 fits a row of 0.20 by
    // 0.30, because 0.30 covers 0.25 and 0.20 covers 0.15.
    bool passt;
    if (form == QFORM_RUND)
      passt = z.weite1 >= d;
    else if (form == QFORM_QUADRAT)
      passt = z.weite1 >= b1;
    else
      passt = (z.weite1 >= b1 && z.weite2 >= b2) || (z.weite2 >= b1 && z.weite1 >= b2);
    if (passt) return i;
  }
  return zeilen.size();
}

// Steps one row down (richtung 1) or up (0); other directions stay.
std::size_t Schritt(std::size_t pos, std::size_t anzahl, int richtung, bool mitMassen) {
  // Needs at least one row, since anzahl - 1 would wrap around at zero; the callers handle an
  // empty list first. A position past the end, meaning that nothing fitted, leads to the last row
  // in either direction.
  if (richtung == 1) return pos == 0 ? 0 : pos - 1;
  if (richtung == 0 && mitMassen) return pos + 1 >= anzahl ? anzahl - 1 : pos + 1;
  return pos >= anzahl ? anzahl - 1 : pos;
}

// Makes a pair comparable as one text, first side before second: 0.2 and 0.3 become
// "0.2000000.300000". Text order agrees with numeric order only while the numbers have equally
// many digits before the point.
std::string PaarText(double a, double b) { return plat::Format("%f%f", a, b); }

}  // namespace

void CRohr::LeseStandardInnenmasse() {
  CStandardInnenmasse& l = StandardInnenmasse();
  LeseInnentab("R", l.rund);
  LeseInnentab("Q", l.quadrat);
  LeseInnentab("O", l.oval);
  l.geladen = true;
}

// System 0 accepts any dimension. For other systems a missing table counts as invalid, as does a
// size without a row.
bool CRohr::IstGueltigerQuerschnitt() const {
  if (m_nSystem == 0) return true;
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return false;
  const int form = m_QForm.m_nWert;
  CQuerschnittZeile z;
  return tab->Suche(m_nSystem, form, ErsteWeite(form, m_Dh.m_dWert, m_a.m_dWert), ZweiteWeite(form, m_b.m_dWert), z);
}

// The dimensions are both input and output, and b2 comes before b1 in the parameter list. A null
// pointer counts as 0 and is not written.
void CRohr::SucheQuerschnitt(int richtung, int form, double* d, double* b2, double* b1, bool mantelSystem) {
  const long system = mantelSystem ? m_nSystemMantel : m_nSystem;
  g_nLetztesSystem = system;
  double dd = d ? *d : 0.0, bb1 = b1 ? *b1 : 0.0, bb2 = b2 ? *b2 : 0.0;
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  const std::vector<CQuerschnittZeile> zeilen =
      tab != nullptr ? tab->ZeilenMitForm(system, form) : std::vector<CQuerschnittZeile>{};
  if (!zeilen.empty()) {
    std::size_t pos = 0;
    // Without any dimension there is nothing to step from, so an upward search delivers the first
    // row itself instead of the second.
    const bool mitMassen = dd != 0 || bb1 != 0 || bb2 != 0;
    if (mitMassen) pos = ErstePassende(zeilen, form, dd, bb1, bb2);
    pos = Schritt(pos, zeilen.size(), richtung, mitMassen);
    const CQuerschnittZeile& z = zeilen[pos];
    if (form == QFORM_RUND) {
      if (d) *d = z.weite1;
    } else if (form == QFORM_QUADRAT) {
      if (b1) *b1 = z.weite1;
    } else {
      if (b1) *b1 = z.weite1;
      if (b2) *b2 = z.weite2;
    }
    // The standard lists are used only if the system has no rows for this shape, not when the
    // search has reached the end of its rows.
    return;
  }
  // Without rows: the standard lists.
  const CStandardInnenmasse& l = StandardInnenmasse();
  // Takes the next strictly larger or smaller value: from 0.20 in 0.15, 0.20, 0.25 the result is
  // 0.25 for direction 0 and 0.15 for others. This relies on ascending lists. At the end of the
  // list the output keeps its value.
  auto waehle = [richtung](const std::vector<double>& liste, double x, double* out) {
    if (out == nullptr) return;
    if (richtung == 0) {
      for (double v : liste)
        if (v > x) {
          *out = v;
          return;
        }
    } else {
      for (auto it = liste.rbegin(); it != liste.rend(); ++it)
        if (*it < x) {
          *out = *it;
          return;
        }
    }
  };
  if (form == QFORM_RUND) {
    waehle(l.rund, dd, d);
  } else if (form == QFORM_QUADRAT) {
    // Rectangular sections have no list of their own and share the oval pairs below.
    waehle(l.quadrat, bb1, b1);
  } else if (form == QFORM_RECHTECK || form == QFORM_OVAL) {
    const std::string jetzt = PaarText(bb1, bb2);
    const std::pair<double, double>* treffer = nullptr;
    if (richtung == 0) {
      for (const auto& p : l.oval)
        if (PaarText(p.first, p.second) > jetzt) {
          treffer = &p;
          break;
        }
    } else {
      for (auto it = l.oval.rbegin(); it != l.oval.rend(); ++it)
        if (PaarText(it->first, it->second) < jetzt) {
          treffer = &*it;
          break;
        }
    }
    if (treffer != nullptr) {
      if (b1) *b1 = treffer->first;
      if (b2) *b2 = treffer->second;
    }
  }
}

void CRohr::NaechsterQuerschnitt(int richtung) {
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return;
  const int form = m_QForm.m_nWert;
  g_nLetztesSystem = m_nSystem;
  const std::vector<CQuerschnittZeile> zeilen = tab->ZeilenMitForm(m_nSystem, form);
  if (zeilen.empty()) return;
  const double d = m_Dh.m_dWert, b1 = m_a.m_dWert, b2 = m_b.m_dWert;
  const bool mitMassen = d != 0 || b1 != 0 || b2 != 0;
  std::size_t pos = 0;
  if (mitMassen) {
    // The end position stands for "no match", which Schritt turns into the last row.
    pos = zeilen.size();
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
      const CQuerschnittZeile& z = zeilen[i];
      bool passt;
      if (form == QFORM_RUND)
        passt = z.weite1 >= d;
      else if (form == QFORM_QUADRAT)
        passt = z.weite1 >= b1;
      else
        passt = z.weite1 == b1 || z.weite2 == b1 || z.weite2 == d || z.weite1 == b2;
      if (passt) {
        pos = i;
        break;
      }
    }
  }
  pos = Schritt(pos, zeilen.size(), richtung, mitMassen);
  const CQuerschnittZeile& z = zeilen[pos];
  if (form == QFORM_RUND) {
    m_Dh.m_dWert = z.weite1;
  } else if (form == QFORM_QUADRAT) {
    m_a.m_dWert = z.weite1;
  } else {
    m_a.m_dWert = z.weite1;
    m_b.m_dWert = z.weite2;
  }
  // Thicknesses entered by the user are kept, whereas the shape and widths of the shaft always
  // follow the chosen row.
  if (z.wa > 0 && m_s1.m_nStatus != CWerte::STATUS_BENUTZER) m_s1.m_dWert = z.wa;
  m_MantelQForm.m_nWert = z.qformS;
  if (z.qformS == QFORM_RUND) {
    m_MantelDh.m_dWert = z.w1s;
  } else {
    m_MantelA1.m_dWert = z.w1s;
    if (z.qformS == QFORM_RECHTECK || z.qformS == QFORM_OVAL) m_MantelB.m_dWert = z.w2s;
  }
  if (z.waS > 0 && m_MantelS.m_nStatus != CWerte::STATUS_BENUTZER) m_MantelS.m_dWert = z.waS;
}

// Finds the listed width nearest to x, where -1 stands for the current m_Dh. Without a table or
// rows x comes back unchanged and w1s is not written.
double CRohr::SucheNennweite(double x, double* w1s) const {
  if (x == -1) x = m_Dh.m_dWert;
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return x;
  const std::vector<CQuerschnittZeile> zeilen = tab->ZeilenMitForm(m_nSystem, m_QForm.m_nWert);
  if (zeilen.empty()) return x;
  double unten = 999999.99;
  double untenW1s = 0.0;
  bool hatUnten = false;
  // Expects ascending rows: each smaller row replaces the remembered one, and the first larger row
  // ends the search.
  for (const CQuerschnittZeile& z : zeilen) {
    if (z.weite1 == x) {
      if (w1s) *w1s = z.w1s;
      return x;
    }
    if (z.weite1 < x) {
      unten = z.weite1;
      untenW1s = z.w1s;
      hatUnten = true;
      continue;
    }
    // The first row above x.
    if (z.weite1 == 0) return 0.0;
    // Equal distances go down; a difference below a micrometre is a tie, not a winner.
    if (hatUnten && std::fabs(x - unten) <= std::fabs(z.weite1 - x) + 1e-9) {
      // With rows 0.13 and 0.15, an x of 0.14 is equally far from both and yields 0.13, together
      // with the shaft width of that row.
      if (w1s) *w1s = untenW1s;
      return unten;
    }
    if (w1s) *w1s = z.w1s;
    return z.weite1;
  }
  return zeilen.back().weite1;
}

void CRohr::SchaetzeQuerschnitt(int form, double m, double& d, double& b1, double& b2, double& a, double& u) {
  // First guess from the parameter m: for m = 1 the area is 0.24 and the diameter sqrt(4 * 0.24 /
  // pi), about 0.553. The table searches then replace it by a listed size.
  const double flaeche = 0.24 * std::pow(m, 0.7);
  d = std::sqrt(4 * flaeche / phys::kPi);
  double dUnten = d, dOben = d;
  double b1U = b1, b2U = b2, b1O = b1, b2O = b2;
  SucheQuerschnitt(1, form, &dUnten, &b2U, &b1U, false);
  SucheQuerschnitt(0, form, &dOben, &b2O, &b1O, false);
  // Equal distances go to the upper size here, unlike in SucheNennweite.
  d = std::fabs(d - dOben) > std::fabs(d - dUnten) ? dUnten : dOben;
  double dh = 0.0;
  BerechneQuerschnittInnen(d, b1, b2, form, a, u, dh);
}

bool CRohr::LeseMantelGeometrie() {
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return false;
  const int form = m_QForm.m_nWert;
  CQuerschnittZeile z;
  // The row is checked before anything is written, so a false result leaves shaft and thicknesses
  // as they were.
  if (!tab->Suche(m_nSystem, form, ErsteWeite(form, m_Dh.m_dWert, m_a.m_dWert), ZweiteWeite(form, m_b.m_dWert), z) ||
      z.w1s <= 0)
    return false;
  m_MantelQForm.m_nWert = z.qformS;
  if (z.qformS == QFORM_RUND) {
    m_MantelDh.m_dWert = z.w1s;
  } else if (z.qformS == QFORM_QUADRAT) {
    m_MantelA1.m_dWert = z.w1s;
  } else {
    m_MantelA1.m_dWert = z.w1s;
    m_MantelB.m_dWert = z.w2s;
  }
  if (z.waS != 0 && m_MantelS.m_nStatus != CWerte::STATUS_BENUTZER) m_MantelS.m_dWert = z.waS;
  if (z.wa != 0 && m_s1.m_nStatus != CWerte::STATUS_BENUTZER) m_s1.m_dWert = z.wa;
  return true;
}

// The reverse of LeseMantelGeometrie: it starts from the shaft and sets shape and dimensions of
// the inner pipe. Several inner sizes may share one shaft; the first matching row is taken. Widths
// are compared for exact equality, with sides allowed to be swapped.
bool CRohr::SucheInnenZuMantel() {
  const CQuerschnittTabelle* tab = GetQuerschnittTabelle();
  if (tab == nullptr) return false;
  const int formS = m_MantelQForm.m_nWert;
  if (formS < 0 || formS > 3) return false;
  const double w1 = m_MantelA1.m_dWert, w2 = m_MantelB.m_dWert;
  for (const CQuerschnittZeile& z : tab->ZeilenDesSystems(m_nSystem)) {
    if (z.qformS != formS) continue;
    bool passt;
    if (formS == QFORM_RUND)
      passt = z.w1s == m_MantelDh.m_dWert;
    else if (formS == QFORM_QUADRAT)
      passt = z.w1s == w1;
    else
      passt = (z.w1s == w1 && z.w2s == w2) || (z.w2s == w1 && z.w1s == w2);
    if (!passt) continue;
    m_QForm.m_nWert = z.qform;
    if (z.qform == QFORM_RUND) {
      m_Dh.m_dWert = z.weite1;
    } else if (z.qform == QFORM_QUADRAT) {
      m_a.m_dWert = z.weite1;
    } else {
      m_a.m_dWert = z.weite1;
      m_b.m_dWert = z.weite2;
    }
    // Only the dimensions and m_s1 are set here; the quantities derived from the cross-section are
    // not recalculated by this method.
    if (z.wa != 0 && m_s1.m_nStatus != CWerte::STATUS_BENUTZER) m_s1.m_dWert = z.wa;
    return true;
  }
  return false;
}

void CRohr::GetGeometrieHinweis(std::string& text, std::vector<int>* ids, int& flag) const {
  text.clear();
  // The same test as in PruefeGeometrie, but without refreshing the shaft. flag and ids are
  // touched only when the pipe does not fit, so the caller has to initialise flag.
  if (GetRingspaltBreite() - m_s2.m_dWert < 0) {
    std::string hinweis = LoadString(144);
    if (hinweis.empty()) hinweis = "Innenrohr paßt nicht in den Schacht !!";
    text = hinweis + "\r\n";
    flag = 1;
    if (ids != nullptr) ids->push_back(m_QForm.m_nWert == QFORM_RUND ? m_Dh.m_nID : m_a.m_nID);
  }
}

std::string CRohr::GetFieldText(int controlId) {
  // The hint belongs to the fields whose IDs GetGeometrieHinweis can report; other controls get an
  // empty text.
  if (controlId == m_Dh.m_nID || controlId == m_a.m_nID) {
    std::string text;
    int flag = 0;
    GetGeometrieHinweis(text, nullptr, flag);
    return text;
  }
  return {};
}

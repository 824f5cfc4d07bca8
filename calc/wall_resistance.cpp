#include "calc/wall_resistance.h"

#include <cmath>

#include "foundation/helpers.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limits shared by all wall build-ups; read once from [WDW].
struct WdwGrenzen {
  bool gelesen = false;
  double waMin = 0.0001, waMax = 0.5;
  double wlzMin = 0.001, wlzMax = 500.0;
  double wdwMin = 0.0, wdwMax = 3.0;
};
WdwGrenzen g_Grenzen;

MaterialQuelle& Quelle() {
  static MaterialQuelle q;
  return q;
}

// Straight line through (xa, ya) and (xb, yb), evaluated at x; a degenerate segment gives yb.
double Gerade(double xa, double ya, double xb, double yb, double x) {
  if (xb == xa) return yb;
  return yb + (yb - ya) * (x - xb) / (xb - xa);
}

using Zeile = std::array<double, 4>;
enum { SDICKE = 0, WDW = 1, WLZ = 2, TEMP = 3 };

}  // namespace

// --- SCHICHT ------------------------------------------------------------------------------------

SCHICHT::SCHICHT() = default;

void SCHICHT::Leeren() {
  m_Bezeichnung.m_strWert.clear();
  m_Dicke.m_dWert = 0.0;
  m_Wlz.m_dWert = 0.0;
  m_Wdw.m_dWert = 0.0;
  m_bTabelle = 0;
  m_bLuft = 0;
  m_bTemperatur = 1;
  m_bWlzGegeben = 1;
  m_nSysNr = 0;
  m_bBenutzt = 0;
  m_bSystemBerechnet = 0;
  m_nQuelle = -1;
  m_Kennwerte = {};
}

// --- CWdw ---------------------------------------------------------------------------------------

void CWdw::LeseGrenzen() {
  if (g_Grenzen.gelesen) return;
  g_Grenzen.gelesen = true;
  auto lies = [](const char* key, const char* def) { return plat::AtoF(plat::GetProfileString("WDW", key, def)); };
  g_Grenzen.waMin = lies("Wamin", "0.0001");
  g_Grenzen.waMax = lies("Wamax", "0.5");
  g_Grenzen.wlzMin = lies("Wlzmin", "0.001");
  g_Grenzen.wlzMax = lies("Wlzmax", "500");
  g_Grenzen.wdwMin = lies("Wdwmin", "0");
  g_Grenzen.wdwMax = lies("Wdwmax", "3");
}

void CWdw::InitSchicht(int i) {
  SCHICHT& s = m_Schichten[static_cast<std::size_t>(i)];
  const auto id = static_cast<std::uint16_t>(i);
  s.m_Bezeichnung.Init(1083 + id, 0, i == 0 ? 10768 : 224, i == 0 ? 58 : 56, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  s.m_Dicke.Init(1088 + id, 0, 74, i == 0 ? 13 : 12, CWerte::EING_UDOUBLE, EH_M, EH_M, 1103, 0, 69, g_Grenzen.waMin,
                 g_Grenzen.waMax);
  s.m_Wlz.Init(1093 + id, 0, 230, 24, CWerte::EING_UDOUBLE, EH_W_MK, EH_W_MK, 0, 0, 86, g_Grenzen.wlzMin, g_Grenzen.wlzMax);
  s.m_Wdw.Init(1093 + id, 0, 229, 24, CWerte::EING_UDOUBLE, EH_M2K_W, EH_M2K_W, 0, 0, 67, g_Grenzen.wdwMin,
               g_Grenzen.wdwMax);
}

CWdw::CWdw() {
  LeseGrenzen();
  for (int i = 0; i < ANZ_SCHICHTEN; ++i) InitSchicht(i);
}

CWdw::CWdw(const CWdw& other) : CQUARNBase(other), CObject(other) { *this = other; }

CWdw& CWdw::operator=(const CWdw& other) {
  if (this == &other) return *this;
  m_nEingabeStatus = other.m_nEingabeStatus;
  m_Schichten = other.m_Schichten;
  m_Wdw = other.m_Wdw;
  m_Dicke = other.m_Dicke;
  m_bSystemSchichten = other.m_bSystemSchichten;
  m_bSystemMantel = other.m_bSystemMantel;
  return *this;
}

bool CWdw::operator==(const CWdw& other) const {
  if (m_nEingabeStatus != other.m_nEingabeStatus) return false;
  for (std::size_t i = 0; i < m_Schichten.size(); ++i) {
    const SCHICHT& a = m_Schichten[i];
    const SCHICHT& b = other.m_Schichten[i];
    if (a.m_Dicke.m_dWert != b.m_Dicke.m_dWert || a.m_Wlz.m_dWert != b.m_Wlz.m_dWert ||
        a.m_Wdw.m_dWert != b.m_Wdw.m_dWert || a.m_Bezeichnung.m_strWert != b.m_Bezeichnung.m_strWert ||
        a.m_bTabelle != b.m_bTabelle || a.m_bLuft != b.m_bLuft || a.m_bTemperatur != b.m_bTemperatur ||
        a.m_bWlzGegeben != b.m_bWlzGegeben || a.m_nSysNr != b.m_nSysNr)
      return false;
  }
  return true;
}

const std::string& CWdw::fnGetTopic() const {
  static const std::string topic = "WDW";
  return topic;
}

void CWdw::SetMaterialQuelle(MaterialQuelle quelle) { Quelle() = std::move(quelle); }

void CWdw::LadeKennwerte(SCHICHT& schicht, const CMaterialDaten& daten) {
  schicht.m_bTabelle = 0;
  schicht.m_Kennwerte = {};
  for (std::size_t i = 0; i < daten.kennwerte.size() && i < schicht.m_Kennwerte.size(); ++i) {
    const Zeile& z = daten.kennwerte[i];
    if (i == 0) {
      schicht.m_Wdw.m_dWert = z[WDW];
      schicht.m_Wlz.m_dWert = z[WLZ];
      schicht.m_bWlzGegeben = z[WLZ] != 0.0 ? 1 : 0;
      const std::int16_t status = static_cast<int>(z[TEMP]) != 0 ? CWerte::STATUS_BERECHNET : CWerte::STATUS_VORSCHLAG;
      schicht.m_Wdw.m_nStatus = status;
      schicht.m_Wlz.m_nStatus = status;
    } else {
      schicht.m_bTabelle = 1;
    }
    schicht.m_Kennwerte[i] = z;
  }
}

int CWdw::SetSchicht(int index, int matnr, double s) {
  if (index < 0 || index >= ANZ_SCHICHTEN) return -1;
  CMaterialDaten daten;
  if (!Quelle() || !Quelle()(matnr, daten)) return 1;
  SCHICHT& schicht = m_Schichten[static_cast<std::size_t>(index)];
  schicht.m_Bezeichnung.m_strWert = daten.bezeichnung;
  schicht.m_Dicke.m_dWert = s;
  schicht.m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
  schicht.m_nSysNr = 0;
  schicht.m_bLuft = daten.luft ? 1 : 0;
  LadeKennwerte(schicht, daten);
  return 0;
}

void CWdw::SetSchichtKennwerte(int index, int matnr) {
  if (index < 0 || index >= ANZ_SCHICHTEN) return;
  CMaterialDaten daten;
  if (!Quelle() || !Quelle()(matnr, daten)) {
    SCHICHT& schicht = m_Schichten[static_cast<std::size_t>(index)];
    schicht.m_bTabelle = 0;
    schicht.m_Kennwerte = {};
    return;
  }
  LadeKennwerte(m_Schichten[static_cast<std::size_t>(index)], daten);
}

void CWdw::Waermeleitfaehigkeit(double t, SCHICHT& schicht) {
  if (!schicht.m_bTabelle) return;
  const double s = schicht.m_Dicke.m_dWert;
  double& wlz = schicht.m_Wlz.m_dWert;
  double& wdw = schicht.m_Wdw.m_dWert;
  const auto& tab = schicht.m_Kennwerte;

  if (schicht.m_bLuft) {
    // Equivalent resistance of a still-air gap, limited to the convection-free thickness.
    const double sl = std::min(s, 0.05);
    wdw = RoundTo((0.1165 - 0.000488 * t + 6.5e-7 * t * t) + (4.36 - 0.0351 * t + 8.2e-5 * t * t) * sl -
                      (58 - 0.46 * t + 0.0011 * t * t) * sl * sl,
                  1000);
    wlz = 0.0;
    return;
  }

  if (tab[0][SDICKE] == 0.0) {
    // Table by temperature only.
    Zeile unten{}, oben{};
    for (std::size_t i = 0; i < tab.size() && tab[i][TEMP] != 0.0; ++i) {
      oben = tab[i];
      if (tab[i][TEMP] <= t || i == 0) unten = tab[i];
      if (tab[i][TEMP] >= t) break;
      if (i + 1 < tab.size() && tab[i + 1][TEMP] == 0.0) break;
    }
    if (t <= unten[TEMP] || oben[TEMP] <= t) {
      wlz = oben[WLZ];
      wdw = oben[WDW];
    } else {
      wlz = RoundTo(Gerade(unten[TEMP], unten[WLZ], oben[TEMP], oben[WLZ], t), 1000);
      wdw = RoundTo(Gerade(unten[TEMP], unten[WDW], oben[TEMP], oben[WDW], t), 1000);
    }
    return;
  }

  // Table by temperature and thickness: up to four groups of five rows of growing thickness.
  Zeile duennU{}, dickU{}, duennO{}, dickO{};
  double tU = 0.0, tO = 0.0;
  bool obenGefunden = false;
  for (std::size_t g = 0; g < 4 && !obenGefunden; ++g) {
    const std::size_t start = g * 5;
    const double tg = tab[start][TEMP];
    if (tg == 0.0) break;
    const bool istOben = tg >= t;
    Zeile& duenn = istOben ? duennO : duennU;
    Zeile& dick = istOben ? dickO : dickU;
    for (std::size_t r = start; r < start + 5; ++r) {
      if (tab[r][SDICKE] <= s) {
        duenn = tab[r];
      } else {
        dick = tab[r];
        break;
      }
    }
    if (istOben) {
      tO = tg;
      obenGefunden = true;
    } else {
      tU = tg;
    }
  }
  auto inDicke = [s](const Zeile& a, const Zeile& b, int spalte) {
    return RoundTo(Gerade(a[SDICKE], a[spalte], b[SDICKE], b[spalte], s), 1000);
  };
  auto inTemp = [t, tU, tO](double yu, double yo) { return RoundTo(Gerade(tU, yu, tO, yo, t), 1000); };
  const double r = RoundTo(s - 0.01, 1000);
  if (r < 0) {
    wlz = 0.0;
    wdw = 0.0;
  } else if (t <= 40 && s <= 0.01) {
    wlz = dickO[WLZ];
    wdw = dickO[WDW];
  } else if (t <= 40 && s >= 0.05) {
    wlz = duennO[WLZ];
    wdw = duennO[WDW];
  } else if (t >= 200 && s <= 0.01) {
    wlz = dickU[WLZ];
    wdw = dickU[WDW];
  } else if (t >= 200 && s >= 0.05) {
    wlz = duennU[WLZ];
    wdw = duennU[WDW];
  } else if (s <= 0.01) {
    wlz = inTemp(dickU[WLZ], dickO[WLZ]);
    wdw = inTemp(dickU[WDW], dickO[WDW]);
  } else if (s >= 0.05) {
    wlz = inTemp(duennU[WLZ], duennO[WLZ]);
    wdw = inTemp(duennU[WDW], duennO[WDW]);
  } else if (t > 40 && t < 200) {
    wlz = inTemp(inDicke(duennU, dickU, WLZ), inDicke(duennO, dickO, WLZ));
    wdw = inTemp(inDicke(duennU, dickU, WDW), inDicke(duennO, dickO, WDW));
  } else if (t <= 40) {
    wlz = inDicke(duennO, dickO, WLZ);
    wdw = inDicke(duennO, dickO, WDW);
  } else {
    wlz = inDicke(duennU, dickU, WLZ);
    wdw = inDicke(duennU, dickU, WDW);
  }
}

int CWdw::BerechneWdw(double dh, double d1, int form, double tg, double k, double tu, double ti, double c, int art,
                      CWDouble* const* grenzen) {
  // 1. Thickness and whether any layer depends on the temperature.
  double dicke = 0.0;
  int tempAbh = 0;
  for (const SCHICHT& s : m_Schichten) {
    dicke += s.m_Dicke.m_dWert;
    if (s.m_Wlz.m_nStatus == CWerte::STATUS_BERECHNET) tempAbh = 1;
  }
  m_Dicke.m_dWert = dicke;

  // 2. The layers that take part. A product-system layer is expanded by the product tables; without
  // them it contributes nothing here.
  m_Arbeitsliste.clear();
  for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
    SCHICHT& s = m_Schichten[static_cast<std::size_t>(i)];
    if (s.m_bLuft && (art == 2 || art == 3) && i > 2) {
      s.m_Wdw.m_dWert = 0.0;
      break;
    }
    if (s.m_bSystemBerechnet == 0) {
      m_Arbeitsliste.push_back(s);
      m_Arbeitsliste.back().m_nQuelle = i;
    }
  }

  // 3. to 5.
  if (dh == 0.0) {
    m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
    m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
    return tempAbh;
  }
  double b = d1 != 0.0 ? d1 : dh;
  m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
  if (tempAbh == 1 && tg == 0.0) return 1;

  // 6. and 7. Layer by layer from the inside, each at its own mean temperature.
  const double y = (form == 2 || form == 3) ? 1.1 : 1.0;
  double wdw = 0.0;
  dicke = 0.0;
  double tf = ti;
  double tm = ti;
  int grenze = 0;
  for (SCHICHT& e : m_Arbeitsliste) {
    const double s = e.m_Dicke.m_dWert;
    if (s == 0.0) continue;
    dicke += s;
    const double l = std::log((b + 2 * s) / b);
    if (tg != 0.0) {
      double to = tf;
      for (int n = 0; n < 51; ++n) {
        if (e.m_bTemperatur) Waermeleitfaehigkeit(e.m_bLuft ? tf : tm, e);
        double lambdaE;
        if (e.m_bWlzGegeben)
          lambdaE = e.m_Wlz.m_dWert;
        else
          lambdaE = e.m_Wdw.m_dWert == 0.0 ? 200.0 : y * b * l / (2 * e.m_Wdw.m_dWert);
        to = lambdaE > 0.0 ? tf - l * (y * c * dh * k / (2 * lambdaE)) * (tg - tu) : tf;
        const double tn = (tf + to) / 2;
        const bool fertig = RoundTo(tn - tm, 10) == 0.0;
        tm = tn;
        if (fertig) break;
      }
      if (grenzen != nullptr && grenze < ANZ_SCHICHTEN) {
        if (grenzen[grenze] != nullptr) grenzen[grenze]->m_dWert = to;
        ++grenze;
      }
      tf = to;
    }
    double ri = 0.0;
    if (e.m_bWlzGegeben) {
      const double lambda = e.m_Wlz.m_dWert;
      // A layer without conductivity cannot carry a resistance; it is left out instead of
      // poisoning the sum with an infinity.
      if (lambda > 0.0) {
        ri = RoundTo(l * dh * y / (2 * lambda), 10000);
        e.m_Wdw.m_dWert = y * b * l / (2 * lambda);
      }
    } else {
      const double r = e.m_Wdw.m_dWert;
      ri = RoundTo(dh * r / b, 1000);
      e.m_Wlz.m_dWert = r == 0.0 ? 0.0 : y * b * l / (2 * r);
    }
    wdw += ri;
    b += 2 * s;
  }
  m_Wdw.m_dWert = wdw;
  m_Dicke.m_dWert = dicke;

  // 8. The evaluated values go back into the layers.
  for (const SCHICHT& e : m_Arbeitsliste) {
    if (e.m_nQuelle < 0) continue;
    SCHICHT& s = m_Schichten[static_cast<std::size_t>(e.m_nQuelle)];
    s.m_Wlz.m_dWert = e.m_Wlz.m_dWert;
    s.m_Wdw.m_dWert = e.m_Wdw.m_dWert;
  }
  return 1;
}

void CWdw::fnGetVorschlag(CWerte* wert) {
  for (SCHICHT& s : m_Schichten) {
    if (wert == &s.m_Wlz) {
      if (s.m_Kennwerte[1][WLZ] != 0.0) {
        s.m_Wlz.m_dWert = 0.0;
        s.m_Wlz.m_nStatus = CWerte::STATUS_BERECHNET;
      } else {
        s.m_Wlz.m_dWert = s.m_Kennwerte[0][WLZ];
        s.m_Wlz.m_nStatus = CWerte::STATUS_VORSCHLAG;
      }
    } else if (wert == &s.m_Wdw) {
      if (s.m_Kennwerte[1][WDW] != 0.0) {
        s.m_Wdw.m_dWert = 0.0;
        s.m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
      } else {
        s.m_Wdw.m_dWert = s.m_Kennwerte[0][WDW];
        s.m_Wdw.m_nStatus = CWerte::STATUS_VORSCHLAG;
      }
    }
  }
}

int CWdw::fnWechselEingabe(CWerte* wert) {
  for (SCHICHT& s : m_Schichten) {
    if (wert == &s.m_Wlz || wert == &s.m_Wdw || wert == &s.m_Dicke) {
      wert->m_nStatus = CWerte::STATUS_BENUTZER;
      return 1;
    }
  }
  return 0;
}

int CWdw::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  int fehlerFlag = 0;
  auto pruefe = [&](CWerte& w) {
    std::string text;
    w.CheckLimits(text, fehler, &fehlerFlag);
    if (meldung) *meldung += text;
  };
  pruefe(m_Schichten[0].m_Dicke);
  for (std::size_t i = 1; i < m_Schichten.size(); ++i) {
    SCHICHT& s = m_Schichten[i];
    if (!s.m_bBenutzt) continue;
    pruefe(s.m_Dicke);
    if (s.m_bWlzGegeben)
      pruefe(s.m_Wlz);
    else
      pruefe(s.m_Wdw);
  }
  m_nEingabeStatus = fehlerFlag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return fehlerFlag ? 1 : 0;
}

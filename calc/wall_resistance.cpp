/*
 * Calculates the thermal resistance of a layered wall and the temperatures at its layer
 * boundaries. Layers are filled from material and product-system lookups, which are replaceable
 * functions shared by all walls, as are the limits and the thickness unit. BerechneWdw then treats
 * the wall as curved and works from the inside outwards, while BerechneOberflaeche treats it as
 * plane and repeats the whole temperature profile. Both take temperature-dependent values from
 * Waermeleitfaehigkeit and write their results back into the layers. The remaining methods serve
 * input fields, plausibility and storage.
 */
#include "calc/wall_resistance.h"

#include <cmath>

#include "calc/document_query.h"
#include "foundation/helpers.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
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

// Created on first use and returned by reference, so that SetMaterialQuelle can replace it for all
// walls at once. The two functions below work the same way.
MaterialQuelle& Quelle() {
  static MaterialQuelle q = DatenbankMaterialQuelle();
  return q;
}
SystemQuelle& Systeme() {
  static SystemQuelle q = DatenbankSystemQuelle();
  return q;
}
LuftspaltQuelle& Luftspalte() {
  static LuftspaltQuelle q = DatenbankLuftspaltQuelle();
  return q;
}
// Display unit of the layer thicknesses, shared so that a change on one page holds for all walls.
std::uint16_t g_DickeEinheit = EH_M;

// Straight line through (xa, ya) and (xb, yb), evaluated at x; a degenerate segment gives yb.
double Gerade(double xa, double ya, double xb, double yb, double x) {
  if (xb == xa) return yb;
  return yb + (yb - ya) * (x - xb) / (xb - xa);
}

using Zeile = std::array<double, 4>;
// Columns of a characteristic row: thickness, resistance, conductivity, temperature.
enum { SDICKE = 0, WDW = 1, WLZ = 2, TEMP = 3 };

}  // namespace

// --- SCHICHT ------------------------------------------------------------------------------------

SCHICHT::SCHICHT() = default;

// Copies values and their status, but not the ids, units and limits of the fields. Those belong to
// the position in the wall and come from InitSchicht, so a layer built elsewhere can be assigned
// to a position without disturbing its input fields.
SCHICHT& SCHICHT::operator=(const SCHICHT& other) {
  if (this == &other) return *this;
  m_Bezeichnung.m_strWert = other.m_Bezeichnung.m_strWert;
  m_Bezeichnung.m_nStatus = other.m_Bezeichnung.m_nStatus;
  m_Dicke.m_dWert = other.m_Dicke.m_dWert;
  m_Dicke.m_nStatus = other.m_Dicke.m_nStatus;
  m_Wlz.m_dWert = other.m_Wlz.m_dWert;
  m_Wlz.m_nStatus = other.m_Wlz.m_nStatus;
  m_Wdw.m_dWert = other.m_Wdw.m_dWert;
  m_Wdw.m_nStatus = other.m_Wdw.m_nStatus;
  m_bTabelle = other.m_bTabelle;
  m_bLuft = other.m_bLuft;
  m_bTemperatur = other.m_bTemperatur;
  m_bWlzGegeben = other.m_bWlzGegeben;
  m_nSysNr = other.m_nSysNr;
  m_bBenutzt = other.m_bBenutzt;
  m_bSystemBerechnet = other.m_bSystemBerechnet;
  m_Kennwerte = other.m_Kennwerte;
  return *this;
}

// Empties the values and flags but leaves the status of the fields as it is. An emptied layer
// counts as described by its conductivity.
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
  m_Kennwerte = {};
}

// --- CWdw ---------------------------------------------------------------------------------------

void CWdw::LeseGrenzen() {
  if (g_Grenzen.gelesen) return;
  // Has to be set before the reading: the temporary CWdw at the end of this function runs the
  // constructor, which calls LeseGrenzen again and would otherwise recurse without end.
  g_Grenzen.gelesen = true;
  auto lies = [](const char* key, const char* def) { return plat::AtoF(plat::GetProfileString("WDW", key, def)); };
  g_Grenzen.waMin = lies("Wamin", "0.0001");
  g_Grenzen.waMax = lies("Wamax", "0.5");
  g_Grenzen.wlzMin = lies("Wlzmin", "0.001");
  g_Grenzen.wlzMax = lies("Wlzmax", "500");
  g_Grenzen.wdwMin = lies("Wdwmin", "0");
  g_Grenzen.wdwMax = lies("Wdwmax", "3");
  g_DickeEinheit = CWdw().LoadEinheit(1088, "1280 # 0x0500");
}

// The ids of names, thicknesses and conductivities start five apart, so layer 2 gets 1085, 1090
// and 1095; a sixth layer's name would collide with the first thickness. Conductivity and
// resistance share one id, and m_bWlzGegeben tells which of them describes the layer.
void CWdw::InitSchicht(int i) {
  SCHICHT& s = m_Schichten[static_cast<std::size_t>(i)];
  const auto id = static_cast<std::uint16_t>(i);
  s.m_Bezeichnung.Init(1083 + id, 0, i == 0 ? 10768 : 224, i == 0 ? 58 : 56, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
  s.m_Dicke.Init(1088 + id, 0, 74, i == 0 ? 13 : 12, CWerte::EING_UDOUBLE, g_DickeEinheit, EH_M, 1103, 0, 69,
                 g_Grenzen.waMin, g_Grenzen.waMax);
  s.m_Wlz.Init(1093 + id, 0, 230, 24, CWerte::EING_UDOUBLE, EH_W_MK, EH_W_MK, 0, 0, 86, g_Grenzen.wlzMin,
               g_Grenzen.wlzMax);
  s.m_Wdw.Init(1093 + id, 0, 229, 24, CWerte::EING_UDOUBLE, EH_M2K_W, EH_M2K_W, 0, 0, 67, g_Grenzen.wdwMin,
               g_Grenzen.wdwMax);
}

CWdw::CWdw() {
  LeseGrenzen();
  for (int i = 0; i < ANZ_SCHICHTEN; ++i) InitSchicht(i);
}

// The default constructor runs first because assignment does not transfer the ids, units and
// limits of the layer fields.
CWdw::CWdw(const CWdw& other) : CWdw() { *this = other; }

// The work list and the system tables are left out. The list points into the tables of its own
// wall, and BerechneWdw rebuilds both.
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

// Compares what describes the layers, with exact equality of the numbers. The calculated totals,
// the field status and the characteristic tables do not count.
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

// An empty function puts the lookup over the program's tables back.
void CWdw::SetMaterialQuelle(MaterialQuelle quelle) {
  Quelle() = quelle ? std::move(quelle) : DatenbankMaterialQuelle();
}

// The first row supplies the fixed values of the layer; a second row marks it as having a table.
// Rows beyond the capacity of the layer's table are dropped.
void CWdw::LadeKennwerte(SCHICHT& schicht, const CMaterialDaten& daten) {
  schicht.m_bTabelle = 0;
  schicht.m_Kennwerte = {};
  for (std::size_t i = 0; i < daten.kennwerte.size() && i < schicht.m_Kennwerte.size(); ++i) {
    const Zeile& z = daten.kennwerte[i];
    if (i == 0) {
      schicht.m_Wdw.m_dWert = z[WDW];
      schicht.m_Wlz.m_dWert = z[WLZ];
      // A conductivity of 0 in the first row means that the layer is described by its resistance.
      schicht.m_bWlzGegeben = z[WLZ] != 0.0 ? 1 : 0;
      // A first row with a temperature marks the values as calculated, which BerechneWdw reads
      // from the conductivity's status as a dependence on temperature. The cast cuts off decimals,
      // so 0.5° counts as no temperature.
      const std::int16_t status = static_cast<int>(z[TEMP]) != 0 ? CWerte::STATUS_BERECHNET : CWerte::STATUS_VORSCHLAG;
      schicht.m_Wdw.m_nStatus = status;
      schicht.m_Wlz.m_nStatus = status;
    } else {
      schicht.m_bTabelle = 1;
    }
    schicht.m_Kennwerte[i] = z;
  }
}

void CWdw::SetSystemQuelle(SystemQuelle quelle) { Systeme() = quelle ? std::move(quelle) : DatenbankSystemQuelle(); }
void CWdw::SetLuftspaltQuelle(LuftspaltQuelle quelle) {
  Luftspalte() = quelle ? std::move(quelle) : DatenbankLuftspaltQuelle();
}

int CWdw::SetzeMaterial(SCHICHT& schicht, int matnr, double s) {
  CMaterialDaten daten;
  return SetzeMaterial(schicht, matnr, s, daten);
}

// Returns 1 before the layer is touched if the material is not found, and 0 after filling it. The
// caller supplies `daten` so that its storage can be reused over several lookups.
int CWdw::SetzeMaterial(SCHICHT& schicht, int matnr, double s, CMaterialDaten& daten) {
  // Emptied as a new one would be, keeping the storage.
  daten.bezeichnung.clear();
  daten.luft = false;
  daten.kennwerte.clear();
  if (!Quelle() || !Quelle()(matnr, daten)) return 1;
  schicht.m_Bezeichnung.m_strWert = daten.bezeichnung;
  schicht.m_Dicke.m_dWert = s;
  schicht.m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
  schicht.m_nSysNr = 0;
  schicht.m_bLuft = daten.luft ? 1 : 0;
  LadeKennwerte(schicht, daten);
  return 0;
}

// Unlike SetzeMaterial, an unknown material removes the table here, while thickness, conductivity
// and resistance stay. A known one replaces conductivity and resistance along with the table.
void CWdw::LadeKennwerte(SCHICHT& schicht, int matnr) {
  CMaterialDaten daten;
  if (!Quelle() || !Quelle()(matnr, daten)) {
    schicht.m_bTabelle = 0;
    schicht.m_Kennwerte = {};
    return;
  }
  LadeKennwerte(schicht, daten);
}

// Returns null for material number 0 and for an unknown material; otherwise the caller owns the
// layer.
std::unique_ptr<SCHICHT> CWdw::NeueSchicht(int matnr, double s) {
  if (matnr == 0) return nullptr;
  auto schicht = std::make_unique<SCHICHT>();
  if (SetzeMaterial(*schicht, matnr, s) != 0) return nullptr;
  return schicht;
}

// Returns -1 for an index outside the wall, 1 for an unknown material and 0 on success.
int CWdw::SetSchicht(int index, int matnr, double s) {
  if (index < 0 || index >= ANZ_SCHICHTEN) return -1;
  return SetzeMaterial(m_Schichten[static_cast<std::size_t>(index)], matnr, s);
}

void CWdw::SetSchichtKennwerte(int index, int matnr) {
  if (index < 0 || index >= ANZ_SCHICHTEN) return;
  LadeKennwerte(m_Schichten[static_cast<std::size_t>(index)], matnr);
}

// An outer roughness of 0 counts as not given and falls back to the inner one. The shaft has its
// own flag instead, so 0 is a valid value there.
void CWdw::UebernimmRauhigkeit(const CSystemDaten& sys, double& rauh, double& rauhAussen, double& rauhSchacht) {
  rauh = sys.rauhigkeit;
  rauhAussen = sys.rausen != 0.0 ? sys.rausen : sys.rauhigkeit;
  rauhSchacht = sys.hatRschacht ? sys.rschacht : sys.rauhigkeit;
}

// Either spreads the system over the wall's layers, in which case `index` is ignored, or enters it
// as one layer with a total resistance. A bad index returns -1 and leaves the roughness values
// unchanged.
int CWdw::SetSchichtAusSystem(int index, const CSystemDaten& sys, double& rauh, double& rauhAussen, double& rauhSchacht,
                              int ausSchichten) {
  if (ausSchichten != 0 && sys.lasHl) {
    m_bSystemSchichten = ausSchichten;
    SetSchichtenAusSystem(sys);
  } else {
    m_bSystemSchichten = 0;
    if (index < 0 || index >= ANZ_SCHICHTEN) return -1;
    SCHICHT& s = m_Schichten[static_cast<std::size_t>(index)];
    s.m_Bezeichnung.m_strWert = sys.bezeichnung;
    s.m_bLuft = 0;
    s.m_Dicke.m_dWert = sys.wa;
    s.m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
    // The resistance is the given value here; the conductivity of 0 is filled in when BerechneWdw
    // derives it from the resistance.
    s.m_bWlzGegeben = 0;
    s.m_Wdw.m_dWert = sys.wdw;
    s.m_Wdw.m_nStatus = CWerte::STATUS_VORSCHLAG;
    s.m_Wlz.m_dWert = 0.0;
    s.m_nSysNr = sys.sysnr;
    s.m_bTabelle = 0;
    s.m_bTemperatur = 1;
    // With this flag BerechneWdw looks the system up again by its number and calculates with its
    // single layers instead of this resistance.
    s.m_bSystemBerechnet = sys.wdwCalc ? 1 : 0;
    if (s.m_bSystemBerechnet) s.m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
    s.m_Kennwerte = {};
  }
  UebernimmRauhigkeit(sys, rauh, rauhAussen, rauhSchacht);
  return 0;
}

// Returns 1 if the record is not found; otherwise the result of the overload above.
int CWdw::SetSchichtAusSystem(int index, long satz, double& rauh, double& rauhAussen, double& rauhSchacht,
                              int ausSchichten) {
  CSystemDaten sys;
  if (!Systeme() || !Systeme()(SystemSuche::Satz, satz, std::string(), sys)) return 1;
  return SetSchichtAusSystem(index, sys, rauh, rauhAussen, rauhSchacht, ausSchichten);
}

bool CWdw::SetSchichtNachNummer(int sysnr, int index, double& rauh, double& rauhAussen, double& rauhSchacht,
                                int ausSchichten) {
  CSystemDaten sys;
  if (!Systeme() || !Systeme()(SystemSuche::Nummer, sysnr, std::string(), sys)) return false;
  return SetSchichtAusSystem(index, sys, rauh, rauhAussen, rauhSchacht, ausSchichten) == 0;
}

bool CWdw::SetSchichtNachBezeichnung(const std::string& bezeichnung, int index, double& rauh, double& rauhAussen,
                                     double& rauhSchacht, int ausSchichten) {
  CSystemDaten sys;
  if (!Systeme() || !Systeme()(SystemSuche::Bezeichnung, 0, bezeichnung, sys)) return false;
  return SetSchichtAusSystem(index, sys, rauh, rauhAussen, rauhSchacht, ausSchichten) == 0;
}

void CWdw::SetSchichtenAusSystem(const CSystemDaten& sys) {
  // An air layer can jump over positions 1 and 2, which would then keep layers of the previous
  // wall. Positions 3 and 4 need no emptying, as each sequence below reaches them.
  m_Schichten[1].Leeren();
  m_Schichten[2].Leeren();
  int pos = -1;
  for (std::size_t k = 0; k < 5; ++k) {
    // A material the table does not know leaves its position empty; carrying the previous
    // pair's layer into it would count that layer twice.
    SCHICHT arbeit;
    if (SetzeMaterial(arbeit, sys.s[k], sys.w[k]) != 0) arbeit.Leeren();
    // The first layer goes to position 0. An air gap in second or third place moves to position 3,
    // and the layers behind it follow on. With air as the second material the positions are 0, 3,
    // 4; without early air they are 0, 1, 2, 3, 4.
    if (k == 0)
      pos = 0;
    else if ((k == 1 || k == 2) && arbeit.m_bLuft)
      pos = 3;
    else
      pos = pos + 1;
    if (pos >= ANZ_SCHICHTEN) break;
    m_Schichten[static_cast<std::size_t>(pos)] = arbeit;
    // Once the outermost position is filled, the remaining materials are ignored.
    if (pos == 4) break;
  }
  std::string name = sys.bezeichnung;
  // Cuts one lower-case letter and a hyphen from the front, so "a-Name" becomes "Name".
  if (name.size() >= 2 && name[0] >= 'a' && name[0] <= 'z' && name[1] == '-') name.erase(0, 2);
  for (std::size_t i : {std::size_t{0}, std::size_t{4}}) {
    m_Schichten[i].m_Bezeichnung.m_strWert = name;
    m_Schichten[i].m_nSysNr = sys.sysnr;
  }
}

void CWdw::SetzeLuftspalt(SCHICHT& schicht, int sysnr, double dh, double innen) {
  schicht.m_Dicke.m_dWert = Luftspalt(sysnr, dh, innen, schicht.m_Dicke.m_dWert);
}

// Half of what remains of the width w1s after the flue and the inner layers on both sides. With dh
// = 0.2, innen = 0.03 and w1s = 0.32 the gap is (0.32 - 0.26) / 2 = 0.03. If the lookup fails or
// nothing remains, `dicke` is returned.
double CWdw::Luftspalt(int sysnr, double dh, double innen, double dicke) {
  double w1s = 0.0;
  if (!Luftspalte() || !Luftspalte()(sysnr, dh, w1s) || w1s <= 0.0) return dicke;
  const double spalt = (w1s - (dh + 2 * innen)) * 0.5;
  return spalt > 0.0 ? spalt : dicke;
}

// The table is referred to and not copied, so it has to outlive the work entry.
CWdw::ArbeitsSchicht CWdw::ArbeitsSchicht::Von(const SCHICHT& s, int quelle, const Kennwerte* tabelle) {
  ArbeitsSchicht e;
  e.dicke = s.m_Dicke.m_dWert;
  e.wlz = s.m_Wlz.m_dWert;
  e.wdw = s.m_Wdw.m_dWert;
  e.luft = s.m_bLuft != 0;
  e.tabelle = s.m_bTabelle != 0;
  e.temperatur = s.m_bTemperatur != 0;
  e.wlzGegeben = s.m_bWlzGegeben != 0;
  e.m_nQuelle = quelle;
  e.kennwerte = tabelle;
  return e;
}

// A layer without a table keeps its values.
void CWdw::Waermeleitfaehigkeit(double t, SCHICHT& schicht) {
  if (!schicht.m_bTabelle) return;
  Waermeleitfaehigkeit(t, schicht.m_Dicke.m_dWert, schicht.m_bLuft != 0, schicht.m_Kennwerte, schicht.m_Wlz.m_dWert,
                       schicht.m_Wdw.m_dWert);
}

// Replaces `wlz` and `wdw` by the values at temperature t and thickness s. Air follows a formula;
// for other materials the thickness in the first table row tells which of the two table layouts
// applies.
void CWdw::Waermeleitfaehigkeit(double t, double s, bool luft, const Kennwerte& tab, double& wlz, double& wdw) {
  if (luft) {
    // Equivalent resistance of a still-air gap, limited to the convection-free thickness.
    const double sl = std::min(s, 0.05);
    // At t = 0 and a gap of 0.01 m this is 0.1165 + 0.0436 - 0.0058 = 0.1543, rounded to 0.154.
    wdw = RoundTo((0.1165 - 0.000488 * t + 6.5e-7 * t * t) + (4.36 - 0.0351 * t + 8.2e-5 * t * t) * sl -
                      (58 - 0.46 * t + 0.0011 * t * t) * sl * sl,
                  1000);
    wlz = 0.0;
    return;
  }

  if (tab[0][SDICKE] == 0.0) {
    // Table by temperature only.
    Zeile unten{}, oben{};
    // A temperature of 0 ends the table. `unten` becomes the last row at or below t and `oben` the
    // first at or above it. With rows at 20° and 100° and conductivities 0.04 and 0.05, t = 60
    // gives 0.045.
    for (std::size_t i = 0; i < tab.size() && tab[i][TEMP] != 0.0; ++i) {
      oben = tab[i];
      if (tab[i][TEMP] <= t || i == 0) unten = tab[i];
      if (tab[i][TEMP] >= t) break;
      if (i + 1 < tab.size() && tab[i + 1][TEMP] == 0.0) break;
    }
    // Below the first row and above the last, `oben` is that edge row, so values are not
    // extrapolated. An exact hit on a row also ends here.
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
    // The temperature of a group is read from its first row, and 0 ends the table.
    const std::size_t start = g * 5;
    const double tg = tab[start][TEMP];
    if (tg == 0.0) break;
    // Groups below t overwrite each other until the first one at or above t ends the search. With
    // groups at 50°, 100° and 150° and t = 120, the pair is 100° and 150°.
    const bool istOben = tg >= t;
    Zeile& duenn = istOben ? duennO : duennU;
    Zeile& dick = istOben ? dickO : dickU;
    bool hatDuenn = false, hatDick = false;
    // Relies on rows sorted by thickness: `duenn` ends as the last row not thicker than s, `dick`
    // as the first thicker one.
    for (std::size_t r = start; r < start + 5; ++r) {
      if (tab[r][SDICKE] <= s) {
        duenn = tab[r];
        hatDuenn = true;
      } else {
        dick = tab[r];
        hatDick = true;
        break;
      }
    }
    // A layer thinner than the group's first row (or thicker than its last) takes that row
    // rather than a row of zeros, which would give it no conductivity at all.
    if (!hatDuenn && hatDick) duenn = dick;
    if (!hatDick && hatDuenn) dick = duenn;
    if (istOben) {
      tO = tg;
      obenGefunden = true;
    } else {
      tU = tg;
    }
  }
  // A temperature outside the table's groups has only one side; the missing side is that one
  // again instead of a group of zeros, which would pull every interpolation towards λ = 0.
  if (!obenGefunden && tU != 0.0) {
    tO = tU;
    duennO = duennU;
    dickO = dickU;
  } else if (obenGefunden && tU == 0.0) {
    tU = tO;
    duennU = duennO;
    dickU = dickO;
  }
  auto inDicke = [s](const Zeile& a, const Zeile& b, int spalte) {
    return RoundTo(Gerade(a[SDICKE], a[spalte], b[SDICKE], b[spalte], s), 1000);
  };
  // If both sides are the same group, Gerade meets equal temperatures and returns the second
  // value, so nothing is divided by zero.
  auto inTemp = [t, tU, tO](double yu, double yo) { return RoundTo(Gerade(tU, yu, tO, yo, t), 1000); };
  // The order of the cases matters: first the four corners, then the thickness edges, then the
  // middle. Up to 0.01 m the thicker row is used as it stands, from 0.05 m the thinner one. Up to
  // 40° the upper group alone counts, from 200° the lower one.
  if (t <= 40 && s <= 0.01) {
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
    // First over thickness within each group, then over temperature. If the groups at 100° and
    // 150° give 0.042 and 0.052 for the thickness, t = 120 gives 0.042 + 0.010 * 20 / 50 = 0.046.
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

// Builds a work list of the layers, walks it from the inside outwards and sums the resistances,
// related to the inner diameter dh. Without dh it returns whether a layer depends on temperature;
// in the other cases it returns 1, even if a missing tg left the previous resistance in place.
// `grenzen` may be null; otherwise it needs ANZ_SCHICHTEN entries, which may themselves be null.
int CWdw::BerechneWdw(double dh, double d1, int form, double tg, double k, double tu, double ti, double c, int art,
                      CWDouble* const* grenzen) {
  // Thickness and whether any layer depends on the temperature.
  double dicke = 0.0;
  int tempAbh = 0;
  for (const SCHICHT& s : m_Schichten) {
    dicke += s.m_Dicke.m_dWert;
    if (s.m_Wlz.m_nStatus == CWerte::STATUS_BERECHNET) tempAbh = 1;
  }
  // Preliminary total over the layers as entered, which stands if the function returns early. The
  // walk below replaces it by the sum of the layers that take part.
  m_Dicke.m_dWert = dicke;

  // The layers that take part, as plain numbers: a layer of the wall refers to its own table, a
  // product-system layer is expanded by the product tables into the system's layers (without the
  // tables it contributes nothing here).
  m_Arbeitsliste.clear();
  m_Arbeitsliste.reserve(2 * ANZ_SCHICHTEN);  // the work list lives as long as the wall: one allocation
  m_SystemKennwerte.clear();
  m_SystemKennwerte.reserve(ANZ_SCHICHTEN * 5);  // pointers into it stay valid while it is filled
  CMaterialDaten material;                       // storage shared by the material lookups of this call
  SCHICHT neu;                                   // one layer of a system while it is built
  for (int i = 0; i < ANZ_SCHICHTEN; ++i) {
    SCHICHT& s = m_Schichten[static_cast<std::size_t>(i)];
    // For these two kinds an air gap from the fourth position on ends the wall, and whatever lies
    // outside it is left out. This is the position to which SetSchichtenAusSystem moves an early
    // air gap.
    if (s.m_bLuft && (art == 2 || art == 3) && i > 2) {
      s.m_Wdw.m_dWert = 0.0;
      break;
    }
    if (s.m_bSystemBerechnet == 0) {
      m_Arbeitsliste.push_back(ArbeitsSchicht::Von(s, i, &s.m_Kennwerte));
      continue;
    }
    // A system whose resistance follows from its own layers stands for those layers.
    CSystemDaten sys;
    if (!Systeme() || !Systeme()(SystemSuche::Nummer, s.m_nSysNr, std::string(), sys)) continue;
    int luftIndex = -1;
    for (std::size_t p = 0; p < 5; ++p) {
      // A material the tables do not know (or none) adds no layer.
      if (sys.s[p] == 0) continue;
      neu.Leeren();
      if (SetzeMaterial(neu, sys.s[p], sys.w[p], material) != 0) continue;
      // One entry beyond the reserved capacity would move the tables and leave the work entries
      // pointing at freed memory.
      if (m_SystemKennwerte.size() == m_SystemKennwerte.capacity()) continue;  // more than five systems of five
      const Kennwerte& tab = m_SystemKennwerte.emplace_back(neu.m_Kennwerte);
      // Source -1 marks a layer without a place in the wall, so nothing is written back for it.
      m_Arbeitsliste.push_back(ArbeitsSchicht::Von(neu, -1, &tab));
      // An air layer in fourth place is the gap whose width depends on the diameter. Its place is
      // kept as an index, which stays valid if the list grows.
      if (p == 3 && neu.m_bLuft) luftIndex = static_cast<int>(m_Arbeitsliste.size()) - 1;
    }
    const double innen = sys.w[0] + sys.w[1] + sys.w[2];
    if (luftIndex >= 0) {
      ArbeitsSchicht& spalt = m_Arbeitsliste[static_cast<std::size_t>(luftIndex)];
      spalt.dicke = Luftspalt(s.m_nSysNr, dh, innen, spalt.dicke);
      // The wall layer takes the thickness of the whole system: 0.03 inside, a gap of 0.03 and
      // 0.01 outside give 0.07.
      s.m_Dicke.m_dWert = innen + spalt.dicke + sys.w[4];
    } else {
      s.m_Dicke.m_dWert = innen + sys.w[3] + sys.w[4];
    }
    s.m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }

  // Without a diameter the thickness is only proposed; then the first layer's diameter.
  if (dh == 0.0) {
    m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
    m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
    return tempAbh;
  }
  // Inner diameter of the current layer, growing outwards with each one. A given d1 replaces dh as
  // the starting value, while the sum stays related to dh.
  double b = d1 != 0.0 ? d1 : dh;
  m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
  // Temperature-dependent values cannot be evaluated without a gas temperature, so the previous
  // resistance stays.
  if (tempAbh == 1 && tg == 0.0) return 1;

  // Layer by layer from the inside, each at its own mean temperature.
  // Shape factor of the wall's heat flow: 1.1 for square and rectangular flues, 1.0 for round
  // and oval ones (EN 13384-1).
  const double y = (form == 1 || form == 2) ? 1.1 : 1.0;  // form codes: 1 square, 2 rectangular
  double wdw = 0.0;
  dicke = 0.0;
  // `tf` is the temperature at the inner face of the current layer, `tm` its mean temperature.
  // Both start from ti.
  double tf = ti;
  double tm = ti;
  int grenze = 0;
  for (ArbeitsSchicht& e : m_Arbeitsliste) {
    const double s = e.dicke;
    if (s == 0.0) continue;
    dicke += s;
    const double l = std::log((b + 2 * s) / b);
    if (tg != 0.0) {
      double to = tf;
      // Conductivity and mean temperature depend on each other, so they are repeated until the
      // mean changes by less than the rounding step of 0.1°, with 51 rounds at most.
      for (int n = 0; n < 51; ++n) {
        // An air gap is evaluated at the temperature of its inner face, other layers at their mean
        // temperature.
        if (e.temperatur && e.tabelle) Waermeleitfaehigkeit(e.luft ? tf : tm, s, e.luft, *e.kennwerte, e.wlz, e.wdw);
        double lambdaE;
        if (e.wlzGegeben)
          lambdaE = e.wlz;
        else
          lambdaE = e.wdw == 0.0 ? 200.0 : y * b * l / (2 * e.wdw);
        // The drop grows with the difference between tg and tu. Without a conductivity the
        // temperature passes through unchanged.
        to = lambdaE > 0.0 ? tf - l * (y * c * dh * k / (2 * lambdaE)) * (tg - tu) : tf;
        const double tn = (tf + to) / 2;
        const bool fertig = RoundTo(tn - tm, 10) == 0.0;
        tm = tn;
        if (fertig) break;
      }
      // Slots count the layers that have a thickness, including the single layers of a system, so
      // slot i need not be layer i of the wall. A null slot is skipped but still counted.
      if (grenzen != nullptr && grenze < ANZ_SCHICHTEN) {
        if (grenzen[grenze] != nullptr) grenzen[grenze]->m_dWert = to;
        ++grenze;
      }
      // The outer face of this layer is the inner face of the next.
      tf = to;
    }
    double ri = 0.0;
    if (e.wlzGegeben) {
      const double lambda = e.wlz;
      // A layer without conductivity cannot carry a resistance; it is left out instead of
      // poisoning the sum with an infinity.
      if (lambda > 0.0) {
        // `ri` relates to dh, while the layer's own resistance in the next line relates to its
        // inner diameter b. For dh = b = 0.2, s = 0.05, a conductivity of 0.04 and y = 1, ri is
        // 0.4055 * 0.2 / 0.08 = 1.0137.
        ri = RoundTo(l * dh * y / (2 * lambda), 10000);
        e.wdw = y * b * l / (2 * lambda);
      }
    } else {
      const double r = e.wdw;
      // Converts the resistance from the layer's inner diameter to dh: 0.6 at b = 0.3 counts as
      // 0.4 for dh = 0.2.
      ri = RoundTo(dh * r / b, 1000);
      e.wlz = r == 0.0 ? 0.0 : y * b * l / (2 * r);
    }
    wdw += ri;
    b += 2 * s;
  }
  m_Wdw.m_dWert = wdw;
  m_Dicke.m_dWert = dicke;

  // The evaluated values go back into the layers.
  for (const ArbeitsSchicht& e : m_Arbeitsliste) {
    // Layers expanded from a system have no place in the wall to return to.
    if (e.m_nQuelle < 0) continue;
    SCHICHT& s = m_Schichten[static_cast<std::size_t>(e.m_nQuelle)];
    s.m_Wlz.m_dWert = e.wlz;
    s.m_Wdw.m_dWert = e.wdw;
  }
  return 1;
}

// The plane counterpart of BerechneWdw, with heat transfer coefficients on both faces. It returns
// early without d, or without ti when a layer depends on temperature; that result then tells
// whether such a layer exists.
int CWdw::BerechneOberflaeche(double d, double ti, double ta, int art, double alphaI, double alphaA) {
  double dicke = 0.0;
  int tempAbh = 0;
  for (const SCHICHT& s : m_Schichten) {
    dicke += s.m_Dicke.m_dWert;
    if (s.m_Wlz.m_nStatus == CWerte::STATUS_BERECHNET) tempAbh = 1;
  }
  m_Dicke.m_dWert = dicke;
  if (d == 0.0 || (tempAbh == 1 && ti == 0.0)) return tempAbh;
  if (alphaI <= 0.0 || alphaA <= 0.0) return 0;  // no heat transfer, no temperature profile

  // Plane layers: the conductivities depend on the layer temperatures, which depend on the
  // resistances, so the profile is repeated until the resistance settles.
  for (int durchlauf = 0; durchlauf < 26; ++durchlauf) {
    const double rAlt = m_Wdw.m_dWert;
    double wdw = 0.0;
    dicke = 0.0;
    // The temperature walk below starts here, so layers outside an excluded air gap stay out of
    // the profile as well.
    int letzte = -1;  // the last layer that takes part
    for (int j = 0; j < ANZ_SCHICHTEN; ++j) {
      SCHICHT& s = m_Schichten[static_cast<std::size_t>(j)];
      if (s.m_bLuft && (art == 2 || art == 3) && j > 2) break;
      letzte = j;
      const double sd = s.m_Dicke.m_dWert;
      if (sd == 0.0) continue;
      dicke += sd;
      // For a plane layer the resistance is thickness over conductivity: 0.1 / 0.04 = 2.5. A layer
      // described by its resistance keeps the stored value.
      if (s.m_bWlzGegeben && s.m_Wlz.m_dWert > 0.0) s.m_Wdw.m_dWert = sd / s.m_Wlz.m_dWert;
      wdw += s.m_Wdw.m_dWert;
    }
    m_Wdw.m_dWert = wdw;
    m_Dicke.m_dWert = dicke;
    // Ends when the total, compared with the previous pass, differs by at most 0.05 after rounding
    // to 0.01. The first pass compares with the resistance left by an earlier calculation.
    if (std::fabs(RoundTo(rAlt - wdw, 100)) <= 0.05) return 1;

    const double rGes = 1 / alphaI + wdw + 1 / alphaA;
    // Each temperature follows from the share of the total resistance lying outside it. With ti =
    // 200, ta = 0, 0.04 for the outer transfer and 0.5 in total, the outer surface has 200 * 0.04
    // / 0.5 = 16°.
    double tAussen = ta + (ti - ta) * (1 / alphaA) / rGes;
    double rSumme = 0.0;
    // Runs from the outside inwards and stops at layer 1; the innermost layer keeps its
    // conductivity.
    for (int n = std::min(letzte, ANZ_SCHICHTEN - 1); n >= 1; --n) {
      SCHICHT& s = m_Schichten[static_cast<std::size_t>(n)];
      if (s.m_Dicke.m_dWert == 0.0) continue;
      rSumme += s.m_Wdw.m_dWert;
      const double tInnen = ta + (ti - ta) * (1 / alphaA + rSumme) / rGes;
      if (s.m_bTemperatur) {
        const double tm = (tAussen + tInnen) / 2;
        if (s.m_bLuft) {
          // From the next pass on, the gap's resistance follows from this conductivity, which
          // replaces the stored resistance. At a mean of 100° it is 0.0242 + 0.0067 = 0.0309.
          s.m_bWlzGegeben = 1;
          s.m_Wlz.m_dWert = 0.0242 + 0.000067 * tm;
        } else {
          Waermeleitfaehigkeit(tm, s);
        }
      }
      tAussen = tInnen;
    }
  }
  return 1;
}

void CWdw::fnGetVorschlag(CWerte* wert) {
  for (SCHICHT& s : m_Schichten) {
    if (wert == &s.m_Wlz) {
      // A value in the second table row means that it varies, so the field is emptied and marked
      // as calculated. Otherwise the single value of the first row is the proposal.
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
    } else if (wert == &s.m_Dicke && s.m_nSysNr != 0) {
      // A thickness has a proposal if the layer comes from a system; if the lookup fails, the
      // field stays as it is.
      CSystemDaten sys;
      if (Systeme() && Systeme()(SystemSuche::Nummer, s.m_nSysNr, std::string(), sys)) {
        s.m_Dicke.m_dWert = sys.wa;
        s.m_Dicke.m_nStatus = CWerte::STATUS_VORSCHLAG;
      }
    }
  }
}

// Returns 1 if the field belongs to this wall, otherwise 0.
int CWdw::fnWechselEingabe(CWerte* wert) {
  for (SCHICHT& s : m_Schichten) {
    if (wert == &s.m_Wlz || wert == &s.m_Wdw) {
      wert->m_nStatus = CWerte::STATUS_BENUTZER;
      return 1;
    }
    if (wert == &s.m_Dicke) {
      // The typed thickness is compared with the proposal by letting fnGetVorschlag overwrite it.
      // With a proposal of 0.05, typing 0.05 leaves the field marked as a proposal, while 0.06 is
      // put back and marked as user input.
      const double getippt = s.m_Dicke.m_dWert;
      s.m_Dicke.m_nStatus = CWerte::STATUS_BENUTZER;
      fnGetVorschlag(&s.m_Dicke);
      if (s.m_Dicke.m_dWert != getippt) {
        s.m_Dicke.m_dWert = getippt;
        s.m_Dicke.m_nStatus = CWerte::STATUS_BENUTZER;
      }
      return 1;
    }
  }
  return 0;
}

void CWdw::fnEinheitChanged(CWerte* wert) {
  if (wert == nullptr) return;
  // Kept for walls created later, while the loop changes and saves the unit for the layers of this
  // wall.
  g_DickeEinheit = wert->m_nEinheit;
  for (SCHICHT& s : m_Schichten) {
    s.m_Dicke.m_nEinheit = wert->m_nEinheit;
    SaveEinheit(s.m_Dicke);
  }
}

// Collects the messages and fault ids of all checked fields and sets the input status from them.
// Both pointers may be null. Returns 1 if there is a fault.
int CWdw::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  int fehlerFlag = 0;
  auto pruefe = [&](CWerte& w) {
    std::string text;
    w.CheckLimits(text, fehler, &fehlerFlag);
    if (meldung) *meldung += text;
  };
  // A layer described by a conductivity of 0 would divide by zero in the calculation; it is a
  // fault even where the limit check passes over the value (a value evaluated in the run).
  auto pruefeWlz = [&](SCHICHT& s) {
    if (s.m_Dicke.m_dWert <= 0.0 || !s.m_bWlzGegeben || s.m_bTabelle || s.m_bLuft || s.m_Wlz.m_dWert > 0.0) {
      if (s.m_bWlzGegeben) pruefe(s.m_Wlz);
      return;
    }
    const std::int16_t status = s.m_Wlz.m_nStatus;
    // Marked as user input for the duration of the check, so that the limits are applied to a
    // calculated value too; the real status is restored at the end.
    s.m_Wlz.m_nStatus = CWerte::STATUS_BENUTZER;
    int gemeldet = 0;
    std::string text;
    s.m_Wlz.CheckLimits(text, fehler, &gemeldet);
    if (meldung) *meldung += text;
    // If the limits accept the value, for instance with a configured minimum of 0, the id is
    // entered here so that the fault still appears in the list.
    if (gemeldet == 0 && fehler != nullptr) fehler->push_back(s.m_Wlz.m_nID);
    fehlerFlag = 1;
    s.m_Wlz.m_nStatus = status;
  };
  // The innermost layer is checked regardless of m_bBenutzt, but its conductivity is looked at
  // only when it has none.
  pruefe(m_Schichten[0].m_Dicke);
  if (m_Schichten[0].m_Dicke.m_dWert > 0.0 && m_Schichten[0].m_bWlzGegeben && !m_Schichten[0].m_bTabelle &&
      !m_Schichten[0].m_bLuft && m_Schichten[0].m_Wlz.m_dWert <= 0.0)
    pruefeWlz(m_Schichten[0]);
  for (std::size_t i = 1; i < m_Schichten.size(); ++i) {
    SCHICHT& s = m_Schichten[i];
    if (!s.m_bBenutzt) continue;
    pruefe(s.m_Dicke);
    if (s.m_bWlzGegeben)
      pruefeWlz(s);
    else
      pruefe(s.m_Wdw);
  }
  m_nEingabeStatus = fehlerFlag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return fehlerFlag ? 1 : 0;
}

// The order of the fields is the file format and has to match between storing and loading. Fields
// that older documents lack are read from a certain document version on.
void CWdw::Serialize(plat::Archive& ar) {
  m_Wdw.Serialize(ar);
  m_Dicke.Serialize(ar);
  for (SCHICHT& s : m_Schichten) {
    s.m_Bezeichnung.Serialize(ar);
    s.m_Dicke.Serialize(ar);
    s.m_Wlz.Serialize(ar);
    s.m_Wdw.Serialize(ar);
    if (ar.IsStoring()) {
      ar << s.m_bTabelle << s.m_bLuft << s.m_bTemperatur << s.m_bWlzGegeben << s.m_bBenutzt << s.m_nSysNr
         << s.m_bSystemBerechnet;
      for (const auto& z : s.m_Kennwerte)
        for (double v : z) ar << v;
    } else {
      ar >> s.m_bTabelle >> s.m_bLuft >> s.m_bTemperatur >> s.m_bWlzGegeben;
      if (DokumentVersionAb(ar, 57))
        ar >> s.m_bBenutzt;
      else
        s.m_bBenutzt = s.m_Dicke.m_dWert > 0.0 ? 1 : 0;
      // For older documents these two fields keep the value they had before loading.
      if (DokumentVersionAb(ar, 60)) ar >> s.m_nSysNr;
      if (DokumentVersionAb(ar, 74)) ar >> s.m_bSystemBerechnet;
      for (auto& z : s.m_Kennwerte)
        for (double& v : z) ar >> v;
    }
  }
  if (ar.IsStoring()) {
    ar << m_nEingabeStatus << m_bSystemSchichten;
  } else {
    ar >> m_nEingabeStatus;
    if (DokumentVersionAb(ar, 69)) ar >> m_bSystemSchichten;
  }
}

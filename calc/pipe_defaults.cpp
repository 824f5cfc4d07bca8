// The value table, limits, unit coupling and shared checks of connecting pieces and chimney
// sections.
#include <cstdint>
#include <string>
#include <vector>

#include "calc/installation_structure.h"
#include "calc/pipe.h"
#include "calc/pipe_limits.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {
// One flag for the whole program, not one per pipe. It starts false and is read in
// PruefeSeitenverhaeltnis, where it decides whether a warning is also shown to the user or only
// collected in the text.
bool g_bInteraktiv = false;
}  // namespace

void CRohr::SetInteraktivePruefung(bool an) { g_bInteraktiv = an; }
bool CRohr::IstInteraktivePruefung() { return g_bInteraktiv; }

// Reads each limit as text from the given profile section, with the default string standing in for
// a missing key. Only the upper length limit and the two height limits take their defaults from
// the caller; the rest are the same for all callers. It has to run before InitRohrWerte, which
// copies the limits and units out of g.
void LeseRohrGrenzen(CRohrGrenzen& g, const CRohr& rohr, const char* section, const char* lMaxDef, const char* hMinDef,
                     const char* hMaxDef) {
  auto lies = [&](const char* key, const char* def) { return plat::AtoF(plat::GetProfileString(section, key, def)); };
  g.lMin = lies("Lmin", ".01");
  g.lMax = lies("Lmax", lMaxDef);
  g.hMin = lies("Hmin", hMinDef);
  g.hMax = lies("Hmax", hMaxDef);
  g.dhMin = lies("Dhmin", "0.05");
  g.dhMax = lies("Dhmax", "2.0");
  g.wdwMax = lies("Wdwmax", "10.0");
  g.waMin = lies("Wamin", "0.0001");
  g.waMax = lies("Wamax", "1.0");
  g.rMin = lies("Rmin", "0.0005");
  g.rMax = lies("Rmax", "0.005");
  g.rVor = lies("R_VOR", "0.001");
  const std::string def = "1280 # 0x0500";
  // One unit is loaded per family of values, not per value: e1036 serves both L and H, e1043 the
  // zone lengths, e1044 the three roughnesses. KoppleEinheiten keeps the same families together
  // when a unit changes later.
  g.e1036 = rohr.LoadEinheit(1036, def);
  g.e1039 = rohr.LoadEinheit(1039, def);
  g.e1196 = rohr.LoadEinheit(1196, def);
  g.e1043 = rohr.LoadEinheit(1043, def);
  g.e1044 = rohr.LoadEinheit(1044, def);
  g.e1051 = rohr.LoadEinheit(1051, def);
  g.e1047 = rohr.LoadEinheit(1047, def);
  g.e1088 = rohr.LoadEinheit(1088, def);
  g.e1198 = rohr.LoadEinheit(1198, def);
  g.e1089 = rohr.LoadEinheit(1089, def);
}

// Sets up the values of a pipe from the limits and units in g; schorn selects the chimney
// section's variant where the two kinds differ. Some statuses are settled only by the assignments
// at the end, so those must stay behind the Init calls.
void InitRohrWerte(CRohr& r, const CRohrGrenzen& g, bool schorn) {
  constexpr std::uint16_t M = EH_M, P = EH_PROZENT, R = EH_M2K_W, D = CWerte::EING_DOUBLE, U = CWerte::EING_UDOUBLE,
                          T = CWerte::EING_TEXT;
  // Upper limit of a single zone length: 200 for a chimney section, 40 for a connecting piece.
  // PruefeZonen additionally holds the sum of the zones against the pipe's actual length.
  const double zoneMax = schorn ? 200 : 40;
  r.m_L.Init(1036, 0, 58, 0x0C, U, g.e1036, M, 1192, 0, 59, g.lMin, g.lMax);
  if (schorn)
    r.m_H.Init(1037, 0, 1081, 0x0D, D, g.e1036, M, 1191, CWerte::STATUS_VORSCHLAG, 60, g.hMin, g.hMax);
  else
    r.m_H.Init(1037, 0, 61, 0x0C, D, g.e1036, M, 1191, 0, 60, g.hMin, g.hMax);
  r.m_QForm.Init(1073, 0, 57, 0x0A, D, 0, 0, 0, 0, 0, 0, 0);
  r.m_Dh.Init(1039, 0, 275, 0x2D, D, g.e1039, M, 1189, 0, 63, g.dhMin, g.dhMax);
  r.m_b.Init(1186, 0, 62, 0x0C, D, g.e1039, M, schorn ? 1190 : 1189, 0, 64, g.dhMin, g.dhMax);
  r.m_a.Init(1039, 0, 221, 0x2C, D, g.e1039, M, 1189, 0, 65, g.dhMin, g.dhMax);
  r.m_WdwArt.Init(1075, 0, 143, 0x0B, D, 0, 0, 0, schorn ? 0 : CWerte::STATUS_VORSCHLAG, 0, 0, 0);
  if (schorn)
    r.m_Wdw.Init(1061, 0, 85, 0x09, U, R, R, 0, 0, 67, 0, g.wdwMax);
  else
    r.m_Wdw.Init(1061, 0, 40, 0x08, U, R, R, 0, 0, 67, 0, g.wdwMax);
  r.m_s.Init(1196, 0, 68, 0x0D, U, g.e1196, M, 1197, 0, 69, g.waMin, g.waMax);
  r.m_s1.Init(1088, 0, 68, 0x0D, U, g.e1088, M, 1103, 0, 69, g.waMin, g.waMax);
  r.m_s2.Init(1089, 0, 68, 0x0D, U, g.e1089, M, 1229, 0, 69, g.waMin, g.waMax);
  const std::uint16_t pAnteil = schorn ? 234 : 77, fAnteil = schorn ? 0x19 : 0x18;
  r.m_fK.Init(1043, 0, pAnteil, fAnteil, U, P, P, 1194, 0, 70, 0, 100, 1);
  r.m_fF.Init(1045, 0, pAnteil, fAnteil, U, P, P, 1193, 0, 71, 0, 100, 1);
  r.m_fW.Init(4712, 0, 77, schorn ? 0x18 : 0x19, U, P, P, 1647, 0, 71, 0, 100, 1);
  r.m_f4.Init(1716, 0, 40, 0x08, U, P, P, 1717, 0, 0, 0, 0);
  const std::uint16_t pLaenge = schorn ? 235 : 78, fLaenge = schorn ? 0x1D : 0x1C;
  r.m_LK.Init(1043, 0, pLaenge, fLaenge, U, g.e1043, M, 1194, 0, 72, 0, zoneMax, 1);
  r.m_LF.Init(1045, 0, pLaenge, fLaenge, U, g.e1043, M, 1193, 0, 71, 0, zoneMax, 1);
  r.m_LW.Init(4712, 0, 78, schorn ? 0x1C : 0x1D, U, g.e1043, M, 1647, 0, 71, 0, zoneMax, 1);
  r.m_L4.Init(1716, 0, 40, 0x08, U, g.e1043, M, 1717, 0, 0, 0, 0);
  r.m_r.Init(1044, 0, 99, 0x2D, U, g.e1044, M, 1191, 0, 76, g.rMin, g.rMax);
  r.m_rAussen.Init(1159, 0, 99, 0x2D, U, g.e1044, M, 1202, 0, 76, g.rMin, g.rMax);
  if (schorn)
    r.m_LS.Init(1047, 0, 111, 0x0D, U, g.e1047, M, 1203, 0, 130, 0, 40);
  else
    r.m_LS.Init(1047, 0, 74, 0x0C, U, g.e1047, M, 1203, 0, 130, 0, 40);
  r.m_SummeZeta.Init(1059, 0, 40, 0x08, U, 0, 0, 0, CWerte::STATUS_BERECHNET, 0, -10, 10);
  r.m_MantelWdw.Init(1218, 0, 40, 0x08, U, R, R, 0, 0, 67, 0, g.wdwMax);
  if (schorn)
    r.m_MantelBauart.Init(1217, 0, 143, 0x0B, T, 0, 0, 0, 0, 0, 0, 0);
  else
    r.m_MantelBauart.Init(1217, 0, 143, 0x0B, D, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 0, 0, 0);
  r.m_MantelQForm.Init(1074, 0, 57, 0x0A, D, 0, 0, 0, 0, 0, 0, 0);
  r.m_MantelDh.Init(1051, 0, 221, 0x2C, D, g.e1051, M, 1184, 0, 63, g.dhMin, g.dhMax);
  r.m_MantelA1.Init(1051, 0, 221, 0x2C, D, g.e1051, M, 1184, 0, 65, g.dhMin, g.dhMax);
  r.m_MantelB.Init(1046, 0, 62, 0x0C, D, g.e1051, M, 1253, 0, 64, g.dhMin, g.dhMax);
  r.m_MantelRauhigkeit.Init(1058, 0, 99, 0x2D, U, g.e1044, M, 1192, 0, 76, g.rMin, g.rMax);
  r.m_MantelS.Init(1198, 0, 68, 0x0D, U, g.e1198, M, 1199, 0, 69, g.waMin, g.waMax);
  r.m_MantelSummeZeta.Init(1060, 0, 40, 0x08, U, 0, 0, 0, CWerte::STATUS_BERECHNET, 0, -10, 10);
  r.m_Winkel.Init(1048, 0, 40, 0x08, U, 0, 0, 0, 0, 91, 0, 0);
  r.m_AnschlussArt.Init(1158, 0, 40, 0x08, T, 0, 0, 0, 0, 0, 0, 0);
  if (schorn) {
    r.m_Bezeichnung.Init(1083, 0, 266, 0x08, T, 0, 0, 0, 0, 0, 0, 0);
    r.m_MantelBezeichnung.Init(1185, 0, 266, 0x08, T, 0, 0, 0, 0, 0, 0, 0);
    // Replaces the status 0 that the Init calls above passed for these two values; placed before
    // them it would be lost.
    r.m_MantelWdw.m_nStatus = CWerte::STATUS_VORSCHLAG;
    r.m_MantelBauart.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else {
    r.m_s2.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
  // Holds for both kinds of pipe and overrides the status 0 passed to Init in either branch above.
  r.m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
}

// Checks one value and adds its message to the text. The result goes through a local flag, so
// fehler is only ever set, never cleared: a caller can chain many checks and still see an early
// failure, but must zero fehler itself beforehand.
void PruefeWert(CWerte& w, std::string& text, std::vector<int>* liste, int& fehler) {
  std::string m;
  int f = 0;
  w.CheckLimits(m, liste, &f);
  text += m;
  if (f) fehler = 1;
}

// Gives the values that belong together the unit of the one just changed, and saves it for each of
// them. The value is recognised by its address, so it must be a member of r itself; a copy matches
// no group and yields false. Numbers are not converted here, only the unit field changes.
bool KoppleEinheiten(CRohr& r, CWerte* wert) {
  // The groups do not overlap, so the first match is the only one. A new unit on m_Dh, for
  // example, is passed to m_a and m_b and nowhere else.
  const std::vector<std::vector<CWerte*>> gruppen = {{&r.m_L, &r.m_H},
                                                     {&r.m_Dh, &r.m_a, &r.m_b},
                                                     {&r.m_LK, &r.m_LF, &r.m_LW},
                                                     {&r.m_MantelDh, &r.m_MantelA1, &r.m_MantelB},
                                                     {&r.m_r, &r.m_rAussen, &r.m_MantelRauhigkeit}};
  for (const auto& gruppe : gruppen) {
    bool drin = false;
    for (CWerte* w : gruppe) drin = drin || w == wert;
    if (!drin) continue;
    for (CWerte* w : gruppe) {
      if (w == wert) continue;
      w->m_nEinheit = wert->m_nEinheit;
      r.SaveEinheit(*w);
    }
    return true;
  }
  return false;
}

// Checks only the dimensions the shape uses: the diameter for round and square, both sides for a
// rectangle. Any other shape value skips the dimension check but still has its zones and roughness
// checked.
void PruefeInnenquerschnittUndZonen(CRohr& r, std::string& text, std::vector<int>* liste, int& fehler) {
  switch (r.m_QForm.m_nWert) {
    case QFORM_RUND:
    case QFORM_QUADRAT: PruefeWert(r.m_Dh, text, liste, fehler); break;
    case QFORM_RECHTECK:
      PruefeWert(r.m_a, text, liste, fehler);
      PruefeWert(r.m_b, text, liste, fehler);
      // Gets no fehler argument: an unusual ratio of the sides is reported but does not make the
      // input invalid.
      PruefeSeitenverhaeltnis(r, text, liste);
      break;
    default: break;
  }
  // Comes before PruefeZonen so that the zone check works on the values this call leaves behind.
  r.FasseZonenZusammen();
  PruefeZonen(r, text, liste, fehler);
  PruefeWert(r.m_r, text, liste, fehler);
}

void UebernehmeWandUndQuerschnitt(CRohr& r) {
  // Pipes of kind 0 keep their entered thicknesses. For the others the wall layers are the source:
  // layer 0 gives m_s1, layers 1 and 2 together m_s2, layer 4 the outer wall. With 0.02 and 0.01
  // in layers 1 and 2, m_s2 becomes 0.03. At least five layers must exist.
  if (r.GetArt() != 0) {
    const auto& s = r.m_Wandaufbau.m_Schichten;
    r.m_s1.m_dWert = s[0].m_Dicke.m_dWert;
    r.m_s2.m_dWert = s[1].m_Dicke.m_dWert + s[2].m_Dicke.m_dWert;
    r.m_MantelS.m_dWert = s[4].m_Dicke.m_dWert;
  }
  BerechneQuerschnitt(r.m_Dh.m_dWert, r.m_a.m_dWert, r.m_b.m_dWert, r.m_s.m_dWert, r.m_QForm.m_nWert, r.m_A.m_dWert,
                      r.m_U.m_dWert, r.m_Dh.m_dWert, r.m_Ua.m_dWert, r.m_Dha.m_dWert);
}

// Works on either lengths or percentages, depending on m_bZonenLaengen. The first two zones are
// checked singly; the third enters through the sum.
void PruefeZonen(CRohr& r, std::string& text, std::vector<int>* liste, int& fehler) {
  if (r.m_bZonenLaengen) {
    PruefeWert(r.m_LK, text, liste, fehler);
    PruefeWert(r.m_LF, text, liste, fehler);
    // A copy of m_LK carries the sum, so the maximum can be swapped for the pipe length without
    // touching the real limit. With zones of 4, 5 and 2 on a pipe of 10, the value 11 is tested
    // against 10.
    CWDouble summe = r.m_LK;
    summe.m_dMax = r.m_L.m_dWert;
    summe.m_dWert = r.m_LK.m_dWert + r.m_LF.m_dWert + r.m_LW.m_dWert;
    PruefeWert(summe, text, liste, fehler);
  } else {
    PruefeWert(r.m_fK, text, liste, fehler);
    PruefeWert(r.m_fF, text, liste, fehler);
    // Same technique for shares: 50, 30 and 30 are tested as 110 against 100.
    CWDouble summe = r.m_fK;
    summe.m_dMax = 100;
    summe.m_dWert = r.m_fK.m_dWert + r.m_fF.m_dWert + r.m_fW.m_dWert;
    PruefeWert(summe, text, liste, fehler);
  }
}

int GetBerechnungsart() { return plat::GetProfileInt("Global", "Tuev", 0); }

void PruefeSeitenverhaeltnis(CRohr& r, std::string& text, std::vector<int>* liste) {
  if (GetBerechnungsart() != 1) return;
  const double a = r.m_a.m_dWert, b = r.m_b.m_dWert;
  // Keeps the quotients below from dividing by zero, and stays silent while a side has not been
  // entered.
  if (a <= 0 || b <= 0) return;
  // Both quotients are tested, so it does not matter which side is longer: 0.32 by 0.20 gives 1.6
  // and warns either way round, 0.28 by 0.20 gives 1.4 and passes.
  if (a / b > 1.5 || b / a > 1.5) {
    const std::string warnung = LoadString(273);
    text += warnung + "\r\n";
    if (liste) liste->push_back(r.m_a.m_nID);
    if (CRohr::IstInteraktivePruefung()) r.Dokument().MeldeBenutzer(warnung, MB_OK);
  }
}

void CRohr::fnGetVorschlag(CWerte* wert) {
  // Finds the construction selected in list 0 or 1. A negative selection, a missing product or an
  // index beyond the list gives null, so the branches below must test the result before reading
  // from it.
  auto eintrag = [this](int liste) -> const CBauart* {
    const int i = m_nAuswahl[liste];
    if (i < 0 || !m_nProdukt[liste] || i >= m_BauartListe[liste].GetSize()) return nullptr;
    return static_cast<const CBauart*>(m_BauartListe[liste].GetAt(i));
  };
  const CBauart* e1 = eintrag(0);
  const CBauart* e2 = eintrag(1);
  auto vorschlag = [](CWerte& w) { w.m_nStatus = CWerte::STATUS_VORSCHLAG; };
  if (wert == &m_H) {
    // Proposes the full length as height, which is right for a vertical pipe.
    m_H.m_dWert = m_L.m_dWert;
    vorschlag(m_H);
  } else if (wert == &m_Dh) {
    // The proposal was prepared earlier, for instance by Bearbeiten from a neighbour's diameter.
    m_Dh.m_dWert = m_dVorschlagD;
  } else if (wert == &m_r) {
    if (e1 != nullptr) {
      m_r.m_dWert = e1->m_dWerte[2];
      vorschlag(m_r);
    }
  } else if (wert == &m_rAussen) {
    if (m_nProdukt[0]) {
      m_rAussen.m_dWert = m_r.m_dWert;
      vorschlag(m_rAussen);
    }
  } else if (wert == &m_WdwArt) {
    if (e1 != nullptr) vorschlag(m_WdwArt);
  } else if (wert == &m_MantelBauart) {
    if (e1 != nullptr && m_nProdukt[1]) {
      vorschlag(m_WdwArt);
      vorschlag(m_MantelWdw);
    }
  } else if (wert == &m_MantelS) {
    if (e2 != nullptr) {
      m_MantelS.m_dWert = e2->m_dWerte[0];
      vorschlag(m_MantelS);
    }
  } else if (wert == &m_MantelRauhigkeit) {
    if (e2 != nullptr) {
      m_MantelRauhigkeit.m_dWert = e2->m_dWerte[2];
      vorschlag(m_MantelRauhigkeit);
    }
  } else if (wert == &m_LF || wert == &m_fF) {
    if ((m_pAufBau != nullptr && m_pAufBau->m_Lage.m_nWert != 0) || m_bAufsatz) {
      // Places the whole pipe in this one zone. Length and share are written together so that the
      // result holds in both modes of PruefeZonen: a pipe of 0.5 gets 0.5 and 100 percent.
      m_LF.m_dWert = m_L.m_dWert;
      m_fF.m_dWert = 100.0;
      vorschlag(m_LF);
      vorschlag(m_fF);
    }
  }
  // Reached for every value, including those that matched no branch, so the wall construction can
  // make its own proposals.
  m_Wandaufbau.fnGetVorschlag(wert);
}

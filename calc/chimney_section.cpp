#include "calc/chimney_section.h"

#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limits of section "Schorn" shared by all chimney sections, read at the first construction.
struct SchornGrenzen {
  bool gelesen = false;
  double lMin, lMax, hMin, hMax, dhMin, dhMax, wdwMax, waMin, waMax, rMin, rMax, rVor;
};
SchornGrenzen g_Grenzen;

void LeseGrenzen() {
  if (g_Grenzen.gelesen) return;
  g_Grenzen.gelesen = true;
  auto lies = [](const char* key, const char* def) { return plat::AtoF(plat::GetProfileString("Schorn", key, def)); };
  g_Grenzen.lMin = lies("Lmin", ".01");
  g_Grenzen.lMax = lies("Lmax", "200.0");
  g_Grenzen.hMin = lies("Hmin", "0.0");
  g_Grenzen.hMax = lies("Hmax", "200.0");
  g_Grenzen.dhMin = lies("Dhmin", "0.05");
  g_Grenzen.dhMax = lies("Dhmax", "2.0");
  g_Grenzen.wdwMax = lies("Wdwmax", "10.0");
  g_Grenzen.waMin = lies("Wamin", "0.0001");
  g_Grenzen.waMax = lies("Wamax", "1.0");
  g_Grenzen.rMin = lies("Rmin", "0.0005");
  g_Grenzen.rMax = lies("Rmax", "0.005");
  g_Grenzen.rVor = lies("R_VOR", "0.001");
}

}  // namespace

CSchorn::CSchorn() {
  LeseGrenzen();
  const SchornGrenzen& g = g_Grenzen;
  
  m_L.Init(1036, 0, 58, 0x0C, CWerte::EING_UDOUBLE, EH_M, EH_M, 1192, 0, 59, g.lMin, g.lMax);
  m_H.Init(1037, 0, 1081, 0x0D, CWerte::EING_DOUBLE, EH_M, EH_M, 1191, CWerte::STATUS_VORSCHLAG, 60, g.hMin, g.hMax);
  m_Dh.Init(1039, 0, 275, 0x2D, CWerte::EING_DOUBLE, EH_M, EH_M, 1189, 0, 63, g.dhMin, g.dhMax);
  m_b.Init(1186, 0, 62, 0x0C, CWerte::EING_DOUBLE, EH_M, EH_M, 1189, 0, 64, g.dhMin, g.dhMax);
  m_a.Init(1039, 0, 221, 0x2C, CWerte::EING_DOUBLE, EH_M, EH_M, 1189, 0, 65, g.dhMin, g.dhMax);
  m_Wdw.Init(1061, 0, 40, 0x08, CWerte::EING_UDOUBLE, EH_M2K_W, EH_M2K_W, 0, 0, 67, 0, g.wdwMax);
  m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
  m_s.Init(1196, 0, 68, 0x0D, CWerte::EING_UDOUBLE, EH_M, EH_M, 1197, 0, 69, g.waMin, g.waMax);
  m_s1.Init(1088, 0, 68, 0x0D, CWerte::EING_UDOUBLE, EH_M, EH_M, 1103, 0, 69, g.waMin, g.waMax);
  m_s2.Init(1089, 0, 68, 0x0D, CWerte::EING_UDOUBLE, EH_M, EH_M, 1229, 0, 69, g.waMin, g.waMax);
  m_s2.m_nStatus = CWerte::STATUS_VORSCHLAG;
  m_r.Init(1044, 0, 99, 0x2D, CWerte::EING_UDOUBLE, EH_M, EH_M, 1191, 0, 76, g.rMin, g.rMax);
  m_rAussen.Init(1159, 0, 99, 0x2D, CWerte::EING_UDOUBLE, EH_M, EH_M, 1202, 0, 76, g.rMin, g.rMax);
  m_LS.Init(1047, 0, 74, 0x0C, CWerte::EING_UDOUBLE, EH_M, EH_M, 1203, 0, 130, 0, 40);
  m_SummeZeta.Init(1059, 0, 40, 0x08, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_BERECHNET, 0, -10, 10);
  m_r.m_dWert = g.rVor;
  m_nSystem = plat::GetProfileInt("Global", "HerstellerSysS", 0);
  m_nSystemMantel = plat::GetProfileInt("Global", "HerstellerSysS_S", 0);
  m_QForm.m_nWert = plat::GetProfileInt("SCHORN", "QFORM", 0);
  m_MantelQForm.m_nWert = plat::GetProfileInt("SCHORN", "QFORM_S", 1);
}

const std::string& CSchorn::fnGetTopic() const {
  static const std::string topic = "SCHORN";
  return topic;
}

void CSchorn::fnGetVorschlag(CWerte* wert) {
  if (wert == &m_H) {
    m_H.m_dWert = m_L.m_dWert;
    m_H.m_nStatus = CWerte::STATUS_VORSCHLAG;
    return;
  }
  m_Wandaufbau.fnGetVorschlag(wert);
}

int CSchorn::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  int fehlerFlag = 0;
  for (CWerte* w : {static_cast<CWerte*>(&m_L), static_cast<CWerte*>(&m_H), static_cast<CWerte*>(&m_r)}) {
    std::string text;
    w->CheckLimits(text, fehler, &fehlerFlag);
    if (meldung) *meldung += text;
  }
  fehlerFlag |= m_Wandaufbau.fnPlausi(nullptr, fehler);
  m_nEingabeStatus = fehlerFlag ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return fehlerFlag ? 1 : 0;
}

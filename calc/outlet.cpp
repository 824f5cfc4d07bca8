/*
 * Keeps the data of the chimney outlet and derives from them the wind pressure acting against it.
 * The constructor gives each input its limits and loads the default designs from the profile, and
 * fnWechselEingabe recalculates the wind pressure after a change. GetWinddruck looks at the
 * position on the roof first and at obstacles second, leaving its result in m_Winddruck and an
 * explanatory hint beside it. Ausgabe prints that stored value without recalculating, so
 * GetWinddruck must have run after the last change to the inputs.
 */
#include "calc/outlet.h"

#include <cmath>
#include <cstdlib>

#include "calc/document_query.h"
#include "calc/module.h"
#include "calc/output_line_writer.h"
#include "foundation/helpers.h"
#include "foundation/object_array.h"
#include "foundation/output_line.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/units.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Converts radians to degrees: atan(1) * kGrad is 45.
constexpr double kGrad = 180.0 / phys::kPi;

void Laenge(CWDouble& v, std::uint16_t id, std::uint16_t label, std::uint16_t meldung, double min, double max,
            bool vorzeichen = false) {
  v.Init(id, 0, 10719, 0x0C, vorzeichen ? CWerte::EING_DOUBLE : CWerte::EING_UDOUBLE, EH_M, EH_M, label, 0, meldung,
         min, max);
}

void Auswahl(CWShort& v, std::uint16_t id) { v.Init(id, 0, 266, 0x28, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0); }

void Zeta(CWDouble& v, std::uint16_t id) {
  // The coefficient starts as a proposal and stays one until fnWechselEingabe marks it as entered
  // by the user.
  v.Init(id, 0, 10523, 0x09, CWerte::EING_UDOUBLE, 0, 0, 0, CWerte::STATUS_VORSCHLAG, 10724, 0.0, 10.0);
}

void Winkel(CWDouble& v, std::uint16_t id, double max) {
  v.Init(id, 0, 40, 0x08, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 10723, 0.0, max);
}

// One call serves both directions, so Serialize needs a single field sequence for loading and
// saving.
void LiesOderSchreib(plat::Archive& ar, std::int32_t& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

void LiesOderSchreib(plat::Archive& ar, double& v) {
  if (ar.IsStoring())
    ar << v;
  else
    ar >> v;
}

}  // namespace

CMuendung::CMuendung() {
  m_Ausfuehrung.Init(1654, 0, 10718, 0x2A, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  // Reads the same keys that fnSetVorschlag writes, so a design stored there becomes the default
  // of outlets created later.
  m_Ausfuehrung.m_strWert = plat::GetProfileString(fnGetTopic(), "INIT", "");
  m_LuftAusfuehrung.Init(1667, 0, 10718, 0x2A, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  m_LuftAusfuehrung.m_strWert = plat::GetProfileString(fnGetTopic(), "INIT-LAS", "");
  Zeta(m_ZetaAustritt, 1225);
  Zeta(m_ZetaEintritt, 1226);
  Laenge(m_A, 1218, 1655, 10720, 0.0, 20.0);
  Laenge(m_H, 1219, 1656, 10720, -20.0, 20.0, true);
  m_Dachneigung.Init(1220, 0, 40, 0x08, CWerte::EING_UDOUBLE, 0, 0, 0, 0, 10721, 0.0, 80.0);
  Auswahl(m_LuftSeite, 1657);
  Auswahl(m_Region, 1658);
  Auswahl(m_Hindernisse, 1659);
  Laenge(m_L, 1221, 1660, 10720, 0.0, 200.0);
  Winkel(m_Alpha, 1222, 180.0);
  Winkel(m_Beta, 1223, 80.0);
  m_Winddruck.Init(1224, 0, 40, 0x08, CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0.0, 0.0);
  Laenge(m_S1, 1227, 1664, 10769, 0.0, 50.0);
  Laenge(m_S2, 1228, 1665, 10770, 0.0, 50.0);
  Laenge(m_HoeheHindernis, 1229, 1666, 10771, 0.0, 50.0);
}

CMuendung::CMuendung(const CMuendung& other) : CQUARNBase(), CObject() { *this = other; }

// The target keeps its own m_nEingabeStatus and m_strWindHinweis. SetzeStandard therefore sets the
// status itself, and the hint is renewed by the next GetWinddruck. The copy constructor relies on
// this operator too, so a new field must be added here to survive either kind of copy.
CMuendung& CMuendung::operator=(const CMuendung& o) {
  if (this == &o) return *this;
  m_Ausfuehrung = o.m_Ausfuehrung;
  m_AusfuehrungNr = o.m_AusfuehrungNr;
  m_LuftAusfuehrung = o.m_LuftAusfuehrung;
  m_bVergittert = o.m_bVergittert;
  m_bKeinWind = o.m_bKeinWind;
  m_ZetaAustritt = o.m_ZetaAustritt;
  m_ZetaEintritt = o.m_ZetaEintritt;
  m_A = o.m_A;
  m_H = o.m_H;
  m_Dachneigung = o.m_Dachneigung;
  m_LuftSeite = o.m_LuftSeite;
  m_Region = o.m_Region;
  m_Hindernisse = o.m_Hindernisse;
  m_L = o.m_L;
  m_Alpha = o.m_Alpha;
  m_Beta = o.m_Beta;
  m_Winddruck = o.m_Winddruck;
  m_S1 = o.m_S1;
  m_S2 = o.m_S2;
  m_HoeheHindernis = o.m_HoeheHindernis;
  m_dVorschlagZetaEintritt = o.m_dVorschlagZetaEintritt;
  m_dVorschlagZetaAustritt = o.m_dVorschlagZetaAustritt;
  return *this;
}

bool CMuendung::operator==(const CMuendung& o) const {
  const CWDouble CMuendung::*zahlen[] = {&CMuendung::m_ZetaAustritt,
                                         &CMuendung::m_ZetaEintritt,
                                         &CMuendung::m_A,
                                         &CMuendung::m_H,
                                         &CMuendung::m_Dachneigung,
                                         &CMuendung::m_L,
                                         &CMuendung::m_Alpha,
                                         &CMuendung::m_Beta,
                                         &CMuendung::m_Winddruck,
                                         &CMuendung::m_S1,
                                         &CMuendung::m_S2,
                                         &CMuendung::m_HoeheHindernis};
  // Numbers are compared exactly and without their status: a proposed 1.0 equals an entered 1.0.
  for (auto z : zahlen)
    if ((this->*z).m_dWert != (o.*z).m_dWert) return false;
  return m_Ausfuehrung.m_strWert == o.m_Ausfuehrung.m_strWert &&
         m_LuftAusfuehrung.m_strWert == o.m_LuftAusfuehrung.m_strWert &&
         m_Hindernisse.m_nWert == o.m_Hindernisse.m_nWert && m_Region.m_nWert == o.m_Region.m_nWert &&
         m_LuftSeite.m_nWert == o.m_LuftSeite.m_nWert && m_bKeinWind == o.m_bKeinWind &&
         m_bVergittert == o.m_bVergittert;
}

const std::string& CMuendung::fnGetTopic() const {
  static const std::string topic = "MUENDUNG";
  return topic;
}

void CMuendung::fnGetVorschlag(CWerte* wert) {
  if (wert == &m_ZetaAustritt) {
    m_ZetaAustritt.m_dWert = m_dVorschlagZetaAustritt;
    m_ZetaAustritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  } else if (wert == &m_ZetaEintritt) {
    m_ZetaEintritt.m_dWert = m_dVorschlagZetaEintritt;
    m_ZetaEintritt.m_nStatus = CWerte::STATUS_VORSCHLAG;
  }
}

void CMuendung::fnSetVorschlag() {
  plat::WriteProfileString(fnGetTopic(), "INIT", m_Ausfuehrung.m_strWert.c_str());
  plat::WriteProfileString(fnGetTopic(), "INIT-LAS", m_LuftAusfuehrung.m_strWert.c_str());
}

int CMuendung::fnWechselEingabe(CWerte* wert) {
  // Runs whichever field has changed; the return value can be ignored because the result is kept
  // in m_Winddruck.
  GetWinddruck();
  if (wert == &m_ZetaAustritt || wert == &m_ZetaEintritt) wert->m_nStatus = CWerte::STATUS_BENUTZER;
  return 1;
}

int CMuendung::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung != nullptr) meldung->clear();
  // Without wind GetWinddruck returns 0 whatever the geometry, so out-of-range dimensions raise no
  // complaint.
  if (m_bKeinWind != 0) return 0;
  int flag = 0;
  std::string text;
  auto pruefe = [&](CWerte& v) {
    std::string m;
    v.CheckLimits(m, fehler, &flag);
    text += m;
  };
  pruefe(m_A);
  pruefe(m_H);
  pruefe(m_Dachneigung);
  // Obstacle dimensions count only while obstacles are selected; values left over from before do
  // not block the input.
  if (m_Hindernisse.m_nWert != 0) {
    pruefe(m_L);
    pruefe(m_S1);
    pruefe(m_S2);
    pruefe(m_HoeheHindernis);
  }
  if (meldung != nullptr) *meldung = text;
  return flag;
}

void CMuendung::BerechneWinkel() {
  // The obstacle is seen from the outlet: L is the horizontal distance to it, the height is how
  // far it rises above the outlet, s1 and s2 how far it extends to either side of the line of
  // sight. Both angles grow with the obstacle and shrink with the distance.
  const double l = m_L.m_dWert;
  const double h = m_HoeheHindernis.m_dWert;
  // A distance of 0 gives angle 0 and avoids the division. With height 5 at distance 10 the angle
  // is atan(0.5), about 26.6 degrees.
  m_Beta.m_dWert = (l > 0.0 && h > 0.0) ? RoundTo(std::atan(h / l) * kGrad, 10) : 0.0;
  const double a1 = (l > 0.0 && m_S1.m_dWert > 0.0) ? std::atan(m_S1.m_dWert / l) * kGrad : 0.0;
  const double a2 = (l > 0.0 && m_S2.m_dWert > 0.0) ? std::atan(m_S2.m_dWert / l) * kGrad : 0.0;
  // The sides are added before rounding. At distance 10, extents of 4 and 3 give about 21.8 + 16.7
  // = 38.5 degrees; a side without extent adds nothing.
  m_Alpha.m_dWert = RoundTo(a1 + a2, 10);
}

double CMuendung::GetWinddruck() {
  const char* key = m_Region.m_nWert != 0 ? "PL_KUESTE" : "PL_INLAND";
  const char* def = m_Region.m_nWert != 0 ? "40.0" : "25.0";
  double pl = plat::AtoF(plat::GetProfileString("Muendung", key, def));
  // An infinite or NaN profile entry must not spread into the results, so it counts as no
  // pressure.
  if (!std::isfinite(pl)) pl = 0.0;
  // Cleared before the early return, so no value from an earlier calculation survives when wind is
  // switched off.
  m_Winddruck.m_dWert = 0.0;
  if (m_bKeinWind != 0) {
    m_strWindHinweis.clear();
    return 0.0;
  }
  double s = 0.0;
  const double a = m_A.m_dWert;
  const double h = m_H.m_dWert;
  const double neigung = m_Dachneigung.m_dWert;
  const double t = std::tan(neigung * phys::kPi / 180.0);
  // The roof matters only inside these two bounds; s collects a height for the hint. Above 40
  // degrees the pressure always applies: a = 1.3 at 45 degrees gives s = (2.3 - 1.3) * 1 = 1.0.
  if (a < 2.3 && h < 0.4) {
    if (neigung > 40.0) {
      m_Winddruck.m_dWert = pl;
      s = (2.3 - a) * t;
    } else if (neigung > 25.0 && m_LuftSeite.m_nWert != 0) {
      if (h >= 0.0) {
        if (a > 1.0) {
          m_Winddruck.m_dWert = pl;
          s = (a - 1.0) * t;
        }
      } else {
        // With h below 0 the distance is lengthened along the slope: a = 0.8 and h = -0.5 at 30
        // degrees give a2 of about 1.09, which passes the limit of 1.0. The s that follows is
        // negative, and its sign selects the second hint text.
        const double a2 = a + std::fabs(h) * t;
        if (a2 > 1.0) m_Winddruck.m_dWert = pl;
        s = (a - a2) * t;
      }
    }
  }
  // Obstacles are examined only if the roof has not already led to a pressure.
  if (m_Winddruck.m_dWert == 0.0 && m_Hindernisse.m_nWert != 0) {
    BerechneWinkel();
    // All three conditions must hold. The example of distance 10 with angles of 38.5 and 26.6
    // degrees meets them; at distance 16 the obstacle is ignored.
    if (m_L.m_dWert <= 15.0 && m_Alpha.m_dWert > 30.0 && m_Beta.m_dWert > 10.0) m_Winddruck.m_dWert = pl;
  }
  if (s > 0.0)
    m_strWindHinweis = FormatString(10889, {s});
  else if (s < 0.0)
    m_strWindHinweis = FormatString(10890, {std::fabs(s)});
  else
    m_strWindHinweis.clear();
  return m_Winddruck.m_dWert;
}

int CMuendung::GetLuftNr() const {
  if (m_LuftAusfuehrung.m_strWert.empty()) return -1;
  // The design number is the first two characters of the text, so "07 abc" gives 7. Text without
  // leading digits gives 0, while an empty text has already returned -1.
  return std::atoi(m_LuftAusfuehrung.m_strWert.substr(0, 2).c_str());
}

void CMuendung::SetzeStandard() {
  *this = CMuendung();
  m_nEingabeStatus = EINGABE_NEU;
  // Replaces the design from the profile with a fixed text resource; if that yields nothing, the
  // input stays marked as new.
  m_Ausfuehrung.m_strWert = LoadString(10773);
  if (!m_Ausfuehrung.m_strWert.empty()) m_nEingabeStatus = EINGABE_BESTAETIGT;
}

void CMuendung::Ausgabe(CObjektArray& liste, int& zeile) {
  ++zeile;
  CZeilenSchreiber w(liste, zeile, 0, 0);
  auto t = [](unsigned id) { return LoadString(id); };
  w.Zeile(CAusgabeZeile::LEVEL_MODUL, t(10274));
  w.Texte(m_Ausfuehrung.m_strWert, {m_ZetaAustritt.GetShortText(), m_ZetaEintritt.GetShortText()}, t(10384));
  w.Texte(t(10823), {m_Winddruck.GetShortText()}, "Pa");
  // The two region texts have consecutive numbers: 10854 for region 0, 10855 otherwise.
  w.Texte(t(10921), {t(10854 + static_cast<unsigned>(m_Region.m_nWert != 0 ? 1 : 0))}, {}, CAusgabeZeile::LEVEL_MODUL);
  if (m_H.m_dWert != 0.0 || m_A.m_dWert != 0.0 || m_Dachneigung.m_dWert != 0.0) {
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, t(10916));
    w.Wert(t(10917), m_H);
    w.Wert(t(10918), m_A);
    w.Texte(t(10919), {m_Dachneigung.GetShortText()}, "°");
    std::string seite = t(10852 + static_cast<unsigned>(m_LuftSeite.m_nWert != 0 ? 1 : 0));
    const auto klammer = seite.find('(');
    // Cuts off an addition in brackets: "abc (def)" is printed as "abc " with its trailing blank.
    if (klammer != std::string::npos) seite.erase(klammer);
    w.Texte(t(10920), {seite}, {}, CAusgabeZeile::LEVEL_MODUL);
  }
  if (m_Hindernisse.m_nWert != 0) {
    w.Zeile(CAusgabeZeile::LEVEL_GRUPPE, t(10922));
    w.Wert(t(10923), m_L);
    w.Texte(t(10924), {m_Alpha.GetShortText()}, "°");
    w.Texte(t(10925), {m_Beta.GetShortText()}, "°");
  }
}

void CMuendung::Serialize(plat::Archive& ar) {
  // The sequence of these calls is the storage format. Moving a field, or adding one without a
  // version test, would make existing documents load wrongly.
  LiesOderSchreib(ar, m_bKeinWind);
  LiesOderSchreib(ar, m_dVorschlagZetaEintritt);
  LiesOderSchreib(ar, m_dVorschlagZetaAustritt);
  m_Ausfuehrung.Serialize(ar);
  for (CWerte* w :
       std::initializer_list<CWerte*>{&m_ZetaAustritt, &m_ZetaEintritt, &m_A, &m_H, &m_Dachneigung, &m_LuftSeite,
                                      &m_Region, &m_Hindernisse, &m_L, &m_Alpha, &m_Beta, &m_Winddruck})
    w->Serialize(ar);
  // Fields added later are read only from documents that contain them; otherwise they keep their
  // present values. A document of version 70 has the obstacle dimensions but neither the design
  // number nor the air design.
  if (DokumentVersionAb(ar, 62)) {
    m_S1.Serialize(ar);
    m_S2.Serialize(ar);
    m_HoeheHindernis.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 83)) m_AusfuehrungNr.Serialize(ar);
  if (DokumentVersionAb(ar, 86)) {
    m_LuftAusfuehrung.Serialize(ar);
    LiesOderSchreib(ar, m_bVergittert);
  }
}

// The input side of the basic data: profile presets and limits, the attributes of the inputs,
// proposals, entry marks, the plausibility check and the page's take-over.
#include <cmath>

#include "calc/basic_data.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

const std::string kTopic = "Grunddaten";

// A number of section "Grunddaten" read as text; a text that is no finite number reads as 0.
double Zahl(const char* key, const char* vorgabe) {
  const double v = plat::AtoF(plat::GetProfileString(kTopic, key, vorgabe));
  return std::isfinite(v) ? v : 0.0;
}

// Preset keys and their defaults per set (set 0 / 1 / 2), in the order of CGrunddaten::Vorgabe.
struct VorgabeSchluessel {
  // Printf pattern of the key; the set number fills the %d, so "Tul%d" becomes "Tul1" for set 1.
  const char* name;
  const char* vorgabe[3];
};
constexpr VorgabeSchluessel kVorgabeSchluessel[CGrunddaten::V_ANZAHL] = {
    {"Tl%d", {"15.0", "15.0", "15.0"}}, {"Tl_neb%d", {"0", "0", "0"}},
    {"Tuo%d", {"0", "0", "0"}},         {"Tuo_f%d", {"-15.0", "-15.0", "-15.0"}},
    {"Tul%d", {"0", "15", "0"}},        {"Tul_f%d", {"-15.0", "0", "-15"}},
    {"Tuu%d", {"0", "15", "0"}},        {"Tuu_f%d", {"0", "0", "-15"}},
    {"Tuh%d", {"20", "20", "0"}},       {"Tub%d", {"15", "15", "0"}},
};

// Prompt texts of the inputs.
constexpr std::uint16_t kPromptHoehe = 271;       // F1, F2, F3, F4, F5
constexpr std::uint16_t kPromptZahl = 85;         // F1, F3
constexpr std::uint16_t kPromptTemperatur = 111;  // F1, F3, F5

}  // namespace

const std::string& CGrunddaten::fnGetTopic() const { return kTopic; }

// Fills m_dVorgaben[set][key], from which fnGetVorschlag proposes the per-set values. Row k of the
// key table lands in column k, so the rows must keep their order: set 1 with "Tul%d" reads key
// "Tul1", or 15 if the profile has none.
void CGrunddaten::LeseFallVorgaben() {
  for (int s = 0; s < 3; ++s)
    for (int k = 0; k < V_ANZAHL; ++k) {
      const std::string key = plat::Format(kVorgabeSchluessel[k].name, s);
      m_dVorgaben[s][k] = Zahl(key.c_str(), kVorgabeSchluessel[k].vorgabe[s]);
    }
}

// Loads limits and display units into m_Grenzen. InitWerte hands them on to the inputs, so this
// has to run first for the profile's settings to reach them.
void CGrunddaten::LeseGrenzwerte() {
  Grenzen& g = m_Grenzen;
  g.geoHMin = Zahl("GeoH_min", "0");
  g.geoHMax = Zahl("GeoH_max", "5000");
  g.seMin = Zahl("Se_min", "1.0");
  g.seMax = Zahl("Se_max", "1.5");
  g.shMin = Zahl("Sh_min", "0.5");
  g.shMax = Zahl("Sh_max", "1.0");
  // Temperature limits have no default: a missing pair reads as 0 .. 0, which switches the
  // limit check of that value off.
  g.tlMin = Zahl("m_dTl_min", "0");
  g.tlMax = Zahl("m_dTl_max", "0");
  g.tlNebMin = Zahl("Tl_neb_min", "0");
  g.tlNebMax = Zahl("Tl_neb_max", "0");
  g.tuoMin = Zahl("Tuo_min", "0");
  g.tuoMax = Zahl("Tuo_max", "0");
  g.tufMin = Zahl("Tuf_min", "0");
  g.tufMax = Zahl("Tuf_max", "0");
  g.tukMin = Zahl("Tuk_min", "0");
  g.tukMax = Zahl("Tuk_max", "0");
  g.tuwMin = Zahl("Tuw_min", "0");
  g.tuwMax = Zahl("Tuw_max", "0");
  g.tuaMin = Zahl("Tua_min", "0");
  g.tuaMax = Zahl("Tua_max", "0");
  m_ReynoldsZahl.m_dWert = Zahl("ReynoldsZahl", "2300.0");
  // The ids are the ones InitWerte gives the matching inputs. The _f values have no entry here
  // because they take the unit of their partner, m_Tuo_f that of m_Tuo.
  g.einheitGeoH = LoadEinheit(1064, "1280 # 0x0500");
  g.einheitTl = LoadEinheit(1072, "512 # 0x0200");
  g.einheitTlNeb = LoadEinheit(1074, "512 # 0x0200");
  g.einheitTuo = LoadEinheit(1077, "512 # 0x0200");
  g.einheitTul = LoadEinheit(1078, "512 # 0x0200");
  g.einheitTuu = LoadEinheit(1079, "512 # 0x0200");
  g.einheitTuh = LoadEinheit(1080, "512 # 0x0200");
  g.einheitTub = LoadEinheit(1085, "512 # 0x0200");
  // fnSetVorschlag writes the same key, so a height saved there comes back here as the proposal;
  // 325 applies while the key is absent.
  m_dVorschlagHoehe = Zahl("GeoHoehe", "325");
  m_GeoH.m_dWert = m_dVorschlagHoehe;
}

// Every input set up here starts as a proposal. An _f value shares limits and message number with
// its partner, so changing one limit pair in the profile moves both.
void CGrunddaten::InitWerte() {
  const Grenzen& g = m_Grenzen;
  const auto vor = CWerte::STATUS_VORSCHLAG;
  m_GeoH.Init(1064, 118, kPromptHoehe, 47, CWerte::EING_DOUBLE, g.einheitGeoH, EH_M, 1065, vor, 112, g.geoHMin,
              g.geoHMax);
  m_Se.Init(1068, 0, kPromptZahl, 9, CWerte::EING_UDOUBLE, 0, 0, 0, vor, 113, g.seMin, g.seMax);
  m_Sh.Init(1069, 0, kPromptZahl, 9, CWerte::EING_UDOUBLE, 0, 0, 0, vor, 114, g.shMin, g.shMax);
  m_Tl.Init(1072, 0, kPromptTemperatur, 13, CWerte::EING_DOUBLE, g.einheitTl, EH_GRAD_C, 1073, vor, 116, g.tlMin,
            g.tlMax);
  m_Tl_neb.Init(1074, 0, kPromptTemperatur, 13, CWerte::EING_DOUBLE, g.einheitTlNeb, EH_GRAD_C, 1075, vor, 117,
                g.tlNebMin, g.tlNebMax);
  for (int s = 0; s < 3; ++s) {
    auto temperatur = [&](CWDouble& w, std::uint16_t id, std::uint16_t einheit, std::uint16_t label,
                          std::uint16_t meldung, double min, double max) {
      w.Init(id, 123, kPromptTemperatur, 13, CWerte::EING_DOUBLE, einheit, EH_GRAD_C, label, vor, meldung, min, max);
    };
    temperatur(m_Tuo[s], 1077, g.einheitTuo, 1081, 118, g.tuoMin, g.tuoMax);
    temperatur(m_Tuo_f[s], 1092, g.einheitTuo, 1093, 118, g.tuoMin, g.tuoMax);
    temperatur(m_Tul[s], 1078, g.einheitTul, 1082, 119, g.tufMin, g.tufMax);
    // Id and label are 0 here, unlike the other temperatures of a set; unit and limits are still
    // those of m_Tul.
    temperatur(m_Tul_f[s], 0, g.einheitTul, 0, 119, g.tufMin, g.tufMax);
    temperatur(m_Tuu[s], 1079, g.einheitTuu, 1083, 120, g.tukMin, g.tukMax);
    temperatur(m_Tuu_f[s], 1090, g.einheitTuu, 1091, 120, g.tukMin, g.tukMax);
    temperatur(m_Tuh[s], 1080, g.einheitTuh, 1084, 121, g.tuwMin, g.tuwMax);
    // The installation-room value reports with the warm area's wording.
    temperatur(m_Tub[s], 1085, g.einheitTub, 1086, 10726, g.tuaMin, g.tuaMax);
  }
}

// Finds a per-set value by address, not by content, so equal temperatures in two sets are not
// confused. The array follows the order of the preset keys; its first two slots stay empty because
// m_Tl and m_Tl_neb exist once, not per set. Without a match, set and key keep the caller's
// values.
bool CGrunddaten::FindeSatzwert(const CWerte* wert, int& set, int& key) {
  for (int s = 0; s < 3; ++s) {
    const CWDouble* werte[V_ANZAHL] = {nullptr,     nullptr,   &m_Tuo[s],   &m_Tuo_f[s], &m_Tul[s],
                                       &m_Tul_f[s], &m_Tuu[s], &m_Tuu_f[s], &m_Tuh[s],   &m_Tub[s]};
    for (int k = V_TUO; k < V_ANZAHL; ++k)
      if (werte[k] == wert) {
        set = s;
        key = k;
        return true;
      }
  }
  return false;
}

// Puts one input back to its proposal, value and status together. A per-set value uses the preset
// of its own set, while m_Tl and m_Tl_neb take theirs from m_dAktVorgabe. A pointer to anything
// else changes nothing.
void CGrunddaten::fnGetVorschlag(CWerte* wert) {
  CWDouble* w = nullptr;
  double vorschlag = 0.0;
  int set = 0, key = 0;
  if (wert == &m_GeoH) {
    w = &m_GeoH, vorschlag = m_dVorschlagHoehe;
  } else if (wert == &m_Se) {
    w = &m_Se, vorschlag = m_dVorschlagSe;
  } else if (wert == &m_Sh) {
    w = &m_Sh, vorschlag = m_dVorschlagSh;
  } else if (wert == &m_Tl) {
    w = &m_Tl, vorschlag = m_dAktVorgabe[V_TL];
  } else if (wert == &m_Tl_neb) {
    w = &m_Tl_neb, vorschlag = m_dAktVorgabe[V_TL_NEB];
  } else if (FindeSatzwert(wert, set, key)) {
    // The cast holds because FindeSatzwert matched the address against CWDouble members.
    w = static_cast<CWDouble*>(wert);
    vorschlag = m_dVorgaben[set][key];
  }
  if (w == nullptr) return;
  w->m_dWert = vorschlag;
  w->m_nStatus = CWerte::STATUS_VORSCHLAG;
}

void CGrunddaten::fnSetVorschlag() {
  // "als Vorschlag": the height now entered becomes the height proposal of new calculations.
  m_dVorschlagHoehe = m_GeoH.m_dWert;
  plat::WriteProfileString(kTopic, "GeoHoehe", plat::Format("%f", m_dVorschlagHoehe).c_str());
}

// Marks an own input as entered by the user and leaves its value alone; any other pointer returns
// 0. For the height, this mark together with entry status 1 makes UebernehmeProjektHoehe keep the
// entered value.
int CGrunddaten::fnWechselEingabe(CWerte* wert) {
  int set = 0, key = 0;
  const bool eigen = wert == &m_GeoH || wert == &m_Se || wert == &m_Sh || wert == &m_Tl || wert == &m_Tl_neb ||
                     FindeSatzwert(wert, set, key);
  if (!eigen) return 0;
  wert->m_nStatus = CWerte::STATUS_BENUTZER;
  return 1;
}

// Returns the sum of the error flags, so 0 means that no check raised one. The text is gathered
// locally and replaces *meldung at the end; UebernehmeKopie passes null because it needs the count
// alone.
int CGrunddaten::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  std::string text;
  int anzahl = 0;
  auto pruefe = [&](CWDouble& w) {
    std::string t;
    int fehlerFlag = 0;
    w.CheckLimits(t, fehler, &fehlerFlag);
    text += t;
    anzahl += fehlerFlag;
  };
  for (CWDouble* w : {&m_GeoH, &m_Se, &m_Sh, &m_Tl, &m_Tl_neb}) pruefe(*w);
  for (int s = 0; s < 3; ++s)
    for (CWDouble* w : {&m_Tuo[s], &m_Tuo_f[s], &m_Tul[s], &m_Tul_f[s], &m_Tuu[s], &m_Tuu_f[s], &m_Tuh[s], &m_Tub[s]})
      pruefe(*w);
  if (meldung != nullptr) *meldung = text;
  return anzahl;
}

bool CGrunddaten::UebernehmeKopie(const CGrunddaten& kopie) {
  // Compared before the assignment, since afterwards the difference would be gone. The comparison
  // covers values, their status and the entry status, but not display units.
  const bool geaendert = *this != kopie;
  *this = kopie;
  // Has to follow the assignment, because the check reads the members. Its outcome replaces the
  // entry status that came with the copy.
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) != 0 ? EINGABE_FEHLER : EINGABE_BESTAETIGT;
  return geaendert;
}

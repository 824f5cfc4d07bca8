// Pipe sections filled from the project data exchange file and from a loaded template.
#include <algorithm>
#include <cmath>
#include <string>

#include "calc/chimney_section.h"
#include "calc/connecting_piece.h"
#include "calc/installation_structure.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/tab_product_systems.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Material codes of the exchange file and the construction each one stands for (empty: none).
struct MaterialCode {
  // Compared as a whole with the file's text, so code letters, dash and name must match character
  // for character.
  const char* code;
  // An empty name makes LiesMaterial fall back to the default construction, just as an unknown
  // code does.
  const char* bauart;
};
constexpr MaterialCode kMaterialien[] = {
    {"AF - Aluminium, flexibel", "FLEX-Rohr"},
    {"AS - Aluminium, starr", "ALU"},
    {"AU - Aluminium", "ALU"},
    {"AZ - Asbestzement", ""},
    {"BE - Beton", "Betonkanal"},
    {"DF - Dämmung, flexibel (Wolle, Schütt-)", ""},
    {"DL - Dämmung, stehender Luftspalt", ""},
    {"DS - Dämmung, starr (Schalen, Platten)", ""},
    {"EF - Edelstahl, flexibel", "FLEX-Rohr"},
    {"ES - Edelstahl, starr", "Edelstahlrohr"},
    {"FZ - Faserzement", ""},
    {"FS - Fibersilikat", ""},
    {"GI - Gips", ""},
    {"GL - Glas", "Glasrohr"},
    {"KE - Keramik/Schamotte", "Keramikrohr"},
    {"KF - Kunststoff, flexibel", "FLEX-Rohr"},
    {"KS - Kunststoff, starr", "Kunstoff (PVDF)"},
    {"MW - Mauerwerk", "Mauerwerk d>=11,5 cm"},
    {"SB - Stahlblech, beschichtet", "Stahlrohr"},
    {"SK - Schamotte/Keramik", "Keramikrohr"},
    {"ST - Stahlblech, schwarz", "Stahlrohr"},
};

// Section names of the exchange file. The chimney also reads its entry angle from the connecting
// piece's section.
const char* kVerbSektion = "Verbindungsstück-1";
const char* kSchornSektion = "Abgasanlage";

std::string LiesText(const char* sektion, const char* key, const std::string& datei) {
  return plat::GetPrivateProfileString(sektion, key, "", datei);
}

// Numbers of the exchange file follow the file's convention, never the user's: a decimal point
// or a decimal comma; a missing or unreadable value is 0.
double LiesZahl(const char* sektion, const char* key, const std::string& datei) {
  // Trimming and swapping the comma for a point come before parsing, so "12,5" is parsed as
  // "12.5". AtoF is the second attempt when the strict parse fails or gives no finite number.
  std::string t = plat::Trim(LiesText(sektion, key, datei));
  std::replace(t.begin(), t.end(), ',', '.');
  double x = 0.0;
  if (!plat::ParseDouble(t, x) || !std::isfinite(x)) x = plat::AtoF(t);
  return std::isfinite(x) ? x : 0.0;
}

int LiesInt(const char* sektion, const char* key, const std::string& datei) {
  return static_cast<int>(plat::AtoI(plat::Trim(LiesText(sektion, key, datei))));
}

// A dimension given in centimetres; the field keeps showing centimetres afterwards.
void SetzeCm(CWDouble& w, double cm) {
  // The value is held in metres and the display in the chosen unit, so both must be set together:
  // 25 cm gives m_dAnzeige 25 and m_dWert 0.25.
  w.m_nEinheit = EH_CM;
  w.m_dAnzeige = cm;
  w.m_dWert = cm / 100.0;
}

// Shape and dimensions; `ersterKey` names the first dimension.
void LiesQuerschnitt(CRohr& r, const char* sektion, const char* ersterKey, const std::string& datei) {
  // An unknown or missing shape name matches neither branch below, so shape and dimensions keep
  // their former values and just the display unit changes.
  const std::string form = LiesText(sektion, "Querschnittsform", datei);
  for (CWDouble* w : {&r.m_Dh, &r.m_a, &r.m_b}) w->m_nEinheit = EH_CM;
  // Round and square sections have a single dimension, which goes into m_Dh. For a square, m_Dh
  // then holds the side.
  if (form == "Rund" || form == "Quadratisch") {
    r.m_QForm.m_nWert = form == "Rund" ? QFORM_RUND : QFORM_QUADRAT;
    SetzeCm(r.m_Dh, LiesZahl(sektion, ersterKey, datei));
  } else if (form == "Rechteckig" || form == "Oval") {
    r.m_QForm.m_nWert = form == "Rechteckig" ? QFORM_RECHTECK : QFORM_OVAL;
    SetzeCm(r.m_a, LiesZahl(sektion, ersterKey, datei));
    SetzeCm(r.m_b, LiesZahl(sektion, "Breite", datei));
  }
}

// Construction from the material code, else the default construction of category 8.
void LiesMaterial(CRohr& r, const char* sektion, const std::string& datei) {
  // Sets the wall and its thickness, so callers run it before BerechneInnen, which takes m_s as an
  // input.
  const std::string code = LiesText(sektion, "Material", datei);
  std::string bauart;
  for (const MaterialCode& m : kMaterialien) {
    if (code == m.code) {
      bauart = m.bauart;
      break;
    }
  }
  // Thickness and roughnesses are marked as proposals, not user entries, before the construction
  // is applied.
  for (CWerte* w : {static_cast<CWerte*>(&r.m_s), static_cast<CWerte*>(&r.m_r), static_cast<CWerte*>(&r.m_rAussen),
                    static_cast<CWerte*>(&r.m_MantelRauhigkeit)})
    w->m_nStatus = CWerte::STATUS_VORSCHLAG;
  // Reached for an unknown code and also for a known one without a construction, such as "AZ -
  // Asbestzement".
  if (bauart.empty()) r.GetStandardBauart(bauart, 8, 0);
  r.WandaufbauNachBezeichnung(bauart, 0);
  // The thermal resistance is to come from the layers just built, so its status says calculated.
  r.m_WdwArt.m_nWert = CRohr::WDW_AUS_SCHICHTEN;
  r.m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
}

void LiesBoegen(CRohr& r, const char* sektion, const std::string& datei) {
  // Each row gives the count's key, the record of the fittings table and the bend angle; 30° and
  // 45° share record 2, 90° uses record 6.
  const struct {
    const char* key;
    int satz;
    double winkel;
  } boegen[] = {{"AnzahlBögen30", 2, 30.0}, {"AnzahlBögen45", 2, 45.0}, {"AnzahlBögen90", 6, 90.0}};
  for (const auto& b : boegen) {
    // Bends of one angle become a single entry with a count: "AnzahlBögen45" = 3 adds one 45°
    // entry counted three times. A missing, zero or negative count adds nothing.
    const int n = LiesInt(sektion, b.key, datei);
    if (n > 0) r.m_Zeta.AddAusZetaTabelle(b.satz, b.winkel, 0, 1, n, 0, 0.0, "");
  }
}

void BerechneInnen(CRohr& r) {
  // Derives area, perimeters and diameters from the shape, the dimensions and the wall thickness
  // m_s. Run it after those are set and before m_A is used; m_Dh is passed both with the inputs
  // and with the derived values.
  BerechneQuerschnitt(r.m_Dh.m_dWert, r.m_a.m_dWert, r.m_b.m_dWert, r.m_s.m_dWert, r.m_QForm.m_nWert, r.m_A.m_dWert,
                      r.m_U.m_dWert, r.m_Dh.m_dWert, r.m_Ua.m_dWert, r.m_Dha.m_dWert);
}

// System number of a quick-selection type and whether layer 2 is set from "Sys20".
int SchnellwahlSystem(int typ, bool& schicht2) {
  struct Eintrag {
    const char* key;
    int def;
    bool schicht2;
  };
  // Indexed by typ - 1, so the row order is fixed. Types 10 and 16 have no key, which shifts the
  // numbering: type 11 reads "Sys10" and type 17 reads "Sys15".
  static const Eintrag tabelle[] = {{"Sys1", 13, false}, {"Sys2", 14, false}, {"Sys3", 13, false}, {"Sys4", 14, false},
                                    {"Sys5", 9, false},  {"Sys6", 9, false},  {"Sys7", 15, false}, {"Sys8", 12, false},
                                    {"Sys9", 17, false}, {nullptr, 0, false}, {"Sys10", 1, false}, {"Sys11", 3, false},
                                    {"Sys12", 2, false}, {"Sys13", 1, true},  {"Sys14", 3, true},  {nullptr, 0, false},
                                    {"Sys15", 1, false}, {"Sys16", 1, false}, {"Sys17", 9, false}, {"Sys18", 9, false}};
  // Cleared first so that the early returns also leave a defined value for the caller.
  schicht2 = false;
  if (typ < 1 || typ > 20) return 0;
  const Eintrag& e = tabelle[typ - 1];
  if (e.key == nullptr) return 0;
  schicht2 = e.schicht2;
  // The number in the row is the default for a profile without that key. Type 14, for example,
  // reads "Sys13" with default 1 and asks for layer 2.
  return plat::GetProfileInt("QuickSpeed", e.key, e.def);
}

// Enters the template's first flue-side fitting into `ziel`.
void UebernehmeErstenWiderstand(CZeta& ziel, const CZeta& quelle, int maske) {
  // Entry 0 alone decides: if it is empty, nothing is added, whatever the later entries hold.
  const CEinzelWiderstand& e = quelle.m_Eintrag[0];
  if (e.m_nTyp == CEinzelWiderstand::TYP_LEER) return;
  ziel.AddAusZetaTabelle(e.m_nTyp, e.m_Winkel.m_dWert, 0, maske, e.m_Anzahl.m_nWert, 0, 0.0, "");
}

void UebernehmeLuftWiderstaende(CZeta& ziel, const CZeta& quelle) {
  // Empty entries are skipped rather than ending the loop, so gaps in the template's list do no
  // harm.
  for (const CEinzelWiderstand& e : quelle.m_Eintrag)
    if (e.m_nTyp != CEinzelWiderstand::TYP_LEER)
      ziel.AddAusZetaTabelle(e.m_nTyp, e.m_Winkel.m_dWert, 0, 0xFFFF, e.m_Anzahl.m_nWert, 0, 0.0, "");
}

// Positions the construction table on the system and builds layer `index` from it.
void SchichtAusSystem(CRohr& r, int sysnr, int index) {
  // Works on copies of the roughnesses, so a system that can't be set leaves the section's own
  // values as they were.
  double rauh = r.m_r.m_dWert, rauhAussen = r.m_rAussen.m_dWert, rauhSchacht = r.m_MantelRauhigkeit.m_dWert;
  if (!r.m_Wandaufbau.SetSchichtNachNummer(sysnr, index, rauh, rauhAussen, rauhSchacht, 1)) return;
  // Layer 0 determines the pipe's own inner and outer roughness. For the other layers, such as
  // shell layer 4, those two results are dropped and just the shell roughness is taken over.
  if (index == 0) {
    r.m_r.m_dWert = rauh;
    r.m_rAussen.m_dWert = rauhAussen;
  }
  r.m_MantelRauhigkeit.m_dWert = rauhSchacht;
}

}  // namespace

// --- exchange file ------------------------------------------------------------------------------------

void CVerb::LeseAustauschDatei(const std::string& datei) {
  // The lengths are taken over unscaled, while the cross-section dimensions are converted from
  // centimetres. Geometry is computed last, once dimensions and wall thickness are known, and the
  // plausibility check then sees the finished section.
  m_L.m_dWert = LiesZahl(kVerbSektion, "Länge", datei);
  m_H.m_dWert = LiesZahl(kVerbSektion, "WirksameHöhe", datei);
  LiesQuerschnitt(*this, kVerbSektion, "Durchmesser", datei);
  LiesMaterial(*this, kVerbSektion, datei);
  LiesBoegen(*this, kVerbSektion, datei);
  BerechneInnen(*this);
  // Input status 1 means the plausibility check returned 0; any other result gives 2.
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
}

// Fills the chimney like the connecting piece, but settles the shape again from the sides read and
// adds the junction where the connecting piece enters.
void CSchorn::LeseAustauschDatei(const std::string& datei) {
  m_L.m_dWert = LiesZahl(kSchornSektion, "GestreckteLänge", datei);
  m_H.m_dWert = LiesZahl(kSchornSektion, "WirksameHöhe", datei);
  // A height that differs from the stretched length, say 9.5 against 10, is marked as a user
  // entry.
  if (m_H.m_dWert != m_L.m_dWert) m_H.m_nStatus = CWerte::STATUS_BENUTZER;
  // In the chimney section "Länge" is the first cross-section dimension; the pipe length comes
  // from "GestreckteLänge" above.
  LiesQuerschnitt(*this, kSchornSektion, "Länge", datei);
  LiesMaterial(*this, kSchornSektion, datei);
  const bool a = m_a.m_dWert != 0, b = m_b.m_dWert != 0;
  if (a && b) {
    m_QForm.m_nWert = QFORM_RECHTECK;
  } else if (b) {
    // A width without a first side describes a square. The whole field moves to m_a, so m_a's own
    // ID has to be set again, and m_b is cleared in value and display.
    m_a = m_b;
    m_a.m_nID = 1039;
    m_b.m_dWert = 0.0;
    m_b.m_dAnzeige = 0.0;
    m_QForm.m_nWert = QFORM_QUADRAT;
  } else if (a) {
    m_QForm.m_nWert = QFORM_QUADRAT;
  }
  // A square keeps its side in the diameter as well, the geometry reads it from there.
  if (m_QForm.m_nWert == QFORM_QUADRAT && m_a.m_dWert != 0) m_Dh.m_dWert = m_a.m_dWert;
  BerechneInnen(*this);
  double winkel = LiesZahl(kVerbSektion, "EintrittsWinkel", datei);
  // A missing angle reads as 0 and becomes 45; values above 90 become 90.
  winkel = std::clamp(winkel, 45.0, 90.0);
  m_bAnschluss = 1;
  // A negative result means no entry was made; the angle field then keeps its old value.
  if (m_Zeta.AddAusZetaTabelle(CEinzelWiderstand::TYP_ABZWEIG, winkel, 0, 4, 1, 0, 0.0, "") >= 0)
    m_Winkel.m_dWert = winkel;
  LiesBoegen(*this, kSchornSektion, datei);
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
}

// --- template take-over -------------------------------------------------------------------------------

void CVerb::UebernehmeGeometrie(const CVerb& vorlage) {
  // Takes geometry and fittings from the template, while the wall comes from the default
  // construction of the category. Without an installation structure, or with operating mode 0,
  // category 1 applies.
  const int kategorie = (m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0) ? 8 : 1;
  std::string bauart;
  WandaufbauNachBezeichnung(GetStandardBauart(bauart, kategorie, 0), 0);
  if (GetArt() != 0) {
    // Concentric sections also get shell layer 4. The pipe roughnesses are passed along but not
    // written back, so they stay as the inner construction left them.
    double rauh = m_r.m_dWert, rauhAussen = m_rAussen.m_dWert, rauhSchacht = m_MantelRauhigkeit.m_dWert;
    if (m_Wandaufbau.SetSchichtNachBezeichnung(GetStandardBauart(bauart, kategorie, 1), 4, rauh, rauhAussen,
                                               rauhSchacht, 1))
      m_MantelRauhigkeit.m_dWert = rauhSchacht;
  }
  m_L.m_dWert = vorlage.m_L.m_dWert;
  m_H.m_dWert = vorlage.m_H.m_dWert;
  m_QForm.m_nWert = vorlage.m_QForm.m_nWert;
  m_Dh.m_dWert = vorlage.m_Dh.m_dWert;
  // Must precede the shell dimensions, which are derived from m_A.
  BerechneInnen(*this);
  UebernehmeErstenWiderstand(m_Zeta, vorlage.m_Zeta, 1);
  if (GetArt() != 0) {
    m_MantelQForm.m_nWert = QFORM_RUND;
    // The shell's area is 2.5 times the pipe's: 0.02 m² gives 0.05 m².
    m_MantelA.m_dWert = 2.5 * m_A.m_dWert;
    m_MantelDh.m_dWert = RoundTo(4 * std::sqrt(2.5 * m_A.m_dWert) / phys::kPi, 1000);
    m_MantelU.m_dWert = phys::kPi * m_MantelDh.m_dWert;
    PruefeGeometrie();
    UebernehmeLuftWiderstaende(m_ZetaLuft, vorlage.m_ZetaLuft);
    // Two 90° fittings are added on the air side, on top of those taken from the template.
    m_ZetaLuft.AddAusZetaTabelle(6, 90.0, 0, 1, 2, 0, 0.0, "");
  }
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
}

// Builds the chimney from the template's quick-selection type: layers first, then dimensions, then
// the derived geometry, since the cross-section calculation needs the layers' thickness and the
// shell needs the pipe's area.
void CSchorn::SetzeSchnellauswahl(const CSchorn& vorlage) {
  bool schicht2 = false;
  int sysnr = SchnellwahlSystem(vorlage.m_nSchnellwahl, schicht2);
  m_WdwSchalter.m_nWert = 1;
  m_WdwArt.m_nWert = WDW_AUS_SCHICHTEN;
  SchichtAusSystem(*this, sysnr, 0);
  if (GetArt() != 0) {
    // The shell's system number does not depend on the selected type; it comes from the profile,
    // with 16 as default.
    sysnr = plat::GetProfileInt("QuickSpeed", "Sys19", 16);
    SchichtAusSystem(*this, sysnr, 4);
    // The flag from the type table takes effect just here, so a section that isn't concentric
    // ignores it.
    if (schicht2) m_Wandaufbau.SetSchicht(1, plat::GetProfileInt("QuickSpeed", "Sys20", 36), 0.02);
  }
  m_L.m_dWert = vorlage.m_L.m_dWert;
  m_H.m_dWert = vorlage.m_H.m_dWert;
  m_fF.m_dWert = vorlage.m_fF.m_dWert;
  fnWechselEingabe(&m_fF);
  m_QForm.m_nWert = vorlage.m_QForm.m_nWert;
  m_Dh.m_dWert = vorlage.m_Dh.m_dWert;
  // A square template keeps its side in m_Dh, so the side is copied from there into m_a.
  m_a.m_dWert = vorlage.m_QForm.m_nWert == QFORM_QUADRAT ? vorlage.m_Dh.m_dWert : vorlage.m_a.m_dWert;
  m_b.m_dWert = vorlage.m_b.m_dWert;
  BerechneInnen(*this);
  UebernehmeErstenWiderstand(m_Zeta, vorlage.m_Zeta, 0xFFFF);
  if (GetArt() != 0) {
    m_MantelQForm.m_nWert = QFORM_QUADRAT;
    m_MantelA.m_dWert = 2.5 * m_A.m_dWert;
    // Square shell with 2.5 times the pipe's area: 0.04 m² gives 0.1 m², a side of about 0.316 m
    // and a perimeter of about 1.264 m. The hydraulic diameter of a square equals its side, hence
    // the same value in both fields.
    const double seite = RoundTo(std::sqrt(2.5 * m_A.m_dWert), 1000);
    m_MantelDh.m_dWert = seite;
    m_MantelA1.m_dWert = seite;
    m_MantelU.m_dWert = 4 * seite;
    PruefeGeometrie();
    UebernehmeLuftWiderstaende(m_ZetaLuft, vorlage.m_ZetaLuft);
  }
  m_nEingabeStatus = fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
}

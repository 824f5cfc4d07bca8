/*
 * Sets up, copies, compares and checks the input values of a heat generator. InitWerte gives the
 * fields their units and limits, the latter largely from the profile section WRZ, which is read
 * once and shared by all objects. Flags such as m_VolFlag and m_O2Flag say which of two
 * alternative quantities is the entered one, and fnPlausi checks just that one. operator= copies
 * inputs, results and working values together, so the two takeover methods put back what must stay
 * with the target. The fuel is held as an index into BrennstoffListe, with -1 for a fuel not found
 * there.
 */
#include "calc/heat_generator.h"

#include <cmath>

#include "calc/document_query.h"
#include "calc/gui_hooks.h"
#include "calc/installation_structure.h"
#include "calc/pipe_limits.h"
#include "foundation/fuel_list.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/ui_hooks.h"
#include "foundation/units.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Shared by all heat generators. g_Grenzen holds usable limits only after LeseGrenzen has run, so
// read it through Grenzen().
bool g_bGrenzenGelesen = false;
CWaerme::CGrenzen g_Grenzen;

// Field keys of the page: F1 help, F2 preset, F3 proposal, F4 selection, F5 unit, F6 alternative.
constexpr std::uint16_t F1 = 8, F2 = 2, F3 = 1, F4 = 32, F5 = 4, F6 = 16;
// State word of a proposal that its relation had to cap at the relation's end.
constexpr std::int16_t STATUS_GEDECKELT = 1;
// SD is used for m_PfMaxVL and m_PfMaxTL alone, whose range from -9999 to 9999 goes below zero;
// the other numeric fields of InitWerte are UD.
constexpr std::uint16_t UD = CWerte::EING_UDOUBLE, SD = CWerte::EING_DOUBLE, TX = CWerte::EING_TEXT;

}  // namespace

// Loads the limits on the first call and returns at once on later ones, so a profile changed while
// the program runs has no effect on them.
void CWaerme::LeseGrenzen() {
  if (g_bGrenzenGelesen) return;
  g_bGrenzenGelesen = true;
  // The defaults are given as text because the profile call returns text; a stored value and a
  // default thus take the same way through AtoF.
  auto lies = [](const char* key, const char* def) { return plat::AtoF(plat::GetProfileString("WRZ", key, def)); };
  CGrenzen& g = g_Grenzen;
  g.qnMin = lies("Qnmin", "0.5");
  g.qnMax = lies("Qnmax", "99999.0");
  g.qfMin = lies("Qfmin", "0.5");
  g.qfMax = lies("Qfmax", "99999.0");
  g.etaMin = lies("Etamin", "1.0");
  g.etaMax = lies("Etamax", "130.0");
  g.volMin = lies("Volmin", "1.0");
  g.volMax = lies("Volmax", "150000.0");
  g.co2Min = lies("CO2min", "0.5");
  g.co2Max = lies("CO2max", "25.0");
  g.o2Min = lies("O2min", "1.0");
  g.o2Max = lies("O2max", "21.0");
  g.mMin = lies("Mmin", "0.00001");
  g.mMax = lies("Mmax", "50.0");
  g.twMin = lies("Twmin", "20.0");
  g.twMax = lies("Twmax", "999.0");
  g.geoMin = lies("Geomin", "0.025");
  g.geoMax = lies("Geomax", "2.0");
  g.pwMin = lies("Pwmin", "0.0");
  g.pwMax = lies("Pwmax", "500.0");
  g.pwuMin = lies("Pwumin", "0.0");
  g.pwuMax = lies("Pwumax", "5000.0");
}

// Loads the limits on demand, so callers need no set-up call of their own.
const CWaerme::CGrenzen& CWaerme::Grenzen() {
  LeseGrenzen();
  return g_Grenzen;
}

CWaerme::CWaerme() : m_Zeta(nullptr) { InitWerte(); }

// m_pAufBau must be set in the initializer list, before InitWerte runs, because InitWerte reads
// its operating mode to choose m_PwuFlag.
CWaerme::CWaerme(CAufBauE* aufbau) : m_Zeta(nullptr), m_pAufBau(aufbau) { InitWerte(); }

// Brings the object to its starting state: first results and flags, then the field table, then the
// few starting values that differ from it. Both constructors end here, so a new member with a
// starting value belongs here too.
void CWaerme::InitWerte() {
  m_Residuen.clear();
  m_Massenstroeme.clear();
  m_dVorherM = m_dVorherPz = m_dVorherE = 0.0;
  m_nErsterSchritt = 0;
  m_dSchritt = 1e-7;
  m_ZustaendeOhne.clear();
  m_ZustaendeMit.clear();
  m_MIteration = 0.0;
  m_LetzterZustand = -1;
  m_Zusatzwert = 0.0;
  // With the flags at 0 the entered quantities are rated output, efficiency, CO2 and draught. A
  // flag set to 1 switches to volume flow, heat input, O2 or overpressure in its place.
  m_VolFlag = m_QfFlag = m_O2Flag = m_PwuFlag = 0;
  m_bInBetrieb = 1;
  m_AusDatenbank = 1;
  m_pRaum = nullptr;
  m_pRaumMF = nullptr;
  // An installation run with overpressure takes the appliance's overpressure, not its draught.
  if (m_pAufBau != nullptr && m_pAufBau->m_Betriebsart.m_nWert != 0) m_PwuFlag = 1;
  // This fetches the limits before the table below, which copies them into each field by value.
  // The fields therefore keep these numbers until something sets new ones.
  const CGrenzen& g = Grenzen();

  // In each row the fourth argument is the mask of active field keys, the fifth the kind of input,
  // followed by two unit arguments; the last two are the lower and upper limit. Text and selection
  // fields have neither unit nor limits and pass 0.
  m_Hersteller.Init(107, 131, 10419, F1 | F2 | F4 | F6, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Typ.Init(108, 131, 10712, F1 | F6, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Baujahr.Init(109, 131, 0, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Beschreibung.Init(1594, 133, 0, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_CENummer.Init(110, 0, 0, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_MVL.Init(111, 150, 46, F1 | F3 | F5, UD, EH_KG_S, EH_KG_S, 1039, 2, 31, g.mMin, g.mMax);
  // The key mask is 0, so this field offers none of the field keys F1 to F6, unlike the mass flows
  // beside it.
  m_MAktuell.Init(0, 0, 0, 0, UD, EH_KG_S, EH_KG_S, 0, 2, 0, 0, 0);
  m_CO2VL.Init(101, 149, 44, F1 | F3 | F5 | F6, UD, EH_PROZENT, EH_PROZENT, 0, 2, 29, g.co2Min, g.co2Max);
  m_TwVL.Init(112, 151, 47, F1 | F5, UD, EH_GRAD_C, EH_GRAD_C, 1040, 0, 32, g.twMin, g.twMax);
  m_PwVL.Init(113, 152, 49, F1 | F3 | F5 | F6, UD, EH_PA, EH_PA, 1041, 2, 34, g.pwMin, g.pwMax);
  m_PwuVL.Init(113, 152, 50, F1 | F5 | F6, UD, EH_PA, EH_PA, 1041, 0, 33, g.pwMin, g.pwMax);
  m_MTL.Init(115, 150, 46, F1 | F3 | F5, UD, EH_KG_S, EH_KG_S, 1039, 2, 31, g.mMin, g.mMax);
  m_CO2TL.Init(114, 149, 44, F1 | F3 | F6, UD, EH_PROZENT, EH_PROZENT, 0, 2, 29, g.co2Min, g.co2Max);
  m_TwTL.Init(116, 151, 48, F1 | F3 | F5, UD, EH_GRAD_C, EH_GRAD_C, 1040, 0, 32, g.twMin, g.twMax);
  m_PwTL.Init(117, 152, 50, F1 | F3 | F5 | F6, UD, EH_PA, EH_PA, 1041, 2, 34, g.pwMin, g.pwMax);
  m_PwuTL.Init(117, 152, 49, F1 | F5 | F6, UD, EH_PA, EH_PA, 1041, 0, 33, g.pwMin, g.pwMax);
  m_Brennstoff.Init(123, 132, 54, F1 | F2, TX, 0, 0, 0, 0, 0, 0, 0);
  m_QnVL.Init(1035, 143, 41, F1 | F5 | F6, UD, EH_KW, EH_KW, 129, 0, 23, g.qnMin, g.qnMax);
  m_QfVL.Init(103, 148, 43, F1 | F3 | F5 | F6, UD, EH_KW, EH_KW, 1042, 2, 25, g.qfMin, g.qfMax);
  m_EtaVL.Init(103, 147, 42, F1 | F3 | F5 | F6, UD, EH_PROZENT, EH_PROZENT, 1042, 2, 26, g.etaMin, g.etaMax);
  m_VolVL.Init(1035, 0, 52, F1 | F6, UD, EH_M3_H, EH_M3_H, 129, 0, 24, g.volMin, g.volMax);
  m_O2VL.Init(101, 0, 45, F1 | F6, UD, EH_PROZENT, EH_PROZENT, 0, 0, 28, g.o2Min, g.o2Max);
  m_QnTL.Init(124, 143, 238, F1 | F3 | F5 | F6, UD, EH_KW, EH_KW, 129, 0, 23, g.qnMin, g.qnMax);
  m_QfTL.Init(106, 148, 43, F1 | F3 | F5 | F6, UD, EH_KW, EH_KW, 1042, 2, 25, g.qfMin, g.qfMax);
  m_EtaTL.Init(106, 147, 42, F1 | F3 | F6, UD, EH_PROZENT, EH_PROZENT, 0, 2, 26, g.etaMin, g.etaMax);
  m_VolTL.Init(124, 0, 52, F1 | F6, UD, EH_M3_H, EH_M3_H, 129, 0, 24, g.volMin, g.volMax);
  m_O2TL.Init(114, 0, 45, F1 | F6, UD, EH_PROZENT, EH_PROZENT, 0, 0, 28, g.o2Min, g.o2Max);
  // The limits 0.1 and 10.0 are fixed here and cannot be changed through the profile.
  m_LuftVerhaeltnis.Init(1070, 0, 10523, F1 | F3, UD, 0, 0, 0, 2, 115, 0.1, 10.0);
  m_PfMaxVL.Init(1071, 152, 40, F1 | F5, SD, EH_PA, EH_PA, 1047, 0, 34, -9999.0, 9999.0);
  m_PfMaxTL.Init(1072, 152, 40, F1 | F5, SD, EH_PA, EH_PA, 1047, 0, 34, -9999.0, 9999.0);
  m_MitPfMax.Init(1772, 0, 0, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Einstellwert.Init(1324, 142, 272, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  // The set-value group uses the same limits as the full-load fields but offers F1 alone: no
  // proposal, unit or alternative key.
  m_QnEW.Init(130, 0, 40, F1, UD, EH_KW, EH_KW, 0, 0, 23, g.qnMin, g.qnMax);
  m_QfEW.Init(131, 0, 40, F1, UD, EH_KW, EH_KW, 0, 2, 25, g.qfMin, g.qfMax);
  m_EtaEW.Init(131, 0, 40, F1, UD, EH_PROZENT, EH_PROZENT, 0, 2, 26, g.etaMin, g.etaMax);
  m_VolEW.Init(130, 0, 40, F1, UD, EH_M3_H, EH_M3_H, 0, 0, 24, g.volMin, g.volMax);
  m_O2EW.Init(132, 0, 40, F1, UD, EH_PROZENT, EH_PROZENT, 0, 2, 28, g.o2Min, g.o2Max);
  m_MEW.Init(133, 0, 40, F1, UD, EH_KG_S, EH_KG_S, 0, 2, 31, g.mMin, g.mMax);
  m_CO2EW.Init(132, 0, 40, F1, UD, EH_PROZENT, EH_PROZENT, 0, 2, 29, g.co2Min, g.co2Max);
  m_TwEW.Init(134, 0, 40, F1, UD, EH_GRAD_C, EH_GRAD_C, 0, 2, 32, g.twMin, g.twMax);
  m_PwEW.Init(135, 0, 40, F1, UD, EH_PA, EH_PA, 0, 2, 34, g.pwMin, g.pwMax);
  m_PwuEW.Init(135, 0, 40, F1, UD, EH_PA, EH_PA, 0, 2, 33, g.pwMin, g.pwMax);
  m_QForm.Init(121, 154, 57, F1 | F2, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Dh.Init(120, 155, 51, F1 | F5, UD, EH_M, EH_M, 1043, 0, 36, g.geoMin, g.geoMax);
  m_Seite1.Init(120, 155, 51, F1 | F5, UD, EH_M, EH_M, 1043, 0, 37, g.geoMin, g.geoMax);
  m_Seite2.Init(122, 155, 51, F1 | F5, UD, EH_M, EH_M, 127, 0, 37, g.geoMin, g.geoMax);
  // The lower limit is fixed at 0.04 m, while the upper one is the common geometry limit from the
  // profile.
  m_DhLuft.Init(136, 155, 51, F1 | F5, UD, EH_M, EH_M, 137, 0, 10602, 0.04, g.geoMax);
  m_LuftAnschluss.Init(1216, 0, 266, F1 | F4, TX, 0, 0, 0, 0, 0, 0, 0);
  m_FeuBreite.Init(1044, 146, 53, F1 | F5, UD, EH_M, EH_M, 129, 0, 0, 0, 0);
  m_FeuHoehe.Init(104, 146, 53, F1 | F5, UD, EH_M, EH_M, 1042, 0, 0, 0, 0);
  m_FeuFlaeche.Init(104, 146, 53, F1 | F5, UD, EH_M2, EH_M2, 1042, 0, 0, 0, 0);
  m_Kategorie.Init(1215, 0, 266, F1 | F4, TX, 0, 0, 0, 0, 0, 0, 0);
  m_FreieKennlinie.Init(1394, 136, 40, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_RaumNr.Init(1218, 0, 40, F1, TX, 0, 0, 0, 0, 0, 0, 0);
  m_Teillast.Init(128, 141, 56, F1, TX, 0, 0, 0, 0, 0, 0, 0);

  SetzeGruppenEinheiten();

  // The profile can preset the form of the connection. Without an entry it is 0, for which
  // fnPlausi checks m_Dh.
  m_QForm.m_nWert = plat::GetProfileInt("WRZ", "QFORM", 0);
  m_Einstellwert.m_nWert = 0;
  m_LuftVerhaeltnis.m_nStatus = CWerte::STATUS_VORSCHLAG;
  m_bStopp = 0;
  m_TransferNr = 0;
  m_Reserviert = 0;
}

// The static string outlives the call, which the returned reference needs. It equals the name of
// the profile section used in this class.
const std::string& CWaerme::fnGetTopic() const {
  static const std::string topic = "WRZ";
  return topic;
}

// The name alone suffices for a single heat generator. With several, occupancy and position are
// added to tell them apart: occupancy 2, position 1 gives "Feuerstätte (2.1)" when the fallback
// text is used.
std::string CWaerme::GetBezeichnung() {
  std::string s = LoadString(57682);
  if (s.empty()) s = "Feuerstätte";
  if (Dokument().IstMehrfach()) s += plat::Format(" (%d.%d)", m_nBelegung, m_nPosition);
  return s;
}

// Adds the entry for the characteristic curves, but only for multiple occupancy and only while the
// profile key Restrikt is 0.
void CWaerme::FuelleNavigator(NavigatorItem eltern) {
  if (plat::GetProfileInt("WRZ", "Restrikt", 0) != 0 || QueryDocumentFact(DQ_MEHRFACHBELEGUNG) == 0) return;
  std::string text = LoadString(10641);
  if (text.empty()) text = "Kennlinien";
  // The entry receives the address of the member m_Kennlinie, so it refers into this object and
  // not to a copy.
  FuegeNavigatorEintragHinzu(eltern, text, m_Kennlinie.m_nEingabeStatus, &m_Kennlinie);
}

// Takes over the values of another heat generator while keeping this one's place in the
// installation and its transfer identity. Everything else that operator= copies comes along,
// including the input status and the structure pointer.
void CWaerme::UebernehmeVorgaenger(const CWaerme& quelle) {
  if (&quelle == this) return;
  // These have to be saved before the assignment, since operator= overwrites occupancy, position,
  // transfer key and transfer number with those of the source.
  const std::int32_t belegung = m_nBelegung, position = m_nPosition, gruppe = m_nGruppe;
  const std::string key = m_TransferKey;
  const std::int32_t nr = m_TransferNr;
  *this = quelle;
  m_nBelegung = belegung;
  m_nPosition = position;
  m_nGruppe = gruppe;
  m_TransferKey = key;
  m_TransferNr = nr;
}

// Writes an edited copy back and reports whether it differed. Handing in the object itself counts
// as no change.
bool CWaerme::UebernehmeKopie(const CWaerme& kopie) {
  if (&kopie == this) return false;
  // The comparison must come before the assignment; afterwards both sides would be equal. It goes
  // by operator==, which leaves out occupancy and position, so a difference in those alone is
  // copied but not reported.
  const bool geaendert = *this != kopie;
  // Saved because operator= also copies the structure pointer, and the copy may carry a different
  // one.
  CAufBauE* aufbau = m_pAufBau;
  *this = kopie;
  m_pAufBau = aufbau;  // the structure stays the document's
  return geaendert;
}

// Creates the input pages, first filling a new heat generator from its predecessor where there are
// several.
void CWaerme::ErzeugeSeiten(const CWaerme* vorgaenger) {
  const bool mehrfach = Dokument().IstMehrfach();
  // The takeover needs a target still new and a predecessor already confirmed. Because it copies
  // the input status as well, the target is then confirmed itself and a later call does not
  // overwrite what the user has entered since. A null predecessor, as for a first heat generator,
  // skips it.
  if (mehrfach && m_nEingabeStatus == EINGABE_NEU && vorgaenger != nullptr &&
      vorgaenger->m_nEingabeStatus == EINGABE_BESTAETIGT)
    UebernehmeVorgaenger(*vorgaenger);
  ErzeugeEingabeSeite(this, SEITE_WAERME);
  // The page for the characteristic curves follows the main page and exists only with multiple
  // occupancy, like the navigator entry.
  if (mehrfach) ErzeugeEingabeSeite(&m_Kennlinie, SEITE_KENNLINIEN);
}

// Copies member by member, so a new member is not carried over until it is added here. If it
// counts as user input, operator== needs it as well. The residual and mass flow histories of the
// iteration are not copied and stay as the target has them.
CWaerme& CWaerme::operator=(const CWaerme& q) {
  if (this == &q) return *this;
  m_nEingabeStatus = q.m_nEingabeStatus;
  m_nBelegung = q.m_nBelegung;
  m_nPosition = q.m_nPosition;
  // Each pair holds target and source. The first names std::pair so that its type can be deduced,
  // and the remaining braces convert to that same type; a member that is not a CWDouble therefore
  // cannot join this list.
  for (auto [z, s] : {std::pair{&m_MVL, &q.m_MVL},
                      {&m_MAktuell, &q.m_MAktuell},
                      {&m_CO2VL, &q.m_CO2VL},
                      {&m_TwVL, &q.m_TwVL},
                      {&m_PwVL, &q.m_PwVL},
                      {&m_PwuVL, &q.m_PwuVL},
                      {&m_MTL, &q.m_MTL},
                      {&m_CO2TL, &q.m_CO2TL},
                      {&m_TwTL, &q.m_TwTL},
                      {&m_PwTL, &q.m_PwTL},
                      {&m_PwuTL, &q.m_PwuTL},
                      {&m_QnVL, &q.m_QnVL},
                      {&m_QfVL, &q.m_QfVL},
                      {&m_EtaVL, &q.m_EtaVL},
                      {&m_VolVL, &q.m_VolVL},
                      {&m_O2VL, &q.m_O2VL},
                      {&m_QnTL, &q.m_QnTL},
                      {&m_QfTL, &q.m_QfTL},
                      {&m_EtaTL, &q.m_EtaTL},
                      {&m_VolTL, &q.m_VolTL},
                      {&m_O2TL, &q.m_O2TL},
                      {&m_LuftVerhaeltnis, &q.m_LuftVerhaeltnis},
                      {&m_PfMaxVL, &q.m_PfMaxVL},
                      {&m_PfMaxTL, &q.m_PfMaxTL},
                      {&m_QnEW, &q.m_QnEW},
                      {&m_QfEW, &q.m_QfEW},
                      {&m_EtaEW, &q.m_EtaEW},
                      {&m_VolEW, &q.m_VolEW},
                      {&m_O2EW, &q.m_O2EW},
                      {&m_MEW, &q.m_MEW},
                      {&m_CO2EW, &q.m_CO2EW},
                      {&m_TwEW, &q.m_TwEW},
                      {&m_PwEW, &q.m_PwEW},
                      {&m_PwuEW, &q.m_PwuEW},
                      {&m_Dh, &q.m_Dh},
                      {&m_Flaeche, &q.m_Flaeche},
                      {&m_Umfang, &q.m_Umfang},
                      {&m_Seite1, &q.m_Seite1},
                      {&m_Seite2, &q.m_Seite2},
                      {&m_StutzenLaenge, &q.m_StutzenLaenge},
                      {&m_Reservewert, &q.m_Reservewert},
                      {&m_ZetaStutzen, &q.m_ZetaStutzen},
                      {&m_DhLuft, &q.m_DhLuft},
                      {&m_LuftFlaeche, &q.m_LuftFlaeche},
                      {&m_FeuBreite, &q.m_FeuBreite},
                      {&m_FeuHoehe, &q.m_FeuHoehe},
                      {&m_FeuFlaeche, &q.m_FeuFlaeche}})
    *z = *s;
  // A separate list for the CWShort members, because one list can hold only one pair type.
  for (auto [z, s] : {std::pair{&m_Brennstoff, &q.m_Brennstoff},
                      {&m_MitPfMax, &q.m_MitPfMax},
                      {&m_Einstellwert, &q.m_Einstellwert},
                      {&m_QForm, &q.m_QForm},
                      {&m_LuftAnschluss, &q.m_LuftAnschluss},
                      {&m_Teillast, &q.m_Teillast},
                      {&m_Normkessel, &q.m_Normkessel},
                      {&m_Kategorie, &q.m_Kategorie},
                      {&m_FreieKennlinie, &q.m_FreieKennlinie},
                      {&m_RaumNr, &q.m_RaumNr}})
    *z = *s;
  // The text members form the third list for the same reason.
  for (auto [z, s] : {std::pair{&m_Hersteller, &q.m_Hersteller},
                      {&m_Typ, &q.m_Typ},
                      {&m_Baujahr, &q.m_Baujahr},
                      {&m_Beschreibung, &q.m_Beschreibung},
                      {&m_CENummer, &q.m_CENummer}})
    *z = *s;
  m_Zeta = q.m_Zeta;
  m_Kennlinie = q.m_Kennlinie;
  m_Massenstrom = q.m_Massenstrom;
  m_LetzterZustand = q.m_LetzterZustand;
  m_VolFlag = q.m_VolFlag;
  m_QfFlag = q.m_QfFlag;
  m_O2Flag = q.m_O2Flag;
  m_PwuFlag = q.m_PwuFlag;
  m_AusDatenbank = q.m_AusDatenbank;
  m_Reserviert = q.m_Reserviert;
  // The pointer itself is copied, so both objects then refer to the same structure.
  // UebernehmeKopie puts the old one back.
  m_pAufBau = q.m_pAufBau;
  m_nStrukturArt = q.m_nStrukturArt;
  m_TransferKey = q.m_TransferKey;
  m_TransferNr = q.m_TransferNr;
  m_TransferText = q.m_TransferText;
  m_Zusatzwert = q.m_Zusatzwert;
  // Calculated states travel with the inputs, so a copy can show results without a new
  // calculation.
  m_ZustaendeOhne = q.m_ZustaendeOhne;
  m_ZustaendeMit = q.m_ZustaendeMit;
  // Working values of the chain.
  m_nBrennstoff = q.m_nBrennstoff;
  // A fuel that could not be found is carried along with its number and name, so that fnPlausi can
  // still name it on the copy.
  m_nFehlenderBrennstoff = q.m_nFehlenderBrennstoff;
  m_strFehlenderBrennstoff = q.m_strFehlenderBrennstoff;
  m_dCO2 = q.m_dCO2;
  m_dAbgasTemp = q.m_dAbgasTemp;
  m_dMassenstrom = q.m_dMassenstrom;
  m_dLuftMassenstrom = q.m_dLuftMassenstrom;
  m_dStutzenD = q.m_dStutzenD;
  return *this;
}

// Tells whether two heat generators have the same input. The lists of calculated states, the
// working values of the chain and the structure pointer are not compared.
bool CWaerme::operator==(const CWaerme& o) const {
  const CWDouble* a[] = {&m_MVL,       &m_MAktuell,
                         &m_CO2VL,     &m_TwVL,
                         &m_PwVL,      &m_PwuVL,
                         &m_MTL,       &m_CO2TL,
                         &m_TwTL,      &m_PwTL,
                         &m_PwuTL,     &m_QnVL,
                         &m_QfVL,      &m_EtaVL,
                         &m_VolVL,     &m_O2VL,
                         &m_QnTL,      &m_QfTL,
                         &m_EtaTL,     &m_VolTL,
                         &m_O2TL,      &m_LuftVerhaeltnis,
                         &m_PfMaxVL,   &m_PfMaxTL,
                         &m_QnEW,      &m_QfEW,
                         &m_EtaEW,     &m_VolEW,
                         &m_O2EW,      &m_MEW,
                         &m_CO2EW,     &m_TwEW,
                         &m_PwEW,      &m_PwuEW,
                         &m_Dh,        &m_Flaeche,
                         &m_Umfang,    &m_Seite1,
                         &m_Seite2,    &m_StutzenLaenge,
                         &m_DhLuft,    &m_LuftFlaeche,
                         &m_FeuBreite, &m_FeuHoehe,
                         &m_FeuFlaeche};
  // Must list the same members in the same order as the array above, since entries are matched by
  // position. A member added to one array alone would shift the pairs or read past the end of the
  // shorter one.
  const CWDouble* b[] = {&o.m_MVL,       &o.m_MAktuell,
                         &o.m_CO2VL,     &o.m_TwVL,
                         &o.m_PwVL,      &o.m_PwuVL,
                         &o.m_MTL,       &o.m_CO2TL,
                         &o.m_TwTL,      &o.m_PwTL,
                         &o.m_PwuTL,     &o.m_QnVL,
                         &o.m_QfVL,      &o.m_EtaVL,
                         &o.m_VolVL,     &o.m_O2VL,
                         &o.m_QnTL,      &o.m_QfTL,
                         &o.m_EtaTL,     &o.m_VolTL,
                         &o.m_O2TL,      &o.m_LuftVerhaeltnis,
                         &o.m_PfMaxVL,   &o.m_PfMaxTL,
                         &o.m_QnEW,      &o.m_QfEW,
                         &o.m_EtaEW,     &o.m_VolEW,
                         &o.m_O2EW,      &o.m_MEW,
                         &o.m_CO2EW,     &o.m_TwEW,
                         &o.m_PwEW,      &o.m_PwuEW,
                         &o.m_Dh,        &o.m_Flaeche,
                         &o.m_Umfang,    &o.m_Seite1,
                         &o.m_Seite2,    &o.m_StutzenLaenge,
                         &o.m_DhLuft,    &o.m_LuftFlaeche,
                         &o.m_FeuBreite, &o.m_FeuHoehe,
                         &o.m_FeuFlaeche};
  // Compares the stored numbers exactly, without a tolerance, so even a rounding difference counts
  // as a change. Status words and units of the fields play no part.
  for (std::size_t i = 0; i < std::size(a); ++i)
    if (a[i]->m_dWert != b[i]->m_dWert) return false;
  // Selections and switches follow the same scheme of two arrays in equal order.
  const CWShort* c[] = {&m_Brennstoff, &m_MitPfMax,   &m_Einstellwert, &m_QForm,          &m_LuftAnschluss,
                        &m_Teillast,   &m_Normkessel, &m_Kategorie,    &m_FreieKennlinie, &m_RaumNr};
  const CWShort* d[] = {&o.m_Brennstoff, &o.m_MitPfMax,   &o.m_Einstellwert, &o.m_QForm,          &o.m_LuftAnschluss,
                        &o.m_Teillast,   &o.m_Normkessel, &o.m_Kategorie,    &o.m_FreieKennlinie, &o.m_RaumNr};
  for (std::size_t i = 0; i < std::size(c); ++i)
    if (c[i]->m_nWert != d[i]->m_nWert) return false;
  // The flags belong to the comparison because they decide which quantity is the entered one: the
  // same numbers with another flag are a different input.
  return m_Hersteller.m_strWert == o.m_Hersteller.m_strWert && m_Typ.m_strWert == o.m_Typ.m_strWert &&
         m_Baujahr.m_strWert == o.m_Baujahr.m_strWert && m_Beschreibung.m_strWert == o.m_Beschreibung.m_strWert &&
         m_CENummer.m_strWert == o.m_CENummer.m_strWert && m_TransferKey == o.m_TransferKey && m_Zeta == o.m_Zeta &&
         m_Kennlinie == o.m_Kennlinie && m_LetzterZustand == o.m_LetzterZustand && m_PwuFlag == o.m_PwuFlag &&
         m_O2Flag == o.m_O2Flag && m_VolFlag == o.m_VolFlag && m_QfFlag == o.m_QfFlag &&
         m_nEingabeStatus == o.m_nEingabeStatus && m_nStrukturArt == o.m_nStrukturArt;
}

// Checks the active fields against their limits, collects the messages and returns the flag that
// the checks set. Which fields are active follows from the structure kind, the alternative flags,
// and the part-load and set-value switches. Both the message and the error list are passed as
// pointers; meldung may be null.
int CWaerme::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  fnEingabeGrenzen();
  std::string text;
  int flag = 0;
  // Each check adds its message to the common text and works on the same flag, so one return value
  // covers all fields.
  auto pruefe = [&](CWerte& w) {
    std::string t;
    w.CheckLimits(t, fehler, &flag);
    text += t;
  };
  // Any negative index counts as a missing fuel. The question mark stands in when no name was
  // recorded, that is when the index did not become negative through SetzeBrennstoffNummer.
  if (m_Brennstoff.m_nWert < 0) {
    // A fuel the list does not hold leaves the input incomplete: no coefficients to calculate with.
    flag = 1;
    text +=
        FormatString(18803, {m_strFehlenderBrennstoff.empty() ? std::string("?") : m_strFehlenderBrennstoff}) + "\r\n";
  }
  const int art = m_nStrukturArt;
  // Kind 0 is described by its output or volume flow; other kinds are described by the width and
  // height of the fireplace opening.
  if (art == 0) {
    pruefe(m_VolFlag ? static_cast<CWerte&>(m_VolVL) : m_QnVL);
    // Volume flow replaces both output and efficiency, so when it is the entered quantity there is
    // no second firing value to check.
    if (m_VolFlag == 0) pruefe(m_QfFlag ? static_cast<CWerte&>(m_QfVL) : m_EtaVL);
  } else {
    pruefe(m_FeuBreite);
    pruefe(m_FeuHoehe);
  }
  // Kind 2 has no CO2 or O2 check, neither here nor for part load or set value.
  if (art != 2) pruefe(m_O2Flag ? static_cast<CWerte&>(m_O2VL) : m_CO2VL);
  pruefe(m_MVL);
  pruefe(m_TwVL);
  pruefe(m_PwuFlag ? static_cast<CWerte&>(m_PwuVL) : m_PwVL);
  // The maximum pressures have limits to meet only while the user has switched them on.
  if (m_MitPfMax.m_nWert) pruefe(m_PfMaxVL);
  pruefe(m_LuftVerhaeltnis);
  if (m_Teillast.m_nWert) {
    pruefe(m_VolFlag ? static_cast<CWerte&>(m_VolTL) : m_QnTL);
    if (m_VolFlag == 0) pruefe(m_QfFlag ? static_cast<CWerte&>(m_QfTL) : m_EtaTL);
    if (art != 2) {
      if (m_O2Flag) {
        pruefe(m_O2TL);
      } else {
        // This line break is added even if no check complains, so a text that is not empty does
        // not by itself mean an error; go by the returned flag.
        text += "\r\n";
        pruefe(m_CO2TL);
      }
    }
    pruefe(m_MTL);
    pruefe(m_TwTL);
    pruefe(m_PwuFlag ? static_cast<CWerte&>(m_PwuTL) : m_PwTL);
    if (m_MitPfMax.m_nWert) pruefe(m_PfMaxTL);
  }
  // The set-value group is an operating point of its own; it is checked whenever set-value
  // operation is on, not only together with the part load, and as a whole like the two loads:
  // its firing values come from the set output and reach the calculation as they are.
  if (m_Einstellwert.m_nWert) {
    pruefe(m_VolFlag ? static_cast<CWerte&>(m_VolEW) : m_QnEW);
    if (m_VolFlag == 0) pruefe(m_QfFlag ? static_cast<CWerte&>(m_QfEW) : m_EtaEW);
    if (art != 2) pruefe(m_O2Flag ? static_cast<CWerte&>(m_O2EW) : m_CO2EW);
    pruefe(m_MEW);
    pruefe(m_TwEW);
    pruefe(m_PwuFlag ? static_cast<CWerte&>(m_PwuEW) : m_PwEW);
  }
  // Forms 0 and 1 are given by the single dimension m_Dh, form 2 by its two sides. Checking the
  // unused dimensions would report fields the user does not fill in.
  if (m_QForm.m_nWert == 0 || m_QForm.m_nWert == 1) {
    pruefe(m_Dh);
  } else if (m_QForm.m_nWert == 2) {
    pruefe(m_Seite1);
    pruefe(m_Seite2);
  }
  // The air connection matters only when one is chosen and the document states operation
  // independent of room air; both must hold before its diameter is checked.
  if (m_LuftAnschluss.m_nWert != 0 && QueryDocumentFact(DQ_RAUMLUFTUNABHAENGIG) != 0) pruefe(m_DhLuft);
  // Under the restrictive preset the user is told when a proposal had to be capped at the end
  // of its EN 13384-1 relation (state word 1), because the calculation then runs with the cap.
  if (GetBerechnungsart() == 1) {
    // Shows the text directly to the user and uses the built-in wording if the string table has
    // none. These notes change neither the flag nor the collected text.
    auto hinweis = [this](unsigned id, const char* vorgabe) {
      std::string t = LoadString(id);
      Dokument().MeldeBenutzer(t.empty() ? std::string(vorgabe) : t);
    };
    if (m_EtaVL.m_nStatus == STATUS_GEDECKELT)
      hinweis(27,
              "Wirkungsgrad konnte nicht mehr nach EN13384 / 1 berechnet werden. Es wird max. möglicher Wert "
              "für die Berechnung angesetzt.");
    // The capped CO2 proposal concerns the user only while CO2 is the entered quantity, hence the
    // extra test of m_O2Flag.
    if (m_CO2VL.m_nStatus == STATUS_GEDECKELT && m_O2Flag == 0)
      hinweis(30,
              "Volumenkonzentration CO2 konnte nicht mehr nach EN 13384/1 berechnet werden. Es wird der max. "
              "Wert angenommen !");
    if (m_PwVL.m_nStatus == STATUS_GEDECKELT)
      hinweis(35,
              "Notwendiger Förderdruck Feuerstätte kann nicht mehr nach EN 13384/1 errechnet werden. Es wird "
              "der max. Wert angenommen !");
  }
  if (meldung != nullptr) *meldung = text;
  return flag;
}

// Prefers the stored area and otherwise calculates a circle from the working diameter: 0.2 gives
// about 0.0314. If both are zero the result is 0, so test it before dividing by it.
double CWaerme::GetEintrittsQuerschnitt() {
  if (m_Flaeche.m_dWert > 0.0) return m_Flaeche.m_dWert;
  return m_dStutzenD * m_dStutzenD * phys::kPi / 4;
}

// Looks up by the working index m_nBrennstoff, not by the input field m_Brennstoff. The result can
// be null, so test it before use.
const CBrennstoff* CWaerme::Brennstoff() const { return BrennstoffListe.Get(m_nBrennstoff); }

// Turns a fuel number into the index within BrennstoffListe and returns whether it was found.
// Input field and working index are set together here and have to stay equal, since fnPlausi tests
// the one and Brennstoff() uses the other.
bool CWaerme::SetzeBrennstoffNummer(int nummer, const std::string& name) {
  // A negative number means no fuel and is not looked up; it ends as index -1 like an unknown one.
  const int index = nummer >= 0 ? BrennstoffListe.Find(nummer) : -1;
  m_Brennstoff.m_nWert = static_cast<std::int16_t>(index);
  m_nBrennstoff = index;
  if (index >= 0) {
    // Clears the record of an earlier failed lookup, so that no old name remains beside a valid
    // fuel.
    m_nFehlenderBrennstoff = -1;
    m_strFehlenderBrennstoff.clear();
    return true;
  }
  m_nFehlenderBrennstoff = nummer;
  // Keeps something to show in the message of fnPlausi: number 42 without a name is reported as
  // "42".
  m_strFehlenderBrennstoff = name.empty() ? std::to_string(nummer) : name;
  return false;
}

// The reverse of SetzeBrennstoffNummer: gives the fuel's own number, not its list index. It
// returns -1 when no fuel is found; the number that failed remains in m_nFehlenderBrennstoff.
int CWaerme::GetBrennstoffNummer() const {
  const CBrennstoff* b = Brennstoff();
  return b != nullptr ? b->BRSTNR : -1;
}

// The document is reached through the structure, so a heat generator without one yields null.
CDokumentAbfrage* CWaerme::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}

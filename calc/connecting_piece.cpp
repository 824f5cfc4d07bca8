/*
 * Sets up, checks and describes a flue pipe section that joins the appliance side to the chimney,
 * leaving the pipe calculation itself to the base class. Construction fills the values from limits
 * shared by the whole process. An edited working copy comes back through the take-over, which
 * copies it, derives cross-sections and then runs the check that decides the input status. That
 * status gates the value lines of the report. Product rules test the record on which the shared
 * database tables currently stand, so the caller must position them first. The tag text is written
 * upstream, each module passing the call on to its predecessors.
 */
#include "calc/connecting_piece.h"

#include <cmath>

#include "calc/chimney_top.h"
#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe_limits.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/physical_constants.h"
#include "foundation/strings.h"
#include "foundation/tab_product_systems.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limits and display units shared by all connecting pieces.
CRohrGrenzen g_Grenzen;

}  // namespace

CVerb::CVerb() {
  m_bVerb = 1;
  InitWerte();
}

// The proposed diameter is the one value added to the base assignment; a new member of this class
// has to be copied here too, or the take-over of a working copy loses it.
CVerb& CVerb::operator=(const CVerb& other) {
  CRohr::operator=(other);
  m_dVorschlagD = other.m_dVorschlagD;
  return *this;
}

void CVerb::LeseGrenzwerte() { LeseRohrGrenzen(g_Grenzen, *this, "VERB", "40.0", "-40.0", "40.0"); }

void CVerb::InitWerte() {
  // A default roughness of -1 marks limits not read yet, so the first construction loads them and
  // later ones reuse them. The manufacturer and shape defaults below are read from the profile at
  // every construction instead.
  if (g_Grenzen.rVor == -1.0) LeseGrenzwerte();
  m_dVorschlagD = 0.0;
  m_nSystem = plat::GetProfileInt("Global", "HerstellerSysV", 0);
  m_nSystemMantel = plat::GetProfileInt("Global", "HerstellerSysV_S", 0);
  if (Dokument().IstMehrfach()) g_Grenzen.hMin = 0.0;
  InitRohrWerte(*this, g_Grenzen, false);
  // Follows the common initialisation, so the roughness default of this section is the one that
  // remains.
  m_r.m_dWert = g_Grenzen.rVor;
  m_QForm.m_nWert = plat::GetProfileInt("VERB", "QFORM", 0);
  m_MantelQForm.m_nWert = plat::GetProfileInt("VERB", "QFORM_S", 0);
}

const std::string& CVerb::fnGetTopic() const {
  static const std::string topic = "VERB";
  return topic;
}

// --- inputs -------------------------------------------------------------------------------------------

int CVerb::fnWechselEingabe(CWerte* wert) {
  // Only the length has dependants handled here; every other value goes to the base class.
  if (wert != &m_L) return CRohr::fnWechselEingabe(wert);
  const double l = m_L.m_dWert;
  if (!Dokument().IstMehrfach()) m_H.m_dMin = -l;
  // The effective height cannot exceed the pipe length: a 3 m piece allows up to 3 m, and outside
  // a multiple occupancy also down to -3 m.
  m_H.m_dMax = l;
  const std::pair<CWDouble*, CWDouble*> zonen[] = {{&m_fK, &m_LK}, {&m_fF, &m_LF}, {&m_fW, &m_LW}};
  for (auto [anteil, laenge] : zonen) {
    // Without zone lengths the percentages lead, so a share of 25 on a 4 m piece gives a zone of 1
    // m. With zone lengths, those the user did not enter are proposed anew for the changed length.
    if (!m_bZonenLaengen) {
      if (anteil->m_nStatus != CWerte::STATUS_BENUTZER) laenge->m_dWert = anteil->m_dWert * l / 100;
    } else if (laenge->m_nStatus != CWerte::STATUS_BENUTZER) {
      fnGetVorschlag(laenge);
    }
  }
  // Comes after the loop so that it works with the zone values just updated.
  BerechneRestzonen();
  return 1;
}

void CVerb::fnGetVorschlag(CWerte* wert) {
  // The proposal stays 0 until a value is stored in m_dVorschlagD; it is not derived here.
  if (wert == &m_Dh) {
    m_Dh.m_dWert = m_dVorschlagD;
    return;
  }
  CRohr::fnGetVorschlag(wert);
}

void CVerb::fnEinheitChanged(CWerte* wert) {
  if (!KoppleEinheiten(*this, wert)) m_Wandaufbau.fnEinheitChanged(wert);
}

// Gathers the messages in a local text, so a null `meldung` is allowed and the take-over can ask
// for the result alone. Any nonzero answer means that at least one check failed.
int CVerb::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  std::string text;
  int f = 0;
  if (GetArt() != 0) {
    switch (m_MantelQForm.m_nWert) {
      case QFORM_RUND:
      case QFORM_QUADRAT: PruefeWert(m_MantelDh, text, fehler, f); break;
      case QFORM_RECHTECK:
        PruefeWert(m_MantelA1, text, fehler, f);
        PruefeWert(m_MantelB, text, fehler, f);
        break;
      default: break;
    }
    PruefeWert(m_MantelRauhigkeit, text, fehler, f);
    std::string hinweis;
    int flag = 0;
    GetGeometrieHinweis(hinweis, fehler, flag);
    text += hinweis;
  }
  PruefeWert(m_L, text, fehler, f);
  // The height limits depend on the length and are renewed before the height is checked, because
  // the length may have been set without passing through fnWechselEingabe. A length of 3 m gives
  // -3 to 3 m, or 0 to 3 m in a multiple occupancy.
  m_H.m_dMax = m_L.m_dWert;
  m_H.m_dMin = Dokument().IstMehrfach() ? 0.0 : -m_L.m_dWert;
  PruefeWert(m_H, text, fehler, f);
  PruefeInnenquerschnittUndZonen(*this, text, fehler, f);
  PruefeWert(m_Winkel, text, fehler, f);
  std::string unter;
  if (m_Wandaufbau.fnPlausi(&unter, fehler)) f = 1;
  text += unter;
  if (m_Zeta.fnPlausi(&unter, fehler)) f = 1;
  text += unter;
  if (GetArt() == 3) {
    if (m_ZetaLuft.fnPlausi(&unter, fehler)) f = 1;
    text += unter;
  }
  // A separate air duct counts only in these two arrangements; otherwise its values cannot fail
  // the piece. The take-over and the navigator use the same condition, so the three must change
  // together.
  if (m_pVerbLuft != nullptr && m_pAufBau != nullptr &&
      (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x3000))) {
    // The duct answers with a count of its bad values, which is reduced to 1 here.
    if (m_pVerbLuft->fnPlausi(&unter, fehler)) f = 1;
    text += unter;
  }
  if (meldung) *meldung = text;
  return f;
}

// --- take-over of an edited copy ------------------------------------------------------------------

bool CVerb::UebernehmeKopie(const CVerb& kopie) {
  // Must be compared before the assignment, after which both sides would be equal.
  const bool geaendert = *this != kopie;
  *this = kopie;
  // Status 1 is assumed first and lowered to 2 below if the check fails; GetWerteZeile gives lines
  // only for status 1.
  m_nEingabeStatus = 1;
  m_WdwArt.m_nWert = m_WdwSchalter.m_nWert != 0 ? 6 : 5;
  UebernehmeWandUndQuerschnitt(*this);
  if (GetArt() != 0) {
    // The shell diameter is both input and result of this call. The gap resistance is calculated
    // next because it builds on the shell geometry.
    BerechneQuerschnittInnen(m_MantelDh.m_dWert, m_MantelA1.m_dWert, m_MantelB.m_dWert, m_MantelQForm.m_nWert,
                             m_MantelA.m_dWert, m_MantelU.m_dWert, m_MantelDh.m_dWert);
    BerechneSpaltWiderstand();
  }
  // Runs after the derivations above, so the check sees the final geometry of the pipe and its
  // shell.
  if (fnPlausi(nullptr, nullptr)) m_nEingabeStatus = 2;
  if (m_pVerbLuft != nullptr && m_pAufBau != nullptr &&
      (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x3000))) {
    CVerbLuft& d = *m_pVerbLuft;
    // Derives area, perimeter and hydraulic diameter of the duct: a rectangle of 0.2 by 0.3 m has
    // 0.06 m², 1.0 m and 4 · 0.06 / 1.0 = 0.24 m. Without an applicable duct, a piece of kind 3
    // gets its air cross-section calculated instead.
    BerechneQuerschnittInnen(d.m_Dh.m_dWert, d.m_a.m_dWert, d.m_b.m_dWert, d.m_QForm.m_nWert, d.m_A.m_dWert,
                             d.m_U.m_dWert, d.m_Dh.m_dWert);
  } else if (GetArt() == 3) {
    BerechneLuftQuerschnitt();
  }
  return geaendert;
}

void CVerb::FuelleNavigator(NavigatorItem eltern) {
  FuegeNavigatorEintragHinzu(eltern, LoadString(10710), m_nEingabeStatus, this);
  FuegeNavigatorEintragHinzu(eltern, LoadString(10648), m_Zeta.m_nEingabeStatus, &m_Zeta);
  if (m_pVerbLuft != nullptr && m_pAufBau != nullptr &&
      (m_pAufBau->IstAnordnung(0x1000) || m_pAufBau->IstAnordnung(0x3000)))
    FuegeNavigatorEintragHinzu(eltern, LoadString(10356), m_pVerbLuft->m_nEingabeStatus, m_pVerbLuft.get());
}

// --- products -----------------------------------------------------------------------------------------

void CVerb::SetzeRingspalt() {
  // A piece with a shell takes the gap as its second layer, but only from a width of 15 mm; a
  // narrower gap leaves the layers as they are. The layer name is replaced only when the material
  // table is open and the record is found.
  if (GetArt() != 0) {
    const double w = GetRingspaltBreite();
    if (w >= 0.015) {
      m_s2.m_dWert = w;
      m_nAuswahl[2] = 1;
      CTabMaterial* mat = theDatenbank.m_pMaterial;
      if (mat != nullptr && mat->IsOpen() && mat->SeekDouble(43) == 0)
        m_Bezeichnung2.m_strWert = plat::TrimRight(mat->m_BEZ.Text());
    }
    return;
  }
  // A piece without a shell is turned into a free two-layer wall: system and product number are
  // cleared, so that it no longer refers to a catalogue product, and the layers get 0.001 and 0.03
  // m. The characteristic values of a layer are set only if SetSchicht answers 0.
  m_WdwSchalter.m_nWert = 1;
  m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert.clear();
  m_r.m_nStatus = CWerte::STATUS_BENUTZER;
  m_nSystem = 0;
  m_nProdukt[0] = 0;
  m_WdwArt.m_nWert = 6;
  m_Wdw.m_nStatus = CWerte::STATUS_BERECHNET;
  if (m_Wandaufbau.SetSchicht(0, 3, 0.001) == 0) m_Wandaufbau.SetSchichtKennwerte(0, 3);
  if (m_Wandaufbau.SetSchicht(1, 36, 0.03) == 0) m_Wandaufbau.SetSchichtKennwerte(1, 36);
}

bool CVerb::IstProduktZulaessig() {
  if (GetArt() != 0) return true;
  CTabBauart* t = theDatenbank.m_pBauart;
  // A missing or closed table permits the product here, whereas IstProduktGeeignet answers false
  // in the same case.
  if (t == nullptr || !t->IsOpen()) return true;
  // Rejects a product flagged LAS_HL without LAS_NHL; one with both flags passes.
  return !(t->m_LAS_HL.Bool() && !t->m_LAS_NHL.Bool());
}

bool CVerb::IstProduktGeeignet() {
  CTabBauart* t = theDatenbank.m_pBauart;
  if (t == nullptr || !t->IsOpen()) return false;
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  bool ok;
  // The operating mode outranks wet operation: a nonzero mode demands PUE, while wet operation in
  // mode 0 is also content with FU. GetSystemFilter expresses the same choice as a table filter,
  // so changes belong in both.
  if (modus != 0)
    ok = t->m_VERB.Bool() && t->m_PUE.Bool();
  else if (nass)
    ok = t->m_VERB.Bool() && (t->m_FU.Bool() || t->m_PUE.Bool());
  else
    ok = t->m_VERB.Bool();
  return ok && IstBefehlErlaubt(t->m_SYSNR.Int(), 0, 0);
}

bool CVerb::IstBefehlErlaubt(int system, int, int) {
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  // System 24 is allowed only with a nonzero operating mode and kind 3; other systems pass.
  return !(system == 24 && !(modus != 0 && GetArt() == 3));
}

void CVerb::GetSystemFilter(std::string& filter, int schacht, int hersteller, int hersteller2) {
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const char* fmt;
  // The shaft request is tested first and then ignores operating mode and wet operation.
  if (schacht)
    fmt = GetArt() == 3 ? "HERSTELLER=%ld .and. VERB=.T. .and. (SCHACHT=.T. .or. LAS_HL=.T.)"
                        : "HERSTELLER=%ld .and. VERB=.T. .and. SCHACHT=.T.";
  else if (modus != 0)
    fmt = GetArt() == 3 ? "HERSTELLER=%ld .and. VERB=.T. .and. PUE=.T. .and. LAS_HL=.F."
                        : "HERSTELLER=%ld .and. VERB=.T. .and. PUE=.T.";
  else if (!nass)
    fmt = "HERSTELLER=%ld .and. VERB=.T.";
  else
    fmt = "HERSTELLER=%ld .and. VERB=.T. .and. (FU=.T. .or. PUE=.T.)";
  filter = plat::Format(fmt, static_cast<long>(hersteller));
  if (hersteller2 != -1) {
    // Replaces the first condition by a pair, relying on every format above starting with the
    // manufacturer and a blank. Manufacturers 5 and 7 turn "HERSTELLER=5 .and. VERB=.T." into
    // "(HERSTELLER=5 .or. HERSTELLER=7) .and. VERB=.T.".
    const std::size_t p = filter.find(' ');
    const std::string rest = p == std::string::npos ? std::string() : filter.substr(p + 1);
    filter = plat::Format("(HERSTELLER=%ld .or. HERSTELLER=%ld) %s", static_cast<long>(hersteller),
                          static_cast<long>(hersteller2), rest.c_str());
  }
}

// --- texts --------------------------------------------------------------------------------------------

void CVerb::GetSeitenTitel(std::string& titel) {
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 1) {
    if (m_nPosition == 1) titel = LoadString(modus == 0 ? 243 : 245);
    if (m_nPosition == 2) titel = LoadString(modus == 0 ? 244 : 246);
  }
  // A title set above, or already passed in by the caller, is kept; an empty string is needed to
  // get the general title.
  if (!titel.empty()) return;
  const std::string basis = LoadString(modus == 0 ? 10206 : 10207);
  if (Dokument().IstMehrfach())
    titel = FormatString(10208, {basis, m_nBelegung, m_nPosition});
  else if (m_pAufBau != nullptr && m_pAufBau->m_AbsVerb.m_nWert != 0)
    titel = FormatString(10199, {basis, m_nPosition});
  else
    titel = basis;
}

std::string CVerb::GetBezeichnung() {
  std::string name = LoadString(10106);
  if (Dokument().IstMehrfach())
    name += plat::Format(" (%d.%d)", m_nBelegung, m_nPosition);
  else if (m_pAufBau != nullptr && m_pAufBau->m_AbsVerb.m_nWert > 0)
    name += plat::Format(" (%d)", m_nPosition);
  return name;
}

// --- tag text and dimension block ---------------------------------------------------------------------

void CVerb::SchreibeXml(std::string& text, int art) {
  bool kond = false;
  // One steady-state record with a surface temperature below the dew point is enough to report
  // condensation. The cast requires that the list holds nothing but CRechnen objects.
  for (const CObject* o : m_Beharrung) {
    const auto* r = static_cast<const CRechnen*>(o);
    if (r->m_TOberflaeche.m_dWert < r->m_Taupunkt.m_dWert) kond = true;
  }
  const int form = m_QForm.m_nWert;
  text += plat::Format(
      "<VERBSTUECK BELEGUNG=%d POS=%d SYSTEM=%d GESTRECKT=%.2f WIRKSAM=%.2f QFORM=\"%s\" DURCHM=%.3f DURCHM2=%.3f "
      "ISOLIERUNG=\"%s\" PWU=\"%s\" WA=%f KOND=\"%s\">",
      m_nBelegung != 0 ? m_nBelegung : 1, m_nPosition != 0 ? m_nPosition : 1, GetSystemNr(), m_L.m_dWert + m_LS.m_dWert,
      m_H.m_dWert, GetQFormName(form), form > 0 ? m_a.m_dWert : m_Dh.m_dWert, m_b.m_dWert,
      m_Wdw.m_dWert > 0 ? "JA" : "NEIN", QueryDocumentFact(DQ_PWU) != 0 ? "JA" : "NEIN",
      GetArt() != 0 ? m_s1.m_dWert : m_s.m_dWert, kond ? "JA" : "NEIN");
  SchreibeWiderstaende(text);
  // The resistances of a CWaerme directly upstream are written inside this element, hence before
  // the closing tag.
  if (m_pVorgaenger != nullptr && std::string(m_pVorgaenger->GetRuntimeClassName()) == "CWaerme")
    m_pVorgaenger->SchreibeWiderstaende(text);
  text += "</VERBSTUECK>";
  // The upstream modules follow as siblings after the closed element, main line first and side
  // inlet second; the chain ends where a pointer is null.
  if (m_pVorgaenger != nullptr) m_pVorgaenger->SchreibeXml(text, art);
  if (m_pNebenEingang != nullptr) m_pNebenEingang->SchreibeXml(text, art);
}

std::string CVerb::GetMasse() {
  // Stays at 90 degrees when the document has no chimney for this occupancy.
  double winkel = 90.0;
  if (CModul* doc = Dokument().SKopf()) {
    if (auto* schorn = dynamic_cast<CRohr*>(doc->SucheModul(MODUL_SCHORN, m_nBelegung, 0)))
      winkel = schorn->m_Zeta.m_Eintrag[0].m_Winkel.m_dWert;
  }
  // Cuts to whole millimetres without rounding: 1.2345 m gives 1234.
  auto mm = [](double m) { return static_cast<int>(std::trunc(m * 1000)); };
  // The first piece is split into its height and the remaining length: 2.5 m with a height of 0.5
  // m gives L1 500 and L3 2000.
  if (GetBauteilTyp() == 6)
    return plat::Format("<Masse><L1>%d</L1><L3>%d</L3><DAEMM>%d</DAEMM><WINKEL>%d</WINKEL></Masse>", mm(m_H.m_dWert),
                        mm(m_L.m_dWert - m_H.m_dWert), mm(m_s.m_dWert), static_cast<int>(std::trunc(winkel)));
  return plat::Format("<Masse><L1>%d</L1><DAEMM>%d</DAEMM></Masse>", mm(m_L.m_dWert), mm(m_s.m_dWert));
}

// --- value lines --------------------------------------------------------------------------------------

int CVerb::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                         int skip) {
  // A null cursor starts a new walk on the member counter. Starting from -1, the increment below
  // makes the first line number 0, so a caller with its own cursor must start at -1 too.
  if (cursor == nullptr) {
    m_nWerteZeile = -1;
    cursor = &m_nWerteZeile;
  }
  if (skip) return 0;
  // The index carries a marking flag above its low 16 bits: 0x10002 means state 2 with marking.
  const bool markierung = (index & 0x10000) != 0;
  index &= 0xFFFF;
  CRechnen* b = GetRecord(false, index);
  if (m_nEingabeStatus != 1 || b == nullptr) return 0;
  const int nr = ++*cursor;
  CRechnen* a = GetRecord(true, index);
  if (nr >= 5 && a == nullptr) return 0;
  if (nr >= 7 && Dokument().IstMehrfach()) return 0;
  label.clear();
  wert.clear();
  einheit.clear();
  switch (nr) {
    case 0: label = m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert; break;
    case 1: {
      label = LoadString(10200);
      // Works on a copy, so the sum is formatted with the settings of m_L while the input itself
      // stays unchanged.
      CWDouble w = m_L;
      w.m_dWert = m_L.m_dWert + m_LS.m_dWert;
      wert = w.GetText();
      einheit = m_L.GetEinheitName();
      break;
    }
    case 2: {
      label = LoadString(10201);
      CWDouble w = m_H;
      w.m_dWert = m_H.m_dWert + m_LS.m_dWert;
      wert = w.GetText();
      einheit = m_H.GetEinheitName();
      break;
    }
    case 3:
      label = LoadString(m_QForm.m_nWert != 0 ? 10191 : 10202);
      wert = m_QForm.m_nWert != 0 ? m_a.GetText() : m_Dh.GetText();
      einheit = m_Dh.GetEinheitName();
      break;
    case 4:
      // For other shapes the line stays empty but still answers 1, so the walk can go on to the
      // result lines.
      if (m_QForm.m_nWert == 2 || m_QForm.m_nWert == 3) {
        label = LoadString(10192);
        wert = m_b.GetText();
        einheit = m_b.GetEinheitName();
      }
      break;
    default:
      if (a == nullptr || !ErgebnisWerteZeile(nr - 5, *a, *b, markierung, label, wert, einheit)) return 0;
      break;
  }
  return 1;
}

// --- optimiser helpers --------------------------------------------------------------------------------

void CVerb::PruefeWirksameHoehe() {
  // Raises the effective height to at least half the length: 1 m on a 4 m piece becomes 2 m, and a
  // negative height is raised too. Testing for zero length first avoids the division by zero. The
  // flag records that the height is no longer the one entered.
  if (m_L.m_dWert != 0 && m_H.m_dWert / m_L.m_dWert < 0.5) {
    m_bHoeheAngepasst = 1;
    m_H.m_dWert = 0.5 * m_L.m_dWert;
    QueryDocumentFact(DQ_EINTRITTSWINKEL_ALLE);
  }
}

void CVerb::SchaetzeQuerschnitt() {
  m_QForm.m_nWert = QFORM_RUND;
  double m = 0.0, a = 0.0, aLuft = 0.0, mLuft = 0.0;
  // Without an upstream module the flow values stay 0. Of the four, only `m` enters the estimate,
  // which writes its dimensions straight into the members of this piece.
  if (m_pVorgaenger != nullptr) m_pVorgaenger->GetStroemungsWerte(m, a, aLuft, mLuft, 1);
  CRohr::SchaetzeQuerschnitt(QFORM_RUND, m, m_Dh.m_dWert, m_a.m_dWert, m_b.m_dWert, m_A.m_dWert, m_U.m_dWert);
}

void CVerb::SetzeAbgasklappe() {
  // The flap kind is set first, so both coefficient proposals are requested with it in place.
  m_Zeta.m_KlappeArt.m_nWert = 3;
  m_Zeta.fnGetVorschlag(&m_Zeta.m_ZetaKlappeAuf);
  m_Zeta.fnGetVorschlag(&m_Zeta.m_ZetaKlappeZu);
  m_Zeta.m_KlappeText2.m_strWert.clear();
  m_Zeta.m_KlappeText.m_strWert = LoadString(1069);
}

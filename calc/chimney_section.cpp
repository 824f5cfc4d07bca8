/*
 * Handles one chimney section from input to output: it keeps dependent inputs in step, checks
 * them, filters products, and writes titles, XML, dimensions and result lines. An edited copy
 * enters through UebernehmeKopie, which recalculates derived sizes and sets the entry status to 1
 * or 2; GetMasse and GetWerteZeile deliver only at status 1. Sections are linked to their
 * neighbours through m_pVorgaenger and m_pNebenEingang, and SchreibeXml and PruefeAlle walk on
 * along these links. The limits in g_Grenzen are shared by all sections, while most choices depend
 * on the structure in m_pAufBau, which may be null.
 */
#include "calc/chimney_section.h"

#include <cmath>
#include <stdexcept>

#include "calc/calc_failure.h"
#include "calc/connecting_piece.h"
#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe_limits.h"
#include "foundation/database.h"
#include "foundation/helpers.h"
#include "foundation/strings.h"
#include "foundation/tab_product_systems.h"
#include "foundation/value_context.h"
#include "platform/profile/profile.h"
#include "platform/text/text.h"

namespace {

// Limits and display units shared by all chimney sections.
CRohrGrenzen g_Grenzen;

}  // namespace

CSchorn::CSchorn() { InitWerte(); }

void CSchorn::LeseGrenzwerte() { LeseRohrGrenzen(g_Grenzen, *this, "Schorn", "200.0", "0.0", "200.0"); }

void CSchorn::InitWerte() {
  // A value of -1 stands for limits not read yet, so the profile is read for the first section and
  // later ones reuse the result. It must happen before InitRohrWerte, which receives these limits.
  if (g_Grenzen.rVor == -1.0) LeseGrenzwerte();
  InitRohrWerte(*this, g_Grenzen, true);
  m_r.m_dWert = g_Grenzen.rVor;
  m_nSystem = plat::GetProfileInt("Global", "HerstellerSysS", 0);
  m_nSystemMantel = plat::GetProfileInt("Global", "HerstellerSysS_S", 0);
  m_QForm.m_nWert = plat::GetProfileInt("SCHORN", "QFORM", 0);
  m_MantelQForm.m_nWert = plat::GetProfileInt("SCHORN", "QFORM_S", 1);
}

const std::string& CSchorn::fnGetTopic() const {
  static const std::string topic = "SCHORN";
  return topic;
}

// Counts the sections of the chimney: m_AbsSchorn holds those beyond the first, and a top piece
// adds one more. With m_AbsSchorn = 2 and a top piece the result is 2 + 1 + 1 = 4; without a
// structure it is 1.
int CSchorn::AnzahlAbschnitte() const {
  if (m_pAufBau == nullptr) return 1;
  return m_pAufBau->m_AbsSchorn.m_nWert + 1 + (m_pAufBau->m_Aufsatz.m_nWert != 0 ? 1 : 0);
}

// Tells from the arrangement alone whether an air pipe belongs to the section. It does not look at
// m_pVerbLuft, so callers test that pointer as well before using it.
bool CSchorn::HatLuftleitung() const {
  if (m_pAufBau == nullptr) return false;
  return m_pAufBau->IstAnordnung(0x2000) || m_pAufBau->IstAnordnung(0x3000) ||
         (m_pAufBau->m_AbsVerb.m_nWert == -1 && m_pAufBau->IstAnordnung(0x1000));
}

// --- inputs -------------------------------------------------------------------------------------------

int CSchorn::fnWechselEingabe(CWerte* wert) {
  if (wert == &m_L) {
    const double l = m_L.m_dWert;
    // The effective height can't exceed the length, so its upper limit moves along. The height
    // itself follows unless the user entered one other than 0: with a new length of 8, an entered
    // 7 stays, while a proposed 7 or an entered 0 becomes 8.
    m_H.m_dMax = l;
    if (m_H.m_dWert == 0 || m_H.m_nStatus != CWerte::STATUS_BENUTZER) m_H.m_dWert = l;
    if (m_LF.m_nStatus != CWerte::STATUS_BENUTZER) CRohr::fnGetVorschlag(&m_LF);
    if (m_LK.m_nStatus != CWerte::STATUS_BENUTZER) CRohr::fnGetVorschlag(&m_LK);
    CWDouble* zonen[3];
    // The zones are held either as lengths or as fractions; the form in use is the one
    // recalculated for the new length.
    if (m_bZonenLaengen) {
      zonen[0] = &m_LK, zonen[1] = &m_LF, zonen[2] = &m_LW;
    } else {
      zonen[0] = &m_fK, zonen[1] = &m_fF, zonen[2] = &m_fW;
    }
    for (CWDouble* z : zonen) {
      // The status is saved and put back around the call, so recalculating a zone because of a new
      // length does not turn a proposal into a user entry.
      const std::int16_t status = z->m_nStatus;
      CRohr::fnWechselEingabe(z);
      z->m_nStatus = status;
    }
    BerechneRestzonen();
    // The air pipe takes over the chimney length as long as the user has not entered one for it;
    // art 3 is left out.
    if (m_pVerbLuft != nullptr && m_nArt != 3 && m_pVerbLuft->m_L.m_nStatus != CWerte::STATUS_BENUTZER)
      m_pVerbLuft->m_L.m_dWert = l;
    return 1;
  }
  if (wert == &m_H || wert == &m_LS) {
    wert->m_nStatus = CWerte::STATUS_BENUTZER;
    return 1;
  }
  return CRohr::fnWechselEingabe(wert);
}

// Coupled pipe units are tried first; the wall structure gets the value only if KoppleEinheiten
// did not handle it.
void CSchorn::fnEinheitChanged(CWerte* wert) {
  if (!KoppleEinheiten(*this, wert)) m_Wandaufbau.fnEinheitChanged(wert);
}

// Returns 1 if any part fails and 0 otherwise. It does not stop at the first failure, so the
// message collects the texts of all parts checked, in the order of the calls.
int CSchorn::fnPlausi(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  std::string text, unter;
  int f = 0;
  if (m_Wandaufbau.fnPlausi(&unter, fehler)) f = 1;
  text += unter;
  if (GetArt() != 0) {
    // Only the dimensions that define the chosen jacket shape are checked: the diameter, one side,
    // or both sides. Left-over values of another shape therefore raise no error.
    switch (m_MantelQForm.m_nWert) {
      case QFORM_RUND: PruefeWert(m_MantelDh, text, fehler, f); break;
      case QFORM_QUADRAT: PruefeWert(m_MantelA1, text, fehler, f); break;
      case QFORM_RECHTECK:
        PruefeWert(m_MantelA1, text, fehler, f);
        PruefeWert(m_MantelB, text, fehler, f);
        break;
      default: break;
    }
    PruefeWert(m_LS, text, fehler, f);
    PruefeWert(m_MantelRauhigkeit, text, fehler, f);
    std::string hinweis;
    // The hint has a flag of its own that is not merged into f, so it adds text without making the
    // check fail.
    int flag = 0;
    GetGeometrieHinweis(hinweis, fehler, flag);
    text += hinweis;
  }
  PruefeWert(m_L, text, fehler, f);
  // Set again before the check because the length may have arrived with a copied section, without
  // passing through fnWechselEingabe.
  m_H.m_dMax = m_L.m_dWert;
  PruefeWert(m_H, text, fehler, f);
  PruefeInnenquerschnittUndZonen(*this, text, fehler, f);
  if (m_Zeta.fnPlausi(&unter, fehler)) f = 1;
  text += unter;
  if (GetArt() == 3) {
    if (m_ZetaLuft.fnPlausi(&unter, fehler)) f = 1;
    text += unter;
  }
  // The order of the conditions matters: the occupancy must lie within 1 .. GetBelegAnzahl()
  // before it is used, less one, as the valve index.
  if (Dokument().IstMehrfach() && m_pAufBau != nullptr && m_nBelegung >= 1 &&
      m_nBelegung <= m_pAufBau->GetBelegAnzahl() && m_pAufBau->m_AbgasAbluft.m_nWert != 0 &&
      m_pAufBau->GetAbluftVentil(m_nBelegung - 1) != 0) {
    if (PruefeAbluftVentil(&unter, fehler)) f = 1;
    text += unter;
  }
  if (HatLuftleitung() && !m_bAufsatz && m_pVerbLuft != nullptr) {
    if (m_pVerbLuft->fnPlausi(&unter, fehler)) f = 1;
    text += unter;
  }
  if (HatUeberStroem()) {
    if (PruefeUeberStroem(&unter, fehler)) f = 1;
    text += unter;
  }
  if (meldung) *meldung = text;
  return f;
}

// --- take-over of an edited copy ------------------------------------------------------------------

bool CSchorn::UebernehmeKopie(const CSchorn& kopie) {
  // Compared before copying, or the difference would be lost. The result only reports whether
  // inputs changed; the derived values below are recalculated in either case.
  const bool geaendert = *this != kopie;
  if (geaendert) *this = kopie;
  m_nEingabeStatus = 1;
  m_WdwArt.m_nWert = m_WdwSchalter.m_nWert != 0 ? 6 : 5;
  UebernehmeWandUndQuerschnitt(*this);
  if (GetArt() != 0) {
    // Diameter and sides go in and the derived area, perimeter and diameters come back; m_MantelDh
    // is passed on both sides, so it can be overwritten. The gap resistance comes afterwards, once
    // the jacket's sizes are up to date.
    BerechneQuerschnitt(m_MantelDh.m_dWert, m_MantelA1.m_dWert, m_MantelB.m_dWert, m_MantelS.m_dWert,
                        m_MantelQForm.m_nWert, m_MantelA.m_dWert, m_MantelU.m_dWert, m_MantelDh.m_dWert,
                        m_MantelUa.m_dWert, m_MantelDha.m_dWert);
    BerechneSpaltWiderstand();
  }
  // Status 1 was set above as the assumption; a failed check turns it into 2, which keeps GetMasse
  // and GetWerteZeile from delivering values.
  if (fnPlausi(nullptr, nullptr)) m_nEingabeStatus = 2;
  if (HatLuftleitung() && m_pVerbLuft != nullptr) {
    CVerbLuft& d = *m_pVerbLuft;
    BerechneQuerschnittInnen(d.m_Dh.m_dWert, d.m_a.m_dWert, d.m_b.m_dWert, d.m_QForm.m_nWert, d.m_A.m_dWert,
                             d.m_U.m_dWert, d.m_Dh.m_dWert);
  } else if (GetArt() == 3) {
    BerechneLuftQuerschnitt();
  }
  return geaendert;
}

void CSchorn::FuelleNavigator(NavigatorItem eltern) {
  FuegeNavigatorEintragHinzu(eltern, LoadString(10710), m_nEingabeStatus, this);
  FuegeNavigatorEintragHinzu(eltern, LoadString(10648), m_Zeta.m_nEingabeStatus, &m_Zeta);
  if (HatLuftleitung() && !m_bAufsatz && m_pVerbLuft != nullptr)
    FuegeNavigatorEintragHinzu(eltern, LoadString(10356), m_pVerbLuft->m_nEingabeStatus, m_pVerbLuft.get());
  FuelleNavigatorZusatz(eltern);
}

// --- products -----------------------------------------------------------------------------------------

void CSchorn::SetzeRingspalt() {
  if (m_pAufBau == nullptr ||
      !(m_pAufBau->IstAnordnung(0x110) || m_pAufBau->IstAnordnung(0x120) || m_pAufBau->IstAnordnung(0x130))) {
    SucheBauartMitWdw();
    return;
  }
  const double w = GetRingspaltBreite();
  double spalt = 0.0;
  if (m_pAufBau->IstAnordnung(0x130))
    spalt = w >= 0.08 ? 0.03 : (w >= 0.05 ? 0.015 : 0.0);
  else
    spalt = w >= 0.03 ? 0.03 : (w >= 0.015 ? 0.015 : 0.0);
  // The gap is too narrow for the smallest step, so the present layer stays as it was.
  if (spalt == 0.0) return;
  // The thickness is held twice, in m_s2 and in layer 1 of the wall, and both have to change
  // together: SchreibeXml writes m_s2, GetMasse reads the layer.
  m_s2.m_dWert = spalt;
  m_Wandaufbau.SetSchicht(1, 43, spalt);
}

// Judges the record the construction table currently stands on; a missing or closed table counts
// as unsuitable. The flags needed depend on the section's role (top piece, pipe in a shaft, plain
// chimney), then on operating mode and wet operation.
bool CSchorn::IstProduktGeeignet() {
  CTabBauart* t = theDatenbank.m_pBauart;
  if (t == nullptr || !t->IsOpen()) return false;
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  bool ok;
  if (m_bAufsatz) {
    ok = t->m_AUFSATZ.Bool() && (!nass || t->m_FU.Bool()) && (modus == 0 || t->m_PUE.Bool());
  } else if (GetArt() != 0) {
    if (modus != 0)
      ok = t->m_EROHR.Bool() && t->m_PUE.Bool();
    else
      ok = t->m_EROHR.Bool() && (!nass || t->m_FU.Bool());
    // These columns exclude: a set flag rejects the product for the matching art. They are
    // consulted only if the table provides them.
    if (t->m_SHFT_NH.IsBound()) {
      if (GetArt() == 1) ok = ok && !t->m_SHFT_NH.Bool();
      if (GetArt() == 2) ok = ok && !t->m_SHFT_GLH.Bool();
      if (GetArt() == 3) ok = ok && !t->m_SHFT_GEH.Bool();
    }
  } else {
    if (modus != 0)
      ok = t->m_SCHORN.Bool() && t->m_PUE.Bool();
    else
      ok = t->m_SCHORN.Bool() && (!nass || t->m_FU.Bool());
  }
  return ok && IstBefehlErlaubt(t->m_SYSNR.Int(), 0, 0);
}

// Refuses system 52401 for art 0 unless the profile sets DOLVEX to a value other than 0; every
// other combination is allowed.
bool CSchorn::IstBefehlErlaubt(int system, int, int) {
  return !(system == 52401 && GetArt() == 0 && plat::GetProfileInt("SCHORN", "DOLVEX", 0) == 0);
}

// Builds the table filter for a manufacturer's systems. A shaft request takes precedence over the
// top piece, and that over the art of the section; mode and wet operation then add their
// conditions.
void CSchorn::GetSystemFilter(std::string& filter, int schacht, int hersteller, int hersteller2) {
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  const bool nass = m_pAufBau != nullptr && m_pAufBau->IstNassbetrieb();
  const char* fmt;
  if (schacht)
    fmt = GetArt() == 3 ? "HERSTELLER=%ld .and. (SCHACHT=.T. .or. LAS_HL=.T.)" : "HERSTELLER=%ld .and. SCHACHT=.T.";
  else if (m_bAufsatz)
    fmt = modus != 0 ? "HERSTELLER=%ld .and. PUE=.T. .and. AUFSATZ=.T."
          : !nass    ? "HERSTELLER=%ld .and. AUFSATZ=.T."
                     : "HERSTELLER=%ld .and. (FU=.T. .or. PUE=.T.) .and. AUFSATZ=.T.";
  else if (GetArt() != 0)
    fmt = modus != 0 ? (GetArt() == 3 ? "HERSTELLER=%ld .and. EROHR=.T. .and. PUE=.T. .and. LAS_HL=.F."
                                      : "HERSTELLER=%ld .and. EROHR=.T. .and. PUE=.T.")
          : !nass    ? "HERSTELLER=%ld .and. EROHR=.T."
                     : "HERSTELLER=%ld .and. EROHR=.T. .and. (FU=.T. .or. PUE=.T.)";
  else
    fmt = modus != 0 ? "HERSTELLER=%ld .and. SCHORN=.T. .and. PUE=.T."
          : !nass    ? "HERSTELLER=%ld .and. SCHORN=.T."
                     : "HERSTELLER=%ld .and. SCHORN=.T. .and. (FU=.T. .or. PUE=.T.)";
  filter = plat::Format(fmt, static_cast<long>(hersteller));
  // A second manufacturer replaces the first condition by a bracketed pair; -1 means there is
  // none. The cut is at the first space, so the formats must begin with the manufacturer condition
  // and contain no space in it: "HERSTELLER=5 .and. SCHACHT=.T." with 7 becomes "(HERSTELLER=5
  // .or. HERSTELLER=7) .and. SCHACHT=.T.".
  if (schacht && hersteller2 != -1) {
    const std::size_t p = filter.find(' ');
    const std::string rest = p == std::string::npos ? std::string() : filter.substr(p + 1);
    filter = plat::Format("(HERSTELLER=%ld .or. HERSTELLER=%ld) %s", static_cast<long>(hersteller),
                          static_cast<long>(hersteller2), rest.c_str());
  }
}

// --- texts --------------------------------------------------------------------------------------------

void CSchorn::GetSeitenTitel(std::string& titel) {
  if (m_bAufsatz) {
    titel = LoadString(10196);
    return;
  }
  const int modus = m_pAufBau != nullptr ? m_pAufBau->m_Betriebsart.m_nWert : 0;
  if (m_pAufBau != nullptr && m_pAufBau->m_Hosenstueck.m_nWert == 2) {
    const bool vor = m_nBelegung == 1 && m_pAufBau->m_HosenMarker.m_nWert != 1;
    titel = LoadString(modus == 0 ? (vor ? 249 : 250) : (vor ? 247 : 248));
  }
  // Stops for the title set just above, but also for a text the caller passed in; pass an empty
  // string to get the standard title.
  if (!titel.empty()) return;
  const std::string basis = LoadString(modus == 0 ? 10197 : 10198);
  if (Dokument().IstMehrfach() || (m_pAufBau != nullptr && m_pAufBau->m_AbsSchorn.m_nWert != 0))
    titel = FormatString(10199, {basis, m_nBelegung});
  else
    titel = basis;
}

std::string CSchorn::GetBezeichnung() {
  if (m_bAufsatz) return LoadString(1072);
  if (HatUeberStroem()) return LoadString(145) + " (" + LoadString(10946) + ")";
  std::string name = LoadString(145);
  const int n = AnzahlAbschnitte();
  const bool aufsatz = m_pAufBau != nullptr && m_pAufBau->m_Aufsatz.m_nWert != 0;
  // The number appears only if there are several sections to tell apart. One section plus a top
  // piece gives n = 2 and still no number, because the top piece has a name of its own.
  if (n > 1 && !(n == 2 && aufsatz)) name += plat::Format(" (%d)", m_nBelegung);
  return name;
}

// --- tag text and dimension block ---------------------------------------------------------------------

void CSchorn::SchreibeXml(std::string& text, int art) {
  int kaskade = 0;
  // KASKADE stays 0 unless this level has more than one heat generator; then a connection value of
  // 0 gives 2 and any other gives 1. The size test lets a level without a connection entry count
  // as 0.
  if (m_nBelegung != 0 && m_pAufBau != nullptr && m_pAufBau->GetWaermeerzeuger(m_nBelegung - 1) > 1) {
    const std::size_t zeile = static_cast<std::size_t>(m_nBelegung - 1);
    const int anschluss = zeile < m_pAufBau->m_Anschluss.size() ? m_pAufBau->m_Anschluss[zeile].m_nWert : 0;
    kaskade = anschluss == 0 ? 2 : 1;
  }
  const int form = m_QForm.m_nWert;
  // The stretched length is never written below the build height: 8 + 1 = 9 against a build height
  // of 10 gives GESTRECKT=10.00.
  const double laenge = m_L.m_dWert + m_LS.m_dWert;
  text += plat::Format(
      "<ABSCHNITT POS=%d KASKADE=%d SYSTEM=%d SYSTEM_S=%d HGES=%.2f GESTRECKT=%.2f WIRKSAM=%.2f LUES=%.2f QFORM=\"%s\" "
      "DURCHM=%.3f DURCHM2=%.3f ISOLIERUNG=\"%s\" WI=%.3f WA=%f W1=%.3f W2=%.3f>",
      m_nBelegung != 0 ? m_nBelegung : 1, kaskade, GetSystemNr(), GetSystemNr2(), m_Aufbauhoehe.m_dWert,
      std::max(laenge, m_Aufbauhoehe.m_dWert), m_H.m_dWert, m_LS.m_dWert, GetQFormName(form),
      form > 0 ? m_a.m_dWert : m_Dh.m_dWert, m_b.m_dWert, m_s2.m_dWert > 0 ? "JA" : "NEIN", m_s2.m_dWert,
      GetArt() != 0 ? m_s1.m_dWert : m_s.m_dWert, m_MantelQForm.m_nWert != 0 ? m_MantelA1.m_dWert : m_MantelDh.m_dWert,
      m_MantelB.m_dWert);
  SchreibeWiderstaende(text);
  bool geschlossen = false;
  if (m_pVorgaenger != nullptr) {
    const int typ = m_pVorgaenger->GetModulTyp();
    const std::string klasse = m_pVorgaenger->GetRuntimeClassName();
    const bool beimischung = typ == MODUL_NEBENLUFT;
    // An air module fed by a connecting piece at the side input keeps the tag open, so that the
    // texts of both land inside this section.
    const bool offenLassen = m_pNebenEingang != nullptr && beimischung && m_pNebenEingang->GetModulTyp() == MODUL_VERB;
    // Another chimney section, a CHosenSt or an air module follows beside this section, not inside
    // it, so the tag is closed before its text is appended. Anything else is nested and the tag is
    // closed at the end, except with multiple occupancy.
    if (!offenLassen && (typ == MODUL_SCHORN || klasse == "CHosenSt" || beimischung)) {
      text += "</ABSCHNITT>";
      geschlossen = true;
    }
    m_pVorgaenger->SchreibeXml(text, 1);
    if (m_pNebenEingang != nullptr) m_pNebenEingang->SchreibeXml(text, 1);
  }
  (void)art;
  if (!geschlossen && !Dokument().IstMehrfach()) text += "</ABSCHNITT>";
}

std::string CSchorn::GetMasse() {
  if (m_nEingabeStatus != 1) return {};
  // Converts metres to whole millimetres by cutting off, not rounding: 0.0805 becomes 80.
  auto mm = [](double m) { return static_cast<int>(std::trunc(m * 1000)); };
  const int winkel = static_cast<int>(std::trunc(m_Zeta.m_Eintrag[0].m_Winkel.m_dWert));
  // This component type takes its shell and insulation from the wall layers; the insulation is the
  // sum of layers 1 and 2. The other types use the total thickness m_s.
  if (GetBauteilTyp() == 9) {
    const auto& s = m_Wandaufbau.m_Schichten;
    return plat::Format(
        "<Masse><DHS>%d</DHS><DS>%d</DS><DAEMM>%d</DAEMM><L>%d</L><DHE>%d</DHE><DH>%d</DH><WINKEL>%d</WINKEL></Masse>",
        mm(m_MantelDh.m_dWert), mm(s[4].m_Dicke.m_dWert), mm(s[1].m_Dicke.m_dWert + s[2].m_Dicke.m_dWert),
        mm(m_H.m_dWert), mm(m_Dh.m_dWert), mm(m_Dh.m_dWert), winkel);
  }
  // The lowest section carries the base, hence BODEN and a fixed L2; sections above it write L2 as
  // 0.
  if (m_nBelegung == 1)
    return plat::Format(
        "<Masse><L2>100</L2><L3>%d</L3><BODEN>1</BODEN><WINKEL>%d</WINKEL><DH>%d</DH><DAEMM>%d</DAEMM></Masse>",
        mm(m_H.m_dWert), winkel, mm(m_Dh.m_dWert), mm(m_s.m_dWert));
  return plat::Format("<Masse><L3>%d</L3><L2>0</L2><DH>%d</DH><DAEMM>%d</DAEMM><WINKEL>%d</WINKEL></Masse>",
                      mm(m_H.m_dWert), mm(m_Dh.m_dWert), mm(m_s.m_dWert), winkel);
}

// --- result pass --------------------------------------------------------------------------------------

CAbgasZustand* CSchorn::PruefeAlle(const CAbgasZustand* ein, int aufruf) {
  VerarbeiteNachrichten();
  CAbgasZustand* ergebnis = Pruefe(ein, GetBetriebszustandFlags(), GetBetriebszustandIndex(), aufruf);
  if (ergebnis == nullptr) return nullptr;
  // The order counts: both balance values are overwritten in each round, so those of the side
  // input win if both modules exist. The flags are combined with AND, so a check failed anywhere
  // stays failed. A module that returns null is replaced by the own result and changes nothing.
  for (CModul* m : {m_pVorgaenger, m_pNebenEingang}) {
    if (m == nullptr) continue;
    CAbgasZustand* sub = m->PruefeAlle(ergebnis, aufruf);
    if (sub == nullptr) sub = ergebnis;
    ergebnis->m_nPruefFlags &= sub->m_nPruefFlags;
    ergebnis->Pruef(CAbgasZustand::PR_DRUCKBILANZ) = sub->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
    ergebnis->Pruef(CAbgasZustand::PR_LUFTDRUCK) = sub->Pruef(CAbgasZustand::PR_LUFTDRUCK);
  }
  const bool fall = ein != nullptr && ein->m_nAnschlussWerte[ANSCHLUSS_MEHRFACH_FALL] != 0;
  CRechnen* rec = GetRecord(fall, m_nAktZustand);
  if (rec == nullptr) throw CalcIndexError("CSchorn::PruefeAlle: kein Datensatz dieses Betriebszustands");
  // Stored after the loop so that the record holds the values brought in by the preceding modules.
  // PR_DRUCKBILANZ_2 is not taken over from them and remains this section's own.
  rec->m_dPruef[0] = ergebnis->Pruef(CAbgasZustand::PR_DRUCKBILANZ);
  rec->m_dPruef[1] = ergebnis->Pruef(CAbgasZustand::PR_DRUCKBILANZ_2);
  rec->m_dPruef[2] = ergebnis->Pruef(CAbgasZustand::PR_LUFTDRUCK);
  return ergebnis;
}

// Acts only directly behind a branch module; otherwise wert and art stay untouched. The branch
// sets the value first, then it is kept in slot 3, next to the three slots PruefeAlle fills.
void CSchorn::UebernehmeZweigWert(double& wert, int& art, int index) {
  if (m_pVorgaenger == nullptr || m_pVorgaenger->GetModulTyp() != MODUL_ABZWEIG) return;
  m_pVorgaenger->UebernehmeZweigWert(wert, art, index);
  CRechnen* rec = GetRecord(false, index);
  if (rec == nullptr) throw CalcIndexError("CSchorn::UebernehmeZweigWert: kein Datensatz dieses Betriebszustands");
  rec->m_dPruef[3] = wert;
}

// --- value lines --------------------------------------------------------------------------------------

int CSchorn::GetWerteZeile(int*& cursor, std::string& label, std::string& wert, std::string& einheit, int index,
                           int skip) {
  // A null cursor starts a listing: it is pointed at the section's own counter, set to -1 so that
  // the first line is 0. Listings started this way share that counter, so they can't be
  // interleaved on one section.
  if (cursor == nullptr) {
    m_nWerteZeile = -1;
    cursor = &m_nWerteZeile;
  }
  if (skip) return 0;
  // Bit 0x10000 carries the request for a mark and the lower 16 bits the operating state: 0x10002
  // means state 2 with mark. The bit must be removed before the index selects a record.
  const bool markierung = (index & 0x10000) != 0;
  index &= 0xFFFF;
  CRechnen* b = GetRecord(false, index);
  if (m_nEingabeStatus != 1 || b == nullptr) return 0;
  const int nr = ++*cursor;
  CRechnen* a = GetRecord(true, index);
  if (nr >= 5 && a == nullptr) return 0;
  if (nr >= 8 && Dokument().IstMehrfach()) return 0;
  label.clear();
  wert.clear();
  einheit.clear();
  auto zahl = [&](double x, double f, const char* fmt = "%.2f") {
    return MitDezimaltrenner(plat::Format(fmt, RoundTo(x, f)));
  };
  auto summe = [&](CWDouble& basis, unsigned text) {
    label = LoadString(text);
    // Works on a copy, so the sum with m_LS is formatted in the input's own unit while the input
    // stays unchanged.
    CWDouble w = basis;
    w.m_dWert = basis.m_dWert + m_LS.m_dWert;
    wert = w.GetText();
    einheit = basis.GetEinheitName();
  };
  switch (nr) {
    case 0: label = m_Wandaufbau.m_Schichten[0].m_Bezeichnung.m_strWert; break;
    case 1: summe(m_L, 10188); break;
    case 2: summe(m_H, 10189); break;
    case 3:
      label = LoadString(m_QForm.m_nWert != 0 ? 10191 : 10190);
      wert = m_QForm.m_nWert != 0 ? m_a.GetText() : m_Dh.GetText();
      einheit = m_Dh.GetEinheitName();
      break;
    case 4:
      // Other shapes have no second side. The line then stays empty but still returns 1, because 0
      // would end the listing.
      if (m_QForm.m_nWert == 2 || m_QForm.m_nWert == 3) {
        label = LoadString(10192);
        wert = m_b.GetText();
        einheit = m_b.GetEinheitName();
      }
      break;
    case 5:
      if (m_nBelegung == 1) {
        label = LoadString(10675);
        wert = zahl(a->m_KondLaenge.m_dWert, 10, "%.1f");
        if (markierung) wert += "*.**";
        einheit = "m";
      }
      break;
    default:
      if (a == nullptr || !ErgebnisWerteZeile(nr - 6, *a, *b, markierung, label, wert, einheit)) return 0;
      break;
  }
  return 1;
}

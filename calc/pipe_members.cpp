// The section's transfer opening and exhaust-air valve: created, copied, compared, checked,
// printed and stored with the section; and the product-table lookups of its wall build-up.
#include "calc/installation_structure.h"
#include "calc/output_line_writer.h"
#include "calc/pipe.h"
#include "calc/transfer_opening.h"
#include "foundation/database.h"
#include "foundation/output_line.h"
#include "foundation/strings.h"
#include "foundation/tab_product_systems.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

// The pointer decides, not the flag m_bUeberStroem. ErzeugeUeberStroem and LoescheUeberStroem are
// the places here that change the pointer, and both set the flag with it so that the two agree.
bool CRohr::HatUeberStroem() const { return m_pUeberStroem != nullptr; }

// May be called repeatedly: an existing opening keeps its values and only gets the document and
// the flag set again.
void CRohr::ErzeugeUeberStroem() {
  if (m_pUeberStroem == nullptr) m_pUeberStroem = std::make_unique<CUeberStroem>();
  // The opening asks the section's document.
  if (CDokumentAbfrage* d = &Dokument(); d != &KeinDokument()) m_pUeberStroem->SetzeDokument(d);
  m_bUeberStroem = 1;
}

void CRohr::LoescheUeberStroem() {
  m_pUeberStroem.reset();
  m_bUeberStroem = 0;
}

// The section gets an opening of its own, so later edits to one section do not show in the other.
// other must be a different section, because its opening is read after this one's has been
// deleted.
void CRohr::KopiereUeberStroem(const CRohr& other) {
  LoescheUeberStroem();
  if (other.m_pUeberStroem != nullptr) {
    ErzeugeUeberStroem();
    *m_pUeberStroem = *other.m_pUeberStroem;
  }
}

void CRohr::KopiereAbluftVentil(const CRohr& other) { m_AbluftVentil = other.m_AbluftVentil; }

// Contents are compared only when both sections have an opening. A section with one and a section
// without count as equal here, so a difference in presence has to be found through HatUeberStroem.
bool CRohr::UeberStroemGleich(const CRohr& other) const {
  if (m_pUeberStroem == nullptr || other.m_pUeberStroem == nullptr) return true;
  return *m_pUeberStroem == *other.m_pUeberStroem;
}

bool CRohr::AbluftVentilGleich(const CRohr& other) const { return m_AbluftVentil == other.m_AbluftVentil; }

// Loading creates the opening first so that there is an object to read into. Storing creates
// nothing, so it may only be called for a section that has one.
void CRohr::SerializeUeberStroem(plat::Archive& ar) {
  if (ar.IsLoading()) ErzeugeUeberStroem();
  m_pUeberStroem->Serialize(ar);
}

void CRohr::SerializeAbluftVentil(plat::Archive& ar) { m_AbluftVentil.Serialize(ar); }

// Without an opening neither the list nor zeile changes. Otherwise a blank group line closes the
// table and sets it apart from the section's own rows.
void CRohr::ZwischenergebnisseUeberStroem(int erster, int ende, int& zeile, CObjektArray& liste) {
  if (m_pUeberStroem == nullptr) return;
  m_pUeberStroem->Zwischenergebnisse(erster, ende, zeile, liste);
  AddAusgabeZeile(liste, zeile, m_nBelegung, m_nPosition, CAusgabeZeile::LEVEL_GRUPPE)->m_strText = " ";
}

// The message is cleared even when there is no opening, so text from an earlier check cannot
// remain. A missing opening returns 0, as nothing was checked.
int CRohr::PruefeUeberStroem(std::string* meldung, CFehlerListe* fehler) {
  if (meldung) meldung->clear();
  return m_pUeberStroem != nullptr ? m_pUeberStroem->fnPlausi(meldung, fehler) : 0;
}

int CRohr::PruefeAbluftVentil(std::string* meldung, CFehlerListe* fehler) {
  return m_AbluftVentil.fnPlausi(meldung, fehler);
}

void CRohr::FuelleNavigatorZusatz(NavigatorItem eltern) {
  if (m_pUeberStroem != nullptr)
    FuegeNavigatorEintragHinzu(eltern, LoadString(10875), m_pUeberStroem->m_nEingabeStatus, m_pUeberStroem.get());
  // The range test must stand before the valve query: m_nBelegung counts from 1, the query from 0,
  // so occupancy 3 asks for index 2. The entry carries the section itself because the valve is a
  // plain member, while the opening above is handed over as its own object.
  if (m_pAufBau != nullptr && Dokument().IstMehrfach() && m_pAufBau->m_AbgasAbluft.m_nWert != 0 && m_nBelegung >= 1 &&
      m_nBelegung <= m_pAufBau->GetBelegAnzahl() && m_pAufBau->GetAbluftVentil(m_nBelegung - 1) != 0)
    FuegeNavigatorEintragHinzu(eltern, LoadString(10677), m_AbluftVentil.m_nEingabeStatus, this);
}

void CRohr::DruckeUeberStroem(int& zeile, CObjektArray& liste) {
  if (m_pUeberStroem != nullptr) m_pUeberStroem->DruckeZeilen(zeile, liste);
}

// Each section holds a valve member, so its existence says nothing. The structure decides whether
// it is printed, by occupancy.
void CRohr::DruckeAbluftVentil(int& zeile, CObjektArray& liste) {
  if (m_pAufBau == nullptr || !Dokument().IstMehrfach() || m_pAufBau->m_AbgasAbluft.m_nWert == 0 ||
      m_pAufBau->GetAbluftVentil(m_nBelegung - 1) == 0)
    return;
  CZeilenSchreiber w(liste, zeile, m_nBelegung, m_nPosition);
  w.Zeile(CAusgabeZeile::LEVEL_MODUL, LoadString(10555));
  // The two empty strings move the zeta to the third value. The second designation gets its line
  // only when it is filled in.
  w.Texte(m_AbluftVentil.m_Bezeichnung1.m_strWert,
          {std::string(), std::string(), m_AbluftVentil.m_Zeta1.GetShortText()});
  if (!m_AbluftVentil.m_Bezeichnung2.m_strWert.empty())
    w.Texte(m_AbluftVentil.m_Bezeichnung2.m_strWert,
            {std::string(), std::string(), m_AbluftVentil.m_Zeta2.GetShortText()});
  w.Texte(LoadString(10517), {m_AbluftVentil.m_V.GetShortText()}, "m³/h");
}

void CRohr::DruckeVerbLuft(int& zeile, CObjektArray& liste) {
  if (m_pVerbLuft == nullptr) return;
  ++zeile;
  m_pVerbLuft->ErzeugeAusgabe(zeile, liste);
}

bool CRohr::IstLasSystem() const {
  const int sys = GetSystemNr();
  return sys > 0 && theDatenbank.m_pBauart != nullptr && theDatenbank.m_pBauart->IsLAS(sys);
}

// The lookup works on copies of the three roughness values, so a failed one leaves the members as
// they were. Inner and outer roughness are taken over only for layer index 0, the shaft roughness
// for every index.
bool CRohr::WandaufbauNachBezeichnung(const std::string& bezeichnung, int index) {
  double rauh = m_r.m_dWert, rauhAussen = m_rAussen.m_dWert, rauhSchacht = m_MantelRauhigkeit.m_dWert;
  if (!m_Wandaufbau.SetSchichtNachBezeichnung(bezeichnung, index, rauh, rauhAussen, rauhSchacht, 1)) return false;
  if (index == 0) {
    m_r.m_dWert = rauh;
    m_rAussen.m_dWert = rauhAussen;
  }
  m_MantelRauhigkeit.m_dWert = rauhSchacht;
  return true;
}

// -1.0 means that no angle is known: table not open, first layer without a system number, or an
// angle of 0 in the table.
double CRohr::GetSystemWert() const {
  CTabBauart* t = theDatenbank.m_pBauart;
  const int sysnr = m_Wandaufbau.m_Schichten[0].m_nSysNr;
  if (t == nullptr || !t->IsOpen() || sysnr <= 0) return -1.0;
  const double winkel = t->GetMaxWinkel(sysnr);
  return winkel != 0.0 ? winkel : -1.0;
}

void CRohr::SucheBauartMitWdw() {
  CTabBauart* t = theDatenbank.m_pBauart;
  if (t == nullptr || !t->IsOpen() || m_nArt != 0 || m_Wandaufbau.m_Schichten[0].m_nSysNr <= 0) return;
  std::string filter;
  GetSystemFilter(filter, 0, m_nSystem, -1);
  if (filter.empty()) return;
  // The filter is built from numbers only, so nothing typed by a user reaches the query.
  const std::string abfrage = filter + plat::Format(" .and. WDW>%6.3f", m_Wdw.m_dWert);
  if (t->SetQuery(abfrage, "WDW") != 0 || t->RelTop() != 0) return;
  double rauh = m_r.m_dWert, rauhAussen = m_rAussen.m_dWert, rauhSchacht = m_MantelRauhigkeit.m_dWert;
  // Here 0 means success, unlike SetSchichtNachBezeichnung, which returns a truth value.
  if (m_Wandaufbau.SetSchichtAusSystem(0, t->RecNo(), rauh, rauhAussen, rauhSchacht, 0) == 0) {
    m_r.m_dWert = rauh;
    m_rAussen.m_dWert = rauhAussen;
    m_MantelRauhigkeit.m_dWert = rauhSchacht;
  }
}

CDokumentAbfrage* CRohr::DokumentDesBesitzers() const {
  return m_pAufBau != nullptr ? m_pAufBau->GetDokumentZeiger() : nullptr;
}

// The opening keeps its own document pointer, so a change has to be passed on. An opening created
// later gets it in ErzeugeUeberStroem.
void CRohr::SetzeDokument(CDokumentAbfrage* dokument) {
  CModul::SetzeDokument(dokument);
  if (m_pUeberStroem != nullptr) m_pUeberStroem->SetzeDokument(dokument);
}

// Copy, comparison and the document record of the pipe section, with the conversion of the wall
// build-up of old files.
#include <string>

#include "calc/document_query.h"
#include "calc/installation_structure.h"
#include "calc/operating_state.h"
#include "calc/pipe.h"
#include "foundation/database.h"
#include "foundation/tab_product_systems.h"
#include "platform/archive/archive.h"
#include "platform/text/text.h"

namespace {

// Limits of what a stored section can hold; a file beyond them is damaged or crafted.
constexpr int kMaxBauartRecords = 10000;  // per construction-type list
constexpr int kMaxZustaende = 4096;       // operating-state records per variant
// Smallest byte size of one CBauart record (empty designation, oldest version).
constexpr std::size_t kMinBauartBytes = 1 + 4 * 8 + 2 * 4 + 4 + 8 + 5 * (4 + 8 + 4);
// Smallest byte size of one operating-state record: its 42 + 61 typed values hold at least a
// double each.
constexpr std::size_t kMinRechnenBytes = (CStoff::WERTE_ANZAHL + CRechnen::WERTE_ANZAHL) * 8;

// The archive of a legacy ".SPD" file lacks the exhaust-air valve.
bool IstSpdArchiv(const plat::Archive& ar) {
  const std::string& name = ar.GetFileName();
  // The length test comes first because size() - 4 would wrap round for a shorter name. The suffix
  // matches in upper or lower case.
  return name.size() >= 4 && plat::ToUpper(name.substr(name.size() - 4)) == ".SPD";
}

// Replaces the target's records by copies of its own. The two arrays must be different objects,
// since the target is emptied first, and the source may hold nothing but CRechnen, since the cast
// is unchecked.
void KopiereRecords(CObjektArray& ziel, const CObjektArray& quelle) {
  ziel.DeleteAll();
  for (const CObject* o : quelle) {
    *ziel.Emplace<CRechnen>(nullptr) = *static_cast<const CRechnen*>(o);
  }
}

}  // namespace

// A start outside the array or a count of zero or less does nothing, and a count reaching past the
// end is cut: with 5 entries, start 3 and count 10 delete the last 2.
void LoescheArrayEintraege(CObjektArray& array, int erster, int anzahl) {
  if (erster < 0 || anzahl <= 0 || erster >= array.GetSize()) return;
  if (erster + anzahl > array.GetSize()) anzahl = array.GetSize() - erster;
  array.DeleteAt(erster, anzahl);
}

// --- construction-type record ---------------------------------------------------------------------

void CBauart::Serialize(plat::Archive& ar) {
  // Storing writes the full current layout, while loading skips what older document versions lack.
  // Both branches must keep the same order and widths; the codes take 32 bits in the file although
  // they are 16-bit in memory.
  if (ar.IsStoring()) {
    ar << m_strBezeichnung;
    for (double d : m_dWerte) ar << d;
    ar << static_cast<std::int32_t>(m_nCodes[0]) << static_cast<std::int32_t>(m_nCodes[1]);
    ar << m_nZahlen[0] << m_dWert << m_nZahlen[1] << m_nZahlen[2];
    for (const Schicht& s : m_Schichten) ar << static_cast<std::int32_t>(s.m_nCode) << s.m_dWert << s.m_nZahl;
    return;
  }
  ar >> m_strBezeichnung;
  for (double& d : m_dWerte) ar >> d;
  std::int32_t code = 0;
  for (std::int16_t& c : m_nCodes) {
    ar >> code;
    c = static_cast<std::int16_t>(code);
  }
  ar >> m_nZahlen[0] >> m_dWert;
  // Files before version 14 do not hold this number, so it gets a defined value before the version
  // test.
  m_nZahlen[1] = 0;
  if (DokumentVersionAb(ar, 14)) ar >> m_nZahlen[1];
  if (DokumentVersionAb(ar, 35)) ar >> m_nZahlen[2];
  for (Schicht& s : m_Schichten) {
    ar >> code >> s.m_dWert >> s.m_nZahl;
    s.m_nCode = static_cast<std::int16_t>(code);
  }
}

// Zero selects the first list and any other value the second; the third list that Serialize
// handles is not reached from here.
void CRohr::LeereBauartListe(int welche) { m_BauartListe[welche ? 1 : 0].DeleteAll(); }

// Answers whether the section would be concentric (kind 3) under the given construction. GetArt
// works on the member, so the pointer is exchanged for the call and put back afterwards; with null
// the section's own one is used.
bool CRohr::GetArtMitGrunddaten(CAufBauE* aufbau) {
  CAufBauE* eigen = m_pAufBau;
  if (aufbau != nullptr) m_pAufBau = aufbau;
  const bool konzentrisch = GetArt() == 3;
  m_pAufBau = eigen;
  return konzentrisch;
}

// The state passed on is the section's current one; the two integer arguments have no influence.
// Without an air path the pressure is 0.
double CRohr::BerechneLuftDruck(const CAbgasZustand& g, int, int) {
  return m_pVerbLuft != nullptr ? m_pVerbLuft->BerechneDruck(g, m_nAktZustand) : 0.0;
}

// --- copy -----------------------------------------------------------------------------------------

CRohr& CRohr::operator=(const CRohr& o) {
  // Assignment goes through the group copy, so full and partial copies share one list of fields. A
  // new member has to be added to the fitting group there, or assignment loses it.
  KopiereGruppen(o, KOPIE_ALLES);
  return *this;
}

void CRohr::KopiereGruppen(const CRohr& o, int gruppen) {
  // Copying onto itself must stop here: the steps below release the air path and empty the record
  // arrays before they read from the source.
  if (this == &o) return;
  if (gruppen & KOPIE_WERTE) {
    m_nEingabeStatus = o.m_nEingabeStatus;
    KopiereIndex(o);
    m_L = o.m_L;
    m_H = o.m_H;
    m_Aufbauhoehe = o.m_Aufbauhoehe;
    m_fF = o.m_fF;
    m_LF = o.m_LF;
    m_fK = o.m_fK;
    m_LK = o.m_LK;
    m_fW = o.m_fW;
    m_LW = o.m_LW;
    m_L4 = o.m_L4;
    m_f4 = o.m_f4;
    m_SummeZeta = o.m_SummeZeta;
    m_AlphaA = o.m_AlphaA;
    m_Tu = o.m_Tu;
    m_dSumme = o.m_dSumme;
    m_Zeta = o.m_Zeta;
    m_LS = o.m_LS;
    m_Winkel = o.m_Winkel;
    m_AnschlussArt = o.m_AnschlussArt;
    m_bAnschluss = o.m_bAnschluss;
    m_ZetaLuft = o.m_ZetaLuft;
    m_MantelSummeZeta = o.m_MantelSummeZeta;
    m_bZonenLaengen = o.m_bZonenLaengen;
    m_bAufsatz = o.m_bAufsatz;
    KopiereUeberStroem(o);
    KopiereAbluftVentil(o);
    m_nArt = o.m_nArt;
    // The section owns its air path, so the copy gets a separate object instead of sharing one.
    // The reset comes first so that a source without an air path leaves the target without one
    // too.
    m_pVerbLuft.reset();
    if (o.m_pVerbLuft != nullptr) {
      m_pVerbLuft = std::make_unique<CVerbLuft>(o.m_pVerbLuft->m_pAufBau);
      m_pVerbLuft->KopiereVon(*o.m_pVerbLuft);
    }
    for (int i = 0; i < 4; ++i) m_Neigung[i] = o.m_Neigung[i];
    for (int i = 0; i < 5; ++i) m_nNeigung[i] = o.m_nNeigung[i];
    m_bMantelFix = o.m_bMantelFix;
    m_nAktZustand = o.m_nAktZustand;
    // Calculated results travel with the values group, as separate records, together with the
    // current state index and the convergence flags that refer to them.
    KopiereRecords(m_OhneBeharrung, o.m_OhneBeharrung);
    KopiereRecords(m_Beharrung, o.m_Beharrung);
    m_NichtKonvergiert = o.m_NichtKonvergiert;
    m_Produkt = o.m_Produkt;
  }
  if (gruppen & KOPIE_QUERSCHNITT) {
    m_QForm = o.m_QForm;
    m_Dh = o.m_Dh;
    m_A = o.m_A;
    m_U = o.m_U;
    m_a = o.m_a;
    m_b = o.m_b;
    m_Dha = o.m_Dha;
    m_MantelQForm = o.m_MantelQForm;
    m_MantelDh = o.m_MantelDh;
    m_MantelA = o.m_MantelA;
    m_MantelU = o.m_MantelU;
    m_MantelA1 = o.m_MantelA1;
    m_MantelB = o.m_MantelB;
    m_MantelUa = o.m_MantelUa;
    m_MantelDha = o.m_MantelDha;
  }
  if (gruppen & KOPIE_KONSTRUKTION) {
    // Only the pointer is copied, so both sections then refer to the same construction object.
    m_pAufBau = o.m_pAufBau;
    for (int i = 0; i < 3; ++i) m_nProdukt[i] = o.m_nProdukt[i];
    m_Bezeichnung = o.m_Bezeichnung;
    m_HerstellerKennz = o.m_HerstellerKennz;
    m_nSystemMantel = o.m_nSystemMantel;
    m_WdwArt = o.m_WdwArt;
    m_s = o.m_s;
    m_Wdw = o.m_Wdw;
    m_r = o.m_r;
    m_rAussen = o.m_rAussen;
    m_Wandaufbau = o.m_Wandaufbau;
    m_WdwSchalter = o.m_WdwSchalter;
    m_s1 = o.m_s1;
    m_s2 = o.m_s2;
    m_Bezeichnung2 = o.m_Bezeichnung2;
    m_MantelBezeichnung = o.m_MantelBezeichnung;
    m_MantelBauart = o.m_MantelBauart;
    m_MantelWdw = o.m_MantelWdw;
    m_MantelS = o.m_MantelS;
    m_MantelRauhigkeit = o.m_MantelRauhigkeit;
    for (int i = 0; i < 3; ++i) m_nAuswahl[i] = o.m_nAuswahl[i];
    // The construction-type lists are not taken over: the target ends up with empty ones whatever
    // the source holds, so entries of its former construction do not remain beside the new data.
    for (CObjektArray& liste : m_BauartListe) liste.DeleteAll();
    m_nSystem = o.m_nSystem;
    m_nSchnellwahl = o.m_nSchnellwahl;
  }
}

// --- comparison -----------------------------------------------------------------------------------

bool CRohr::operator==(const CRohr& o) const {
  // Values are compared exactly, without a tolerance, so even a difference in the last digit makes
  // two sections unequal. The operating-state records do not take part in the comparison.
  auto gleich = [](const CWDouble& a, const CWDouble& b) { return a.m_dWert == b.m_dWert; };
  if (m_nEingabeStatus != o.m_nEingabeStatus) return false;
  if (m_Bezeichnung.m_strWert != o.m_Bezeichnung.m_strWert ||
      m_HerstellerKennz.m_strWert != o.m_HerstellerKennz.m_strWert ||
      m_Bezeichnung2.m_strWert != o.m_Bezeichnung2.m_strWert ||
      m_MantelBezeichnung.m_strWert != o.m_MantelBezeichnung.m_strWert)
    return false;
  // Numeric members that need nothing but a plain value comparison are listed as member pointers
  // and tested in one loop; a new one joins the comparison by being added here.
  const CWDouble CRohr::*werte[] = {&CRohr::m_L,
                                    &CRohr::m_H,
                                    &CRohr::m_Aufbauhoehe,
                                    &CRohr::m_Dh,
                                    &CRohr::m_A,
                                    &CRohr::m_U,
                                    &CRohr::m_a,
                                    &CRohr::m_b,
                                    &CRohr::m_s,
                                    &CRohr::m_Dha,
                                    &CRohr::m_Wdw,
                                    &CRohr::m_fF,
                                    &CRohr::m_LF,
                                    &CRohr::m_fK,
                                    &CRohr::m_LK,
                                    &CRohr::m_fW,
                                    &CRohr::m_LW,
                                    &CRohr::m_r,
                                    &CRohr::m_rAussen,
                                    &CRohr::m_SummeZeta,
                                    &CRohr::m_AlphaA,
                                    &CRohr::m_Tu,
                                    &CRohr::m_LS,
                                    &CRohr::m_s1,
                                    &CRohr::m_s2,
                                    &CRohr::m_MantelDh,
                                    &CRohr::m_MantelA,
                                    &CRohr::m_MantelU,
                                    &CRohr::m_MantelA1,
                                    &CRohr::m_MantelB,
                                    &CRohr::m_MantelRauhigkeit,
                                    &CRohr::m_MantelSummeZeta,
                                    &CRohr::m_MantelS,
                                    &CRohr::m_Winkel};
  for (auto w : werte)
    if (!gleich(this->*w, o.*w)) return false;
  if (m_dSumme != o.m_dSumme) return false;
  for (int i = 0; i < 4; ++i)
    if (!gleich(m_Neigung[i], o.m_Neigung[i])) return false;
  if (m_QForm.m_nWert != o.m_QForm.m_nWert || m_WdwArt.m_nWert != o.m_WdwArt.m_nWert ||
      m_WdwSchalter.m_nWert != o.m_WdwSchalter.m_nWert || m_AnschlussArt.m_nWert != o.m_AnschlussArt.m_nWert ||
      m_bAnschluss != o.m_bAnschluss || m_nArt != o.m_nArt || m_MantelQForm.m_nWert != o.m_MantelQForm.m_nWert ||
      m_MantelBauart.m_nWert != o.m_MantelBauart.m_nWert)
    return false;
  if (!AbluftVentilGleich(o) || m_ZetaLuft != o.m_ZetaLuft || m_Zeta != o.m_Zeta || m_Wandaufbau != o.m_Wandaufbau)
    return false;
  for (int i = 0; i < 3; ++i)
    if (m_nProdukt[i] != o.m_nProdukt[i] || m_nAuswahl[i] != o.m_nAuswahl[i]) return false;
  for (int i = 0; i < 5; ++i)
    if (m_nNeigung[i] != o.m_nNeigung[i]) return false;
  if (m_bZonenLaengen != o.m_bZonenLaengen || m_nSystem != o.m_nSystem || m_nSystemMantel != o.m_nSystemMantel ||
      m_nSchnellwahl != o.m_nSchnellwahl || m_bAufsatz != o.m_bAufsatz || m_bUeberStroem != o.m_bUeberStroem ||
      m_bMantelFix != o.m_bMantelFix)
    return false;
  if (m_pVerbLuft != nullptr && o.m_pVerbLuft != nullptr && !(*m_pVerbLuft == *o.m_pVerbLuft)) return false;
  if (!UeberStroemGleich(o)) return false;
  return true;
}

// --- document record --------------------------------------------------------------------------------

void CRohr::Serialize(plat::Archive& ar) {
  // One routine serves both directions, so the order of the calls below is the file format. Moving
  // a line makes existing files unreadable; a further field needs its own version test so that
  // older files still load.
  const bool laden = ar.IsLoading();
  auto intItem = [&](std::int32_t& v) {
    if (laden)
      ar >> v;
    else
      ar << v;
  };

  m_Bezeichnung.Serialize(ar);
  m_L.Serialize(ar);
  m_H.Serialize(ar);
  if (DokumentVersionAb(ar, 11)) m_Aufbauhoehe.Serialize(ar);
  m_QForm.Serialize(ar);
  for (CWDouble* w : {&m_Dh, &m_A, &m_U, &m_a, &m_b}) w->Serialize(ar);
  m_WdwArt.Serialize(ar);
  for (CWDouble* w : {&m_s, &m_Dha, &m_Wdw, &m_fF, &m_LF, &m_fK, &m_LK, &m_r, &m_SummeZeta, &m_AlphaA, &m_Tu,
                      &m_rAussen, &m_LS, &m_s1, &m_s2})
    w->Serialize(ar);  // 12 .. 26
  m_Bezeichnung2.Serialize(ar);
  m_WdwSchalter.Serialize(ar);
  m_Winkel.Serialize(ar);
  m_AnschlussArt.Serialize(ar);
  m_MantelBezeichnung.Serialize(ar);
  m_MantelBauart.Serialize(ar);
  m_MantelWdw.Serialize(ar);
  m_MantelQForm.Serialize(ar);
  for (CWDouble* w : {&m_MantelDh, &m_MantelA, &m_MantelU, &m_MantelA1, &m_MantelB, &m_MantelRauhigkeit, &m_MantelS,
                      &m_MantelSummeZeta})
    w->Serialize(ar);  // 35 .. 42
  m_ZetaLuft.Serialize(ar);
  m_Wandaufbau.Serialize(ar);
  m_Zeta.Serialize(ar);
  m_FolgeQuerschnitt.Serialize(ar);

  // The presence of the air path is noted here, but its data follow only after the
  // construction-type records, so the flag has to be kept until then.
  std::int32_t mitVerbLuft = m_pVerbLuft != nullptr ? 1 : 0;
  intItem(mitVerbLuft);
  if (laden)
    ar >> m_dSumme;
  else
    ar << m_dSumme;
  intItem(m_bZonenLaengen);
  for (std::int32_t& a : m_nAuswahl) intItem(a);  // 50 .. 52
  std::int32_t akt = m_nAktZustand;
  intItem(akt);
  // The value is the index of the last state, not a count: -1 means no state, and 4095 is the
  // highest index accepted.
  auto pruefeZustand = [&](std::int32_t n) {
    if (n < -1 || n >= kMaxZustaende)
      ar.Fail(plat::ArchiveError::Kind::BadData, "Abschnitt: unzulässige Zahl von Betriebszuständen");
  };
  if (laden) {
    // The check works on the 32-bit value before it is narrowed, because 65536 would turn into 0
    // in 16 bits and pass unnoticed.
    pruefeZustand(akt);
    m_nAktZustand = static_cast<std::int16_t>(akt);
  }
  intItem(m_nEingabeStatus);
  intItem(m_bAnschluss);
  for (std::int32_t& p : m_nProdukt) intItem(p);  // 56 .. 58
  intItem(m_nSystem);
  // Code 45 is replaced while loading, so the rest of the program meets only 524 from such a file,
  // and saving the section writes 524.
  if (laden && m_nSystem == 45) m_nSystem = 524;
  intItem(m_nSchnellwahl);

  // The three counts stand together ahead of the records, which lets loading check them all before
  // it creates a single object.
  std::int32_t anzahl[3];
  for (int i = 0; i < 3; ++i) {
    anzahl[i] = m_BauartListe[i].GetSize();
    intItem(anzahl[i]);  // 61 .. 63
  }
  if (laden) {
    std::uint64_t gesamt = 0;
    for (std::int32_t n : anzahl) {
      if (n < 0 || n > kMaxBauartRecords)
        ar.Fail(plat::ArchiveError::Kind::BadData, "Abschnitt: unzulässige Zahl von Bauart-Datensätzen");
      gesamt += static_cast<std::uint64_t>(n);
    }
    // Each record takes at least 133 bytes, so 3 records need 399 bytes still unread. This stops a
    // false count before memory is spent on it; the 64-bit sum keeps the product from overflowing.
    if (gesamt * kMinBauartBytes > ar.Remaining())
      ar.Fail(plat::ArchiveError::Kind::BadData, "Abschnitt: Bauart-Datensätze länger als die Datei");
    for (int i = 0; i < 3; ++i) {
      m_BauartListe[i].DeleteAll();
      for (int k = 0; k < anzahl[i]; ++k) {
        m_BauartListe[i].Emplace<CBauart>()->Serialize(ar);
      }
    }
  } else {
    for (CObjektArray& liste : m_BauartListe)
      for (CObject* b : liste) b->Serialize(ar);
  }

  if (mitVerbLuft != 0) {
    // When loading, the object has to be created before it can read its own data; when storing,
    // the flag is set only if it exists.
    if (laden) ErzeugeVerbLuft(m_pAufBau);
    m_pVerbLuft->Serialize(ar);
  }
  if (DokumentVersionAb(ar, 87)) {
    if (laden) {
      // From version 87 on the index is stored a second time, in 16 bits, and replaces the value
      // read above. It is checked again because the number of records read next depends on it.
      ar >> m_nAktZustand;
      pruefeZustand(m_nAktZustand);
    } else {
      ar << m_nAktZustand;
    }
  }

  // 67: the records of every operating state, steady then non-steady.
  if (laden) {
    m_OhneBeharrung.DeleteAll();
    m_Beharrung.DeleteAll();
    // Index plus one is the number of states, so -1 gives none. Each state has two records of at
    // least 824 bytes: index 2 means 3 states, 6 records and at least 4944 bytes.
    const std::uint64_t n = static_cast<std::uint64_t>(m_nAktZustand + 1);
    if (n * 2 * kMinRechnenBytes > ar.Remaining())
      ar.Fail(plat::ArchiveError::Kind::BadData, "Abschnitt: Betriebszustände länger als die Datei");
    CGrunddaten* gd = m_pAufBau != nullptr ? &m_pAufBau->GetGrunddaten() : nullptr;
    for (int i = 0; i <= m_nAktZustand; ++i) {
      // The two variants alternate within each state, as the storing branch writes them; reading
      // one whole array after the other would mix them up.
      for (CObjektArray* a : {&m_Beharrung, &m_OhneBeharrung}) {
        a->Emplace<CRechnen>(gd)->Serialize(ar);
      }
    }
    // The convergence flags are not part of the file. They are sized to the loaded states and
    // start at 0, and a calculation sets them again by state index.
    m_NichtKonvergiert.assign(static_cast<std::size_t>(m_nAktZustand + 1), 0);
  } else {
    for (int i = 0; i <= m_nAktZustand && i < m_Beharrung.GetSize() && i < m_OhneBeharrung.GetSize(); ++i) {
      m_Beharrung.GetAt(i)->Serialize(ar);
      m_OhneBeharrung.GetAt(i)->Serialize(ar);
    }
  }

  if (DokumentVersionAb(ar, 9)) intItem(m_bAufsatz);
  if (DokumentVersionAb(ar, 24) && !IstSpdArchiv(ar)) SerializeAbluftVentil(ar);
  // The conversion runs only once the designation, thicknesses, product numbers and layers have
  // been read, since it builds the new wall from them.
  if (laden && DokumentVersion(ar) <= 52) KonvertiereAltenWandaufbau();
  if (DokumentVersionAb(ar, 53)) {
    m_fW.Serialize(ar);
    m_LW.Serialize(ar);
  }
  if (DokumentVersionAb(ar, 56)) {
    for (CWDouble& w : m_Neigung) w.Serialize(ar);
    for (std::int32_t& n : m_nNeigung) intItem(n);
  }
  if (DokumentVersionAb(ar, 65)) m_Produkt.Serialize(ar);
  if (DokumentVersionAb(ar, 66)) intItem(m_nSystemMantel);
  if (DokumentVersionAb(ar, 78)) {
    m_L4.Serialize(ar);
    m_f4.Serialize(ar);
  } else if (laden) {
    // Older files lack these two values, so they are worked out from the data already loaded; when
    // storing there is nothing to derive.
    BerechneRestzonen();
  }
  if (DokumentVersionAb(ar, 85)) {  // 85, 86
    std::int32_t mitUeberStroem = HatUeberStroem() ? 1 : 0;
    intItem(mitUeberStroem);
    if (mitUeberStroem != 0) SerializeUeberStroem(ar);
  }
  if (DokumentVersionAb(ar, 90)) intItem(m_bMantelFix);
  if (DokumentVersionAb(ar, 109)) m_HerstellerKennz.Serialize(ar);
  if (DokumentVersionAb(ar, 115)) {
    m_MantelUa.Serialize(ar);
    m_MantelDha.Serialize(ar);
  }
  // This switch is derived, not stored, and therefore set last, when the wall data are complete.
  // It decides between the stepwise integration and the heat-transfer loop, and between the two
  // ways of BerechneLuftseite.
  m_bStufenweise = PruefeGrenzWdw() ? 1 : 0;
}

// Brings the wall of files up to version 52 into the layer form. With the switch at 1 the layers
// exist and only their names and flags are adapted; otherwise the first layer is built from the
// section's own wall data.
void CRohr::KonvertiereAltenWandaufbau() {
  if (m_WdwSchalter.m_nWert == 1) {
    bool dicke = false;
    for (SCHICHT& s : m_Wandaufbau.m_Schichten) {
      std::string& bez = s.m_Bezeichnung.m_strWert;
      const std::size_t p = bez.find('\t');
      // Keeps the text before the tab, less the one character in front of it: with the tab at
      // position 5, "Holz " becomes "Holz". Positions 0 and 1 give an empty name; at 0 the
      // subtraction would wrap round and keep the whole text.
      if (p != std::string::npos) bez = p <= 1 ? std::string() : bez.substr(0, p - 1);
      // A material the table does not know can no longer be re-evaluated from its data.
      const bool bekannt = theDatenbank.m_pMaterial != nullptr && theDatenbank.m_pMaterial->Exists(bez);
      if (!bekannt) s.m_bTemperatur = 0;
      if (s.m_Dicke.m_dWert > 0) dicke = true;
    }
    // One layer with a thickness is enough to mark the first layer as used; a wall without any
    // thickness leaves its mark as loaded.
    if (dicke) m_Wandaufbau.m_Schichten[0].m_bBenutzt = 1;
    return;
  }
  SCHICHT& s = m_Wandaufbau.m_Schichten[0];
  CTabBauart* bauart = theDatenbank.m_pBauart;
  const bool gefunden = bauart != nullptr && bauart->FindBezeichnung(m_Bezeichnung.m_strWert);
  s.m_bTemperatur = gefunden ? m_nProdukt[0] : 0;
  s.m_Bezeichnung.m_strWert = m_Bezeichnung.m_strWert;
  // For kind 0 the single layer takes the thickness and resistance of the whole wall. Other kinds
  // take m_s1 as thickness and 0 as resistance.
  s.m_Dicke.m_dWert = m_nArt != 0 ? m_s1.m_dWert : m_s.m_dWert;
  s.m_bTabelle = 0;
  s.m_bLuft = 0;
  s.m_Wdw.m_dWert = m_nArt != 0 ? 0.0 : m_Wdw.m_dWert;
  s.m_bBenutzt = 1;
  // The number is read from the table after the search above, so no other search may come in
  // between. An unknown designation gives 0.
  s.m_nSysNr = gefunden ? static_cast<std::int32_t>(bauart->m_SYSNR.Long()) : 0;
  // Only kind 0 is reduced to a single layer; for the other kinds the further layers stay as they
  // were loaded.
  if (m_nArt == 0)
    for (int i = 1; i < CWdw::ANZ_SCHICHTEN; ++i) m_Wandaufbau.m_Schichten[static_cast<std::size_t>(i)].Leeren();
}

// The heat generator's record in the calculation document, with the conversions of older files.
#include <cctype>

#include "calc/document_query.h"
#include "calc/heat_generator.h"
#include "calc/installation_structure.h"
#include "foundation/fuel_list.h"
#include "foundation/physical_constants.h"
#include "platform/archive/archive.h"

namespace {

// Fuel numbers of the fuel values that documents before version 68 stored.
int AlteBrennstoffNummer(int alt) {
  switch (alt) {
    case 0: return 14;
    case 1: return 6;
    case 2:
    case 4:
    case 6: return 0;
    case 3:
    case 5:
    case 7: return 1;
    case 8: return 4;
    case 9: return 5;
    case 10: return 11;
    case 11: return 15;
    case 12: return 16;
    case 13: return 13;
    default: return alt;
  }
}

bool IstSpd(const plat::Archive& ar) {
  const std::string& n = ar.GetFileName();
  if (n.size() < 4) return false;
  std::string e = n.substr(n.size() - 4);
  for (char& c : e) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return e == ".SPD";
}

template <class T>
void Int(plat::Archive& ar, T& v) {
  if (ar.IsStoring()) {
    ar << static_cast<std::int32_t>(v);
  } else {
    std::int32_t x = 0;
    ar >> x;
    v = static_cast<T>(x);
  }
}

}  // namespace

void CWaerme::Serialize(plat::Archive& ar) {
  const bool laden = ar.IsLoading();
  const int v = DokumentVersion(ar);
  const bool spd = IstSpd(ar);

  m_Hersteller.Serialize(ar);
  m_Typ.Serialize(ar);
  m_Baujahr.Serialize(ar);
  if (v >= 37) m_Beschreibung.Serialize(ar);
  for (CWDouble* w : {&m_MVL, &m_CO2VL, &m_TwVL, &m_PwVL, &m_PwuVL, &m_MTL, &m_CO2TL, &m_TwTL, &m_PwTL, &m_PwuTL})
    w->Serialize(ar);

  // The fuel is stored by its number, so that a changed fuel table keeps the choice.
  int alterBrennstoff = -1;
  if (!laden) {
    CWShort kopie = m_Brennstoff;
    const CBrennstoff* b = BrennstoffListe.Get(m_Brennstoff.m_nWert);
    // A fuel the list did not hold keeps the number it was read with.
    kopie.m_nWert = static_cast<std::int16_t>(b != nullptr ? b->BRSTNR : m_nFehlenderBrennstoff);
    kopie.Serialize(ar);
  } else {
    m_Brennstoff.Serialize(ar);
    if (v >= 75) {
      SetzeBrennstoffNummer(m_Brennstoff.m_nWert);
    } else if (v >= 68) {
      if (m_Brennstoff.m_nWert > 1) m_Brennstoff.m_nWert = static_cast<std::int16_t>(m_Brennstoff.m_nWert - 2);
    } else {
      alterBrennstoff = m_Brennstoff.m_nWert;
    }
  }
  for (CWDouble* w : {&m_QnVL, &m_QfVL, &m_EtaVL, &m_VolVL, &m_O2VL, &m_QnTL, &m_QfTL, &m_EtaTL, &m_VolTL, &m_O2TL})
    w->Serialize(ar);
  m_QForm.Serialize(ar);
  for (CWDouble* w :
       {&m_Dh, &m_Flaeche, &m_Umfang, &m_Seite1, &m_Seite2, &m_StutzenLaenge, &m_Reservewert, &m_ZetaStutzen})
    w->Serialize(ar);
  if (v >= 33) m_DhLuft.Serialize(ar);
  m_Zeta.Serialize(ar);
  m_FeuBreite.Serialize(ar);
  m_FeuHoehe.Serialize(ar);
  m_FeuFlaeche.Serialize(ar);
  m_Normkessel.Serialize(ar);
  m_Normkessel.m_nWert = 0;  // the standard-boiler choice never survives a save or a load
  m_Teillast.Serialize(ar);
  m_Reservewert2.Serialize(ar);
  if (v >= 2) {
    m_Einstellwert.Serialize(ar);
    for (CWDouble* w : {&m_QnEW, &m_QfEW, &m_EtaEW, &m_VolEW, &m_O2EW, &m_MEW, &m_CO2EW, &m_TwEW, &m_PwEW, &m_PwuEW})
      w->Serialize(ar);
  }
  if (v >= 4) {
    if (!spd) {
      m_Kategorie.Serialize(ar);
      m_Kennlinie.Serialize(ar);
    }
    if (laden && v < 10) {
      CWShort s;
      CWDouble d;
      s.Serialize(ar);
      for (int i = 0; i < 3; ++i) d.Serialize(ar);
    }
    if (!spd) m_FreieKennlinie.Serialize(ar);
  }
  if (v >= 8 && !spd) m_RaumNr.Serialize(ar);
  if (v >= 5) m_MAktuell.Serialize(ar);
  if (!laden && m_LetzterZustand >= static_cast<int>(m_ZustaendeOhne.size()))
    m_LetzterZustand = static_cast<std::int16_t>(m_ZustaendeOhne.size()) - 1;  // the count must match the records
  Int(ar, m_VolFlag);
  Int(ar, m_QfFlag);
  Int(ar, m_O2Flag);
  Int(ar, m_PwuFlag);
  Int(ar, m_LetzterZustand);
  Int(ar, m_nEingabeStatus);

  // One record per operating state in each list.
  if (laden) {
    if (m_LetzterZustand < -1) m_LetzterZustand = -1;
    // Each state takes at least a few bytes per list in the file; a count the rest of the file
    // cannot hold is refused before the records are made.
    ar.CheckCount(m_LetzterZustand + 1, 0x7FFF, v >= 5 ? 16 : 8, "Betriebszustände");
    CGrunddaten* gd = m_pAufBau != nullptr ? &m_pAufBau->GetGrunddaten() : nullptr;
    m_ZustaendeOhne.assign(static_cast<std::size_t>(m_LetzterZustand + 1), CZustand());
    m_ZustaendeMit.assign(static_cast<std::size_t>(m_LetzterZustand + 1), CZustand());
    for (std::size_t i = 0; i < m_ZustaendeOhne.size(); ++i) {
      m_ZustaendeOhne[i].rechnen.m_pGrunddaten = gd;
      m_ZustaendeOhne[i].rechnen.Serialize(ar);
      if (v >= 5) {
        m_ZustaendeMit[i].rechnen.m_pGrunddaten = gd;
        m_ZustaendeMit[i].rechnen.Serialize(ar);
      }
    }
  } else {
    for (int i = 0; i <= m_LetzterZustand && i < static_cast<int>(m_ZustaendeOhne.size()); ++i) {
      m_ZustaendeOhne[static_cast<std::size_t>(i)].rechnen.Serialize(ar);
      m_ZustaendeMit[static_cast<std::size_t>(i)].rechnen.Serialize(ar);
    }
  }
  if (!spd) {
    if (v >= 32) {
      if (laden)
        ar >> m_TransferKey;
      else
        ar << m_TransferKey;
    }
    if (v >= 82) Int(ar, m_TransferNr);
    if (v >= 102) {
      if (laden)
        ar >> m_TransferText;
      else
        ar << m_TransferText;
    }
  }
  if (v >= 58) m_StroemSicherung.Serialize(ar);
  if (laden && v < 68 && alterBrennstoff >= 0) SetzeBrennstoffNummer(AlteBrennstoffNummer(alterBrennstoff));
  if (laden && v < 71)
    m_AusDatenbank = 0;
  else
    Int(ar, m_AusDatenbank);
  if (v >= 88) {
    m_LuftVerhaeltnis.Serialize(ar);
    m_LuftAnschluss.Serialize(ar);
    m_CENummer.Serialize(ar);
    if (v >= 89) Int(ar, m_Reserviert);
  } else {
    m_LuftVerhaeltnis.m_dWert = 0.9;
    m_LuftAnschluss.m_nWert = m_DhLuft.m_dWert > 0.0 ? 1 : 0;
    m_Reserviert = 0;
  }
  if (v >= 93) m_Massenstrom.Serialize(ar);
  if (v >= 95) {
    CWDouble frei;
    frei.Serialize(ar);
  }
  if (v >= 98) {
    m_MitPfMax.Serialize(ar);
    m_PfMaxVL.Serialize(ar);
    if (v >= 101) m_PfMaxTL.Serialize(ar);
  }
  if (v >= 107) {
    if (laden)
      ar >> m_Zusatzwert;
    else
      ar << m_Zusatzwert;
  }
  if (v >= 118) {
    m_LuftFlaeche.Serialize(ar);
  } else if (laden) {
    // Free cross-section of the air side: the annulus around the connector (grown by 2 mm in
    // each dimension) for a concentric connection, the whole duct for a separate one.
    const double aussen = phys::kPi / 4 * m_DhLuft.m_dWert * m_DhLuft.m_dWert;
    // The connector's own cross-section by its form (an oval is an ellipse, not a circle); a
    // square whose side was never stored separately has it in the diameter.
    const double seite1 = m_QForm.m_nWert == 1 && m_Seite1.m_dWert <= 0.0 ? m_Dh.m_dWert : m_Seite1.m_dWert;
    double innen = 0.0, umfang = 0.0, dh = 0.0;
    BerechneQuerschnittInnen(m_Dh.m_dWert + 0.002, seite1 + 0.002, m_Seite2.m_dWert + 0.002, m_QForm.m_nWert, innen,
                             umfang, dh);
    if (m_LuftAnschluss.m_nWert == 1)
      m_LuftFlaeche.m_dWert = aussen - innen;
    else if (m_LuftAnschluss.m_nWert == 2)
      m_LuftFlaeche.m_dWert = aussen;
    else
      m_LuftFlaeche.m_dWert = 0.0;
  }
}

// The calculation document's file (.JX1 / .JX3, the crash copy and in-memory copies).
//
// The file carries no module counts: the structure record comes first and loading rebuilds the
// modules from it before their records follow, so the counts can never disagree with the
// structure. Items added in later program versions sit behind version gates; an older file gets
// what the program had before (a profile value, the construction default or the document's own
// value).
#include <exception>
#include <new>
#include <utility>

#include "calc/document_query.h"
#include "calc/heat_exchanger.h"
#include "document/calc_document.h"
#include "document/document_file.h"
#include "foundation/database.h"
#include "foundation/tab_heat_generators.h"
#include "foundation/value_context.h"
#include "platform/archive/archive.h"
#include "platform/profile/profile.h"

namespace {

CZenthorDoc::NachLadenHook& NeuberechnungsHook() {
  static CZenthorDoc::NachLadenHook hook;
  return hook;
}
bool g_bKommandozeilenDruck = false;
CDatenbank* g_pDatenbank = nullptr;

template <class T>
void SerializeListe(CModulListe<T>& liste, plat::Archive& ar) {
  for (int i = 0; i < liste.GetSize(); ++i)
    if (T* m = liste.Get(i)) m->Serialize(ar);
}

}  // namespace

namespace dokument_intern {

SerialisierungsRahmen::SerialisierungsRahmen(CZenthorDoc* doc) : m_pDoc(doc) { doc->m_bSerialisierung = 1; }

SerialisierungsRahmen::~SerialisierungsRahmen() { m_pDoc->m_bSerialisierung = 0; }

}  // namespace dokument_intern

CZenthorDoc::NachLadenHook CZenthorDoc::SetNeuberechnungNachLaden(NachLadenHook hook) {
  return std::exchange(NeuberechnungsHook(), std::move(hook));
}
void CZenthorDoc::SetKommandozeilenDruck(bool an) { g_bKommandozeilenDruck = an; }
bool CZenthorDoc::IstKommandozeilenDruck() { return g_bKommandozeilenDruck; }
void CZenthorDoc::SetDatenbank(CDatenbank* db) { g_pDatenbank = db; }
CDatenbank* CZenthorDoc::GetDatenbank() { return g_pDatenbank; }

void CZenthorDoc::LadeBrennstoffe() {
  if (g_pDatenbank != nullptr && g_pDatenbank->m_pBrst != nullptr)
    g_pDatenbank->m_pBrst->LoadBrennstoffe(m_AufBau.m_WrzArt.m_nWert);
}

void CZenthorDoc::Serialize(plat::Archive& ar) {
  using namespace dokument_intern;
  SerialisierungsRahmen rahmen(this);
  if (ar.IsStoring()) {
    // The file holds no module counts: loading builds the modules from the structure record, so
    // a document whose modules were never built is built before its records are written.
    if (m_pWurzel == nullptr) BuildStructure();
    m_bGespeichert = 1;
    std::int32_t version = DATEI_VERSION;
    std::int32_t einschraenkung = Einschraenkung();
    std::int32_t grenzen = GetInputLimitMode();
    m_bEN13384 = 1;
    ar << version << einschraenkung << grenzen << m_nBelegungsArt << m_nKondensation << m_nWmin << m_nGaskonstante;
    m_AufBau.Serialize(ar);
    ar << m_bBerechnet;
    SerializeModule(ar, DATEI_VERSION);
    return;
  }

  std::int32_t version = 0;
  ar >> version;
  if (version > DATEI_VERSION)
    ar.Fail(plat::ArchiveError::Kind::FutureVersion, "Dateiversion " + std::to_string(version) +
                                                         " ist neuer als die dieses Programms (" +
                                                         std::to_string(DATEI_VERSION) + ")");
  if (version < 1) ar.Fail(plat::ArchiveError::Kind::BadData, "ungültige Dateiversion " + std::to_string(version));
  ar.SetContentVersion(version);
  m_nGeleseneVersion = version;
  if (!m_bNurInhalt) LeereUndo();
  if (version >= 3) {
    std::int32_t einschraenkung = 0;
    std::int32_t grenzen = 0;
    ar >> einschraenkung >> grenzen;
    if (einschraenkung < 0 || einschraenkung > 1 || grenzen < 0 || grenzen > 2)
      ar.Fail(plat::ArchiveError::Kind::BadData, "ungültige Voreinstellungen");
    Einschraenkung() = einschraenkung;
    SetInputLimitMode(grenzen);
  }
  m_nBelegungsArt = 0;
  if (version >= 4) {
    ar >> m_nBelegungsArt;
    m_nBelegungsArt = m_nBelegungsArt != 0 ? 1 : 0;
  }
  if (version >= 17) {
    ar >> m_nKondensation;
  } else {
    m_nKondensation = plat::GetProfileInt("Kondensation", "Kondensat", 0);
  }
  if (version >= 27) {
    ar >> m_nWmin;
  } else {
    m_nWmin = plat::GetProfileInt("Wmin", "Wmin", 0);
  }
  if (version >= 43) {
    ar >> m_nGaskonstante;
  } else {
    m_nGaskonstante = plat::GetProfileInt("Gaskonstante", "R", 0);
  }
  m_AufBau.Serialize(ar);
  LadeBrennstoffe();
  ar >> m_bBerechnetGelesen;
  m_bBerechnet = version >= DATEI_VERSION ? m_bBerechnetGelesen : 0;
  SetBerechnet(m_bBerechnet);

  // The connecting pieces of a multiple occupancy are built from the start index, which the file
  // keeps near its end (before the last record from version 103 on). The build must make the
  // modules the file was written with, so the index is taken from there before building;
  // otherwise a file moved to a program with another [VERB] "StartIndex" could not be read.
  std::string rest = ar.ReadBytes(static_cast<std::size_t>(ar.Remaining()));
  if (version < 99) m_nStartIndex = 0;  // written before the index existed: built from 0
  if (version >= 99) {
    const std::size_t abstand = version >= 103 ? 8 : 4;
    if (rest.size() >= abstand) {
      std::int32_t index = 0;
      for (int k = 3; k >= 0; --k)
        index = static_cast<std::int32_t>(
            (static_cast<std::uint32_t>(index) << 8) |
            static_cast<unsigned char>(rest[rest.size() - abstand + static_cast<std::size_t>(k)]));
      if (index >= 0 && index <= 1000) m_nStartIndex = index;
    }
  }
  plat::Archive module(std::move(rest), ar.GetFileName());
  module.SetContentVersion(version);
  if (IsMehrfach())
    BuildStructureMulti();
  else
    BuildStructureSingle();
  const std::int32_t gebautMit = m_nStartIndex;
  SerializeModule(module, version);
  m_nRestBytes = module.Remaining();
  if (IsMehrfach() && m_nStartIndex != gebautMit)
    module.Fail(plat::ArchiveError::Kind::BadData, "der Startindex passt nicht zu den Verbindungsstücken");
  m_bEN13384 = 1;
  if (!m_bNurInhalt && !IstKopie()) NachDemLaden();
}

// Items 10 to 30 of the file; loading reads them into the modules the structure build made.
void CZenthorDoc::SerializeModule(plat::Archive& ar, int version) {
  const bool laden = ar.IsLoading();
  auto intItem = [&](std::int32_t& v) {
    if (laden)
      ar >> v;
    else
      ar << v;
  };
  m_Projekt.Serialize(ar);
  m_Bemerkung.Serialize(ar);
  m_AufRaum.Serialize(ar);
  SerializeListe(m_arrWaerme, ar);
  SerializeListe(m_arrVerb, ar);
  SerializeListe(m_arrSchorn, ar);
  if (version >= 10) SerializeListe(m_arrAufRaumMF, ar);

  if (version >= 49) {
    intItem(m_nRaumModusMF);
    if (laden) m_nRaumModusMF = m_nRaumModusMF != 0 ? 1 : 0;
  } else {
    // Older files kept the common-room mark only in the rooms.
    const CAufRaum_MF* erster = m_arrAufRaumMF.IsEmpty() ? nullptr : m_arrAufRaumMF.Get(0);
    m_nRaumModusMF = erster != nullptr && erster->m_bEineGruppe != 0 ? 1 : 0;
  }
  if (laden && IsMehrfach()) OrdneAufstellraeumeZu();

  m_NebenLuft.Serialize(ar);
  m_SKopf.Serialize(ar);
  m_HosenSt.Serialize(ar);
  if (version >= 23) {
    if (laden) {
      // A network that was never used in the file leaves the document's own network in place.
      CLuftVerbund gelesen(m_LuftVerbund.GetBelegungAnzahl());
      gelesen.Serialize(ar);
      if (gelesen.m_nEingabeStatus != 0) {
        m_LuftVerbund = gelesen;
        // The network's assignment leaves its input state; the in-use mark must come along.
        m_LuftVerbund.m_nEingabeStatus = gelesen.m_nEingabeStatus;
      }
    } else {
      m_LuftVerbund.Serialize(ar);
    }
  }
  if (version >= 24) m_Sauger.Serialize(ar);
  if (version >= 30) m_pWTauscher->Serialize(ar);
  if (version >= 35) m_AbgasAbluft.Serialize(ar);
  if (version >= 45) m_OberflTemp.Serialize(ar);
  if (version >= 50) {
    m_bEN13384 = 1;
    intItem(m_bEN13384);
    m_bEN13384 = 1;
  }
  if (laden && version < 53) {
    // Older files knew no "to confirm" state: every started input is to be confirmed.
    auto bestaetigen = [](CQUARNBase* m) {
      if (m != nullptr && m->m_nEingabeStatus != 0) m->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
    };
    for (int i = 0; i < m_arrSchorn.GetSize(); ++i) bestaetigen(m_arrSchorn.Get(i));
    for (int i = 0; i < m_arrVerb.GetSize(); ++i) bestaetigen(m_arrVerb.Get(i));
    for (int i = 0; i < m_arrWaerme.GetSize(); ++i) bestaetigen(m_arrWaerme.Get(i));
  }
  if (version >= 81) intItem(m_nSchichten);
  if (version >= 94) intItem(m_nBildNr);
  if (version >= 99) {
    intItem(m_nStartIndex);
  } else {
    m_nStartIndex = 0;
  }
  if (version >= 103) intItem(m_nAnzeigeOption);
}

void CZenthorDoc::NachDemLaden() {
  if (g_bKommandozeilenDruck) return;
  ErneuereKopie();
  if (m_nGeleseneVersion >= DATEI_VERSION || m_bBerechnetGelesen == 0) return;
  // An older calculated file is calculated again; inputs the checks refuse are to be reviewed.
  auto pruefe = [](CQUARNBase* m) {
    if (m != nullptr && m->fnPlausi(nullptr, nullptr) != 0) m->m_nEingabeStatus = CQUARNBase::EINGABE_FEHLER;
  };
  for (int i = 0; i < m_arrWaerme.GetSize(); ++i) pruefe(m_arrWaerme.Get(i));
  for (int i = 0; i < m_arrVerb.GetSize(); ++i) pruefe(m_arrVerb.Get(i));
  for (int i = 0; i < m_arrSchorn.GetSize(); ++i) pruefe(m_arrSchorn.Get(i));
  if (NeuberechnungsHook()) NeuberechnungsHook()(*this);
}

std::string CZenthorDoc::SpeichereBytes() {
  plat::Archive ar(m_strPfad);
  Serialize(ar);
  return ar.Bytes();
}

void CZenthorDoc::LadeBytes(const std::string& bytes, const std::string& name) {
  plat::Archive ar(bytes, name);
  try {
    Serialize(ar);
  } catch (const plat::ArchiveError&) {
    throw;
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    // A record whose values the modules cannot take is a damaged file like any other.
    throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, name, ar.Position(), e.what());
  }
}

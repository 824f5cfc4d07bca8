/*
 * Fills a new single-occupancy calculation from a module file in two phases. LoadFromFile only
 * fetches the bytes; LoadFromBytes parses them into a CModulDatei and then copies selected parts
 * into the document. The parse runs inside a try block, so an exception ends in a message and a
 * false return before the copying starts. The copying depends on its order: arrangement first,
 * then the structure is built, then its modules are filled.
 */
#include "exchange/module_file_import.h"

#include <exception>
#include <initializer_list>
#include <memory>

#include "calc/document_query.h"
#include "document/calc_document.h"
#include "exchange/module_setup.h"
#include "platform/archive/archive.h"

namespace {

// Scratch targets for one file. The order in the file is fixed by the Serialize calls in
// LoadFromBytes, not by the order of these members.
struct CModulDatei {
  CWString bemerkung;
  CAufBauE aufbau;
  CAufRaum raum;
  CWaerme waerme;
  CVerb verb;
  CSchorn schorn;
  CProjekt projekt;
  CSKopf kopf;
};

}  // namespace

bool LoadFromFile(CZenthorDoc& doc, const std::string& datei, std::string* fehler) {
  std::string bytes;
  try {
    // The archive opened here serves only to get the bytes; LoadFromBytes builds its own archive
    // over them, with the path passed along for its messages.
    bytes = plat::Archive::OpenForLoad(datei).Bytes();
  } catch (const std::exception& e) {
    if (fehler != nullptr) *fehler = "Die Berechnungsdatei \"" + datei + "\" kann nicht gelesen werden: " + e.what();
    return false;
  }
  return LoadFromBytes(doc, bytes, datei, fehler);
}

bool LoadFromBytes(CZenthorDoc& doc, const std::string& bytes, const std::string& datei, std::string* fehler) {
  auto gelesen = std::make_unique<CModulDatei>();
  // The records are read as records of the target document: they ask it what they need.
  for (CDokumentTeil* teil : std::initializer_list<CDokumentTeil*>{&gelesen->aufbau, &gelesen->raum, &gelesen->waerme,
                                                                   &gelesen->verb, &gelesen->schorn, &gelesen->kopf})
    teil->SetzeDokument(&doc);
  try {
    plat::Archive ar(bytes, datei);
    std::int32_t version = 0;
    ar >> version;
    // Accepted versions run from 1 to DATEI_VERSION. Both checks come before the first module
    // read, because the version decides how the modules read themselves.
    if (version > CZenthorDoc::DATEI_VERSION)
      throw plat::ArchiveError(plat::ArchiveError::Kind::FutureVersion, datei, ar.Position(),
                               "Die Datei stammt von einer neueren Programmversion.");
    if (version < 1)
      throw plat::ArchiveError(plat::ArchiveError::Kind::BadData, datei, ar.Position(), "Ungültige Dateiversion.");
    ar.SetContentVersion(version);  // the modules read themselves under the stored version
    std::string text1, text2;
    // Neither text is used later, but both stand before the records and must be consumed so that
    // the next read starts at the right position.
    ar >> text1 >> text2;
    gelesen->bemerkung.Serialize(ar);
    gelesen->aufbau.Serialize(ar);
    gelesen->raum.Serialize(ar);
    gelesen->waerme.Serialize(ar);
    gelesen->verb.Serialize(ar);
    gelesen->schorn.Serialize(ar);
    gelesen->projekt.Serialize(ar);
    gelesen->kopf.Serialize(ar);
  } catch (const std::exception& e) {
    if (fehler != nullptr) *fehler = "Die Berechnungsdatei \"" + datei + "\" kann nicht gelesen werden: " + e.what();
    return false;
  }

  // From here on the document changes and no path returns false.
  doc.m_AufBau.UebernehmeVariante(gelesen->aufbau);
  doc.m_AufRaum.m_ZuluftArt = gelesen->raum.m_ZuluftArt;
  doc.m_AufRaum.m_Foerderdruck = gelesen->raum.m_Foerderdruck;
  doc.m_AufRaum.m_nEingabeStatus = gelesen->raum.m_nEingabeStatus;
  doc.m_AufBau.SetAnordnungNachTyp(gelesen->schorn.m_nSchnellwahl);
  // The arrays are looked at only after this call, and each element is used only if its array is
  // not empty.
  doc.BuildStructureSingle();
  if (doc.m_arrWaerme.GetSize() > 0) {
    // The identifying data, and the firing data of the appliance the program's table holds
    // under them; an appliance the table does not know is reported by the look-up.
    CWaerme& w = *doc.m_arrWaerme.Get(0);
    w.m_Beschreibung = gelesen->waerme.m_Beschreibung;
    // Must stay in scope until UebernehmeKennung has returned, since its destructor may close the
    // table again.
    CWaermeTabelleOffen tabelle;
    w.UebernehmeKennung(gelesen->waerme);
  }
  if (doc.m_arrVerb.GetSize() > 0) doc.m_arrVerb.Get(0)->UebernehmeGeometrie(gelesen->verb);
  if (doc.m_arrSchorn.GetSize() > 0) doc.m_arrSchorn.Get(0)->SetzeSchnellauswahl(gelesen->schorn);
  doc.m_Projekt = gelesen->projekt;
  // A failed plausibility check gives state 2 but not a failed import; the function still returns
  // true.
  doc.m_SKopf.m_nEingabeStatus = doc.m_SKopf.fnPlausi(nullptr, nullptr) == 0 ? 1 : 2;
  doc.SetModifiedFlag(true);
  return true;
}

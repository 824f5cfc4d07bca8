/*
 * Sends a save either to the project database or to a file followed by its companion, and reduces
 * the outcome to one of three results.
 */
#include "exchange/document_save.h"

#include <exception>

#include "document/calc_document.h"
#include "exchange/companion_file.h"
#include "exchange/exchange_modes.h"
#include "exchange/project_database.h"

SpeicherErgebnis SpeichereBerechnung(CZenthorDoc& doc, const std::string& pfad, bool speichernUnter,
                                     std::string* fehler) {
  if (AustauschModus().projektDatenbank)
    return SpeichereInProjektDatenbank(doc, speichernUnter, fehler) ? SpeicherErgebnis::Gespeichert
                                                                    : SpeicherErgebnis::Fehlgeschlagen;
  const std::int32_t vorgabe = doc.m_nDateiArtVorgabe;
  // The preset applies to this one save, so both the exception path and the normal path put the
  // old value back.
  doc.m_nDateiArtVorgabe = doc.IsMehrfach() ? 2 : 1;
  try {
    doc.OnSaveDocument(pfad);
  } catch (const std::exception& e) {
    doc.m_nDateiArtVorgabe = vorgabe;
    if (fehler != nullptr) *fehler = e.what();
    return SpeicherErgebnis::Fehlgeschlagen;
  }
  doc.m_nDateiArtVorgabe = vorgabe;
  // The save stored the document through its serialization, which marked its companion file due.
  return BegleitdateiNachSpeichern(doc, pfad, fehler) ? SpeicherErgebnis::Gespeichert
                                                      : SpeicherErgebnis::OhneBegleitdatei;
}

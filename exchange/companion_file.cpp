/*
 * Writes a document's tag text into a companion file whose name comes from the document's path. A
 * pending mark decides whether a path change has to write it, so one store leads to at most one
 * companion.
 */
#include "exchange/companion_file.h"

#include "document/calc_document.h"
#include "exchange/installation_tag_text.h"
#include "platform/profile/files.h"
#include "platform/text/text.h"

std::string BegleitdateiName(const std::string& dokumentPfad) {
  // Also keeps the subtraction below from wrapping around and stamm from being empty when back()
  // is called.
  if (dokumentPfad.size() < 4) return {};
  // Cuts three characters whatever they are; the dot stays in the stem, so "Haus.JX1" becomes
  // "Haus." and then "Haus.QK".
  const std::string stamm = dokumentPfad.substr(0, dokumentPfad.size() - 3);
  // Cutting three characters must leave a file name of its own in the same folder.
  if (stamm.back() == '/' || stamm.find('\0') != std::string::npos) return {};
  return stamm + "QK";
}

bool SchreibeBegleitdatei(CZenthorDoc& doc, const std::string& dokumentPfad, std::string* fehler) {
  const std::string name = BegleitdateiName(dokumentPfad);
  if (name.empty()) {
    if (fehler != nullptr) *fehler = "Kein Name für die Begleitdatei zu \"" + dokumentPfad + "\".";
    return false;
  }
  std::string text;
  WriteSystemDescription(doc, text);
  std::string grund;
  if (!plat::WriteFileAtomic(name, plat::Utf8ToCp1252(text), &grund)) {
    if (fehler != nullptr) *fehler = "Die Begleitdatei \"" + name + "\" konnte nicht geschrieben werden: " + grund;
    return false;
  }
  return true;
}

bool BegleitdateiNachSpeichern(CZenthorDoc& doc, const std::string& neuerPfad, bool& ausstehend, std::string* fehler) {
  if (!ausstehend) return true;
  // Cleared before writing, so a failed companion is not tried again until another store sets the
  // mark.
  ausstehend = false;
  return SchreibeBegleitdatei(doc, neuerPfad, fehler);
}

bool BegleitdateiNachSpeichern(CZenthorDoc& doc, const std::string& neuerPfad, std::string* fehler) {
  // The mark is copied into a bool for the overload above and cleared in the document here,
  // whether or not it was set.
  bool ausstehend = doc.m_bGespeichert != 0;
  doc.m_bGespeichert = 0;
  return BegleitdateiNachSpeichern(doc, neuerPfad, ausstehend, fehler);
}

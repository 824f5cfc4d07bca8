#include "calc/document_query.h"

#include "foundation/ui_hooks.h"
#include "platform/archive/archive.h"

bool CDokumentAbfrage::Double(int code, double& out, std::intptr_t a1, std::intptr_t a2) {
  const std::intptr_t answer = QueryFact(code, a1, a2);
  if (answer == 0) return false;
  out = *reinterpret_cast<const double*>(answer);
  return true;
}

CDokumentAbfrage& KeinDokument() {
  // Immutable in effect: its run state can only be set by a derived document.
  static CDokumentAbfrage leer;
  return leer;
}

int DokumentVersion(const plat::Archive& ar) {
  if (ar.IsStoring() || ar.ContentVersion() == 0) return DOKUMENT_VERSION_AKTUELL;
  return ar.ContentVersion();
}

bool DokumentVersionAb(const plat::Archive& ar, int minVersion) { return DokumentVersion(ar) >= minVersion; }

// The one place where the engine falls back on the application's message-box hook: a document the
// application gave no sink (and KeinDokument) reports through it.
void CDokumentAbfrage::MeldeBenutzer(const std::string& text, unsigned type) const { QMessageBox(text, {}, type); }

bool CDokumentAbfrage::FrageBenutzer(const std::string& text, unsigned type) const {
  return QMessageBox(text, {}, type) == IDYES;
}

// Makes a document the one the modules' numbered queries reach for the lifetime of the guard.
// The exchange operations walk module chains outside the GUI's activation, so they set it
// themselves and restore the previous one afterwards.
#pragma once

#include "document/calc_document.h"

class CAktivesDokumentWaehrend {
 public:
  explicit CAktivesDokumentWaehrend(CZenthorDoc& doc) : m_vorher(CZenthorDoc::GetAktivesDokument()) {
    if (!doc.IstKopie()) CZenthorDoc::SetAktivesDokument(&doc);
  }
  ~CAktivesDokumentWaehrend() { CZenthorDoc::SetAktivesDokument(m_vorher); }
  CAktivesDokumentWaehrend(const CAktivesDokumentWaehrend&) = delete;
  CAktivesDokumentWaehrend& operator=(const CAktivesDokumentWaehrend&) = delete;

 private:
  CZenthorDoc* m_vorher;
};

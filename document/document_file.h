// State the document's files share inside the document library: which document the numbered
// queries reach and the frame that holds it while one document is read or written.
//
// The queries of the modules must reach the document being read even before it becomes the
// active one (a scratch document during opening), so that choice lives in one place.
#pragma once

#include "calc/document_query.h"

class CZenthorDoc;

namespace dokument_intern {

// The document the program works on; the one being read or written answers first.
CZenthorDoc*& AktivesDokument();
CZenthorDoc*& SerialisierungsZiel();
inline CZenthorDoc* QueryZiel() { return SerialisierungsZiel() ? SerialisierungsZiel() : AktivesDokument(); }
// Restriction preset of the general presets (program-wide).
int& Einschraenkung();
// Installs the document's query answers and hooks once per process.
void RegistriereHandler();

// Holds the query target for the time one document is (de)serialised.
class SerialisierungsRahmen {
 public:
  explicit SerialisierungsRahmen(CZenthorDoc* doc);
  ~SerialisierungsRahmen();
  SerialisierungsRahmen(const SerialisierungsRahmen&) = delete;
  SerialisierungsRahmen& operator=(const SerialisierungsRahmen&) = delete;

 private:
  CZenthorDoc* m_pDoc;
  CZenthorDoc* m_vorherZiel;
};

}  // namespace dokument_intern

// State the document's files share inside the document library: the program-wide presets, the
// one-time registrations and the frame that marks a document while it is read or written.
#pragma once

#include "calc/document_query.h"

class CZenthorDoc;

namespace dokument_intern {

// Restriction preset of the general presets (program-wide).
int& Einschraenkung();
// Installs the document's hooks once per process.
void RegistriereHandler();

// Marks a document as being (de)serialised for the time the frame lives.
class SerialisierungsRahmen {
 public:
  explicit SerialisierungsRahmen(CZenthorDoc* doc);
  ~SerialisierungsRahmen();
  SerialisierungsRahmen(const SerialisierungsRahmen&) = delete;
  SerialisierungsRahmen& operator=(const SerialisierungsRahmen&) = delete;

 private:
  CZenthorDoc* m_pDoc;
};

}  // namespace dokument_intern

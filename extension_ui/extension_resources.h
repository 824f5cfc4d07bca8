// The extension's page templates (resources/extension) in a resource store of their own: their
// numbers repeat templates of the tender program (135, 171), so the two sets never share a lookup.
#pragma once

class wxXmlResource;

// The store, loaded at the first call (after the window library's resources).
wxXmlResource& VelkqkRessourcen();

// While it lives, the extension's store stands in for the toolkit's global one, so that the window
// library's page base loads the extension's templates.
class CVelkqkRessourcenRahmen {
 public:
  CVelkqkRessourcenRahmen();
  ~CVelkqkRessourcenRahmen();
  CVelkqkRessourcenRahmen(const CVelkqkRessourcenRahmen&) = delete;
  CVelkqkRessourcenRahmen& operator=(const CVelkqkRessourcenRahmen&) = delete;

 private:
  wxXmlResource* m_pVorher;
};

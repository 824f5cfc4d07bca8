// The entry points of the manufacturer extension that the tender program calls.
//
// The velk executable links the extension library at load time; this library (part of
// libvelkcore.so, which the extension itself links) cannot. The executable therefore hands an
// implementation of this interface to the program object at start, and tests hand their own.
// Without one, a take-over reports that no extension is bound and converts nothing.
#pragma once

#include <memory>
#include <string>

class CDLLDatabase;
class CVELKApp;
class CVELKDoc;

class CVelkErweiterung {
 public:
  // One converter object for one take-over (the extension's CSP_Zenth2VELK).
  class Konverter {
   public:
    virtual ~Konverter() = default;
    // The converter's no-hint value (boiler-connection hint switched off when not 0).
    virtual void SetKeinHinweis(int keinHinweis) = 0;
    // Converts an installation tag text into sections and lines with the given option lines.
    virtual void vGetZenthString(std::string& text, std::string& optionen) = 0;
    // Converts a chimney template (root SCHORNTEMPLATE) with the option lines of its mode.
    virtual void vGetTemplateString(std::string vorlage, std::string optionen) = 0;
    // Parts of the calculation (sections, connecting pieces) the conversion left without their
    // articles: a product system of no tender line, a diameter the catalogue lacks and nobody
    // agreed to replace. The extension has told the user which.
    virtual int OhneArtikel() const { return 0; }
  };

  virtual ~CVelkErweiterung() = default;
  virtual void SetPointers(CDLLDatabase* datenbank, CVELKApp* app) = 0;
  // Derives (and, with a GUI, asks) the options of a take-over: result 1 go on, 2 cancelled.
  virtual void GetOptionen(int schornSystem, int verbindSystem, int modus, const std::string& text,
                           std::string& optionen, int* result) = 0;
  virtual std::unique_ptr<Konverter> NeuerKonverter() = 0;
};

namespace velk {

// What one conversion did.
enum class Konvertierung {
  Konvertiert,  // the options were confirmed and the text converted
  Abgebrochen,  // the options were cancelled (result 2): nothing converted
  KeinModul,    // no extension is bound
};

// The call protocol of one conversion of an installation tag text (mode 0): options with result
// preset to 1, the conversion only for result 1, then the document is marked modified.
Konvertierung Konvertiere(CVelkErweiterung* erweiterung, CVelkErweiterung::Konverter* konverter, std::string text,
                          CVELKDoc& doc);

}  // namespace velk

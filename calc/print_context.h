// What a module's print operations write into when the calculation report is printed.
//
// The modules know nothing of the report layer: their print pass (CModul::DruckeAlle
// and CModul::Drucken) appends result lines to the context's line list, numbered with
// the context's running line counter, and may declare report variables and table fields by name.
// The print job of the exchange layer implements the declarations over the report kit; tests
// implement them with a map. Keeping the line list and the counter here (not virtual) means every
// implementation numbers and owns the lines the same way.
//
// Use inside a module:
//   void CXyz::Drucken(CDruckKontext* k, int a, int b) {
//     if (!k) return;
//     int& zeile = k->Zeile();              // advance it the way the module's print block says
//     CAusgabeZeile* z = AddAusgabeZeile(k->Zeilen(), zeile, m_nBelegung, m_nPosition, 1);
//     ...
//   }
// The two ints of the print pass are handed on untouched: `a` is the value some print blocks pass
// on to the print operations they call, `b` is unused by the modules.
#pragma once

#include <string>

#include "foundation/object_array.h"

class CDruckKontext {
 public:
  // How the report shows a declared value.
  enum class Art {
    TEXT,    // plain text
    ZAHL,    // a number already formatted by the program ("12,5" prints as it stands)
    JANEIN,  // "0" / "1" flag
    RTF,     // rich text ("{\rtf...") or plain text with paragraphs
  };

  CDruckKontext() = default;
  virtual ~CDruckKontext() = default;
  CDruckKontext(const CDruckKontext&) = delete;
  CDruckKontext& operator=(const CDruckKontext&) = delete;

  // The result lines of the print pass (CAusgabeZeile, owned by the list).
  CObjektArray& Zeilen() { return m_Zeilen; }
  const CObjektArray& Zeilen() const { return m_Zeilen; }
  // Running line counter shared by all modules of one print pass; starts at 0.
  int& Zeile() { return m_nZeile; }
  // Deletes every line and sets the counter back to 0 (before the next table is collected).
  void LeereZeilen() {
    m_Zeilen.DeleteAll();
    m_nZeile = 0;
  }

  // A report variable: one value for the whole report (header, function proof, pictures' flags).
  // Defining a name again replaces its value.
  virtual void DefiniereVariable(const std::string& name, const std::string& inhalt, Art art = Art::TEXT) = 0;
  // A table field: one value per printed table row; it keeps its value until defined again.
  virtual void DefiniereFeld(const std::string& name, const std::string& inhalt, Art art = Art::TEXT) = 0;

 private:
  CObjektArray m_Zeilen;
  int m_nZeile = 0;
};

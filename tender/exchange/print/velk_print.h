// The print job of the tender document: chooses the report form for the document kind and print
// settings, hands the tender to the report layer as variables (one value per print) and fields
// (one row per article line, grouped by sections) and drives the print loop; the same run exports
// PDF, RTF, HTML and JPEG, prints through CUPS and (with the GUI) shows the preview.
//
// Every variable and field that a print does not set carries an empty text ("0.00" for numbers);
// names stand as their own values only while the designer lists them.
#pragma once

#include <string>
#include <utility>

#include "platform/report/report.h"
#include "tender/model/money.h"

class CVELKDoc;
class CVelkAbschnitt;
class CVelkArtikel;

namespace velk {

// Print settings of section [LUL] that the document does not keep.
struct DruckEinstellungen {
  int RabatteDruck = 1;
  int Kurzliefrschein = 0;
  int Laengendruck = 1;
  int AdresseRechts = 0;
  int SystembezeichnungDrucken = 1;
  int LZ_HinweisDrucken = 1;
};
DruckEinstellungen LeseDruckEinstellungen();

// The settings key ([LuL]) and default file of the form a print uses.
struct FormularWahl {
  std::string schluessel;
  std::string standard;
};
FormularWahl WaehleFormular(const CVELKDoc& doc, const DruckEinstellungen& einstellungen);

// Printer set-up files of the printers 1 and 2 of the tender forms, kept per user.
std::string DruckerDatei(int drucker);

}  // namespace velk

class CVelkPrint {
 public:
  // Destinations of Drucken.
  enum Modus { kExport = 0, kDrucker1 = 1, kDrucker2 = 2, kDrucker = 3, kAuswahl = 4, kVorschau = 5 };

  CVelkPrint(plat::report::OwnerWindow parent, const std::string& text);

  // The print run. With `format` ("PDF", "RTF", "HTML", "JPEG") the tender is exported to `datei`
  // in `ordner` without asking. 0 on success (also when the user cancelled), else the report
  // layer's negative answer; failures are reported through the message box.
  int Drucken(int modus, CVELKDoc& doc, const std::string& format = {}, const std::string& datei = {},
              const std::string& ordner = {});

  // The form file of the document's kind and settings (the setting's path, or the default file in
  // the program folder).
  std::string GetFormular(const CVELKDoc& doc) const;

  // Carriage returns become blanks; line feeds stay.
  static std::string CrZuLeerzeichen(std::string text);
  // The two lines of the building project as printed: the tender's own, or, when it names none,
  // the site of the calculation it was made from (name; street, postcode and place).
  static std::pair<std::string, std::string> Bauvorhaben(const CVELKDoc& doc);
  // "\nbestehend aus:" and the entries "1", "2", ... of a settings section up to the first empty.
  static std::string LeseTextListe(const std::string& abschnitt);
  // The same from another settings-form file.
  static std::string LeseTextListe(const std::string& abschnitt, const std::string& datei);

  // The job as the last print left it (variables and fields), for tests and the designer.
  const plat::report::Job* LetzterJob() const { return m_pJob.get(); }

 private:
  int JobVorbereiten(CVELKDoc& doc, const std::string& formular);
  void SetAnwenderVariablen(CVELKDoc& doc);
  // Declares every name a form may use; `nurFelder` only the fields (after the field list restarts).
  void Deklarationen(CVELKDoc& doc, bool nurFelder = false);
  void SetDruckVariablen(CVELKDoc& doc);
  void SetDruckFelder(CVELKDoc& doc);
  void SetAbschnittFelder(CVELKDoc& doc, CVelkAbschnitt& abschnitt);
  void SetArtikelFelder(CVELKDoc& doc, CVelkAbschnitt& abschnitt, CVelkArtikel& artikel);
  int Zeile();  // one table row, with new pages while the page is full
  plat::report::NoticeAnswer SkizzeCallback(CVELKDoc& doc, plat::report::Notice& notice);
  bool OhnePreise(const CVELKDoc& doc) const;
  void Meldung(long ergebnis, const char* operation, long nummer) const;

  plat::report::OwnerWindow m_hParent;
  std::unique_ptr<plat::report::Job> m_pJob;
  velk::DruckEinstellungen m_Einstellungen;
  bool m_bDesigner = false;
  bool m_bSkizzeGezeichnet = false;
  std::string m_strAltern;
  int m_nZeilenZaehler = 0;
  velk::Geld m_dVhtEPreis;        // purchase unit price of the current line [currency]
  velk::Geld m_dVhtGPreis;        // purchase line total [currency]
  velk::Geld m_dVhtAbschnitt;     // purchase sum of the current section [currency]
  velk::Geld m_dVhtEnde;          // purchase sum of the print [currency]
  double m_dAbschnittRabatt = 0;  // 1.0 once a printed section had a discount
};

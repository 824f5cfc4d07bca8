// The tender document's content that sections, lines and the section interface work on.
//
// One document is the tender being edited: its sections with their lines, the project record,
// the drawn build-up, the prices and rates that every line computation reads, and the numbering
// mode of the positions. The document registers itself with the application object, through
// which the extension library and the lines reach it. The new tender, the tender-wide totals
// and the file format build on this class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tender/model/build_up.h"
#include "tender/model/project_record.h"
#include "tender/model/section.h"

class CVELKDoc {
 public:
  CVELKDoc();
  virtual ~CVELKDoc();
  CVELKDoc(const CVELKDoc&) = delete;
  CVELKDoc& operator=(const CVELKDoc&) = delete;

  // Deletes every section with its lines and empties the list.
  void DeleteAbschnitte();
  // Totals over all sections; here the section sum runs, which the tender-wide figures build on.
  virtual void BerechneSummen();

  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
  bool IsModified() const { return m_bModified; }
  const std::string& GetPathName() const { return m_strPathName; }
  // Sets the path without adding it to the recent-file list.
  void SetPathName(const std::string& path) { m_strPathName = path; }

  std::vector<std::unique_ptr<CVelkAbschnitt>> Abschnitte;  // the sections in tender order
  CVelkAbschnitt* AktAbschnitt = nullptr;  // current section of the views (not owned)
  CVelkArtikel* AktArtikel = nullptr;      // current line of the current section (not owned)
  velk::CProjekt Projekt;                  // project record
  CAufbau Aufbau;                          // drawn build-up

  CWDouble Projektrabatt;      // project discount [%]; negative: a supplement on every line
  CWDouble MwstSatz;           // VAT rate [%]
  CWDouble Teuerungszuschlag;  // price-increase surcharge [%]
  CWString Waehrung;           // currency name of the tender

  int LvNrModus = 0;          // 0: position text = number; 1: prefix + step x counter
  int LvNrSchritt = 0;        // step of the numbering mode 1
  int LvNrWert = 0;           // kept with the numbering
  std::string LvNrPraefix;    // prefix of the numbering mode 1
  std::uint8_t LvNrNeu = 0;   // with mode 1: 0 keeps the loaded position texts
  int ListeAktiv = 1;         // the list view (not the sketch view) is active
  int SkizzeErlaubt = 1;      // the sketch may be shown

 private:
  bool m_bModified = false;
  std::string m_strPathName;
};

// The project data of a tender (CDlgProjektV3, template 1545): the editor with the list of the
// settings, project number and date, the calculation recipient and the installation site with
// their place lists, the address database and the copies between the two blocks.
//
// The dialog edits its own copy of the project record; the caller takes it back after OK.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "tender/model/project_record.h"
#include "tender/ui/core/district_library.h"

class CVELKDatenbank;
class CTabAdresse;
class CTabPlzOrt;
class CVELKDoc;
class CVELKView;

class CDlgProjektV3 : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 45;

  // `db` may be null (no address database, no place lists then).
  CDlgProjektV3(wxWindow* parent, const velk::CProjekt& projekt, CVELKDatenbank* db);

  // The edited copy (the fields taken first).
  const velk::CProjekt& Projekt();

  // The address database dialog on the tender's address table: its result (1058 recipient,
  // 4 site, else nothing), the table positioned on the chosen record. A test replaces it.
  std::function<int(CTabAdresse&)> m_AdressDialog;
  // The place search: the chosen record of the places table (0: none). A test replaces it.
  std::function<long(CTabPlzOrt&)> m_Ortsuche;

  // A postcode left with a new text: the place list of the recipient (true) or the site.
  void OnPlz(bool empfaenger);
  // F4 on a postcode or place: the place search fills place and postcode.
  void OnOrtsuche(bool empfaenger);
  void OnDatenbank();
  void OnInDatenbank(bool empfaenger);
  void OnPfeilRunter();
  void OnPfeilHoch();
  void OnOK();

  // The chimney-sweep district library is loaded and switched on: its search keys and
  // "Übersicht..." are offered (three keys when its "SuchIndex" answers 2, else two).
  void SetzeKehrbezirk(const velkui::CKehrbezirk& lib);
  // A search key left with a new text: the project takes the library's address for the keys.
  void OnSuchschluessel();
  // "Übersicht...": the project takes the address chosen in the library's own dialog.
  void OnKehrUebersicht();

 private:
  // Fields to the copy (`holen`) or the copy to the fields.
  void Austausch(bool holen);
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);

  velk::CProjekt m_Projekt;
  CVELKDatenbank* m_pDb;
  std::vector<std::string> m_Bearbeiter;
  std::string m_PlzVorher[2];
  velkui::CKehrbezirk m_Kehrbezirk;
  bool m_bKehrbezirk = false;
  std::string m_SchluesselVorher[3];
};

// Command 32779 on `doc`: the dialog on a copy of the project; OK hands it to the document (with
// the site's further fields, which the record's copy leaves out) and shows it. True after OK.
// `kehrbezirk` is the district library while it is loaded and switched on (null otherwise).
bool Projektdaten(wxWindow* parent, CVELKDoc& doc, CVELKDatenbank* db, CVELKView* ansicht,
                  const velkui::CKehrbezirk* kehrbezirk = nullptr);

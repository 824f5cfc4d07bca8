// The footer text of a tender (CDlgFuss, template 146) with its library: "&Aus Datenb." inserts a
// stored text in place of the selection, "&In Datenb." stores the text under a match code,
// "&Löschen" empties it. The remark table is open while the dialog lives.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <optional>
#include <string>

class CVELKDatenbank;
class CTabBemerkung;
class wxTextCtrl;

class CDlgFuss : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 49;

  // `db` may be null (no library then).
  CDlgFuss(wxWindow* parent, const std::string& text, CVELKDatenbank* db);
  ~CDlgFuss() override;

  // The text (the edit's after OK).
  const std::string& Text() const { return m_strText; }
  wxTextCtrl* Editor() const;

  // The library: the chosen stored text, none when cancelled or nothing chosen. A test replaces it.
  std::function<std::optional<std::string>(CTabBemerkung&)> m_Bibliothek;
  // The match code: the code and the record it replaces (0: none); false when cancelled. A test
  // replaces it.
  std::function<bool(CTabBemerkung&, std::string& code, long& ersetzt)> m_MatchCode;

  void OnAusDatenbank();
  void OnInDatenbank();
  void OnLoeschen();
  void OnHilfe();
  void OnOK();

 private:
  CTabBemerkung* Tabelle() const;
  std::string m_strText;
  CVELKDatenbank* m_pDb;
  bool m_bGeoeffnet = false;  // the dialog opened the remark table and closes it again
};

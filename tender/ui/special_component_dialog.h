// Special components: CSonderbau (template 135 "Sonderbauteil einfügen") edits one line that is
// not from the catalogue, stores it for reuse ("&In Datenbank") or takes a stored one ("&Aus
// Datenbank", CSonderdlg, template 141 "Sonderbauteile aus Datenbank"); the list view's button
// 1027 puts the accepted line into the shown section.
//
// CSonderdlg lists the stored articles in a grid whose row editor shows the two designations one
// above the other; "Artikel&DB" copies a catalogue article chosen in the article choice.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CDaBa;
class CVELKDoc;
class CVelkArtikel;
class CQUARNGrid;
class CListDlgSonder;
class CDlgArtikel;
class wxPanel;
class CPromptMessage;
class CVelkGuiProgramm;

class CSonderdlg : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 62;
  CSonderdlg(wxWindow* parent, CVELKDoc& doc, CDaBa& db);
  ~CSonderdlg() override;

  // False when there is no stored special article (message 61456 was shown).
  bool HatArtikel() const { return !m_Zeilen.empty(); }
  // The chosen line after OK.
  const CVelkArtikel* Gewaehlt() const { return m_pGewaehlt; }
  const std::vector<std::unique_ptr<CVelkArtikel>>& Zeilen() const { return m_Zeilen; }
  CQUARNGrid* Gitter() const { return m_pGitter; }
  CListDlgSonder* Editor() const { return m_pEditor; }
  // "Über&nahme" and "&Löschen" on the current row; nothing without one.
  bool OnUebernahme();
  bool OnLoeschen();
  int ShowModal() override;

 private:
  void Ende(int ergebnis);
  CDaBa& m_Db;
  std::vector<std::unique_ptr<CVelkArtikel>> m_Zeilen;
  const CVelkArtikel* m_pGewaehlt = nullptr;
  CQUARNGrid* m_pGitter = nullptr;
  CListDlgSonder* m_pEditor = nullptr;
  wxPanel* m_pKoepfe = nullptr;
};

class CSonderbau : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 62;
  CSonderbau(wxWindow* parent, CVELKDoc& doc, CDaBa& db);
  ~CSonderbau() override;

  // The accepted line.
  CVelkArtikel& Zeile() { return *m_pZeile; }
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);
  const std::string& PromptText() const { return m_strPrompt; }

  // Runs CSonderdlg (a test answers instead); its result.
  std::function<int(CSonderdlg&)> m_AusDatenbank;
  // Runs the article choice (a test answers instead); its result.
  std::function<int(CDlgArtikel&)> m_ArtikelDb;

  // "Über&nahme": true when the dialog ended with OK; an empty designation 1 keeps it open.
  bool OnUebernahme();
  void OnInDatenbank();
  void OnAusDatenbank();
  // "Artikel&DB": the chosen catalogue article's values with its unit length.
  void OnArtikelDB();

 private:
  bool Lesen();
  void Zeigen();
  void Prompt(int art, const std::string& text);
  CVELKDoc& m_Doc;
  CDaBa& m_Db;
  std::unique_ptr<CVelkArtikel> m_pZeile;
  CPromptMessage* m_pPrompt = nullptr;
  std::string m_strPrompt;
};

// The list view's button 1027.
void Sonderbauteile(CVelkGuiProgramm& app);

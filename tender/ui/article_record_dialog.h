// The article record editor (CDlgDbBearbeiten, template 192 "Datensatz bearbeiten"): one catalogue
// article with its texts, price, component kind and ten dimensions, and the systems and diameters
// it is offered for. "S&peichern" and "&Löschen" run the store and delete operations of
// tender/ui/core/article_store.h; a refusal keeps the dialog open with the focus on the field.
#pragma once

#include <wx/dialog.h>

#include <array>
#include <string>

#include "tender/ui/core/article_store.h"

class CDaBa;
class CSystemVector;

class CDlgDbBearbeiten : public wxDialog {
 public:
  // `satz`: the article as opened (its number in artNr and vorherArtNr), or a new one (neu).
  CDlgDbBearbeiten(wxWindow* parent, CDaBa& db, const CSystemVector& systeme, bool inEuro, velkui::CArtikelSatz satz);

  const velkui::CArtikelSatz& Satz() const { return m_Satz; }
  bool LabelsBearbeiten() const { return m_bLabels; }
  // The text of a control (for the tests and the windows).
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);
  // Selects the entries of the system (1154) or diameter (1155) list.
  void Waehle(int liste, const std::vector<std::string>& eintraege);
  std::vector<std::string> Gewaehlt(int liste) const;
  std::vector<std::string> Eintraege(int liste) const;

  void OnKillFocusBauteilart();
  void OnSystemeGeaendert();
  void OnMassbezeichnung();
  // "S&peichern" / "&Löschen": true when the dialog ended with OK.
  bool OnSpeichern();
  bool OnLoeschen();
  // The message of the last refusal.
  const std::string& Meldung() const { return m_strMeldung; }

 private:
  bool Lesen();
  void ZeigeLabels(bool mitTaste);
  void Ablehnen(const std::string& meldung, int feld);
  void Ende(int ergebnis);

  CDaBa& m_Db;
  const CSystemVector& m_Systeme;
  bool m_bInEuro;
  velkui::CArtikelSatz m_Satz;
  bool m_bLabels = false;
  std::string m_strMeldung;
};

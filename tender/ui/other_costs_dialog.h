// A miscellaneous cost position (CDlgSonstige, template 155): text, quantity, price and discount;
// "Ändern" switches to changing a line of the cost sections chosen in the change list, "&Aus
// Datenb." takes a stored position, "&In Datenb." stores this one. OK refuses a price of 0.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <optional>
#include <string>

#include "tender/model/document_commands.h"

class CVELKDoc;
class CDaBa;

class CDlgSonstige : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 68;

  // The dialog edits the document's SonstigePreis and SonstigeRabatt.
  CDlgSonstige(wxWindow* parent, CVELKDoc& doc, CDaBa* daba);

  // After OK: what the document's operation takes.
  velk::SonstigeKostenEingabe Eingabe() const;
  bool AendernModus() const { return m_bAendern; }
  // The prompt line's text (the last refusal).
  std::string Hinweis() const;

  // The stored positions: designation, DM and euro price of the chosen one; none when cancelled.
  // A test replaces it.
  struct Position {
    std::string text;
    double dm = 0.0, euro = 0.0;
  };
  std::function<std::optional<Position>(CDaBa&)> m_Positionen;

  void OnAendern();
  void OnKombiWahl();
  void OnAusDatenbank();
  void OnInDatenbank();
  void OnOK();

 private:
  // The fields into the members; false (with the prompt) for a value outside its limits.
  bool Holen();
  void Zeigen();
  void Hinweisen(const std::string& text, int feld);
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);

  CVELKDoc& m_Doc;
  CDaBa* m_pDaBa;
  std::string m_strText;
  double m_dAnzahl = 1.0;
  bool m_bAendern = false;
  int m_nZeile = 0;
};

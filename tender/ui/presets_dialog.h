// The presets of the tender (CEinstellungen, template 148): the document currency (Euro or a
// home currency with its short name), the home currency's name, the VAT rate and the data folder.
//
// The dialog edits copies of the three values and writes them into the document only when it is
// accepted: a cancel leaves all three as they were, whatever was typed.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>

class CVELKDoc;
class CVELKView;

class CEinstellungen : public wxDialog {
 public:
  CEinstellungen(wxWindow* parent, CVELKDoc& doc);

  bool EuroGewaehlt() const { return m_bEuro; }
  int DmEndpreis() const { return m_nDmEndpreis; }
  // The currency the dialog started with.
  const std::string& WaehrungVorher() const { return m_strVorher; }

  // The folder choice of "&Datenpfad..." (the toolkit's folder dialog; a test answers instead):
  // the chosen folder, empty when cancelled.
  std::function<std::string(const std::string& titel)> m_OrdnerWahl;

  void OnEuro();
  void OnLandeswaehrung();
  void OnDatenpfad();
  // "Über&nahme": a blank currency is refused with message 61455; otherwise the values go into
  // the document and the dialog ends with OK.
  void OnUebernahme();

 private:
  std::string Text(int id) const;
  void SetText(int id, const std::string& text);
  void Zeige(int id, bool zeigen);

  CVELKDoc& m_Doc;
  std::string m_strWaehrung, m_strLandeswaehrung, m_strVorher;
  double m_dMwst = 0.0;  // [%]
  bool m_bEuro = true;
  int m_nDmEndpreis = 0;
};

// Opens the presets on `doc` and applies an accepted result (the document's options operation).
// True when accepted.
// While it runs, `ansicht` (may be null) has the dialog's help topic 50.
bool Voreinstellungen(wxWindow* parent, CVELKDoc& doc, CVELKView* ansicht = nullptr);

// "Abschnitte zusammenführen": asks whether the two pipe sections that a removed component used to
// separate are joined into one ("&Ja") or both kept ("&Nein"), with a sketch of the joined pipe.
#pragma once

#include <string>

#include "uilib/xrc_dialog.h"

class CDlgZusammRohr : public CQuarnXrcDialog {
 public:
  static constexpr int kVorlage = 371;
  static constexpr int kHilfe = 203;
  // `komponente`: 0 secondary-air device, 1 trouser piece, 2 heat exchanger; `abschnitt`: 0 a
  // connecting piece, any other a chimney.
  CDlgZusammRohr(wxWindow* parent, int komponente, int abschnitt);

  const std::string& Frage() const { return m_strFrage; }
  const std::string& Skizze() const { return m_strSkizze; }

 private:
  void OnPaintSkizze(wxPaintEvent& e);
  std::string m_strFrage;
  std::string m_strSkizze;
};

struct CStrukturDialoge;
// The document's question before it joins two sections, answered by this dialog.
void RegistriereZusammFrage(CStrukturDialoge& dialoge, wxWindow* parent);

// A chimney built from a template (template 153, "Schornstein erstellen"): system, diameter and
// total length of the connecting piece and of the chimney. The accept checks the inputs, asks the
// extension's options for the template and lets it build the sections; when the options are
// cancelled the dialog stays open with its inputs.
#pragma once

#include <wx/dialog.h>

#include "tender/ui/core/chimney_creation.h"

class CVelkProgramm;
class CSystemVector;
class wxChoice;

class CErstellen : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 57;

  // `systeme`: the document's product systems (not owned; may be null).
  CErstellen(wxWindow* parent, CVelkProgramm& app, const CSystemVector* systeme);

  velkui::CErstellenModell& Modell() { return m_Modell; }
  // A choice in one of the four lists (1102, 1103, 1104, 1105), as the user makes it.
  void Waehle(int liste, int index);
  // The accept: true when the tender was built and the dialog ended with OK.
  bool Uebernehmen();

 private:
  void Zeigen();
  void ZeigeListe(int id, const velkui::CTextListe& liste);
  double LiesLaenge(int id) const;

  CVelkProgramm& m_App;
  velkui::CErstellenModell m_Modell;
};

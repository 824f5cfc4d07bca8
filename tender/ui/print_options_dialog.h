// What is printed (CDlgDrkOptionen, template 144): the document kind, for a tender the price
// option, and the letterhead, sender, user and price switches. The dialog edits its own values;
// DruckOptionen presets them from the tender and takes an accepted result back.
#pragma once

#include <wx/dialog.h>

#include "tender/ui/core/print_options.h"

class CVELKDoc;
class CVELKView;

class CDlgDrkOptionen : public wxDialog {
 public:
  static constexpr int kHilfeKontext = 144;

  CDlgDrkOptionen(wxWindow* parent, const velk::DruckOptionenWerte& werte);

  const velk::DruckOptionenWerte& Werte() const { return m_Werte; }
  // A click on a kind, the letterhead or a price option (the control's id).
  void OnArtWechsel(int id);
  void OnOK();

 private:
  void Holen();
  void Zeigen();

  velk::DruckOptionenWerte m_Werte;
};

// The print options before a print of the list view: true when accepted (the tender and the
// settings then hold the choice), false when cancelled (nothing changed).
bool DruckOptionen(wxWindow* parent, CVELKDoc& doc, CVELKView* ansicht);

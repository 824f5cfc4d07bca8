// The price of delivery and installation (CDlgLiefernMontieren, template 208): the price goes into
// a line of the dialog's own, so it keeps that line's limits of the unit price; a price outside
// them keeps the dialog open with the limits in its prompt line.
#pragma once

#include <wx/dialog.h>

#include <memory>
#include <string>

class CVELKDoc;
class CVelkArtikel;

class CDlgLiefernMontieren : public wxDialog {
 public:
  CDlgLiefernMontieren(wxWindow* parent, CVELKDoc& doc);
  ~CDlgLiefernMontieren() override;

  // After OK: the entered price [currency].
  double Preis() const;
  std::string Hinweis() const;
  void OnOK();

 private:
  std::unique_ptr<CVelkArtikel> m_pZeile;
};

class CVelkGuiProgramm;
// The list view's delivery and installation: the dialog, then the line into the delivery section,
// which the list shows. The section's number, 0 when cancelled.
int LiefernMontierenBefehl(CVelkGuiProgramm& app);

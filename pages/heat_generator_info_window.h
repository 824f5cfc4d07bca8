// The yellow information window beside the open type list of the heat-generator page: the
// firing data of one appliance of the heat-generator table. It never takes the focus.
#pragma once

#include <wx/popupwin.h>

#include "pages/core/heat_generator_info.h"

class CTabWaerme;
class CWaerme;

class CDlgWrzInfo : public wxPopupWindow {
 public:
  explicit CDlgWrzInfo(wxWindow* parent);
  // Shows the texts (the pressure label, the HAND marker).
  void Zeige(const waerme::WrzInfo& info);
  // Fills the window from record `satz` of `tabelle`, read into a module of the structure of
  // `vorlage`. False when the record cannot be reached.
  bool ZeigeDatensatz(CTabWaerme& tabelle, long satz, const CWaerme& vorlage);
  // Places the window beside `neben` (right of it, at its top) and shows it.
  void ZeigeNeben(wxWindow& neben);
  std::string FeldText(int id) const;

 private:
  wxPanel* m_pInhalt = nullptr;
};

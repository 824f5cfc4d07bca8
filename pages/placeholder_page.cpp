/*
 * Shows nothing but the heading, as one static text in a vertical sizer made by hand, since the
 * page is marked as having no template.
 */
#include "pages/placeholder_page.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

CPlatzhalterSeite::CPlatzhalterSeite(int vorlage, CQUARNBase* daten) : CZntDialog(vorlage, daten) {
  m_bOhneVorlage = true;
}

void CPlatzhalterSeite::OnInitDialog() {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(Ueberschrift().text)), 0, wxALL, 12);
  SetSizer(sizer);
  Layout();
}

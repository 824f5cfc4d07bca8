/*
 * Shows the firing data of one appliance as labels on a yellow popup. ZeigeDatensatz reads a table
 * record into a temporary module, has it turned into texts and passes them to Zeige, which fills
 * the labels and fits the window. ZeigeNeben then places and shows it. Without the loaded panel
 * the text methods do nothing or return an empty string.
 */
#include "pages/heat_generator_info_window.h"

#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/xrc/xmlres.h>

#include "calc/heat_generator.h"
#include "foundation/tab_heat_generators.h"
#include "platform/dbase/types.h"
#include "uilib/resources.h"

CDlgWrzInfo::CDlgWrzInfo(wxWindow* parent) : wxPopupWindow(parent, wxBORDER_SIMPLE) {
  LadeRessourcen();
  m_pInhalt = wxXmlResource::Get()->LoadPanel(this, "131");
  SetBackgroundColour(wxColour(255, 255, 0));
  if (m_pInhalt != nullptr) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(m_pInhalt, 1, wxEXPAND);
    SetSizerAndFit(sizer);
  }
}

void CDlgWrzInfo::Zeige(const waerme::WrzInfo& info) {
  if (m_pInhalt == nullptr) return;
  // kInfoFelder and info.felder run in parallel: the control id at position i gets the text at
  // position i.
  for (std::size_t i = 0; i < waerme::kInfoFelder.size(); ++i)
    if (wxWindow* w = m_pInhalt->FindWindow(waerme::kInfoFelder[i])) w->SetLabel(wxString::FromUTF8(info.felder[i]));
  if (wxWindow* w = m_pInhalt->FindWindow(1009)) w->SetLabel(wxString::FromUTF8(info.druckLabel));
  if (wxWindow* w = m_pInhalt->FindWindow(1024)) w->Show(info.selbstErfasst);
  m_pInhalt->Layout();
  GetSizer()->Fit(this);
}

bool CDlgWrzInfo::ZeigeDatensatz(CTabWaerme& tabelle, long satz, const CWaerme& vorlage) {
  if (satz <= 0 || tabelle.Go(satz) != plat::dbase::kSuccess) return false;
  // The record goes into a temporary module, so `vorlage` only supplies the structure and stays
  // unchanged.
  CWaerme w(vorlage.m_pAufBau);
  w.m_nStrukturArt = vorlage.m_nStrukturArt;
  w.LeseDatensatz(tabelle);
  Zeige(waerme::WrzInfoTexte(w, tabelle.m_HAND.Bool()));
  return true;
}

void CDlgWrzInfo::ZeigeNeben(wxWindow& neben) {
  const wxPoint oben = neben.GetScreenPosition();
  // The zero size adds no offset: beside a window at x 100 with width 200 the popup starts at 300.
  Position(wxPoint(oben.x + neben.GetSize().x, oben.y), wxSize(0, 0));
  Show();
}

std::string CDlgWrzInfo::FeldText(int id) const {
  wxWindow* w = m_pInhalt != nullptr ? m_pInhalt->FindWindow(id) : nullptr;
  return w != nullptr ? w->GetLabel().utf8_string() : std::string();
}

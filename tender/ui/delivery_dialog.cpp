/*
 * Asks for a price, checks it against the limits of a line's unit price and has the accepted
 * amount entered in the document. The dialog works on a private line, so nothing reaches the
 * document before LiefernMontierenBefehl passes the price on. OnOK either closes the dialog or
 * leaves it open with a message and the earlier price restored.
 */
#include "tender/ui/delivery_dialog.h"

#include <wx/button.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include <cmath>
#include <cstdlib>

#include "platform/text/text.h"
#include "tender/model/article_line.h"
#include "tender/model/tender_document.h"
#include "tender/ui/core/delivery.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/velk_gui_app.h"
#include "tender/ui/velk_resources.h"

namespace {
constexpr int kPreis = 1011, kWaehrung = 1069, kHinweis = 1000;
}

CDlgLiefernMontieren::CDlgLiefernMontieren(wxWindow* parent, CVELKDoc& doc)
    : m_pZeile(std::make_unique<CVelkArtikel>(&doc)) {
  VelkRessourcen().LoadDialog(this, parent, "208");
  if (auto* s = dynamic_cast<wxStaticText*>(FindWindow(kWaehrung)))
    s->SetLabel(wxString::FromUTF8(doc.Waehrung.m_strWert));
  if (auto* e = dynamic_cast<wxTextCtrl*>(FindWindow(kPreis))) e->ChangeValue("0.00");
  if (auto* h = dynamic_cast<wxStaticText*>(FindWindow(kHinweis))) h->SetForegroundColour(*wxRED);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { OnOK(); }, wxID_OK);
  Fit();
  Centre();
}

CDlgLiefernMontieren::~CDlgLiefernMontieren() = default;

double CDlgLiefernMontieren::Preis() const { return m_pZeile->EP.m_dWert; }

std::string CDlgLiefernMontieren::Hinweis() const {
  const auto* h = dynamic_cast<const wxStaticText*>(FindWindow(kHinweis));
  return h != nullptr ? plat::Trim(h->GetLabel().utf8_string()) : std::string();
}

void CDlgLiefernMontieren::OnOK() {
  const auto* e = dynamic_cast<const wxTextCtrl*>(FindWindow(kPreis));
  std::string t = e != nullptr ? plat::Trim(e->GetValue().utf8_string()) : std::string();
  // A decimal comma is accepted, so "12,5" reads as 12.5; "1.234,50" turns into "1.234.50", which
  // is not read to its end and is refused.
  for (char& c : t)
    if (c == ',') c = '.';
  char* ende = nullptr;
  // Empty text gives NAN and leaves `ende` null, which the test below checks before it
  // dereferences the pointer. The test for a finite value also catches "inf" and "nan", which
  // strtod accepts.
  const double wert = t.empty() ? NAN : std::strtod(t.c_str(), &ende);
  CWDouble& ep = m_pZeile->EP;
  const double vorher = ep.m_dWert;
  std::string meldung;
  if (!std::isfinite(wert) || ende == nullptr || *ende != '\0') {
    ep.m_dWert = -1.0;  // no number: the limits are shown
  } else {
    ep.m_dWert = wert;
  }
  // CheckLimits takes no argument, so the new value has to be in the line before the call;
  // `vorher` undoes that when a message comes back.
  meldung = ep.CheckLimits();
  if (!meldung.empty()) {
    ep.m_dWert = vorher;
    // Tabs and line breaks become blanks so that the message fits the single prompt line.
    for (char& c : meldung)
      if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    if (auto* h = dynamic_cast<wxStaticText*>(FindWindow(kHinweis))) h->SetLabel(wxString::FromUTF8(meldung));
    if (wxWindow* w = FindWindow(kPreis)) w->SetFocus();
    return;
  }
  SetReturnCode(wxID_OK);
  EndDialog(wxID_OK);
}

int LiefernMontierenBefehl(CVelkGuiProgramm& app) {
  CVELKDoc& doc = app.Dokument();
  CDlgLiefernMontieren dlg(app.Hauptfenster(), doc);
  if (ZeigeModal(dlg, 208, app.Liste()) != wxID_OK) return 0;
  const int nummer = velk::LiefernUndMontieren(doc, dlg.Preis());
  if (CVELKView* v = app.Liste()) {
    // Section numbers count from 1, the list's index from 0.
    v->ShowAbschnitte(nummer - 1);
    v->Summen();
  }
  return nummer;
}

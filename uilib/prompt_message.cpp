/*
 * Paints the prompt line of a dialog and shows the list of input errors. CPromptMessage keeps no
 * text of its own: ShowMessage passes it to the prompt state, then forces a repaint, and OnPaint
 * asks that state for colours and text.
 */
#include "uilib/prompt_message.h"

#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/dialog.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/xrc/xmlres.h>

#include "foundation/ui_hooks.h"
#include "uilib/resources.h"
#include "uilib/ui_program.h"

CPromptMessage::CPromptMessage(wxWindow* owner) : wxWindow(owner, wxID_ANY) {
  // OnPaint fills the whole area itself, so the toolkit need not erase the background first, which
  // would flicker.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Eight pixels more than the font leave room for the border and the text offset of 3.
  const int hoehe = SchriftHoehe() + 8;
  SetMinSize(wxSize(-1, hoehe));
  SetSize(wxSize(owner ? owner->GetClientSize().x : 200, hoehe));
  Bind(wxEVT_PAINT, &CPromptMessage::OnPaint, this);
}

int CPromptMessage::SchriftHoehe() const {
  return uilib::PromptFontPixelHeight(wxSystemSettings::GetMetric(wxSYS_SCREEN_Y));
}

void CPromptMessage::ShowMessage(int kind, const std::optional<std::string>& text) {
  // The state decides whether the message deserves the warning sound.
  if (m_Zustand.ShowMessage(kind, text)) QMessageBeep(MB_ICONEXCLAMATION);
  // The line shows the text at once, also while the dialog is busy with a field.
  Refresh();
  Update();
}

void CPromptMessage::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  // Before a message has set colours, the line shows white on blue.
  const auto hinten = m_Zustand.Background().value_or(uilib::kBlau);
  const auto vorn = m_Zustand.TextColour().value_or(uilib::kWeiss);
  const wxColour bg(hinten.r, hinten.g, hinten.b);
  dc.SetBackground(wxBrush(GetParent() ? GetParent()->GetBackgroundColour() : bg));
  dc.Clear();
  wxRect r = GetClientRect();
  // One pixel all round keeps the parent's background, which sets the strip off from the dialog.
  r.Deflate(1);
  dc.SetBrush(wxBrush(bg));
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.DrawRectangle(r);
  // All text is Unicode, so the font needs no character set for the user's language.
  wxFont font(wxFontInfo(wxSize(0, SchriftHoehe())).FaceName("Liberation Sans"));
  dc.SetFont(font);
  dc.SetTextForeground(wxColour(vorn.r, vorn.g, vorn.b));
  dc.SetTextBackground(bg);
  // Asked at each paint and before PaintText, because the text depends on whether help is
  // available.
  m_Zustand.SetHelpAvailable(HilfeVorhanden(this));
  dc.DrawText(wxString::FromUTF8(m_Zustand.PaintText()), 3, 3);
}

int CZeigFehler::Zeige(wxWindow* parent, const std::string& text) {
  LadeRessourcen();
  wxDialog dlg;
  // If the template cannot be loaded, the caller gets the same answer as for a cancelled list.
  if (!wxXmlResource::Get()->LoadDialog(&dlg, parent, "121")) return wxID_CANCEL;
  if (auto* edit = XRCCTRL(dlg, "1050", wxTextCtrl)) edit->ChangeValue(wxString::FromUTF8(text));
  dlg.CentreOnParent();
  return dlg.ShowModal();
}

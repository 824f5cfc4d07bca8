/*
 * Splits entry texts into a visible part and a picture, and uses that split for the list, the
 * bound value and the drawing. AddItem gives the base list only the visible text and keeps the
 * full text in m_Eintraege under the same index. Selecting, reading and painting therefore start
 * from an index and split the full text again. While the box is hidden, reading and setting the
 * text go to the base class instead.
 */
#include "pages/picture_combo.h"

#include <wx/dc.h>
#include <wx/settings.h>

#include <cstdlib>
#include <cwctype>

namespace {

constexpr int kIcons[] = {134, 147, 150, 151, 152, 153, 154, 155, 156, 363, 374, 375, 376, 377, 378};

// Reads the digits at the start and ignores what follows; text without leading digits gives 0.
int FuehrendeZahl(const std::string& s) { return std::atoi(s.c_str()); }

// Our own picture of an icon or bitmap: a framed square with the number, in the size the entry
// leaves for it.
void ZeichneBild(wxDC& dc, const wxRect& ort, const std::string& beschriftung) {
  dc.SetPen(wxPen(wxColour(60, 60, 60)));
  dc.SetBrush(wxBrush(wxColour(200, 220, 240)));
  dc.DrawRectangle(ort);
  dc.SetTextForeground(*wxBLACK);
  const wxSize t = dc.GetTextExtent(beschriftung);
  dc.DrawText(beschriftung, ort.x + (ort.width - t.x) / 2, ort.y + (ort.height - t.y) / 2);
}

}  // namespace

// Number 3 gives kIcons[2], which is 150, while 16 is outside the table and stays 16.
int IconRessource(int n) { return n >= 1 && n <= 15 ? kIcons[n - 1] : n; }

// "Rohr;|3" gives the text "Rohr" and icon 150, and "Rohr;@7" gives bitmap 7. When both marks
// occur, "|" wins over "@".
CBildEintrag ZerlegeBildEintrag(const std::string& eintrag) {
  CBildEintrag e;
  if (!eintrag.empty() && eintrag[0] == '@') {
    e.bild = CBildEintrag::Bild::Gruen;
    e.text = eintrag.substr(1);
    return e;
  }
  const std::size_t semikolon = eintrag.find(';');
  // A ";" in first place does not cut, as the visible text would be empty; the whole entry is
  // shown instead.
  e.text = semikolon != std::string::npos && semikolon > 0 ? eintrag.substr(0, semikolon) : eintrag;
  // Both searches start at the second character, so a mark in first place does not count as a
  // picture.
  const std::size_t strich = eintrag.find('|', 1);
  const std::size_t at = eintrag.find('@', 1);
  if (strich != std::string::npos) {
    e.bild = CBildEintrag::Bild::Icon;
    e.nummer = IconRessource(FuehrendeZahl(eintrag.substr(strich + 1)));
  } else if (at != std::string::npos) {
    e.bild = CBildEintrag::Bild::Bitmap;
    const std::string rest = eintrag.substr(at + 1);
    if (!rest.empty() && rest[0] == '"')
      e.name = rest.substr(1);
    else
      e.nummer = FuehrendeZahl(rest);
  }
  return e;
}

CCustComboBox::CCustComboBox(wxWindow* parent, wxWindowID id) : CMyComboBox(parent, id, wxCB_READONLY) {
  Bind(wxEVT_CHAR, [this](wxKeyEvent& e) {
    SucheBuchstabe(static_cast<wchar_t>(e.GetUnicodeKey()));
    e.Skip();
  });
}

// Both lists must grow together, because the base list's selection index is used directly in
// m_Eintraege.
int CCustComboBox::AddItem(const std::string& text) {
  m_Eintraege.push_back(text);
  return AddString(ZerlegeBildEintrag(text).text);
}

// Compares with the full entry text, including a leading "@" and the picture part. A start of -1
// includes entry 0, and a failed search leaves the selection as it was.
int CCustComboBox::FindItemPrefix(int start, const std::string& text) {
  if (text.empty()) return -1;
  for (int i = start + 1; i < static_cast<int>(m_Eintraege.size()); ++i)
    if (m_Eintraege[static_cast<std::size_t>(i)].compare(0, text.size(), text) == 0) {
      SetCurSel(i);
      return i;
    }
  return -1;
}

// With five entries and entry 3 selected, the order is 4 and then 0 to 4. The second loop thus
// reaches the selected entry again; if only that one matches, its index is returned without an
// event. A heading matches "@" and not the first letter of its visible text.
int CCustComboBox::SucheBuchstabe(wchar_t zeichen) {
  const wchar_t gross = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(zeichen)));
  const int n = static_cast<int>(m_Eintraege.size());
  const int aktuell = GetCurSel();
  auto passt = [&](int i) {
    const wxString t = wxString::FromUTF8(m_Eintraege[static_cast<std::size_t>(i)]);
    return !t.empty() && static_cast<wchar_t>(std::towupper(static_cast<wint_t>(static_cast<wchar_t>(t[0])))) == gross;
  };
  int gefunden = -1;
  for (int i = aktuell + 1; i < n && gefunden < 0; ++i)
    if (passt(i)) gefunden = i;
  for (int i = 0; i < n && gefunden < 0; ++i)
    if (passt(i)) gefunden = i;
  if (gefunden >= 0 && gefunden != aktuell) {
    SetCurSel(gefunden);
    // The event is made by hand so that handlers of a user's choice also hear of a choice by key.
    // It is queued, so they run after this key has been handled, and wxQueueEvent takes ownership
    // of it.
    auto* auswahl = new wxCommandEvent(wxEVT_COMBOBOX, GetId());
    auswahl->SetEventObject(this);
    auswahl->SetInt(gefunden);
    wxQueueEvent(this, auswahl);
  }
  return gefunden;
}

std::string CCustComboBox::GetEingabeText() {
  if (!IsShown()) return CMyComboBox::GetEingabeText();
  const int i = GetCurSel();
  if (i < 0 || i >= static_cast<int>(m_Eintraege.size())) return {};
  return ZerlegeBildEintrag(m_Eintraege[static_cast<std::size_t>(i)]).text;
}

void CCustComboBox::SetText(const std::string& text) {
  if (!IsShown()) {
    CMyComboBox::SetText(text);
    return;
  }
  // The first entry with exactly this visible text wins; an empty or unknown text clears the
  // selection.
  for (int i = 0; i < static_cast<int>(m_Eintraege.size()) && !text.empty(); ++i)
    if (ZerlegeBildEintrag(m_Eintraege[static_cast<std::size_t>(i)]).text == text) {
      SetCurSel(i);
      return;
    }
  SetCurSel(-1);
}

std::string CCustComboBox::GetLBText(int index) const {
  if (index < 0 || index >= static_cast<int>(m_Eintraege.size())) return {};
  return m_Eintraege[static_cast<std::size_t>(index)];
}

void CCustComboBox::OnDrawItem(wxDC& dc, const wxRect& rect, int item, int flags) const {
  // The combo control itself is painted with a negative item when nothing is selected.
  if (item < 0 || item >= static_cast<int>(m_Eintraege.size())) return;
  const CBildEintrag e = ZerlegeBildEintrag(m_Eintraege[static_cast<std::size_t>(item)]);
  const bool markiert = (flags & wxODCB_PAINTING_SELECTED) != 0;
  if (e.bild == CBildEintrag::Bild::Gruen) {
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(0, 255, 0)));
    dc.DrawRectangle(rect);
    dc.SetTextForeground(*wxBLACK);
    const wxString t = wxString::FromUTF8(e.text);
    const wxSize g = dc.GetTextExtent(t);
    dc.DrawText(t, rect.x + (rect.width - g.x) / 2, rect.y + (rect.height - g.y) / 2);
    return;
  }
  if (e.bild == CBildEintrag::Bild::Icon) {
    // In a row 32 pixels high the picture is 28 high, leaving 2 pixels above and below.
    ZeichneBild(dc, wxRect(rect.x + 2, rect.y + 2, 32, std::min(28, rect.height - 4)), std::to_string(e.nummer));
    // The offset outlives this call, so an entry without a picture is indented like the last one
    // drawn with a picture.
    m_nVersatz = kVersatzIcon;
  } else if (e.bild == CBildEintrag::Bild::Bitmap) {
    ZeichneBild(dc, wxRect(rect.x + 2, rect.y + (rect.height - 18) / 2, 20, 18),
                e.name.empty() ? std::to_string(e.nummer) : e.name.substr(0, 1));
    m_nVersatz = kVersatzBitmap;
  }
  dc.SetTextForeground(wxSystemSettings::GetColour(markiert ? wxSYS_COLOUR_HIGHLIGHTTEXT : wxSYS_COLOUR_WINDOWTEXT));
  const wxString t = wxString::FromUTF8(e.text);
  dc.DrawText(t, rect.x + m_nVersatz, rect.y + (rect.height - dc.GetTextExtent(t).y) / 2);
}

/*
 * Carries styled text between RTF and the control. On the way in, the RTF is read into a document
 * and written into the control paragraph by paragraph and run by run; on the way out, the
 * control's buffer is walked in the same order and the result written as RTF. The two directions
 * mirror each other in how they map run formats, with Arial and 20 half points standing in for a
 * missing face or size.
 */
#include "uilib/rich_text_bridge.h"

#include <wx/richtext/richtextbuffer.h>
#include <wx/richtext/richtextctrl.h>

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s.c_str()); }
std::string U(const wxString& s) { return std::string(s.utf8_str()); }

wxRichTextAttr Attribute(const plat::rtf::CharFormat& f) {
  wxRichTextAttr a;
  a.SetFontWeight(f.bold ? wxFONTWEIGHT_BOLD : wxFONTWEIGHT_NORMAL);
  a.SetFontStyle(f.italic ? wxFONTSTYLE_ITALIC : wxFONTSTYLE_NORMAL);
  a.SetFontUnderlined(f.underline);
  // Half points become whole points by integer division: 24 gives 12. Zero or less counts as 20,
  // so 10 pt.
  a.SetFontSize((f.halfPoints > 0 ? f.halfPoints : 20) / 2);
  a.SetFontFaceName(W(f.font.empty() ? std::string("Arial") : f.font));
  return a;
}

plat::rtf::CharFormat Format(const wxRichTextAttr& a) {
  plat::rtf::CharFormat f;
  f.bold = a.HasFontWeight() && a.GetFontWeight() >= wxFONTWEIGHT_BOLD;
  f.italic = a.HasFontItalic() && a.GetFontStyle() == wxFONTSTYLE_ITALIC;
  f.underline = a.HasFontUnderlined() && a.GetFontUnderlined();
  f.halfPoints = a.HasFontPointSize() ? a.GetFontSize() * 2 : 20;
  f.font = a.HasFontFaceName() ? U(a.GetFontFaceName()) : std::string("Arial");
  return f;
}

}  // namespace

void ZeigeRichText(wxRichTextCtrl& ctrl, const plat::rtf::Document& doc) {
  ctrl.Clear();
  ctrl.SetInsertionPoint(0);
  bool erster = true;
  for (const auto& absatz : doc.paragraphs) {
    // The break goes between paragraphs, not after the last, or the control would end with an
    // extra empty one.
    if (!erster) ctrl.Newline();
    erster = false;
    for (const auto& run : absatz.runs) {
      ctrl.BeginStyle(Attribute(run.format));
      std::string text = run.text;
      // A line break inside a paragraph stays one: wx knows it as a line-break character.
      for (char& c : text)
        if (c == '\n') c = '\x1D';
      wxString w = W(text);
      w.Replace(wxString(wxChar(0x1D)), wxString(wxRichTextLineBreakChar));
      ctrl.WriteText(w);
      ctrl.EndStyle();
    }
  }
  ctrl.SetInsertionPoint(0);
  // Loading is not an edit: the modified mark is cleared so that only later changes count.
  ctrl.DiscardEdits();
}

void ZeigeRtf(wxRichTextCtrl& ctrl, const std::string& rtf) { ZeigeRichText(ctrl, plat::rtf::Read(rtf)); }

plat::rtf::Document LiesRichText(const wxRichTextCtrl& ctrl) {
  plat::rtf::Document doc;
  const wxRichTextParagraphLayoutBox& buffer = ctrl.GetBuffer();
  for (wxRichTextObjectList::compatibility_iterator p = buffer.GetChildren().GetFirst(); p; p = p->GetNext()) {
    auto* absatz = wxDynamicCast(p->GetData(), wxRichTextParagraph);
    if (!absatz) continue;
    plat::rtf::Paragraph out;
    for (wxRichTextObjectList::compatibility_iterator c = absatz->GetChildren().GetFirst(); c; c = c->GetNext()) {
      auto* text = wxDynamicCast(c->GetData(), wxRichTextPlainText);
      if (!text || text->GetText().empty()) continue;
      wxString t = text->GetText();
      t.Replace(wxString(wxRichTextLineBreakChar), "\n");
      // The paragraph's attributes are combined with the text's own, so a format set on the
      // paragraph alone is kept.
      plat::rtf::Run run{U(t), Format(absatz->GetCombinedAttributes(text->GetAttributes()))};
      // Neighbours of equal format become one run: bold "ab" and bold "cd" give "abcd".
      if (!out.runs.empty() && out.runs.back().format == run.format)
        out.runs.back().text += run.text;
      else
        out.runs.push_back(std::move(run));
    }
    doc.paragraphs.push_back(std::move(out));
  }
  // An empty control holds one empty paragraph: that is an empty document.
  if (doc.paragraphs.size() == 1 && doc.paragraphs[0].runs.empty()) doc.paragraphs.clear();
  return doc;
}

std::string RtfAusEditor(const wxRichTextCtrl& ctrl) { return plat::rtf::Write(LiesRichText(ctrl)); }

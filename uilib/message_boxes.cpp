/*
 * Shows the program's message boxes as wx dialogs. ZeigeMeldung turns the box type into a wx style
 * with MeldungsStil, relabels the buttons, runs the dialog and turns the wx answer back into a
 * program code with MeldungsAntwort. The style, the labels and the answers must agree on which wx
 * button stands for which program button, so a change to one switch needs the same change in the
 * other two. A CWxMeldungen object installs these functions as handlers for as long as it lives.
 */
#include "uilib/message_boxes.h"

#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include <utility>

long MeldungsStil(unsigned typ) {
  long stil = 0;
  switch (typ & MB_TYPEMASK) {
    case MB_OKCANCEL: stil = wxOK | wxCANCEL; break;
    // Three answers need three wx buttons: Yes stands for abort, No for retry and Cancel for
    // ignore.
    case MB_ABORTRETRYIGNORE:
    case MB_YESNOCANCEL: stil = wxYES_NO | wxCANCEL; break;
    case MB_YESNO:
    case MB_RETRYCANCEL: stil = wxYES_NO; break;
    default: stil = wxOK;
  }
  switch (typ & MB_ICONMASK) {
    case MB_ICONSTOP: stil |= wxICON_ERROR; break;
    case MB_ICONQUESTION: stil |= wxICON_QUESTION; break;
    case MB_ICONEXCLAMATION: stil |= wxICON_WARNING; break;
    case MB_ICONINFORMATION: stil |= wxICON_INFORMATION; break;
    default: break;
  }
  // The second button as default: "No" of yes/no boxes, "Cancel" of OK/cancel boxes.
  if ((typ & MB_DEFMASK) == MB_DEFBUTTON2) stil |= (stil & wxYES_NO) ? wxNO_DEFAULT : wxCANCEL_DEFAULT;
  // The third button lies on wxCANCEL, so a type without that button keeps its first button as the
  // default.
  if ((typ & MB_DEFMASK) == MB_DEFBUTTON3 && (stil & wxCANCEL)) stil |= wxCANCEL_DEFAULT;
  return stil;
}

int MeldungsAntwort(int wxAntwort, unsigned typ) {
  const unsigned knoepfe = typ & MB_TYPEMASK;
  switch (wxAntwort) {
    // The wx button alone is ambiguous: wxID_YES means IDABORT, IDRETRY or IDYES, depending on the
    // button set in `typ`.
    case wxID_YES:
      if (knoepfe == MB_ABORTRETRYIGNORE) return IDABORT;
      if (knoepfe == MB_RETRYCANCEL) return IDRETRY;
      return IDYES;
    case wxID_NO:
      if (knoepfe == MB_ABORTRETRYIGNORE) return IDRETRY;
      if (knoepfe == MB_RETRYCANCEL) return IDCANCEL;
      return IDNO;
    case wxID_OK: return IDOK;
    case wxID_CANCEL:
      if (knoepfe == MB_ABORTRETRYIGNORE) return IDIGNORE;
      // Closing a box without a cancel button gives its only or its "No" answer.
      if (knoepfe == MB_YESNO) return IDNO;
      if (knoepfe == MB_OK) return IDOK;
      return IDCANCEL;
    default: return DefaultMessageBoxAnswer(typ);
  }
}

int ZeigeMeldung(const std::string& text, const std::string& titel, unsigned typ) {
  wxWindow* eltern = wxTheApp != nullptr ? wxTheApp->GetTopWindow() : nullptr;
  const wxString caption =
      titel.empty() ? (wxTheApp != nullptr ? wxTheApp->GetAppDisplayName() : wxString()) : wxString::FromUTF8(titel);
  wxMessageDialog box(eltern, wxString::FromUTF8(text), caption, MeldungsStil(typ));
  // The program's own labels: the toolkit's stock labels follow the desktop's language.
  switch (typ & MB_TYPEMASK) {
    case MB_OKCANCEL: box.SetOKCancelLabels(wxString::FromUTF8("OK"), wxString::FromUTF8("Abbrechen")); break;
    case MB_YESNOCANCEL:
      box.SetYesNoCancelLabels(wxString::FromUTF8("&Ja"), wxString::FromUTF8("&Nein"), wxString::FromUTF8("Abbrechen"));
      break;
    case MB_YESNO: box.SetYesNoLabels(wxString::FromUTF8("&Ja"), wxString::FromUTF8("&Nein")); break;
    case MB_ABORTRETRYIGNORE:
      box.SetYesNoCancelLabels(wxString::FromUTF8("&Abbrechen"), wxString::FromUTF8("&Wiederholen"),
                               wxString::FromUTF8("&Ignorieren"));
      break;
    case MB_RETRYCANCEL: box.SetYesNoLabels(wxString::FromUTF8("&Wiederholen"), wxString::FromUTF8("Abbrechen")); break;
    default: break;
  }
  return MeldungsAntwort(box.ShowModal(), typ);
}

CWxMeldungen::CWxMeldungen()
    : m_BoxVorher(SetMessageBoxHandler(&ZeigeMeldung)), m_BeepVorher(SetMessageBeepHandler([](int) { wxBell(); })) {}

// The setters hand back the handler they replace, so nested objects must end in reverse order of
// creation for the right handlers to return.
CWxMeldungen::~CWxMeldungen() {
  SetMessageBoxHandler(std::move(m_BoxVorher));
  SetMessageBeepHandler(std::move(m_BeepVorher));
}

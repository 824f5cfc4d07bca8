#include "uilib/file_dialog.h"

#include <wx/filedlg.h>

#include <utility>

namespace {

DateiDialogHandler& Handler() {
  static DateiDialogHandler handler;
  return handler;
}

}  // namespace

DateiDialogHandler SetDateiDialogHandler(DateiDialogHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

std::string WxFilter(const std::string& filter) {
  std::string f = filter;
  while (!f.empty() && f.back() == '|') f.pop_back();
  return f;
}

std::optional<std::string> WaehleDatei(wxWindow* eltern, const CDateiWahl& wahl) {
  if (Handler()) return Handler()(wahl);
  const long stil = wahl.speichern ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  wxFileDialog dlg(eltern, wahl.titel.empty() ? wxString(wxFileSelectorPromptStr) : wxString::FromUTF8(wahl.titel),
                   wxString::FromUTF8(wahl.ordner), wxString::FromUTF8(wahl.dateiname),
                   wxString::FromUTF8(WxFilter(wahl.filter)), stil);
  if (dlg.ShowModal() != wxID_OK) return std::nullopt;
  std::string pfad = dlg.GetPath().utf8_string();
  // A name typed without an extension gets the document kind's.
  const std::size_t schraeg = pfad.rfind('/');
  const std::string name = schraeg == std::string::npos ? pfad : pfad.substr(schraeg + 1);
  if (wahl.speichern && !wahl.endung.empty() && name.find('.') == std::string::npos) pfad += "." + wahl.endung;
  return pfad;
}

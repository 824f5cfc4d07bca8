/*
 * Asks for one file path, either from a registered handler or from wxFileDialog. WaehleDatei looks
 * for the handler first, and only without one builds the dialog, with its filter text converted by
 * WxFilter. The handler is kept in one static object, so it applies to the whole program until it
 * is replaced.
 */
#include "uilib/file_dialog.h"

#include <wx/filedlg.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

// A static inside the function is created on first use, so a handler can be set even during the
// start-up of other static objects.
DateiDialogHandler& Handler() {
  static DateiDialogHandler handler;
  return handler;
}

}  // namespace

DateiDialogHandler SetDateiDialogHandler(DateiDialogHandler handler) {
  // The old handler is returned, so a caller can put it back afterwards.
  return std::exchange(Handler(), std::move(handler));
}

std::string WxFilter(const std::string& filter) {
  std::string f = filter;
  while (!f.empty() && f.back() == '|') f.pop_back();
  // The fields alternate between a text and its patterns. The toolkit matches patterns with
  // regard to case, file names here keep theirs ("Beispiel.JX1"): each pattern stands also in
  // small and in capital letters.
  std::string ergebnis;
  std::size_t anfang = 0;
  // Even fields are texts and odd ones patterns. "Daten|*.Abc;*.xyz||" becomes
  // "Daten|*.Abc;*.abc;*.ABC;*.xyz;*.XYZ".
  for (int feld = 0; anfang <= f.size(); ++feld) {
    std::size_t ende = f.find('|', anfang);
    if (ende == std::string::npos) ende = f.size();
    const std::string text = f.substr(anfang, ende - anfang);
    if (feld > 0) ergebnis += '|';
    if (feld % 2 == 0) {
      ergebnis += text;
    } else {
      std::vector<std::string> muster;
      std::size_t a = 0;
      while (a <= text.size()) {
        std::size_t e = text.find(';', a);
        if (e == std::string::npos) e = text.size();
        const std::string m = text.substr(a, e - a);
        std::string klein = m, gross = m;
        // std::tolower is undefined for negative values, which bytes of UTF-8 umlauts have where
        // char is signed; hence the cast first.
        for (char& c : klein) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (char& c : gross) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Spellings that are already listed are dropped: "*.jx1" adds itself and "*.JX1", not
        // three entries.
        for (const std::string& v : {m, klein, gross})
          if (!v.empty() && std::find(muster.begin(), muster.end(), v) == muster.end()) muster.push_back(v);
        // After the last pattern e equals the size, so a steps past it and the loop ends.
        a = e + 1;
      }
      for (std::size_t i = 0; i < muster.size(); ++i) ergebnis += (i > 0 ? ";" : "") + muster[i];
    }
    anfang = ende + 1;
  }
  return ergebnis;
}

std::optional<std::string> WaehleDatei(wxWindow* eltern, const CDateiWahl& wahl) {
  // The handler sees the request as the program wrote it, with the filter not converted, and its
  // answer is returned without an extension being added.
  if (Handler()) return Handler()(wahl);
  const long stil = wahl.speichern ? (wxFD_SAVE | wxFD_OVERWRITE_PROMPT) : (wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  const std::string titel = !wahl.titel.empty() ? wahl.titel : wahl.speichern ? "Speichern unter" : "Datei öffnen";
  wxFileDialog dlg(eltern, wxString::FromUTF8(titel), wxString::FromUTF8(wahl.ordner),
                   wxString::FromUTF8(wahl.dateiname), wxString::FromUTF8(WxFilter(wahl.filter)), stil);
  if (dlg.ShowModal() != wxID_OK) return std::nullopt;
  std::string pfad = dlg.GetPath().utf8_string();
  // A name typed without an extension gets the document kind's.
  const std::string name = std::filesystem::path(pfad).filename().string();
  if (wahl.speichern && !wahl.endung.empty() && name.find('.') == std::string::npos) pfad += "." + wahl.endung;
  return pfad;
}

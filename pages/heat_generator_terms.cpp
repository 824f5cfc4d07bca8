/*
 * Shows the terms of use in a read-only rich text field and asks for consent. Frage runs the
 * dialog modally, and both buttons, Escape and the close box end it with one of two codes.
 */
#include "pages/heat_generator_terms.h"

#include <wx/button.h>
#include <wx/richtext/richtextctrl.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/profile/profile.h"
#include "uilib/rich_text_bridge.h"

std::string NutzungsbedingungenDatei() {
  return (std::filesystem::path(plat::ProgramFolder()) / "waermedb.dat").string();
}

CDlgWrzDbInfo::CDlgWrzDbInfo(wxWindow* parent, const std::string& datei) : CXrcDialog(parent, "551") {
  if (auto* text = dynamic_cast<wxRichTextCtrl*>(FindWindow(1775))) {
    // Binary mode passes the bytes on to ZeigeRtf as they are in the file, without any conversion
    // of line ends.
    std::ifstream ein(datei, std::ios::binary);
    if (ein) {
      std::ostringstream inhalt;
      inhalt << ein.rdbuf();
      ZeigeRtf(*text, inhalt.str());
    }
    text->SetEditable(false);
    text->SetInsertionPoint(0);
  }
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(AKZEPTIERT); }, 1776);
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { EndModal(ABGELEHNT); }, 1777);
  // Escape and the close box decline.
  SetEscapeId(1777);
  Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { EndModal(ABGELEHNT); });
}

// Only AKZEPTIERT (1) counts as consent; any other code, such as wxID_CANCEL, comes back as
// ABGELEHNT.
int CDlgWrzDbInfo::Frage() { return ShowModal() == AKZEPTIERT ? AKZEPTIERT : ABGELEHNT; }

std::string CDlgWrzDbInfo::Text() const {
  auto* text = dynamic_cast<wxRichTextCtrl*>(FindWindow(1775));
  return text != nullptr ? text->GetValue().utf8_string() : std::string();
}

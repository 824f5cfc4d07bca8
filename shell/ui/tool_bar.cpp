#include "shell/ui/tool_bar.h"

#include <wx/artprov.h>
#include <wx/menu.h>
#include <wx/xrc/xmlres.h>

#include "foundation/strings.h"
#include "platform/profile/profile.h"
#include "uilib/command_ids.h"

namespace {

// A picture for each button: the desktop's icon where one fits the command.
wxBitmap Bild(int befehl) {
  wxArtID art = wxART_EXECUTABLE_FILE;
  switch (befehl) {
    case qkid::ID_FILE_NEW: art = wxART_NEW; break;
    case qkid::ID_FILE_OPEN: art = wxART_FILE_OPEN; break;
    case qkid::ID_FILE_SAVE: art = wxART_FILE_SAVE; break;
    case 40005: art = wxART_TICK_MARK; break;
    case 40014: art = wxART_FIND; break;
    case 40006:
    case 40001:
    case 32777: art = wxART_FOLDER; break;
    case 32783:
    case 40007: art = wxART_REPORT_VIEW; break;
    case 40004:
    case 40003: art = wxART_GO_UP; break;
    case CStandardToolBar::kDruckenId: art = wxART_PRINT; break;
    case 40018: art = wxART_UNDO; break;
    case 40019: art = wxART_REDO; break;
    case qkid::ID_FILE_SEND_MAIL: art = wxART_GO_FORWARD; break;
    case qkid::ID_CONTEXT_HELP: art = wxART_HELP; break;
    case 40017: art = wxART_COPY; break;
    default: break;
  }
  return wxArtProvider::GetBitmap(art, wxART_TOOLBAR, wxSize(22, 22));
}

}  // namespace

const std::vector<int>& CStandardToolBar::Tabelle() {
  static const std::vector<int> tabelle = {qkid::ID_FILE_NEW,
                                           qkid::ID_FILE_OPEN,
                                           qkid::ID_FILE_SAVE,
                                           kTrenner,
                                           40005,
                                           40014,
                                           kTrenner,
                                           40006,
                                           40001,
                                           32777,
                                           kTrenner,
                                           32783,
                                           40007,
                                           kTrenner,
                                           40004,
                                           40003,
                                           kTrenner,
                                           kDruckenId,
                                           kTrenner,
                                           40018,
                                           40019,
                                           kTrenner,
                                           qkid::ID_FILE_SEND_MAIL,
                                           qkid::ID_CONTEXT_HELP,
                                           40017};
  return tabelle;
}

int CStandardToolBar::Index(int befehl) {
  const std::vector<int>& t = Tabelle();
  for (std::size_t i = 0; i < t.size(); ++i)
    if (t[i] == befehl) return static_cast<int>(i);
  return -1;
}

int CStandardToolBar::Eintraege(bool mitAngebot) { return mitAngebot ? 25 : 24; }

CStandardToolBar::CStandardToolBar(wxWindow* eltern)
    : wxToolBar(eltern, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxTB_FLAT | wxTB_HORIZONTAL | wxTB_TEXT) {
  const int n = Eintraege(plat::GetProfileInt("VELK", "VELK", 0) != 0);
  SetToolBitmapSize(wxSize(22, 22));
  unsigned text = 10399;
  for (int i = 0; i < n; ++i) {
    const int befehl = Tabelle()[static_cast<std::size_t>(i)];
    if (befehl == kTrenner) {
      AddSeparator();
      continue;
    }
    const wxString beschriftung = wxString::FromUTF8(LoadString(text++));
    const wxItemKind art = befehl == kDruckenId ? wxITEM_DROPDOWN : wxITEM_NORMAL;
    AddTool(WxCommandId(befehl), beschriftung, Bild(befehl), beschriftung, art);
    if (befehl == kDruckenId) SetDropdownMenu(WxCommandId(befehl), wxXmlResource::Get()->LoadMenu("436"));
    ++m_nKnoepfe;
  }
  Realize();
}

wxMenu* CStandardToolBar::DruckerMenue() const {
  const wxToolBarToolBase* knopf = FindById(WxCommandId(kDruckenId));
  return knopf != nullptr ? knopf->GetDropdownMenu() : nullptr;
}

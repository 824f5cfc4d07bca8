/*
 * Ties four commands to the overlays of the row editor; running and enabling a command both go
 * through the same lookup of the current editor.
 */
#include "tender/ui/row_editor_commands.h"

#include "tender/model/tender_document.h"
#include "tender/ui/article_row_editor.h"
#include "tender/ui/core/velk_commands.h"
#include "tender/ui/list_view.h"
#include "tender/ui/main_frame.h"
#include "tender/ui/section_page.h"
#include "tender/ui/velk_gui_app.h"

void RegistriereZeilenBefehle(CVelkMainFrame& frame, CVelkGuiProgramm& app) {
  // Looked up at each call, since page and line change; null unless the editor holds a line.
  const auto editor = [&app]() -> CListDlgArtikel* {
    CVELKView* liste = app.Liste();
    if (liste == nullptr || app.Dokument().ListeAktiv == 0 || liste->Seite() == nullptr) return nullptr;
    CListDlgArtikel* e = liste->Seite()->ArtikelEditor();
    return e != nullptr && e->Zeile() != nullptr ? e : nullptr;
  };
  const struct {
    int befehl, overlay;
  } befehle[] = {{velkcmd::ID_BEZEICHNUNG_AENDERN, 1301},
                 {velkcmd::ID_PREIS_AENDERN, 1302},
                 {velkcmd::ID_NUMMER_AENDERN, 1299},
                 {velkcmd::ID_MATCHCODE_AENDERN, 1300}};
  for (const auto& b : befehle) {
    // Copied, because the lambdas outlive this function and the table b refers to.
    const int overlay = b.overlay;
    frame.Registriere(
        b.befehl,
        [editor, overlay] {
          if (CListDlgArtikel* e = editor()) e->ZeigeUeberlagerung(overlay);
        },
        [editor] { return editor() != nullptr; });
  }
}

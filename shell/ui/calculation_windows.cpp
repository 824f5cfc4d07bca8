#include "shell/ui/calculation_windows.h"

#include "pages/dlg_splitt_rohr_modal.h"
#include "pages/master_holder.h"
#include "pages/sht_massnahme_mf.h"

#include "shell/ui/gui_app.h"
#include "shell/ui/main_frame.h"
#include "shell/ui/main_view.h"
#include "shell/ui/module_dialogs.h"
#include "shell/ui/navigator_control.h"
#include "shell/ui/report_windows.h"
#include "shell/ui/result_pane.h"
#include "shell/ui/run_user_interface.h"

CRechenfenster::CRechenfenster(CZenthorGuiApp& app)
    : m_app(app),
      m_pBericht(std::make_unique<CBerichtFenster>(plat::report::GetUiHooks())),
      m_pBerichtVorher(plat::report::GetUiHooks()) {
  // Print options and preview are these windows'; the form designer stays with the hooks
  // registered before (the shell's designer window).
  plat::report::SetUiHooks(m_pBericht.get());
  m_pLauf = std::make_unique<CBerechnungsOberflaecheGui>([&app]() -> wxWindow* { return app.MainFrame(); }, app);
  app.Ansichten().htmlBereich = [](wxWindow* eltern, CZenthorDoc& doc) -> wxWindow* {
    return new CFunkView(eltern, &doc);
  };
  // The frame is made after this object, so its bar is looked up when a view is made.
  app.Ansichten().hauptAnsicht = [&app](wxWindow* eltern, CZenthorDoc& doc) -> wxWindow* {
    CdlgSkizzeBar* leiste = app.MainFrame() != nullptr ? app.MainFrame()->Skizzenleiste() : nullptr;
    auto* ansicht = new CZenthorView(eltern, doc, leiste);
    ansicht->OnInitialUpdate();
    return ansicht;
  };
  // Each main view gets its master dialog: the module commands and the navigator's clicks open
  // their modules in it.
  m_Seiten = StandardSeitenRegister();
  m_Seiten.SetNavigatorMacher([](CNavigate* knoten, CZenthorDoc& doc, wxWindow& fenster, int platz) -> wxWindow* {
    return new CQUARNStatic(knoten, &doc, &fenster, platz);
  });
  hauptansicht::CAnsichtsDienste dienste = hauptansicht::GetAnsichtsDienste();
  dienste.erzeugeMaster = [this](CZenthorDoc& doc) -> std::unique_ptr<hauptansicht::CMasterSteuerung> {
    CZenthorView* ansicht = CZenthorView::AnsichtVon(&doc);
    if (ansicht == nullptr) return nullptr;
    return ErzeugeMasterDialog(ansicht, doc, m_Seiten, [ansicht](int befehl) { ansicht->PosteBefehl(befehl); });
  };
  dienste.zeigeMassnahmen = [](CZenthorDoc& doc) { return ZeigeMassnahmen(CZenthorView::AnsichtVon(&doc), doc); };
  dienste.erzeugeModulDialog = ModulDialogDienst();
  dienste.bietetModulDialog = BietetModulDialog;
  m_DiensteVorher = hauptansicht::SetAnsichtsDienste(std::move(dienste));
  // The document's split of a pipe run asks the user in the split dialog.
  m_StrukturVorher = RegistriereSplittDialog();
}

CRechenfenster::~CRechenfenster() {
  hauptansicht::SetAnsichtsDienste(std::move(m_DiensteVorher));
  RegistriereStrukturDialoge(std::move(m_StrukturVorher));
  m_app.Ansichten() = CAnsichtsFabrik{};
  m_pLauf.reset();
  plat::report::SetUiHooks(m_pBerichtVorher);
}

/*
 * Gives a panel the field engine of the typed-value dialogs: the panel is loaded or created first,
 * then the engine is attached to it, and its callbacks lead back to the virtual Accept,
 * WertChangedHook and UpdateData, so derived views can step in.
 */
#include "tender/ui/quarn_form_view.h"

#include <wx/xrc/xmlres.h>

#include "tender/ui/velk_resources.h"

namespace {

// The command of the view's "accept with code" button.
constexpr int kUebernehmen = 1060;

}  // namespace

CQUARNFormView::CQUARNFormView(wxWindow* parent, int templateId, CQUARNBase* data, int promptMode)
    : m_nTemplateId(templateId) {
  wxXmlResource& res = VelkRessourcen();
  const wxString name = wxString::Format("%d", templateId);
  m_bAusVorlage = res.GetResourceNode(name) != nullptr && res.LoadPanel(this, parent, name);
  // Without a template the bare panel still has to exist, since the engine and the bindings below
  // work on this window.
  if (!m_bAusVorlage) Create(parent, templateId);
  m_Felder = std::make_unique<CQUARNFelder>(*this, data, promptMode);
  m_Felder->SetRueckrufe({[this] { Accept(); }, [this](CWerte* w) { WertChangedHook(w); },
                          [this](int store) { return UpdateData(store != 0) ? 1 : 0; }});
  m_Felder->BindeNachrichten();
  Bind(
      wxEVT_BUTTON,
      [this](wxCommandEvent&) {
        // Set before the store pass, so code running within Accept can already see which button
        // started it.
        m_Felder->m_nResultCode = kUebernehmen;
        Accept();
      },
      kUebernehmen);
  // A posted OK accepts the form.
  Bind(
      wxEVT_BUTTON, [this](wxCommandEvent&) { Accept(); }, wxID_OK);
}

CQUARNFormView::~CQUARNFormView() = default;

bool CQUARNFormView::UpdateData(bool save) { return m_Felder->Austausch(save ? 1 : 0) != 0; }

bool CQUARNFormView::Accept() { return UpdateData(true); }

void CQUARNFormView::WertChangedHook(CWerte*) {}

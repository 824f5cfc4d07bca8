/*
 * Gives the caller a master whose lifetime is separate from the dialog window's: it owns a small
 * holder, which forwards calls to the dialog through a weak reference. Once the window is gone,
 * those calls do nothing or answer false or 0.
 */
#include "pages/master_holder.h"

#include <wx/weakref.h>

#include "pages/master_dialog.h"

namespace {

class CMasterHalter : public hauptansicht::CMasterSteuerung {
 public:
  explicit CMasterHalter(CZntMasterDLG* dialog) : m_Dialog(dialog) {}
  // Destroy() instead of delete lets wxWidgets put off the deletion until pending events are
  // handled.
  ~CMasterHalter() override {
    if (CZntMasterDLG* d = m_Dialog.get()) d->Destroy();
  }
  bool OeffneModul(int befehl) override { return m_Dialog && m_Dialog->OeffneModul(befehl); }
  int SchliesseModul() override { return m_Dialog ? m_Dialog->SchliesseModul() : 0; }
  bool IstModulOffen() const override { return m_Dialog && m_Dialog->IstModulOffen(); }
  void BitteSchliessen() override {
    if (m_Dialog) m_Dialog->BitteSchliessen();
  }
  void BaueBaumNeu() override {
    if (m_Dialog) m_Dialog->BaueBaumNeu();
  }
  void Zeige(bool sichtbar) override {
    if (m_Dialog) m_Dialog->Zeige(sichtbar);
  }
  bool IstSichtbar() const override { return m_Dialog && m_Dialog->IstSichtbar(); }
  CZntMasterDLG* Dialog() const { return m_Dialog.get(); }

 private:
  // Turns null by itself when the window is destroyed, hence the test before each use.
  wxWeakRef<CZntMasterDLG> m_Dialog;
};

}  // namespace

std::unique_ptr<hauptansicht::CMasterSteuerung> ErzeugeMasterDialog(wxWindow* ansicht, CZenthorDoc& doc,
                                                                    const CSeitenRegister& seiten,
                                                                    std::function<void(int)> befehl) {
  auto* dialog = new CZntMasterDLG(ansicht, doc, seiten, std::move(befehl));
  dialog->Hide();
  return std::make_unique<CMasterHalter>(dialog);
}

// Null if `master` is null or another implementation, and also once the dialog has been destroyed.
CZntMasterDLG* MasterDialogVon(hauptansicht::CMasterSteuerung* master) {
  auto* halter = dynamic_cast<CMasterHalter*>(master);
  return halter != nullptr ? halter->Dialog() : nullptr;
}

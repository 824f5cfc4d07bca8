// The structure page "Aufbau Abgasanlage": operating mode, operation, combustion-air supply and
// position as picture combos, the arrangement of chimney, shaft and air ducts as a tree of
// pictures whose items carry the arrangement code, the chimney sections, the top attachment, the
// exhaust-gas/exhaust-air system and the transfer opening; and the named variants of the table
// VARIANTE, loaded with one selection, saved under a name, deleted, and made the default of new
// structures by F2 on the variant list.
#pragma once

#include <wx/imaglist.h>
#include <wx/treectrl.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pages/core/structure_tables.h"
#include "pages/page_base.h"

class CAufBauE;
class CCustComboBox;
class wxComboBox;

class CDlgAufbau : public CZntDialog {
 public:
  static constexpr int kVorlage = 490;
  // The answer of the delete question (true: delete); by default a question box.
  using Frage = std::function<bool(const std::string& frage)>;
  // The name a new variant is saved under (none: the save is cancelled); by default the variant
  // name dialog.
  using NamensFrage = std::function<std::optional<std::string>()>;

  explicit CDlgAufbau(CQUARNBase* daten);
  ~CDlgAufbau() override;

  int UpdateData(int store) override;

  // The handlers of the page's controls (the tests call them as the controls do).
  void OnZuluft();
  void OnBetriebsart();
  void OnAuswahlGeaendert();  // operation, position, top attachment
  void OnVariante();
  void SpeichereVariante();
  void LoescheVariante();
  // F2 on the variant list: the chosen variant becomes the default of new structures.
  bool Voreinstellung();

  void SetFrage(Frage f) { m_Frage = std::move(f); }
  void SetNamensFrage(NamensFrage f) { m_NamensFrage = std::move(f); }

  wxTreeCtrl& Baum() { return *m_pBaum; }
  wxComboBox& Varianten() { return *m_pVarianten; }
  CCustComboBox* BildCombo(int id) const;
  // The code of the selected tree item (0 with none or a group).
  std::uint32_t GewaehlterCode() const;
  // The last hint the page gave in the prompt line.
  const std::string& Hinweis() const { return m_strHinweis; }
  CAufBauE& Aufbau() { return *m_pAufbau; }

 protected:
  void OnInitDialog() override;

 private:
  void FuelleAnordnungsbaum();
  void SelektiereAnordnung();
  void OnBaumAuswahl(wxTreeEvent& e);
  void FuelleVarianten();
  void LoescheVariantenName();
  void ZeigeUeberstroemung();
  void ZeigeHinweis(const std::string& text);
  wxImageList& Bilder(int zuluft);

  CAufBauE* m_pAufbau;
  std::unique_ptr<pages::VariantStore> m_pVariantenTab;
  std::vector<long> m_Saetze;  // record number of each variant entry
  wxTreeCtrl* m_pBaum = nullptr;
  wxComboBox* m_pVarianten = nullptr;
  std::vector<CCustComboBox*> m_BildCombos;
  std::unique_ptr<wxImageList> m_pBilderUnabhaengig;
  std::unique_ptr<wxImageList> m_pBilderAbhaengig;
  bool m_bLaden = false;
  bool m_bFuellen = false;
  bool m_bBereit = false;
  std::string m_strHinweis;
  Frage m_Frage;
  NamensFrage m_NamensFrage;
};

// The remark editor "Bemerkungen": a rich text control with face, size and bold, italic and
// underline toggles, and the remark library ("&Aus Datenb." and "&In Datenb.").
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "uilib/xrc_dialog.h"

class wxChoice;
class wxMenu;
class wxRichTextCtrl;

class CTabBemerkung;

class CDlgBemerk : public CXrcDialog {
 public:
  // The standard sizes [pt] offered for scalable faces.
  static const std::vector<int>& StandardGroessen();

  // `rtf`: the remark (RTF or plain text). `tab` may be null (no library then).
  CDlgBemerk(wxWindow* parent, const std::string& rtf, CTabBemerkung* tab, const std::string& titel = {});

  // After OK: the remark as RTF and its plain text.
  const std::string& Ergebnis() const { return m_strErgebnis; }
  const std::string& Text() const { return m_strText; }

  wxRichTextCtrl* Editor() const;
  wxChoice* Schriftarten() const { return m_pName; }
  wxChoice* Groessen() const { return m_pGroesse; }

  void OnAuswahlGeaendert();
  void OnFett();
  void OnKursiv();
  void OnUnterstrichen();
  void OnSchriftart();
  void OnSchriftgroesse();
  void OnLoeschen();
  void OnAusDatenbank();
  void OnInDatenbank();
  void OnOK();

  // The library dialogs run here; tests replace them.
  std::function<bool(CTabBemerkung&, std::string& text)> m_Bibliothek;
  std::function<bool(CTabBemerkung&, std::string& code, long& ersetzt)> m_MatchCode;

  // The editor's context menu (menu 552): cut and copy while text is selected, paste while the
  // clipboard holds text. ZeigeKontextmenue shows it at the mouse; the choice goes to the editor.
  std::unique_ptr<wxMenu> Kontextmenue() const;
  void ZeigeKontextmenue();
  void KontextBefehl(int befehl);
  // Whether the clipboard holds text; tests replace it.
  std::function<bool()> m_ZwischenablageHatText;

 private:
  void Umschalten(int id, long effekt);
  CTabBemerkung* m_pTab;
  wxChoice* m_pName = nullptr;
  wxChoice* m_pGroesse = nullptr;
  std::string m_strErgebnis;
  std::string m_strText;
};

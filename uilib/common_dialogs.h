// The common dialogs of the calculation program on their XRC templates: places and the place
// search, user data and the user overview, page margins and the print set-up, the two named
// printers, the match code and the remark library, and the address book with its search list.
//
// The dialogs are thin: what they do with the tables and files is the window-free code of
// uilib/core, which they call with the values of their controls. They end with EndDialog, so a
// test may show them without a modal loop and press their buttons by command events.
//
// Dialogs that edit typed values (the address book, user data, form configuration and margins)
// stand on the dialog base: their fields are bound values exchanged in the base's store and show
// passes, with the prompt line, the field keys and the Enter rule of the base. Dialogs that only
// list, search or pick stay on the plain XRC base.
#pragma once

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/tab_list_sink.h"
#include "foundation/values.h"
#include "platform/report/report.h"
#include "uilib/core/address_records.h"
#include "uilib/core/form_setup.h"
#include "uilib/core/place_records.h"
#include "uilib/core/user_data.h"
#include "uilib/quarn_dialog.h"

class CTabAdresse;
class CTabAnwender;
class CTabBemerkung;
class CTabPlzOrt;
class wxListBox;

// A list box of the dialog as the table classes fill it.
class CListBoxSink : public CTabListSink {
 public:
  explicit CListBoxSink(wxListBox* list) : list_(list) {}
  void ResetContent() override;
  int AddString(const std::string& text) override;
  void SetItemData(int index, std::intptr_t data) override;
  std::intptr_t GetItemData(int index) const override;
  int GetCount() const override;
  std::string GetText(int index) const override;
  int SetCurSel(int index) override;
  int GetCurSel() const override;

 private:
  wxListBox* list_;
};

// The controls of a dialog by number (uilib/common_dialogs.cpp).
namespace xrc_steuerung {
std::string Text(const wxWindow* dlg, int id);
void SetText(wxWindow* dlg, int id, const std::string& text, bool alsEingabe);
bool Checked(const wxWindow* dlg, int id);
void SetChecked(wxWindow* dlg, int id, bool on);
}  // namespace xrc_steuerung

// What both dialog bases offer over their dialog class `Basis`: the controls by number, the end
// of the dialog and buttons bound to member functions. With `alsEingabe` a text set through
// SetText counts as typed by the user (a text control is marked modified, so the next store pass
// of the dialog base takes it).
template <class Basis, bool alsEingabe>
class CXrcSteuerung : public Basis {
 public:
  using Basis::Basis;
  bool Geladen() const { return m_bGeladen; }
  // The text of an edit or static control (empty when there is none).
  std::string Text(int id) const { return xrc_steuerung::Text(this, id); }
  void SetText(int id, const std::string& text) { xrc_steuerung::SetText(this, id, text, alsEingabe); }
  bool Checked(int id) const { return xrc_steuerung::Checked(this, id); }
  void SetChecked(int id, bool on) { xrc_steuerung::SetChecked(this, id, on); }
  // Ends the dialog, modal or not.
  void Beende(int code) {
    this->SetReturnCode(code);
    this->EndDialog(code);
  }

 protected:
  // Whether the template was found; with one, Cancel ends the dialog.
  void SetzeGeladen(bool geladen) {
    m_bGeladen = geladen;
    if (geladen)
      this->Bind(
          wxEVT_BUTTON, [this](wxCommandEvent&) { Beende(wxID_CANCEL); }, wxID_CANCEL);
  }
  template <class D>
  void Knopf(int id, void (D::*handler)()) {
    this->Bind(
        wxEVT_BUTTON, [this, handler](wxCommandEvent&) { (static_cast<D*>(this)->*handler)(); }, id);
  }

 private:
  bool m_bGeladen = false;
};

// Base of the dialogs: loads the template `name` and offers its controls by number.
class CXrcDialog : public CXrcSteuerung<wxDialog, false> {
 public:
  CXrcDialog(wxWindow* parent, const char* name);
};

// Base of the common dialogs with typed values: the dialog base (template `templateId`, no data
// object) with the same control helpers as CXrcDialog.
class CQuarnXrcDialog : public CXrcSteuerung<CQUARNDialog, true> {
 public:
  CQuarnXrcDialog(int templateId, wxWindow* parent, int promptMode, int helpContext);
};

// A text value bound to a field of a dialog.
inline void InitTextWert(CWString& wert, int id, unsigned promptId = 0, unsigned flags = CWerte::CMD_HILFE) {
  wert.Init(static_cast<std::uint16_t>(id), 0, static_cast<std::uint16_t>(promptId), static_cast<std::uint16_t>(flags),
            CWerte::EING_TEXT, 0, 0, 0, 0, 0, 0, 0);
}

// "Orte": the place table's records.
class CDlgOrte : public CXrcDialog {
 public:
  CDlgOrte(wxWindow* parent, CTabPlzOrt& tab);
  // After OK: the entered fields.
  const COrtFelder& Ergebnis() const { return m_Ergebnis; }
  COrtFelder Gezeigt() const;
  void Zeige(const COrtFelder& f);
  // Loads the current record.
  void Lade();
  // The search list runs here; a test replaces it (answer: the chosen record, 0 none).
  std::function<long(CTabPlzOrt&)> m_Suche;

  void OnNeu();
  void OnLoeschen();
  void OnAktuell();
  void OnSuche();
  void OnZurueck();
  void OnVor();
  void OnOK();

 private:
  void Melde(unsigned text);
  // Before the shown record is left: a changed one is saved or dropped on the user's word.
  bool Verlassen();
  CTabPlzOrt& m_Tab;
  COrtFelder m_Geladen;
  COrtFelder m_Ergebnis;
};

// "Suche nach Orten/Postleitzahlen".
class CDlgOrteSearch : public CXrcDialog {
 public:
  CDlgOrteSearch(wxWindow* parent, CTabPlzOrt& tab, int sortierung = COrteSuche::kNachNamen,
                 bool hoehenHinweis = false);
  long Gewaehlt() const { return m_Suche.Gewaehlt(); }
  void OnFilter();
  void OnSortierung();
  void OnAuswahl();
  void OnOK();

 private:
  CTabPlzOrt& m_Tab;
  COrteSuche m_Suche;
  CListBoxSink m_Liste;
  bool m_bHoehenHinweis;
};

// "Anwenderdaten": the ten texts are values bound to their edits.
class CDlgAnwender : public CQuarnXrcDialog {
 public:
  // `tab` may be null (the user table is not open): adding and the overview then do nothing.
  CDlgAnwender(wxWindow* parent, const CAnwenderDaten& daten, CTabAnwender* tab);
  // The texts as the values hold them (after the last store pass).
  CAnwenderDaten Daten() const;
  void Zeige(const CAnwenderDaten& d);
  // The overview runs here; a test replaces it (answer: the chosen record, 0 cancelled).
  std::function<long(CTabAnwender&)> m_Uebersicht;

  void OnHinzufuegen();
  void OnUebersicht();
  void OnOK() { SaveAndEnd(); }
  // Stores the fields and writes "Anwender.dat"; a failed write keeps the dialog open.
  void SaveAndEnd() override;

 private:
  CTabAnwender* m_pTab;
  CWString m_Texte[10];
};

// "Übersicht Anwender".
class CDlgMandanten : public CXrcDialog {
 public:
  CDlgMandanten(wxWindow* parent, CTabAnwender& tab);
  long Gewaehlt() const { return m_nGewaehlt; }
  void FillList();
  int Zeilen() const;
  void Waehle(int zeile);
  void OnLoeschen();
  void OnOK();

 private:
  int GewaehlteZeile() const;
  CTabAnwender& m_Tab;
  std::vector<CMandantZeile> m_Zeilen;
  long m_nGewaehlt = 0;
};

// A page margin [cm]: a decimal value limited to 0 .. 2 cm with the margin message. Unlike a
// calculation input, changing it leaves the document's calculated state alone: it is a print
// setting.
class CRandWert : public CWDouble {
 public:
  explicit CRandWert(int id = 0);
  using CWDouble::GetText;
  void SetText(const std::string& text) override;
};

// "Seitenränder" (`mitOptionen` false) and "Ausdruck konfigurieren" (true): two margin values
// in parsed edits and nine option values bound to the check boxes and the radio pair.
class CDlgFormularKonf : public CQuarnXrcDialog {
 public:
  // The configuration dialog for a document kind: the form the print uses.
  CDlgFormularKonf(wxWindow* parent, bool mehrfach);
  // The margin dialog for a given form.
  CDlgFormularKonf(wxWindow* parent, const std::string& formPfad);
  const std::string& FormPfad() const { return m_strForm; }
  // The values as the last store pass left them.
  CSeitenraender Raender() const;
  CDruckOptionen Optionen() const;
  CRandWert& Wert(int id) { return id == 1040 ? m_Links : m_Oben; }
  void OnAusdruckArt();
  void OnOK() { SaveAndEnd(); }
  // Margins outside 0 .. 2 cm are refused (the dialog stays open); else the form and the options
  // are written and the dialog ends.
  void SaveAndEnd() override;

 private:
  void Binde();
  void SetzeRaender(const CSeitenraender& r);
  void SetzeOptionen(const CDruckOptionen& o);
  void Zeige();
  bool m_bOptionen;
  bool m_bMehrfach = false;
  std::string m_strForm;
  CRandWert m_Oben{1039};
  CRandWert m_Links{1040};
  CWShort m_Optionen[9];
};

// "Matchcode".
class CDlgMatchCode : public CXrcDialog {
 public:
  CDlgMatchCode(wxWindow* parent, CTabBemerkung& tab);
  const std::string& Code() const { return m_strCode; }
  // The stored module the new one replaces (0: none).
  long Ersetzt() const { return m_nErsetzt; }
  void OnOK();

 private:
  CTabBemerkung& m_Tab;
  std::string m_strCode;
  long m_nErsetzt = 0;
};

// "Bemerkungstexte".
class CDlgBemDBV2 : public CXrcDialog {
 public:
  CDlgBemDBV2(wxWindow* parent, CTabBemerkung& tab);
  ~CDlgBemDBV2() override;
  // After OK: the text of the chosen module (or the first one).
  const std::string& Text() const { return m_strText; }
  wxListBox* Liste() const;
  void OnOK();
  void OnLoeschen();

 private:
  CTabBemerkung& m_Tab;
  CListBoxSink m_Liste;
  std::string m_strText;
  bool m_bGeloescht = false;
};

// "Drucker definieren".
class CDlgDruckerDEF : public CXrcDialog {
 public:
  CDlgDruckerDEF(wxWindow* parent);
  // The print set-up runs here (answer: confirmed); a test replaces it.
  std::function<bool(plat::report::PrinterSettings&)> m_Einrichten;
  void Definiere(int n);
};

// The print set-up over the print server's printers and their job options.
class CDlgDruckerWahl : public CXrcDialog {
 public:
  CDlgDruckerWahl(wxWindow* parent, const std::vector<std::string>& drucker);
  plat::report::PrinterSettings Wahl() const;
};

// "Adressdatenbank" (`erweitert`: the second version with match code and place list). Every field
// is a text value; the single-line ones are parsed edits that report Page Up and Page Down and,
// in the second version, F4 on the postcode, the place and the match code.
class CDlgAdr : public CQuarnXrcDialog {
 public:
  CDlgAdr(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte, bool erweitert);
  // The shown fields (a store pass first).
  CAdressFelder Gezeigt();
  void Zeige(const CAdressFelder& f);
  void Lade();
  bool NeuAktiv() const;
  // The value of the field with control id `id` (the place is 1543 in the second version).
  CWString* Wert(int id);
  // Page Up (true) and Page Down (false) in a field.
  void OnTaste(bool zurueck);
  // F4 on a field: the place search on the postcode and the place, the search list on the match
  // code (second version). 1 when the field offers a selection.
  int OnAuswahl(CWerte* wert);
  // A field left with a changed text: the postcode fills the place list (second version).
  int OnWertGeaendert(CWerte* wert);
  // Enter has no default button to press here: the fields are stored and the focus moves on.
  void SaveAndEnd() override;
  int UpdateData(int store) override;
  std::function<long(CTabAdresse&)> m_Suche;  // the search; a test replaces it
  // The place search (the chosen place record, 0 none); a test replaces it.
  std::function<long(CTabPlzOrt&, int sortierung)> m_Ortsuche;
  // The search list (the chosen address record, 0 none); a test replaces it.
  std::function<long(CTabAdresse&)> m_Liste;

  void OnNeu();
  void OnLoeschen();
  void OnSpeichern();
  void OnSuche();
  void OnZurueck();
  void OnVor();
  void OnUebergabe(int code);
  void OnPlz();
  void OnOrt();
  void OnListe();
  void OnOrte();

 private:
  std::size_t AnzahlFelder() const;
  bool Verlassen();
  CTabAdresse& m_Tab;
  CTabPlzOrt* m_pOrte;
  bool m_bErweitert;
  CAdressFelder m_Geladen;
  CWString m_Werte[14];
};

// The second version of the address book on its own name.
class CDlgAdrV2 : public CDlgAdr {
 public:
  CDlgAdrV2(wxWindow* parent, CTabAdresse& tab, CTabPlzOrt* orte) : CDlgAdr(parent, tab, orte, true) {}
};

// The margin dialog of a given form on its own name.
class CDlgFormularRand : public CDlgFormularKonf {
 public:
  CDlgFormularRand(wxWindow* parent, const std::string& formPfad) : CDlgFormularKonf(parent, formPfad) {}
};

// The folder selection (wxDirDialog): true with the chosen folder in `pfad`; false and an empty
// `pfad` when cancelled.
class CFolderBrowse {
 public:
  static bool Browse(wxWindow* owner, const std::string& titel, std::string& pfad);
};

// "Adresse suchen ": every address as a line; the chosen record number (0 none).
class CDlgAdrSucheV2 : public CXrcDialog {
 public:
  CDlgAdrSucheV2(wxWindow* parent, CTabAdresse& tab);
  long Gewaehlt() const { return m_nGewaehlt; }
  wxListBox* Liste() const;
  void Fuelle();
  void OnAuswahl();
  void OnLoeschen();
  void OnOK();

 private:
  CTabAdresse& m_Tab;
  CListBoxSink m_Liste;
  long m_nGewaehlt = 0;
};

// "Suche nach Adressen": similarity and text search; the chosen record (-1 none).
class CDlgAdrSuche : public CXrcDialog {
 public:
  CDlgAdrSuche(wxWindow* parent, CTabAdresse& tab);
  long Ergebnis() const { return m_nErgebnis; }
  void OnSuchen();
  void OnOK();

 private:
  CTabAdresse& m_Tab;
  long m_nErgebnis = -1;
};

// The heat-generator page: the appliance whose flue gas enters the flue system. The planner picks
// fuel, manufacturer and type from the heat-generator database (or types them freely after F6)
// and edits the firing data at full load, part load and set value and the flue-gas connector. The
// page edits the working copy of its module; F6 switches a group between its alternative values
// (rated output or volume flow, efficiency or heat input, CO2 or O2, draught or overpressure).
//
// What the page asks of the program (tables, the installation's sections, the terms of use and
// the data-stand reminder) comes in through CWaermeSeitenKontext, so a test hands in its own.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "pages/core/heat_generator_rules.h"
#include "pages/page_base.h"

class CDlgWrzInfo;
class CMyComboBox;
class CTabHerstell;
class CTabWaerme;
class CWaerme;
class CWerte;
class CSeitenRegister;
struct CWaermeImport;

// What the heat-generator page needs of the program.
struct CWaermeSeitenKontext {
  // The heat-generator and manufacturer tables; null (or closed) when there are none.
  std::function<CTabWaerme*()> tabelle;
  std::function<CTabHerstell*()> herstell;
  // Opens (true) or closes (false) the heat-generator table on demand.
  std::function<void(bool)> oeffneTabelle;
  // A section of the installation belongs to manufacturer system 25.
  std::function<bool(const CWaerme&)> system25;
  // The terms of use of the database: true when accepted.
  std::function<bool()> nutzungsbedingungen;
  // The data-stand reminder with the stand as month/year.
  std::function<void(const std::string& stand)> datenstand;
  // The current time (the reminder counts days from it).
  std::function<std::time_t()> jetzt;
};
// The program's own: the database context's tables and message boxes.
CWaermeSeitenKontext StandardWaermeKontext();

// What the heat-generator pages keep for the program run.
struct CWaermeSeitenZustand {
  int reiter = 0;                 // the tab last chosen on a page with tabs
  bool tabelleAbgelehnt = false;  // the terms were declined: no heat-generator table this run
};
CWaermeSeitenZustand& WaermeSeitenZustand();

class CDlgWaerme : public CZntDialog {
 public:
  CDlgWaerme(CWaerme* modul, CWaermeSeitenKontext kontext);
  ~CDlgWaerme() override;

  int UpdateData(int store) override;
  // Leaving the module sets its completion state through the module's own check, which the
  // take-over runs; the page adds nothing there, so a page only looked at changes nothing.

  // F6 on the value `wert` (control `id`): 1 after a switch, 0 when refused or nothing matched.
  int OnEingabe(int id, CWerte* wert);
  virtual void OnTeillast();
  virtual void OnEinstellwert();
  void OnMaxUnterdruck();
  void OnQuerschnittsform();
  void OnLuftanschluss();
  virtual void OnBrennstoffart();
  // F2: presets of the focused manufacturer, fuel or connector form.
  int OnVoreinstellung(CWerte* wert);
  // A field was edited: the base check, then the 120 °C warning.
  virtual int OnWertPruefen(CWerte* wert);
  virtual void AktualisiereStatus();
  virtual void AktualisiereKennlinien() {}
  virtual void UebernehmeAuswahl();
  // The mass-flow calculator of a steam boiler on a copy of the module's; "Übernahme" takes its
  // results as the full-load values.
  void OnMassenstrom();
  // The type list's output column and its information window beside the marked entry.
  void VerbindeTypListe();
  // The selected manufacturer's address and remark.
  void OnHerstellerInfo();

  // --- database functions ---
  void FuelleHerstellerListe();
  void FuelleTypListe();
  void OnHerstellerGewaehlt();
  void OnTypGewaehlt();
  void OnWrzSpeichern();
  void ZeigeDatenbankStand();
  // The search dialog; its hit is read in and taken over like a chosen type.
  void OnWrzSuchen();

  // --- appliances from text (heat_generator_page_database.cpp) ---
  // One text block: parsed into a new module, completed by the air-connection dialog while the
  // viewer is on, taken over and stored without questions. False when it is no block.
  bool ParseFeuerstaette(const std::string& text);
  // Every block of the text file; answers the number of blocks, -1 when the file cannot be read.
  int ImportiereTextDatei(const std::string& datei);
  void OnTextImport();  // asks for the file
  // The clipboard viewer: on, every new block on the clipboard is taken (the clipboard keeps it).
  void OnViewer();
  bool ViewerAn() const;
  // Looks at the clipboard once (the viewer does so while it is on).
  void PruefeZwischenablage();
  // The outside project program's import: its library is never loaded, so only the focus moves.
  void OnVonKam();
  // The e-mail request of an appliance missing from the database, through the mail program.
  void OnAnfrage();
  // The type list opens (the information window shows the chosen type beside it) or closes.
  void OnTypListe(wxCommandEvent& e);
  void OnTypAufklappen();
  void OnTypZuklappen();
  CDlgWrzInfo* Info() const { return m_pInfo; }
  // The manufacturer or type combo got the focus (opens the list of an empty field once).
  void OnListenFokus(CMyComboBox& combo, bool hersteller);

  void SchalteEingabefelder(int gruppe);
  void SchalteAlleEingabefelder();
  void SchalteTeillastSpalte(bool an);

  CWaerme& Modul() { return *m_pModul; }
  CMyComboBox* Hersteller() const { return m_pHersteller; }
  CMyComboBox* Typ() const { return m_pTyp; }
  CTabWaerme* Tabelle() const;
  int Anlagenart() const;
  bool Mehrfach() const;
  waerme::Modi Modi() const;
  long m_nDatensatz = 0;
  long m_nTypDatensatz = 0;
  bool m_bErsetzt = false;
  bool m_bNachfragen = true;

 protected:
  void OnInitDialog() override;
  void Binde(CWerte& wert, bool binden);
  void Zeige(int id, bool zeigen);
  void Text(int id, const std::string& text);
  int Brstnr() const;
  bool m_bSperre = false;  // the opening runs: exchanges do nothing

 private:
  void SetzeModi(const waerme::Modi& m);
  waerme::FokusWert Fokus(CWerte* wert) const;
  void SchalteDatenbankModus();
  // Binds and enables the buttons of the product-database dialogs (search, request, imports).
  void BindeProduktDatenbank();
  void AbluftGrenzen();
  void Neuordnen();

  CWaerme* m_pModul;
  CWaermeSeitenKontext m_Kontext;
  CMyComboBox* m_pHersteller = nullptr;
  CMyComboBox* m_pTyp = nullptr;
  CDlgWrzInfo* m_pInfo = nullptr;            // a child window of the page
  std::shared_ptr<CWaermeImport> m_pImport;  // the text imports' state
  waerme::ListenOeffner m_HerstellerOeffner, m_TypOeffner;
  bool m_bTabelleGeoeffnet = false;
};

// Registers the heat-generator page with the page makers.
void RegistriereWaermeSeiten(CSeitenRegister& reg);

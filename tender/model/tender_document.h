// The tender document: the one tender that the tender program edits.
//
// It owns the sections with their lines, the project record, the two customer addresses, the
// drawn build-up, the tender-wide prices, discounts, VAT rate and currency, the texts and the
// print settings. It is made with the application object that owns it (or none, a free tender
// with the built-in currency and no views) and registers itself there for the section interface
// of the extension; its sections and lines are made with the document and reach it, never the
// other way round through the process.
//
// What a tender file stores is kept in its own base, CVELKDocInhalt: a file is read into a fresh
// content and taken over only when the whole file was read, so a damaged, truncated or newer
// file leaves the open tender as it was. The members that no file stores (VAT rate, print
// switches from the settings, view and command state) stay with the document itself.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/quarn_base.h"
#include "tender/articledb/article_records.h"
#include "tender/model/application.h"
#include "tender/model/build_up.h"
#include "tender/model/customer_record.h"
#include "tender/model/document_commands.h"
#include "tender/model/project_record.h"
#include "tender/model/section.h"

namespace plat {
class Archive;
}

// Everything a tender file stores, in no particular order (the file order is in the reader).
class CVELKDocInhalt {
 public:
  CVELKDocInhalt();
  virtual ~CVELKDocInhalt();
  CVELKDocInhalt(const CVELKDocInhalt&) = delete;
  CVELKDocInhalt& operator=(const CVELKDocInhalt&) = delete;
  CVELKDocInhalt(CVELKDocInhalt&&) = default;
  CVELKDocInhalt& operator=(CVELKDocInhalt&&) = default;

  std::vector<std::unique_ptr<CVelkAbschnitt>> Abschnitte;  // the sections in tender order
  velk::CProjekt Projekt;                                   // project record
  CVELKKunde Adressat;                                      // recipient address
  CVELKKunde Lieferadresse;                                 // delivery address
  CAufbau Aufbau;                                           // drawn build-up

  // --- prices, discounts and totals ---------------------------------------------------------
  CWDouble Projektrabatt;        // project discount [%]; negative: a supplement on every line
  CWDouble Folgerabatt;          // successive project discount [%], after Projektrabatt
  double NettoNachRabatt = 0.0;  // PreisSumme after the project discounts, as stored [currency]
  double Gesamtlaenge = 0.0;     // sum of the sections' approximate lengths [m]
  int Mischkalkulation = 0;      // 1: a mixed calculation was applied

  // NettoNachRabatt in cents.
  velk::Geld GesamtNetto() const { return velk::Geld::AusBetrag(NettoNachRabatt); }

  // --- currency and rates -------------------------------------------------------------------
  CWString Waehrung;           // currency name of the tender
  CWString Landeswaehrung;     // home currency name
  double Faktor = 1.0;         // kept with the tender; no computation uses it
  CWDouble Teuerungszuschlag;  // price-increase surcharge [%]
  CWDouble ProzLZ;             // kept [%]
  CWDouble ProzLZVelatos;      // kept [%]
  CWDouble Farbzuschlag;       // colour surcharge, kept [currency]

  // --- texts --------------------------------------------------------------------------------
  CWString Bemerkungen;                 // remarks
  CWString Fusstext;                    // footer
  CWString Bauvorhaben1, Bauvorhaben2;  // the two lines naming the construction project
  // The first seven firm texts of the print (only these are stored).
  CWString Zusatztext1, Zusatztext2, Zusatztext3, Zusatztext4, Zusatztext5, Zusatztext6, Zusatztext7;
  CWString Text61;                // kept
  std::string Zahlungsbedingung;  // payment terms
  std::string Rechnungsnummer, Gutschriftnummer, Lieferscheinnummer;
  std::string Text65, Text40;                  // kept
  std::string Ausschreibungstext;              // short tender text of the tender system
  int AusschrSysNr = -1;                       // system number of the tender system
  std::array<std::string, 20> AusschrSysText;  // its system text (only the first is used)
  // The article-data version text the tender was made with; emptied for files that lack it.
  std::string Artikeldatenversion;

  // --- order and numbering ------------------------------------------------------------------
  int SortModus = 0;         // 0: lines in default order, 1: by tender position number
  int LvNrModus = 0;         // 0: position text = number; 1: prefix + step x counter
  int LvNrSchritt = 0;       // step of the numbering mode 1
  int LvNrWert = 0;          // kept with the numbering
  std::string LvNrPraefix;   // prefix of the numbering mode 1
  std::uint8_t LvNrNeu = 0;  // with mode 1: 0 keeps the loaded position texts

  // --- stored print settings ----------------------------------------------------------------
  int DruckArt = 0;  // document kind chosen for printing
  int AusschreibungsOption = 0;
  int AbschnittpreisAusweisen = 1;
  int GesamtsummeAusweisen = 1;
  int MwstAusweisen = 1;
  std::uint8_t Druckmerker = 0;  // printed as the net-offer variable
  std::uint8_t Merker84 = 0;     // end amount only

  // --- stored words kept without interpretation --------------------------------------------
  int Wert12 = 0, Wert40 = 0, Wert55 = 0, Wert71 = 1;
  double Betrag40a = 0.0, Betrag40b = 0.0;
  CWDouble Wert56, Wert70;
  CWShort Zahl81;
  CWDouble Betrag82;
};

class CVELKApp;
class CVelkAnsicht;
class CDaBa;

class CVELKDoc : public CVELKDocInhalt, public CQUARNBase {
 public:
  // The tender of `app` (not owned; null: a free tender of no program).
  explicit CVELKDoc(CVELKApp* app = nullptr);
  ~CVELKDoc() override;
  CVELKDoc(const CVELKDoc&) = delete;
  CVELKDoc& operator=(const CVELKDoc&) = delete;

  // The application the document belongs to; null for a free tender.
  CVELKApp* App() const { return m_pApp; }
  // The views of the application; null without one.
  CVelkAnsicht* Ansicht() const;
  // The article database of the application; null without one.
  CDaBa* Datenbank() const;
  // Tells the user through the application's message sink (the message-box hook without one).
  void Melde(const std::string& text, unsigned type = MB_OK) const;
  // True when `waehrung` is one of the application's euro names (without one: the built-in name).
  bool IstEuro(const std::string& waehrung) const;
  // A new section of this tender (not yet in the list).
  std::unique_ptr<CVelkAbschnitt> NeuerAbschnitt() { return std::make_unique<CVelkAbschnitt>(this); }

  // --- new tender, totals, prices -----------------------------------------------------------
  // Resets the document for a new tender (keeping the project when the application asks so, and
  // the sections in merge mode). 1.
  int OnNewDocument();
  // Deletes every section with its lines and empties the list.
  void DeleteAbschnitte();
  // Totals over all sections; the list view then shows its fields.
  virtual void BerechneSummen();
  // Scales every priced line so that the net total after the project discounts reaches `ziel`
  // [currency]; nothing when the current net total is 0.
  void Mischkal(double ziel);
  // Switches the line prices after Waehrung changed from `vorher`.
  void SetzeWaehrung(const std::string& vorher);
  // 1 when the sketch view may be shown.
  int SkizzeMoeglich() const;
  // Fills the recipient block of the project from the address table; nothing for an unknown or
  // empty customer number.
  void LoadKunde(const std::string& kundenNr);
  // Start of a print: the active document kind is the chosen one. 1.
  int InitDruck();
  // True when the tender is in euro (its currency is one of the application's euro names).
  bool InEuro() const;
  // Message 1066: the view saves its fields, the current section and the document are totalled.
  void SummenNeu();
  // The text with its placeholders (@PRJNR@, @DATUM@ ...) replaced in one pass.
  std::string GetFeldText(const std::string& quelle) const;

  // --- file (reading is all or nothing) -----------------------------------------------------
  // Reads or writes the tender through the archive. Reading throws plat::ArchiveError (kind
  // FutureVersion for a newer file) and then leaves the document unchanged.
  void Serialize(plat::Archive& ar);
  // Opens a tender file: true when it was read and taken over (path set, follow-up steps run);
  // false after the message to the user, the open tender unchanged.
  bool OnOpenDocument(const std::string& pfad);
  // Writes the tender to `pfad` through a temporary sibling; true when it is in place. A failed
  // save keeps the previous file and reports to the user.
  bool OnSaveDocument(const std::string& pfad);
  // Writes a copy of the tender to `pfad` (the e-mail attachment) with current totals; the
  // document keeps its path and its modified flag, and no follow-up of a save runs (no GAEB
  // export beside the copy, no portal write-back). False after the message to the user.
  bool SchreibeKopie(const std::string& pfad);

  // --- commands (the dialogs' results as arguments) -----------------------------------------
  // Appends a section with 31 empty lines and makes it current; its number.
  int OnAbschnittHinzufuegen();
  // Deletes the chosen section; false (message 61450, nothing changed) for a number outside the
  // sections, or without a current section.
  bool OnAbschnittLoeschen(const velk::AbschnittWahl& wahl);
  // Copies the chosen section into the next free section (appended when there is none); the
  // target's number, 0 after message 61450 for a number outside the sections.
  int OnAbschnittKopieren(const velk::AbschnittWahl& wahl);
  // Miscellaneous costs: fills a line of the cost section; false when nothing was done.
  bool OnSonstigeKosten(const velk::SonstigeKostenEingabe& eingabe);
  // Sorts the lines of every section by their sort key (default order) or by their tender
  // position number, and numbers the positions.
  void OnSortVorgabe();
  void OnSortLvNr();
  // Puts the catalogue prices back into every line.
  void OnMischkalRueckgaengig();
  // Removes the sections at the end of the list that have no line with a quantity.
  void EntferneLeereAbschnitte();
  // Appends the sections of the tender file `pfad` to this tender; the document keeps its path
  // and its other content. False when the file could not be read (tender unchanged, user told).
  bool OnProjekteZusammenfassen(const std::string& pfad);
  // The project dialog ended with OK and the edited project.
  void OnProjektdaten(const velk::CProjekt& ergebnis);
  // A new tender of the application's new command: the project data follow.
  void StartNeuesProjekt(const velk::CProjekt& ergebnis) { OnProjektdaten(ergebnis); }
  void OnBemerkungen(const std::string& text);
  void OnFusstext(const std::string& text);
  // The short tender text of the current section.
  void OnAusschreibungstext(const std::string& text);
  // The options dialog ended (IDOK or IDCANCEL). The dialog edited MwstSatz, Waehrung and
  // Landeswaehrung in place; `waehrungVorher` is the currency it started with, `euroGewaehlt`
  // its euro choice, `dmEndpreis` the state of its DM-print check box.
  void OnOptionen(int ergebnis, const std::string& waehrungVorher, bool euroGewaehlt, int dmEndpreis);
  // Opens the chosen tender-text document "<name>.doc" of the data folder with the editor of [APath] "path" (the
  // desktop's opener when none is set). The name must be a plain file name. False after
  // message 61449 when nothing could be started.
  bool OnWrite(const std::string& name);
  // The save-as preparation: the proposed path (the application's data folder, the title with
  // ".velk"), which also becomes the document's path.
  std::string SpeichernUnter();
  // Save: in place when the tender has its file, otherwise save as. Save as: the proposal goes
  // to `wahl` (without one, the proposal is taken). True when the file was written.
  bool OnFileSave(const velk::DateiWahl& wahl = {});
  bool OnFileSaveAs(const velk::DateiWahl& wahl = {});

  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
  bool IsModified() const { return m_bModified; }
  const std::string& GetPathName() const { return m_strPathName; }
  // Sets the path and the title; the path becomes the last project ([Global] "LstPrj"). (The
  // recent-file list is the GUI's; its document adapter adds the path there.)
  void SetPathName(const std::string& path);
  // Sets the path alone (no recent-file list, no setting), as the framework's own path setting.
  void SetPathNameOnly(const std::string& path);
  // The document title: the file name of the path, or the project number of a new tender.
  const std::string& GetTitle() const { return m_strTitel; }
  void SetTitle(const std::string& titel) { m_strTitel = titel; }

  // --- dialog object ------------------------------------------------------------------------
  void fnGetVorschlag(CWerte*) override {}
  void fnSetVorschlag() override {}
  void fnEinheitChanged(CWerte*) override {}
  int fnWechselEingabe(CWerte* wert) override;
  void fnEingabeGrenzen() override {}
  const std::string& fnGetTopic() const override;
  int fnPlausi(std::string* meldung, CFehlerListe* fehler) override;

  CVelkAbschnitt* AktAbschnitt = nullptr;  // current section of the views (not owned)
  CVelkArtikel* AktArtikel = nullptr;      // current line of the current section (not owned)
  CSystemVector Systeme;                   // all product systems (filled by the list view)

  // --- totals (recomputed by BerechneSummen) -------------------------------------------------
  CWDouble RabattBetrag;                       // amount of the project discount [currency]
  CWDouble FolgerabattBetrag;                  // amount of the successive discount [currency]
  CWDouble PreisSumme;                         // sum of the sections' Preis [currency]
  velk::Geld PreisMwstSumme;                   // sum of the sections' PreisMwst [currency]
  velk::Geld NettoNachRabatt2;                 // PreisMwstSumme after the project discounts [currency]
  CWDouble GesPreis;                           // copy of NettoNachRabatt [currency]
  velk::Geld MwstBetrag;                       // VAT on NettoNachRabatt [currency]
  CWDouble GesPreisBrutto;                     // NettoNachRabatt + MwstBetrag [currency]
  CWDouble ListensummeGesamt;                  // sum of the sections' Listensumme [currency]
  CWDouble ListensummeBrutto;                  // ListensummeGesamt with VAT [currency]
  velk::Geld GesSummeDM, GesSummeEUR;          // sums of the sections' NettoDM [DM], NettoEUR [EUR]
  CWDouble GesNettoDM, GesNettoEUR;            // those after the project discounts [DM], [EUR]
  double GesBruttoDM = 0.0;                    // GesNettoDM with VAT, not rounded: only the base of GesBruttoEUR [DM]
  velk::Geld GesBruttoEUR;                     // GesBruttoDM in euro [EUR]
  std::uint8_t AbschnittRabatte = 0;           // some section has a discount
  CWDouble SonstigePreis;                      // price of the miscellaneous-costs dialog [currency]
  CWDouble SonstigeRabatt;                     // discount of the miscellaneous-costs dialog [%]

  // --- rates not stored in the file ----------------------------------------------------------
  CWDouble MwstSatz;            // VAT [%]
  double MwstSatzVorher = 0.0;  // VAT as last set by a new tender or the options [%]

  // --- texts not stored ----------------------------------------------------------------------
  CWString BemerkungenDruck;  // kept equal to Bemerkungen for printing
  // The customer line of the list view.
  CWString Kundenzeile1, Kundenzeile2, Kundenzeile3, Kundenzeile4, Kundenzeile5;
  std::string Angebotsnummer;  // offer number
  int Lieferzeit = 0;          // for the delivery-time placeholder

  // --- print settings from the settings and the print options ------------------------------
  int DruckSortierung = 0;  // sort command chosen last (0 default order, 1 position number)
  int DruckArtAktiv = -1;   // DruckArt at the start of the current print
  int Kopfdruck = 1, Absenderdruck = 1, Artikeldruck = 1, Anwenderdruck = 1, Firmadruck = 1;
  int MwStEPdruck = 0;
  int PrintDEM = 1, PrintEuro = 0;
  int Artikelpreise = 0, Kurzangebot = 0, LiefernundMontieren = 0, Kurzbestellung = 0, Kurzrechnung = 0;
  int Kurzauftragsbestaetigun = 0, NeuerAusdruck = 0, PrintNextQuartal = 0;

  // --- state ---------------------------------------------------------------------------------
  int Geladen = 0;               // read from or written to a file
  int NeuInArbeit = 0;           // OnNewDocument runs
  int LadenLaeuft = 0;           // a file is being read
  int Zusammenfassen = 0;        // merge mode: a read file's sections are appended
  int ListeAktiv = 1;            // the list view (not the sketch view) is active
  int SkizzeErlaubt = 1;         // the sketch may be shown
  int ProjektdatenAbfragen = 1;  // the new command opens the project data afterwards
  int ErsteNeuanlage = 1;        // the first new tender after the start is pending
  int StartAuswahl = 0;          // the new tender comes from the start choice
  int DruckAusListe = 0;         // print started from the list view
  int Gitterzaehler = 0;         // counter of the section page's grid
  int LandNr = 0;                // active country number
  int AngebotGestartet = 1;      // a tender was started (the list view's commands are enabled)
  // The format version of the tender's records: the read file's after reading, the current one
  // for a new or written tender.
  int m_nFormatVersion = velk::kFormatVersion;

 protected:
  // The follow-up steps after reading (`geschrieben` false) or writing a file at `datei`.
  void NachDateiZugriff(bool geschrieben, const std::string& datei);
  // Takes over a content that was read completely (merge mode: only its sections).
  void Uebernehmen(CVELKDocInhalt&& neu, int version);

 private:
  CVELKApp* m_pApp = nullptr;
  bool m_bModified = false;
  std::string m_strPathName;
  std::string m_strTitel;
  // The file as this document last read or wrote it (device, inode, size, change time [ns]): a
  // save over it notices that another program wrote it meanwhile. Empty: no file known.
  std::string m_strDateiStand;
};

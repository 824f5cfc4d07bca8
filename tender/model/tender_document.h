// The tender document's content that sections, lines and the section interface work on.
//
// One document is the tender being edited: its sections with their lines, the project record,
// the drawn build-up, the prices and rates that every line computation reads, and the numbering
// mode of the positions. The document registers itself with the application object, through
// which the extension library and the lines reach it. The new tender, the tender-wide totals
// and the file format build on this class.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tender/model/build_up.h"
#include "tender/model/customer_address.h"
#include "tender/model/project_record.h"
#include "tender/model/section.h"

class CVELKDoc {
 public:
  CVELKDoc();
  virtual ~CVELKDoc();
  CVELKDoc(const CVELKDoc&) = delete;
  CVELKDoc& operator=(const CVELKDoc&) = delete;

  // Deletes every section with its lines and empties the list.
  void DeleteAbschnitte();
  // Totals over all sections; here the section sum runs, which the tender-wide figures build on.
  virtual void BerechneSummen();

  void SetModifiedFlag(bool modified = true) { m_bModified = modified; }
  bool IsModified() const { return m_bModified; }
  const std::string& GetPathName() const { return m_strPathName; }
  // Sets the path without adding it to the recent-file list.
  void SetPathName(const std::string& path) { m_strPathName = path; }

  std::vector<std::unique_ptr<CVelkAbschnitt>> Abschnitte;  // the sections in tender order
  CVelkAbschnitt* AktAbschnitt = nullptr;  // current section of the views (not owned)
  CVelkArtikel* AktArtikel = nullptr;      // current line of the current section (not owned)
  velk::CProjekt Projekt;                  // project record
  CAufbau Aufbau;                          // drawn build-up

  CWDouble Projektrabatt;      // project discount [%]; negative: a supplement on every line
  CWDouble MwstSatz;           // VAT rate [%]
  CWDouble Teuerungszuschlag;  // price-increase surcharge [%]
  CWString Waehrung;           // currency name of the tender

  int LvNrModus = 0;          // 0: position text = number; 1: prefix + step x counter
  int LvNrSchritt = 0;        // step of the numbering mode 1
  int LvNrWert = 0;           // kept with the numbering
  std::string LvNrPraefix;    // prefix of the numbering mode 1
  std::uint8_t LvNrNeu = 0;   // with mode 1: 0 keeps the loaded position texts
  int ListeAktiv = 1;         // the list view (not the sketch view) is active
  int SkizzeErlaubt = 1;      // the sketch may be shown

  // The placeholders of the document's texts (@PRJNR@, @DATUM@ ...) replaced in one pass.
  std::string GetFeldText(const std::string& quelle) const;

  // --- addresses, texts, totals and print settings that output reads -------------------------
  CVELKKunde Adressat;       // recipient address
  CVELKKunde Lieferadresse;  // delivery address
  CWDouble Folgerabatt;         // successive project discount [%]
  CWDouble RabattBetrag;        // amount of the project discount [currency]
  CWDouble FolgerabattBetrag;   // amount of the successive discount [currency]
  CWDouble PreisSumme;          // sum of the sections' Preis [currency]
  double NettoNachRabatt = 0.0;   // PreisSumme after the project discounts [currency]
  double PreisMwstSumme = 0.0;    // sum of the sections' PreisMwst [currency]
  double NettoNachRabatt2 = 0.0;  // PreisMwstSumme after the project discounts [currency]
  CWDouble GesPreis;            // NettoNachRabatt as a value [currency]
  double MwstBetrag = 0.0;      // VAT on NettoNachRabatt [currency]
  CWDouble GesPreisBrutto;      // NettoNachRabatt + MwstBetrag [currency]
  CWDouble ListensummeGesamt;   // sum of the sections' Listensumme [currency]
  CWDouble GesNettoDM;          // net total after the project discounts [DM]
  CWDouble GesNettoEUR;         // net total after the project discounts [EUR]
  std::uint8_t AbschnittRabatte = 0;  // a section has a discount
  int Mischkalkulation = 0;     // a mixed calculation was applied
  CWString Landeswaehrung;      // home currency name
  CWString Bemerkungen, BemerkungenDruck, Fusstext;  // remark (RTF or plain) and footer
  CWString Bauvorhaben1, Bauvorhaben2, Ueberschrift;
  std::string Firmentexte[28];  // firm texts: 22 printed, the 23rd the logo file
  std::string Zahlungsbedingung, Angebotsnummer, Rechnungsnummer, Gutschriftnummer, Lieferscheinnummer;
  std::string SkontoText;       // cash-discount text
  int Lieferzeit = 0;           // delivery time for @LIEFERZEIT@
  int DruckSortierung = 0;      // the lines were sorted by tender position number
  // Print settings: the kind, the price option and the switches of the print options.
  int DruckArt = 0;             // 0 offer, 1 tender, 2 order, 3 delivery note, 4 invoice, 5 voucher, 20 sketch
  int DruckArtAktiv = -1;
  int AusschreibungsOption = 0;  // 0 with prices, 1 without prices, 2 blank form
  int MwstAusweisen = 1, AbschnittpreisAusweisen = 1, GesamtsummeAusweisen = 1;
  int Kopfdruck = 1, Absenderdruck = 1, Artikeldruck = 1, Anwenderdruck = 1, Firmadruck = 1;
  int MwStEPdruck = 0;
  std::uint8_t Druckmerker = 0;
  std::uint8_t Merker84 = 0;    // print only the final amount
  int PrintDEM = 1, PrintEuro = 0;
  int Artikelpreise = 1, Kurzangebot = 0, LiefernundMontieren = 0, Kurzbestellung = 0, Kurzrechnung = 0;

 private:
  bool m_bModified = false;
  std::string m_strPathName;
};
